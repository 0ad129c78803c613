// The Body dialog: colour values as text, its preview and targets, and its OK in both modes.
#include <gtest/gtest.h>

#include "app/commandregistry.h"
#include "dialogs/bodydialog.h"
#include "dialogs/colourtohex.h"
#include "dialogs/newdocumentdialog.h"
#include "documents/newdocument.h"
#include "editorfixture.h"

namespace pageloom {
namespace {

// The values sit on both sides of the 24-bit edge. 16777216 is 2^24, whose low 24 bits are all
// zero, so it gives "000000", and adding 255 brings back "0000FF". The last row sets all 64 bits
// and must still give six digits.
TEST(ColourToHex, GivesSixDigitsOfTheLowest24Bits) {
    const QList<std::pair<quint64, const char*>> cases = {
        {0, "000000"},
        {255, "0000FF"},
        {16777215, "FFFFFF"},
        {0x123456, "123456"},
        {0xABCDEF, "ABCDEF"},
        {16777216, "000000"},
        {16777216 + 255, "0000FF"},
        {(1u << 25) + 0x0A0B0C, "0A0B0C"},
        {0xFFFFFFFFFFFFFFFFull, "FFFFFF"},
    };
    for (const auto& [value, digits] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(colourToHex(value), digits);
    }
}

// The number holds red in its lowest byte, so the text reverses the byte order that colourToHex
// keeps: 0x563412 is read as 12, 34, 56 and gives "123456".
TEST(ColourText, ReadsRedGreenBlue) {
    EXPECT_EQ(colourText(255), "FF0000");       // pure red
    EXPECT_EQ(colourText(0xFF0000), "0000FF");  // pure blue
    EXPECT_EQ(colourText(0x00FF00), "00FF00");
    EXPECT_EQ(colourText(0x563412), "123456");
}

class Body : public EditorFixture {
  protected:
    // A command that opens a dialog takes its script from the host, so host.runDialog has to be
    // called before run().
    void run(const char* name) { commandRegistry().run(name, state, host, {}); }
    // Opens the document "x SEL y" with SEL selected.
    void openDocument() {
        openWindow("doc", "x SEL y");
        // In "x SEL y" offset 2 is the "S", and three characters cover "SEL" without its spaces.
        // The surrounding "x " and " y" later show that only the selection was replaced.
        activeArea().setSelStart(2);
        activeArea().setSelLength(3);
    }
};

TEST_F(Body, OkInsertsTheBodyTagInPlaceOfTheSelection) {
    // The script fills in the dialog but does not close it; the loop below does that through ok()
    // or, when byEnter is set, enterPressed(). The tag is the complete text expected in the
    // document.
    struct Case {
        const char* name;
        std::function<void(ScriptedHost&, BodyDialog&)> script;
        QString tag;
        bool byEnter = false;
    };
    // Typed colours go into the tag as they stand behind a "#", so "55" becomes #55 and a typed
    // "#FF0000" becomes ##FF0000.
    const QList<Case> cases = {
        {"Nothing", [](ScriptedHost&, BodyDialog&) {}, "<BODY>"},
        {"ImageAlone", [](ScriptedHost&, BodyDialog& d) { d.imageChanged("back.gif"); },
         "<BODY BACKGROUND=\"back.gif\">"},
        {"ImagePickedWhiteTypedBlack",
         [](ScriptedHost& h, BodyDialog& d) {
             // With an image already set, picking a background colour raises a question first.
             // Both the answer and the colour must therefore be queued before pickColour() uses
             // them.
             d.imageChanged("back.gif");
             h.answerMessage(Answer::Yes);
             h.chooseColour(0xFFFFFF);
             d.pickColour();
             d.colourChanged(BodyDialog::Text, "000000");
         },
         "<BODY BACKGROUND=\"back.gif\" BGCOLOR=#FFFFFF TEXT=#000000>"},
        {"AllFiveInOrder",
         [](ScriptedHost& h, BodyDialog& d) {
             // The colours are entered roughly backwards, yet the tag lists them as BGCOLOR, TEXT,
             // LINK, ALINK, VLINK: the order of entry must not matter.
             d.colourChanged(BodyDialog::FollowLink, "55");
             d.colourChanged(BodyDialog::ActiveLink, "44");
             // Clicking a label makes it the target of the next pickColour(); without this click
             // the blue would go to the background.
             d.labelClicked(BodyDialog::Link);
             h.chooseColour(0xFF0000);  // blue
             d.pickColour();
             d.colourChanged(BodyDialog::Text, "22");
             d.colourChanged(BodyDialog::Background, "11");
         },
         "<BODY BGCOLOR=#11 TEXT=#22 LINK=#0000FF ALINK=#44 VLINK=#55>"},
        {"TypedHashMarkDoubles",
         [](ScriptedHost&, BodyDialog& d) { d.colourChanged(BodyDialog::Text, "#FF0000"); },
         "<BODY TEXT=##FF0000>"},
        {"EnterActsAsOk", [](ScriptedHost&, BodyDialog& d) { d.imageChanged("a b"); },
         "<BODY BACKGROUND=\"a b\">", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The swap gives each case an unused state, and the old one is destroyed with "fresh" at
        // the end of the pass. The windows belong to the host, so they are closed separately.
        EditorState fresh;
        std::swap(state, fresh);
        while (host.windows().count()) host.windows().destroy(host.windows().at(0));
        openDocument();
        host.runDialog<BodyDialog>([&](BodyDialog& d) {
            c.script(host, d);
            c.byEnter ? d.enterPressed() : d.ok();
            // attributes() is the tag without "<BODY" (5 characters) and the closing ">", hence
            // size minus 6. For "<BODY>" that is mid(5, 0), an empty string; otherwise the leading
            // space is kept.
            EXPECT_EQ(d.attributes(), c.tag.mid(5, c.tag.size() - 6));
        });
        run("imgBody");
        EXPECT_EQ(activeArea().text(), "x " + c.tag + " y");
        // The caret ends up just behind the inserted tag: the tag starts at offset 2, so for
        // "<BODY>" the caret is at 8.
        EXPECT_EQ(activeArea().selStart(), 2 + c.tag.size());
        // Undo needs both texts, the one taken out and the one put in; the mnuUndo run below then
        // brings "SEL" back.
        EXPECT_EQ(state.undo.replacedText, "SEL");
        EXPECT_EQ(state.undo.insertedText, c.tag);
        EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Unsaved);
        commandRegistry().run("mnuUndo", state, host, {});
        EXPECT_EQ(activeArea().text(), "x SEL y");
    }
}

TEST_F(Body, CancelInsertsNothingAndLeavesNoAttributes) {
    openDocument();
    host.runDialog<BodyDialog>([](BodyDialog& d) {
        // An image is set before cancelling, so the empty attributes come from cancel() and not
        // from an untouched dialog.
        d.imageChanged("back.gif");
        d.cancel();
        EXPECT_TRUE(d.attributes().isEmpty());
    });
    run("mnuBodyColor");
    EXPECT_EQ(activeArea().text(), "x SEL y");
}

TEST_F(Body, NewDocumentModeGivesTheAttributesToTheNewPage) {
    openDocument();
    // This marker would be overwritten if the tag were recorded as an insertion, as it is when the
    // dialog works on an open document.
    state.undo.insertedText = "untouched";
    host.runDialog<NewDocumentDialog>([this](NewDocumentDialog& d) {
        // The inner script is queued while the outer dialog is already running, and it must be in
        // place before d.body() opens the Body dialog.
        host.runDialog<BodyDialog>([this](BodyDialog& b) {
            host.chooseColour(0x0000FF);  // red
            b.pickColour();
            b.ok();
        });
        d.body();
        EXPECT_EQ(d.bodyAttributes(), " BGCOLOR=#FF0000");
        d.ok();
    });
    newDocument(state, host);
    // Window 0 is the document opened first, and its selection must survive; the attributes go
    // only to the new page, which is now the active window.
    EXPECT_EQ(host.windows().at(0)->textArea().text(), "x SEL y");
    EXPECT_TRUE(host.windows().active()->textArea().text().contains("<BODY BGCOLOR=#FF0000>"));
    EXPECT_EQ(state.undo.insertedText, "untouched");
    EXPECT_EQ(undoCaption(state.undo.direction), "&Undo");
}

TEST_F(Body, NewDocumentModeCancelLeavesAttributesEmpty) {
    host.runDialog<NewDocumentDialog>([this](NewDocumentDialog& d) {
        host.runDialog<BodyDialog>([](BodyDialog& b) {
            b.colourChanged(BodyDialog::Text, "123456");
            b.cancel();
        });
        d.body();
        EXPECT_TRUE(d.bodyAttributes().isEmpty());
        d.cancel();
    });
    newDocument(state, host);
    // The test opens no document, so a count of zero shows that cancelling the outer dialog
    // created no window.
    EXPECT_EQ(host.windows().count(), 0);
}

TEST_F(Body, BackgroundPickWithAnImageAsksFirst) {
    BodyDialog d(host);
    // Background is the target at the start, so an image alone is enough to make the next pick
    // ask.
    d.imageChanged("back.gif");
    host.answerMessage(Answer::No);
    d.pickColour();  // refused: no colour dialog
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].text,
              "Are you sure you want to set background image and color at the same time ?");
    EXPECT_EQ(host.messages[0].style, MessageStyle::WarningYesNo);
    EXPECT_EQ(host.messages[0].title, "Body Color");
    EXPECT_TRUE(d.colour(BodyDialog::Background).isEmpty());

