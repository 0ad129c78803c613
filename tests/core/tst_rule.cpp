// The horizontal-rule dialog: its tag, the rule after the selection, and what a kept dialog keeps.
#include <gtest/gtest.h>

#include "dialogs/ruledialog.h"
#include "editing/rulecommands.h"
#include "editing/undo.h"
#include "editorfixture.h"

namespace pageloom {
namespace {

// Covers the dialog alone, by scripting it and reading its tag, and the command that shows it over
// a document. In the second kind, openDocument() sets up a selection, show() queues a script and
// runs openHorizontalRule, and the result is read from the text area, the undo record and
// state.dialogs.rule. That pointer carries the dialog from one showing to the next: accepting
// keeps the object with its values, while cancelling or closing drops it.
class Rule : public EditorFixture {
  protected:
    // "x SEL y" with SEL selected.
    void openDocument() {
        // "x " takes offsets 0 and 1, so the three letters of SEL start at 2. Positions expected
        // in later tests count from there.
        openWindow("doc", "x SEL y");
        activeArea().setSelStart(2);
        activeArea().setSelLength(3);
    }
    void show(std::function<void(RuleDialog&)> script) {
        // The script has to be queued before the command runs, because the dialog is shown and
        // finished inside openHorizontalRule.
        host.runDialog<RuleDialog>(std::move(script));
        openHorizontalRule(state, host);
    }
};

// An attribute appears in the tag only when its value was given or an alignment was clicked. Both
// units start as percent, so a size of 5 gives SIZE=5% until the pixel unit is chosen.
TEST(RuleDialog, BuildsTheTagFromSizeWidthUnitsAndAlignment) {
    struct Case {
        const char* name;
        std::function<void(RuleDialog&)> script;
        QString tag;
    };
    const QList<Case> cases = {
        {"Nothing", [](RuleDialog&) {}, "<HR>"},
        {"PixelSizePercentWidthLeft",
         [](RuleDialog& d) {
             // Only the size is switched to pixels: 5 stays bare, 50 keeps the opening percent
             // unit, and alignment 0 is Left.
             d.sizeChanged("5");
             d.sizePixel();
             d.widthChanged("50");
             d.alignmentClicked(0);
         },
         "<HR SIZE=5 WIDTH=50% ALIGN=Left>"},
        {"SizeWithTheOpeningUnits", [](RuleDialog& d) { d.sizeChanged("5"); }, "<HR SIZE=5%>"},
        {"CenterClickedExplicitly", [](RuleDialog& d) { d.alignmentClicked(1); },
         "<HR ALIGN=Center>"},
        {"TypedPercentDoubles", [](RuleDialog& d) { d.widthChanged("50%"); }, "<HR WIDTH=50%%>"},
        {"PixelWidthBackToPercent",
         [](RuleDialog& d) {
             // The unit is applied when the tag is built and not when the value is typed, so the
             // last choice counts: 7 goes to pixels and back and ends as 7%.
             d.widthChanged("7");
             d.widthPixel();
             d.widthPercent();
             d.alignmentClicked(2);
         },
         "<HR WIDTH=7% ALIGN=Right>"},
        {"ValuesAsTyped",
         [](RuleDialog& d) {
             // The text goes into the tag as typed, with its outer and inner spaces and without
             // quotes.
             d.sizeChanged(" a b ");
             d.sizePixel();
         },
         "<HR SIZE= a b >"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RuleDialog d;
        c.script(d);
        d.ok();
        EXPECT_TRUE(d.accepted());
        EXPECT_EQ(d.tag(), c.tag);
    }
}

// The alignment shown and the alignment chosen are separate: Center is shown from the start, yet
// the tag has no ALIGN until an alignment is clicked. Enter accepts the dialog just as OK does.
TEST(RuleDialog, OpensWithCenterShownButNoAlignment) {
    RuleDialog d;
    EXPECT_EQ(d.shownAlignment(), RuleDialog::kCenter);
    EXPECT_TRUE(d.sizeInPercent());
    EXPECT_TRUE(d.widthInPercent());
    EXPECT_TRUE(d.size().isEmpty());
    EXPECT_TRUE(d.width().isEmpty());
    d.enterPressed();
    EXPECT_EQ(d.tag(), "<HR>");
}

TEST_F(Rule, OkPutsTheRuleAfterTheSelection) {
    openDocument();
    show([](RuleDialog& d) {
        d.sizeChanged("2");
        d.enterPressed();
    });
    // The selection is part of the inserted text: SEL, the 12 characters of the tag and the line
    // end make 17, so the caret lands at 2 + 17 = 19.
    const QString inserted = "SEL<HR SIZE=2%>\r\n";
    EXPECT_EQ(activeArea().text(), "x " + inserted + " y");
    EXPECT_EQ(activeArea().selStart(), 2 + inserted.size());
    EXPECT_EQ(activeArea().selLength(), 0);
    EXPECT_EQ(state.undo.replacedText, "SEL");
    EXPECT_EQ(state.undo.insertedText, inserted);
    EXPECT_EQ(state.undo.insertedLength, inserted.size());
    EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Unsaved);
    // Undo takes out the 17 inserted characters and puts SEL back, which works because the record
    // holds both the replaced and the inserted text.
    undoOrRedo(state, host);
    EXPECT_EQ(activeArea().text(), "x SEL y");
}

TEST_F(Rule, WithAnEmptySelectionTheRuleAndALineBreakGoIn) {
    openWindow("doc", "ab");
    activeArea().setSelStart(1);
    show([](RuleDialog& d) { d.ok(); });
    EXPECT_EQ(activeArea().text(), "a<HR>\r\nb");
    // The caret started at 1; four characters of tag and two of line end bring it to 7.
    EXPECT_EQ(activeArea().selStart(), 7);
}

TEST_F(Rule, AfterOkTheNextShowingKeepsEveryValue) {
    openDocument();
    show([](RuleDialog& d) {
        d.sizeChanged("5");
        d.sizePixel();
        d.widthChanged("50");
        d.alignmentClicked(0);
        d.ok();
    });
    const RuleDialog* kept = state.dialogs.rule.get();
    ASSERT_NE(kept, nullptr);
    // Empties the document so that its text after the second showing is nothing but the new rule.
    activeArea().setText("");
    show([](RuleDialog& d) {
        // The values survive but the finished state must not: a kept dialog that still counted as
        // done could not be shown again.
        EXPECT_FALSE(d.isDone());
        EXPECT_EQ(d.size(), "5");
        EXPECT_FALSE(d.sizeInPercent());
        EXPECT_EQ(d.width(), "50");
        EXPECT_TRUE(d.widthInPercent());
        EXPECT_EQ(d.shownAlignment(), 0);
        d.ok();
    });
    // The same object was shown twice, not a new one filled with the old values.
    EXPECT_EQ(state.dialogs.rule.get(), kept);
    EXPECT_EQ(activeArea().text(), "<HR SIZE=5 WIDTH=50% ALIGN=Left>\r\n");
}

TEST_F(Rule, CancelUnloadsSoTheNextShowingStartsAfresh) {
    openDocument();
    show([](RuleDialog& d) {
        d.sizeChanged("5");
        d.alignmentClicked(2);
        d.ok();
    });
    // A copy, because the next showing writes to the record in the state.
    const UndoRecord before = state.undo;
    // The first showing captured its selection at offset 2. Moving the caret to 0 makes the second
    // capture distinguishable, even though that showing is cancelled.
    activeArea().setSelStart(0);
    show([](RuleDialog& d) {
        d.sizeChanged("9");
        d.cancel();
    });
    EXPECT_EQ(state.dialogs.rule, nullptr);
    EXPECT_EQ(activeArea().text(), "x SEL<HR SIZE=5% ALIGN=Right>\r\n y");
    // The capture of this showing, the insertion of the last one.
    EXPECT_EQ(state.undo.replacedStart, 0);
    EXPECT_EQ(state.undo.insertedText, before.insertedText);
    // After the cancel a new dialog is loaded, so neither the 5 accepted earlier nor the abandoned
    // 9 comes back, and the tag is a bare HR placed at offset 0.
    show([](RuleDialog& d) {
        EXPECT_TRUE(d.size().isEmpty());
        EXPECT_TRUE(d.sizeInPercent());
        EXPECT_EQ(d.shownAlignment(), RuleDialog::kCenter);
        d.ok();
    });
    EXPECT_EQ(activeArea().text(), "<HR>\r\nx SEL<HR SIZE=5% ALIGN=Right>\r\n y");
}

// A width was typed before closing, yet the text is untouched and the document still counts as
// saved.
TEST_F(Rule, CloseBoxUnloadsLikeCancel) {
    openDocument();
    show([](RuleDialog& d) {
        d.widthChanged("3");
        d.closeBox();
    });
    EXPECT_EQ(state.dialogs.rule, nullptr);
    EXPECT_EQ(activeArea().text(), "x SEL y");
    EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Saved);
}

}  // namespace
}  // namespace pageloom
