// The table builder: each sub-dialog's snippet and caret, Next in the cell dialog, and the hub.
#include <gtest/gtest.h>

#include "dialogs/headdatadialog.h"
#include "dialogs/tableattributedialog.h"
#include "dialogs/tablecaptiondialog.h"
#include "dialogs/tabledialog.h"
#include "dialogs/tablerowdialog.h"
#include "editing/tablecommands.h"
#include "editing/undo.h"
#include "editorfixture.h"

namespace pageloom {
namespace {

// Checks the markup of the table builder, a hub dialog with four sub-dialogs. The first tests
// drive each sub-dialog alone and read its result, a snippet with a caret move or, for cells, the
// bare tag pair. The Tables fixture then runs the hub on an open document, where an accepted piece
// goes in at once and the caret it leaves decides where the next one lands. A sub-dialog's script
// has to be queued before the hub button that opens it is pressed. Undo works on the hub visit as
// a whole, not on single pieces.
const QString kBreak = "\r\n";

TEST(TableAttributeDialog, BuildsTheTableTag) {
    struct Case {
        const char* name;
        std::function<void(TableAttributeDialog&)> script;
        QString tag;
    };
    const QList<Case> cases = {
        {"Unchanged", [](TableAttributeDialog&) {}, "<TABLE BORDER=1>"},
        {"Example",
         [](TableAttributeDialog& d) {
             d.spacingChanged("2");
             d.widthChanged("80%");
         },
         "<TABLE BORDER=1 CELLSPACING=2 WIDTH=80%>"},
        {"NoBorderAllEmpty", [](TableAttributeDialog& d) { d.borderClicked(false); }, "<TABLE>"},
        {"AllFourInOrder",
         [](TableAttributeDialog& d) {
             // The fields are set in the reverse of the order in which the tag lists them, so the
             // order must come from the dialog and not from the edits.
             d.widthChanged("50");
             d.paddingChanged("4");
             d.spacingChanged("3");
             d.borderChanged("2");
         },
         "<TABLE BORDER=2 CELLSPACING=3 CELLPADDING=4 WIDTH=50>"},
        {"EmptyBorderValueStillWritten",
         [](TableAttributeDialog& d) {
             // A border box changed to empty still writes BORDER=, while empty spacing, padding
             // and width are left out. An untouched box counts as 1.
             d.borderChanged("");
             d.paddingChanged("5");
         },
         "<TABLE BORDER= CELLPADDING=5>"},
        {"RecheckedBorderIsOneAgain",
         [](TableAttributeDialog& d) {
             d.borderChanged("4");
             d.borderClicked(false);
             // Checking the box again starts from 1; the 4 typed earlier does not come back.
             d.borderClicked(true);
         },
         "<TABLE BORDER=1>"},
        {"NotValidated", [](TableAttributeDialog& d) { d.widthChanged("wide"); },
         "<TABLE BORDER=1 WIDTH=wide>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableAttributeDialog d;
        c.script(d);
        d.ok();
        ASSERT_TRUE(d.snippet());
        EXPECT_EQ(d.snippet()->text, c.tag + kBreak + kBreak + "</TABLE>");
        // Ten is 2 for the line break plus 8 for "</TABLE>", which puts the caret on the empty
        // line between the tags.
        EXPECT_EQ(d.snippet()->caretBack, 10);
    }
}

TEST(TableAttributeDialog, TheBorderBoxFollowsTheCheckBox) {
    TableAttributeDialog d;
    EXPECT_TRUE(d.borderChecked());
    EXPECT_TRUE(d.borderBoxEnabled());
    // The box looks empty while the border counts as 1, so what is shown and what is written are
    // separate values.
    EXPECT_TRUE(d.borderBox().isEmpty());
    d.borderChanged("3");
    d.borderClicked(false);
    EXPECT_FALSE(d.borderBoxEnabled());
    EXPECT_EQ(d.borderBox(), "3");  // still shown, no longer counted
    d.borderClicked(true);
    EXPECT_TRUE(d.borderBoxEnabled());
    d.enterPressed();
    EXPECT_TRUE(d.accepted());
    // The box was left showing 3, yet the tag gets 1 because of the two clicks on the check box.
    EXPECT_TRUE(d.snippet()->text.startsWith("<TABLE BORDER=1>"));
}

TEST(TableRowDialog, BuildsTheRowTag) {
    struct Case {
        int horizontal;  // -1: not clicked
        int vertical;
        QString tag;
    };
    const QList<Case> cases = {
        {-1, -1, "<TR>"},
        {2, 3, "<TR ALIGN=Right VALIGN=Baseline>"},
        {0, 1, "<TR>"},  // Left and Middle write nothing
        {1, -1, "<TR ALIGN=Center>"},
        {-1, 0, "<TR VALIGN=Top>"},
        {0, 2, "<TR VALIGN=Bottom>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag.toStdString());
        TableRowDialog d;
        // Left (0) and Middle (1) are shown from the start, and they are the two choices that
        // write no attribute.
        EXPECT_EQ(d.shownHorizontal(), 0);
        EXPECT_EQ(d.shownVertical(), 1);
        // A group that is not clicked keeps its default, so -1 and an explicit click on the
        // default must give the same tag.
        if (c.horizontal >= 0) d.horizontalClicked(c.horizontal);
        if (c.vertical >= 0) d.verticalClicked(c.vertical);
        d.ok();
        ASSERT_TRUE(d.snippet());
        EXPECT_EQ(d.snippet()->text, c.tag + kBreak + kBreak + "</TR>");
        // Seven is 2 for the line break plus 5 for "</TR>".
        EXPECT_EQ(d.snippet()->caretBack, 7);
    }
}

TEST(HeadDataDialog, BuildsTheCellInTheFixedAttributeOrder) {
    struct Case {
        const char* name;
        CellKind kind;
        std::function<void(HeadDataDialog&)> script;
        QString cell;
    };
    const QList<Case> cases = {
        {"HeadingDefaults", CellKind::Heading, [](HeadDataDialog&) {}, "<TH></TH>"},
        {"DataExample", CellKind::Data,
         [](HeadDataDialog& d) {
             // Here too the script sets the attributes in the reverse of their written order.
             d.noWrapClicked(true);
             d.colSpanChanged("2");
             d.verticalClicked(0);
             d.horizontalClicked(1);
         },
         "<TD ALIGN=Center VALIGN=Top COLSPAN=2 NOWRAP></TD>"},
        {"LeftMiddleExplicit", CellKind::Data,
         [](HeadDataDialog& d) {
             // Going to Right and back to Left must drop ALIGN again, not leave the earlier choice
             // behind.
             d.horizontalClicked(2);
             d.horizontalClicked(0);
             d.verticalClicked(1);
         },
         "<TD></TD>"},
        {"NoWrapUnchecked", CellKind::Heading,
         [](HeadDataDialog& d) {
             d.noWrapClicked(true);
             d.noWrapClicked(false);
         },
         "<TH></TH>"},
        {"AllAttributes", CellKind::Heading,
         [](HeadDataDialog& d) {
             d.widthChanged("50%");
             d.rowSpanChanged("3");
             // Spans are written as typed, with no check that they are numbers.
             d.colSpanChanged("x");
             d.verticalClicked(2);
             d.horizontalClicked(2);
             d.noWrapClicked(true);
         },
         "<TH ALIGN=Right VALIGN=Bottom ROWSPAN=3 COLSPAN=x WIDTH=50% NOWRAP></TH>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadDataDialog d(c.kind, {});
        EXPECT_EQ(d.windowTitle(), c.kind == CellKind::Heading ? "Heading" : "Data");
        c.script(d);
        d.ok();
        EXPECT_TRUE(d.accepted());
        // cell() is the bare pair. The indent of three spaces and the line break appear only once
        // the cell is inserted through the hub.
        EXPECT_EQ(d.cell(), c.cell);
    }
}

TEST(TableCaptionDialog, BuildsTheCaptionAndRefusesAnEmptyOne) {
    ScriptedHost host;
    // The second argument is the starting caption: this dialog is accepted without any typing and
    // still yields "Prices".
    TableCaptionDialog bottom(host, "Prices");
    EXPECT_FALSE(bottom.bottomChosen());
    bottom.bottomClicked();
    bottom.enterPressed();
    EXPECT_EQ(bottom.snippet()->text, "<CAPTION ALIGN=Bottom>Prices</CAPTION>\r\n");
    // With no move back, the caret stays behind the line break and the next piece starts on a line
    // of its own.
    EXPECT_EQ(bottom.snippet()->caretBack, 0);

    TableCaptionDialog backToTop(host, "");
    backToTop.captionChanged("Q1");
    backToTop.bottomClicked();
    backToTop.topClicked();
    backToTop.ok();
    EXPECT_EQ(backToTop.snippet()->text, "<CAPTION>Q1</CAPTION>\r\n");

    TableCaptionDialog empty(host, "x");
    // The check goes by the present text, so a caption that was there at the start does not help
    // once it is cleared.
    empty.captionChanged("");
    empty.bottomClicked();
    host.answerMessage(Answer::Ok);
    empty.ok();
    // A refusal keeps the dialog open with its position choice, so a caption can still be typed
    // and OK pressed again.
    EXPECT_FALSE(empty.isDone());
    EXPECT_FALSE(empty.snippet());
    EXPECT_TRUE(empty.bottomChosen());
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].text, "You must enter the caption !");
    EXPECT_EQ(host.messages[0].style, MessageStyle::Warning);
    EXPECT_EQ(host.messages[0].title, "Option");
    // The queued answer is used up, which shows that the warning really waited for one.
    EXPECT_EQ(host.pendingSteps(), 0u);
}

class Tables : public EditorFixture {
  protected:
    // Queues the hub's script; the sub-dialog scripts are queued after it, in order.
    void hub(std::function<void(TableDialog&)> script) { host.runDialog<TableDialog>(script); }
    // The hub's script runs inside this call, so hub() has to come first.
    void run() { openTable(state, host); }
    QString text() { return activeArea().text(); }
    qsizetype caret() { return activeArea().selStart(); }
};

TEST_F(Tables, EachPieceGoesInAtTheCaretWithItsCaretMove) {
    struct Case {
        const char* name;
        std::function<void(ScriptedHost&, TableDialog&)> press;
        QString inserted;
        // Counted from the insertion point; the check below adds 1 for the "[".
        qsizetype caret;
    };
    const QList<Case> cases = {
        {"Table",
         [](ScriptedHost& h, TableDialog& t) {
             // Queued from within the hub's script, just ahead of the button that opens the
             // dialog.
             h.runDialog<TableAttributeDialog>([](TableAttributeDialog& d) { d.ok(); });
             t.attribute();
         },
         "<TABLE BORDER=1>\r\n\r\n</TABLE>", 18},
        {"Row",
         [](ScriptedHost& h, TableDialog& t) {
             h.runDialog<TableRowDialog>([](TableRowDialog& d) { d.ok(); });
             t.row();
         },
         "<TR>\r\n\r\n</TR>", 6},
        {"Caption",
         [](ScriptedHost& h, TableDialog& t) {
             h.runDialog<TableCaptionDialog>([](TableCaptionDialog& d) {
                 d.captionChanged("C");
                 d.ok();
             });
             t.caption();
         },
         "<CAPTION>C</CAPTION>\r\n", 22},
        {"HeadingCell",
         [](ScriptedHost& h, TableDialog& t) {
             h.runDialog<HeadDataDialog>([](HeadDataDialog& d) {
                 EXPECT_EQ(d.windowTitle(), "Heading");
                 d.ok();
             });
             t.heading();
             // The hub still knows the kind after the cell dialog has closed.
             EXPECT_EQ(t.cellKind(), CellKind::Heading);
         },
         "   <TH></TH>\r\n", 14},
        {"DataCell",
         [](ScriptedHost& h, TableDialog& t) {
             h.runDialog<HeadDataDialog>([](HeadDataDialog& d) {
                 EXPECT_EQ(d.windowTitle(), "Data");
                 d.horizontalClicked(1);
                 d.ok();
             });
             t.data();
             EXPECT_EQ(t.cellKind(), CellKind::Data);
         },
         "   <TD ALIGN=Center></TD>\r\n", 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorState fresh;
        // Both halves start over: the swap empties the state and the loop removes the host's
        // windows, so that slot 1 below is this row's document.
        std::swap(state, fresh);
        while (host.windows().count()) host.windows().destroy(host.windows().at(0));
        openWindow("doc", "[]");
        // The caret stands between the brackets, so a piece that touched the text on either side
        // would show.
        activeArea().setSelStart(1);
        // Capturing by reference works because run() uses the script up before this iteration
        // ends.
        hub([&](TableDialog& t) {
            c.press(host, t);
            t.ok();
        });
        run();
        EXPECT_EQ(text(), "[" + c.inserted + "]");
        EXPECT_EQ(caret(), 1 + c.caret);
        EXPECT_EQ(activeArea().selLength(), 0);
        EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Unsaved);
    }
}

TEST_F(Tables, AWholeTableInOneHubVisitFromAnEmptySelection) {
    openWindow("doc");
    hub([&](TableDialog& t) {
        host.runDialog<TableAttributeDialog>([](TableAttributeDialog& d) {
            d.spacingChanged("2");
            d.ok();
        });
        // Leaves the caret on the empty line inside the table, where the caption goes next.
        t.attribute();
        host.runDialog<TableCaptionDialog>([](TableCaptionDialog& d) {
            EXPECT_TRUE(d.caption().isEmpty());
            d.captionChanged("Prices");
            d.enterPressed();
        });
        t.caption();
        host.runDialog<TableRowDialog>([](TableRowDialog& d) { d.ok(); });
        // The caption left the caret behind its own line break, still inside the table. The row
        // goes in there and moves the caret to its own empty line for the cells.
        t.row();
        host.runDialog<HeadDataDialog>([](HeadDataDialog& d) {
            // Next inserts a cell and keeps the dialog open; OK then inserts another, which makes
            // the two TD lines below.
            d.next();
            d.ok();
        });
        t.data();
        t.ok();
    });
    run();
    // The empty line after the cells is the row's own: each cell brings its line break, so the one
    // that stood before "</TR>" is left over. The table's empty line is gone because the break
    // before "</TABLE>" now ends the "</TR>" line.
    const QStringList lines = {
        "<TABLE BORDER=1 CELLSPACING=2>",
        "<CAPTION>Prices</CAPTION>",
        "<TR>",
        "   <TD></TD>",
        "   <TD></TD>",
        "",
        "</TR>",
        "</TABLE>",
    };
    EXPECT_EQ(text(), lines.join(kBreak));
    // The join puts no break after the fifth line, so 2 is added for it. The caret stands at the
    // start of the empty line, ready for another cell.
    EXPECT_EQ(caret(), lines.mid(0, 5).join(kBreak).size() + 2);
}

TEST_F(Tables, NextInsertsACellWithTheAttributesShownAtItsPress) {
    openWindow("doc");
    hub([&](TableDialog& t) {
        host.runDialog<HeadDataDialog>([&](HeadDataDialog& d) {
            d.horizontalClicked(2);
            d.next();
            EXPECT_FALSE(d.isDone());
            // Read while the dialog is still open: the cell is in the document before OK is
            // pressed.
            EXPECT_EQ(text(), "   <TH ALIGN=Right></TH>\r\n");
            EXPECT_EQ(d.shownHorizontal(), 2);  // every value stays for the next cell
            d.next();
            // Changed after the second Next, so only the cell that OK inserts gets the width.
            d.widthChanged("9");
            d.ok();
        });
        t.heading();
        t.ok();
    });
    run();
    EXPECT_EQ(text(),
              "   <TH ALIGN=Right></TH>\r\n"
              "   <TH ALIGN=Right></TH>\r\n"
              "   <TH ALIGN=Right WIDTH=9></TH>\r\n");
    // Each cell leaves the caret behind its line break, which is why the cells stack in the order
    // they were made.
    EXPECT_EQ(caret(), text().size());
}

TEST_F(Tables, CancelInsertsNothingAndKeepsTheCellsOfNext) {
    openWindow("doc", "x");
    hub([&](TableDialog& t) {
        host.runDialog<TableAttributeDialog>([](TableAttributeDialog& d) {
            d.spacingChanged("2");
            d.cancel();
        });
        t.attribute();
        // The close box must count as a cancel.
        host.runDialog<TableRowDialog>([](TableRowDialog& d) { d.closeBox(); });
        t.row();
        host.runDialog<TableCaptionDialog>([&](TableCaptionDialog& d) {
            // Pressing OK on the empty caption brings up the warning, so its answer has to be
            // queued first.
            host.answerMessage(Answer::Ok);
            d.ok();  // refused: nothing to caption
            EXPECT_FALSE(d.isDone());
            d.cancel();
        });
        t.caption();
        EXPECT_EQ(text(), "x");
        // Pieces that were cancelled or refused must not mark the document as changed.
        EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Saved);
        host.runDialog<HeadDataDialog>([](HeadDataDialog& d) {
            d.next();
            d.next();
            // The two cells of Next are already in the text. Cancel neither removes them nor adds
            // a third.
            d.cancel();
        });
        t.data();
        t.closeBox();
    });
    run();
    // The caret was at 0, so the cells stand in front of the "x".
    EXPECT_EQ(text(), "   <TD></TD>\r\n   <TD></TD>\r\nx");
    EXPECT_EQ(host.messages.size(), 1);
}

TEST_F(Tables, TheCaptionDialogCaptionsTheSelection) {
    openWindow("doc", "a Prices b");
    activeArea().setSelStart(2);
    activeArea().setSelLength(6);
    hub([&](TableDialog& t) {
        host.runDialog<TableCaptionDialog>([](TableCaptionDialog& d) {
            // The selected text arrives as the starting caption, and the finished snippet then
            // takes its place.
            EXPECT_EQ(d.caption(), "Prices");
            d.ok();
        });
        t.caption();
        t.ok();
    });
    run();
    // The line break belongs to the snippet, so " b" moves to the next line.
    EXPECT_EQ(text(), "a <CAPTION>Prices</CAPTION>\r\n b");
}

TEST_F(Tables, UndoPutsBackTheSelectionOfTheHubAndKeepsTheMarkup) {
    openWindow("doc", "a SEL b");
    activeArea().setSelStart(2);
    activeArea().setSelLength(3);
    // Stands in for the record of an earlier change, which opening the hub has to clear before any
    // button is pressed.
    state.undo.insertedText = "earlier";
    state.undo.insertedLength = 7;
    hub([&](TableDialog& t) {
        EXPECT_TRUE(state.undo.insertedText.isEmpty());
        EXPECT_EQ(state.undo.insertedLength, 0);
        host.runDialog<TableRowDialog>([](TableRowDialog& d) { d.ok(); });
        // The row replaces "SEL" and leaves the caret on its empty line, where the cell then goes.
        t.row();
        host.runDialog<HeadDataDialog>([](HeadDataDialog& d) { d.ok(); });
        t.data();
        t.ok();
    });
    run();
    const QString built = "<TR>\r\n   <TD></TD>\r\n\r\n</TR>";
    EXPECT_EQ(text(), "a " + built + " b");
    // The record keeps the selection as it was when the hub opened; the cell, inserted later at a
    // bare caret, must not overwrite it.
    EXPECT_EQ(state.undo.replacedText, "SEL");
    EXPECT_EQ(state.undo.replacedStart, 2);
    EXPECT_TRUE(state.undo.insertedText.isEmpty());
    EXPECT_EQ(state.undo.insertedLength, 0);
    EXPECT_EQ(state.undo.direction, UndoDirection::Undo);
    undoOrRedo(state, host);
    // With an inserted length of 0, undo removes nothing and only puts "SEL" back at 2, in front
    // of the markup. The caret ends behind it at 2 + 3 = 5.
    EXPECT_EQ(text(), "a SEL" + built + " b");
    EXPECT_EQ(caret(), 5);
    EXPECT_EQ(state.undo.direction, UndoDirection::Redo);
}

TEST_F(Tables, AVisitThatBuiltNothingLeavesUndoWithNothingToPutBack) {
    const QList<std::pair<const char*, std::function<void(ScriptedHost&, TableDialog&)>>> cases = {
        {"HubAlone", [](ScriptedHost&, TableDialog&) {}},
        {"EveryPieceCancelled",
         [](ScriptedHost& host, TableDialog& t) {
             host.runDialog<TableAttributeDialog>([](TableAttributeDialog& d) { d.cancel(); });
             t.attribute();
             host.runDialog<TableCaptionDialog>([](TableCaptionDialog& d) { d.cancel(); });
             t.caption();
             host.runDialog<TableRowDialog>([](TableRowDialog& d) { d.cancel(); });
             t.row();
             host.runDialog<HeadDataDialog>([](HeadDataDialog& d) { d.cancel(); });
             t.data();
         }},
    };
    for (const auto& [name, script] : cases) {
        SCOPED_TRACE(name);
        while (host.windows().count()) host.windows().destroy(host.windows().at(0));
        openWindow("doc", "hello world");
        activeArea().setSelStart(6);
        activeArea().setSelLength(5);
        // Before C++20 a structured binding cannot be captured by a plain [&], so script gets a
        // capture of its own.
        hub([&, script = script](TableDialog& t) {
            script(host, t);
            t.ok();
        });
        run();
        EXPECT_EQ(text(), "hello world");
        // Had the visit recorded the selected "world" with nothing inserted, undo would put a
        // second "world" into the text.
        undoOrRedo(state, host);
        EXPECT_EQ(text(), "hello world");
    }
}

}  // namespace
}  // namespace pageloom