    host.answerMessage(Answer::Yes);
    host.chooseColour(std::nullopt);  // then cancelled
    // A double click on the preview takes the same route as pickColour(): it asks again, uses up
    // the Yes, and only then reaches the colour dialog.
    d.previewDoubleClicked();
    EXPECT_TRUE(d.colour(BodyDialog::Background).isEmpty());
    // With no background colour set, the preview is white.
    EXPECT_EQ(d.previewColour(), 0xFFFFFFu);

    // The loop starts at Text and so leaves out Background, the one target whose pick asks about
    // the image. It relies on the targets being numbered without gaps.
    for (int t = BodyDialog::Text; t <= BodyDialog::FollowLink; ++t) {
        host.chooseColour(0x00FF00);
        d.labelDoubleClicked(t);  // never asks
        EXPECT_EQ(d.colour(t), "00FF00");
    }
    // The two messages are the refused pick and the double click; the label picks added none.
    EXPECT_EQ(host.messages.size(), 2);
}

TEST_F(Body, PreviewShowsColoursOnThePickedBackground) {
    BodyDialog d(host);
    EXPECT_EQ(d.target(), BodyDialog::Background);
    EXPECT_TRUE(d.labelBordered(BodyDialog::Background));
    host.chooseColour(0x203040);
    d.pickColour();
    // The text has red first and the preview keeps the raw number: the low byte 0x40 leads in
    // "403020", while previewColour() stays 0x203040.
    EXPECT_EQ(d.colour(BodyDialog::Background), "403020");
    EXPECT_EQ(d.previewColour(), 0x203040u);
    for (int t = 0; t < BodyDialog::kTargets; ++t) EXPECT_EQ(d.labelBackground(t), 0x203040u);

    d.labelClicked(BodyDialog::ActiveLink);
    EXPECT_EQ(d.target(), BodyDialog::ActiveLink);
    EXPECT_TRUE(d.labelBordered(BodyDialog::ActiveLink));
    EXPECT_FALSE(d.labelBordered(BodyDialog::Background));
    host.chooseColour(0x0000FF);
    d.pickColour();
    // A pick for a link target changes that label's foreground only; behind it the background
    // picked earlier stays.
    EXPECT_EQ(d.labelForeground(BodyDialog::ActiveLink), 0x0000FFu);
    EXPECT_EQ(d.labelBackground(BodyDialog::ActiveLink), 0x203040u);
    EXPECT_EQ(d.colour(BodyDialog::ActiveLink), "FF0000");

    d.previewClicked();
    EXPECT_EQ(d.target(), BodyDialog::Background);
    EXPECT_TRUE(d.labelBordered(BodyDialog::Background));
}

TEST_F(Body, ImageTextsStayInTheBoxList) {
    BodyDialog d(host);
    // Each change adds an entry of its own, so the partial texts "b" and "ba" stay beside "back".
    for (const char* t : {"b", "ba", "back"}) d.imageChanged(t);
    EXPECT_EQ(d.imageItems(), QStringList({"b", "ba", "back"}));
    d.imagePicked("ba");
    EXPECT_EQ(d.image(), "ba");
}

TEST_F(Body, OpenersNeedADocumentWhereGuarded) {
    run("imgBody");  // would need a scripted dialog if it opened
    EXPECT_EQ(undoCaption(state.undo.direction), "&Undo");
}

}  // namespace
}  // namespace pageloom
