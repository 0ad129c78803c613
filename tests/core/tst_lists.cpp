// The List command and the List dialog: frames, items, the type question, and urllink.dat
// kept open for appending.
#include <gtest/gtest.h>

#include "dialogs/linksdialog.h"
#include "dialogs/listdialog.h"
#include "editing/elementcommands.h"
#include "editing/undo.h"
#include "editorfixture.h"

namespace pageloom {
namespace {

using Script = std::function<void(ScriptedHost&, ListDialog&)>;

// Drives the List command, whose dialog writes into the document while it is still open: picking a
// type arranges a frame, Next puts an item into it, and OK puts in the last item and closes. The
// tests compare the whole text afterwards, and with it the caret, the undo state and the history
// file, which stays open for appending as long as the dialog does. list() runs a script and then
// requires that the dialog is done and the history closed. The values of this enum index
// listTypes() and are handed to listTypePicked(), so their order must match that table.
enum Type { Ordered, Unordered, Definition, Menu, Directory };

class Lists : public EditorFixture {
  protected:
    void TearDown() override {
        EditorFixture::TearDown();
        // Checked after the fixture has been taken down, so a file that a leftover dialog object
        // still held would have been closed by then if its owner releases it.
        EXPECT_EQ(HistoryAppender::openCount(), 0) << "a history file was left open";
    }
    QString history() const { return path(kUrlHistoryFileName); }
    // Runs the List command on the text with the selection [start, start + length).
    void list(const Script& script, const QString& text = {}, qsizetype start = 0,
              qsizetype length = 0) {
        if (!host.windows().active()) openWindow("doc.html");
        activeArea().setText(text);
        activeArea().setSelStart(start);
        activeArea().setSelLength(length);
        // The lambda refers to the script and the host by reference. That holds because
        // openListDialog() below runs it before list() returns.
        host.runDialog<ListDialog>([&](ListDialog& d) {
            script(host, d);
            // A script has to end with OK, Cancel or the close box, and each of these must also
            // have closed the history by now.
            EXPECT_TRUE(d.isDone());
            EXPECT_FALSE(d.historyOpen());
        });
        openListDialog(state, host);
    }
    // Next leaves the dialog open for another item, while OK inserts this item and closes. The
    // last call of a script therefore passes false.
    static void item(ListDialog& d, const QString& text, bool next = true) {
        d.itemChanged(text);
        next ? d.next() : d.ok();
    }
};

TEST_F(Lists, EachTypeWithNextAndOk) {
    struct Case {
        const char* name;
        int type;
        int style;  // -1: left as it is
        QString text;
    };
    // The style number picks the TYPE value within the chosen list type, so 1 means "A" for an
    // ordered list and "CIRCLE" for an unordered one. Style 0 of an unordered list writes no TYPE,
    // as does an ordered list whose style is left alone.
    const QList<Case> cases = {
        {"OrderedTypeA", Ordered, 1, "<OL TYPE=\"A\">\r\n   <LI>one\r\n   <LI>two\r\n\r\n</OL>"},
        {"OrderedDefault", Ordered, -1, "<OL>\r\n   <LI>one\r\n   <LI>two\r\n\r\n</OL>"},
        {"OrderedSmallA", Ordered, 2, "<OL TYPE=\"a\">\r\n   <LI>one\r\n   <LI>two\r\n\r\n</OL>"},
        {"OrderedRoman", Ordered, 3, "<OL TYPE=\"I\">\r\n   <LI>one\r\n   <LI>two\r\n\r\n</OL>"},
        {"OrderedSmallRoman", Ordered, 4,
         "<OL TYPE=\"i\">\r\n   <LI>one\r\n   <LI>two\r\n\r\n</OL>"},
        {"UnorderedSolid", Unordered, 0, "<UL>\r\n   <LI>one\r\n   <LI>two\r\n\r\n</UL>"},
        {"UnorderedCircle", Unordered, 1,
         "<UL TYPE=\"CIRCLE\">\r\n   <LI>one\r\n   <LI>two\r\n\r\n</UL>"},
        {"UnorderedSquare", Unordered, 2,
         "<UL TYPE=\"SQUARE\">\r\n   <LI>one\r\n   <LI>two\r\n\r\n</UL>"},
        {"Definition", Definition, -1,
         "<DL>\r\n<DT>one\r\n   <DD>g one\r\n<DT>two\r\n   <DD>g two\r\n\r\n</DL>"},
        {"Menu", Menu, -1, "<MENU>\r\n   <LI>one\r\n   <LI>two\r\n\r\n</MENU>"},
        {"Directory", Directory, -1, "<DIR>\r\n   <LI>one\r\n   <LI>two\r\n\r\n</DIR>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list([&](ScriptedHost&, ListDialog& d) {
            EXPECT_EQ(d.itemNumberLabel(), "1");
            d.listTypePicked(c.type);
            EXPECT_EQ(d.listTypeText(), QLatin1String(listTypes()[c.type].entry));
            // The comparison relies on the two types with styles coming first in the enum.
            EXPECT_EQ(d.stylesVisible(), c.type <= Unordered);
            if (c.style >= 0) d.stylePicked(c.style);
            // Set for every type, though only the definition list writes it. The other cases show
            // that it is ignored there.
            d.glossaryChanged("g one");
            item(d, "one");
            // The label starts as "1", but after an insertion the number comes with a space in
            // front.
            EXPECT_EQ(d.itemNumberLabel(), " 2");
            EXPECT_EQ(d.item(), "");
            EXPECT_EQ(d.glossary(), "");
            EXPECT_EQ(d.itemItems(), QStringList({"one"}));
            d.glossaryChanged("g two");
            item(d, "two", false);
        });
        EXPECT_EQ(activeArea().text(), c.text);
        // The caret stands at the start of the empty line inside the frame.
        const QString end = QLatin1String(listTypes()[c.type].endTag);
        // Takes off the end tag and the line end before it. For Menu the text has 41 characters,
        // so the caret is at 41 - 7 - 2 = 32, behind the line end of the second item, where a
        // further item would go.
        EXPECT_EQ(activeArea().selStart(), c.text.size() - end.size() - 2);
        // caretAfterInsert: the end of the frame as it was inserted, before any item.
        EXPECT_EQ(state.undo.caretAfterInsert, c.text.indexOf(">") + 1 + 4 + end.size());
        EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Unsaved);
    }
}

TEST_F(Lists, TheTypeQuestion) {
    // Yes: back to the dialog to pick a type; nothing is inserted yet.
    list(
        [](ScriptedHost& h, ListDialog& d) {
            // The question comes up because an item is inserted before any type was picked.
            d.itemChanged("one");
            h.answerMessage(Answer::Yes);
            d.next();
            ASSERT_EQ(h.messages.size(), 1);
            EXPECT_EQ(h.messages[0].text, "Do you want to select list type ?");
            EXPECT_EQ(h.messages[0].style, MessageStyle::WarningYesNo);
            EXPECT_EQ(h.messages[0].title, "Pageloom");
            EXPECT_EQ(d.itemNumberLabel(), "1");
            d.listTypePicked(Menu);
            // The text typed before the question is still in the box, so this call inserts "one"
            // without it being typed again.
            d.next();
            // The box is empty now, but an item has gone in, so OK just closes the dialog.
            d.ok();
        },
        "SEL", 0, 3);
    EXPECT_EQ(activeArea().text(), "<MENU>\r\n   <LI>one\r\n\r\n</MENU>");
    // No: items without a frame, the first in place of the selection; asked only once.
    host.messages.clear();
    list(
        [](ScriptedHost& h, ListDialog& d) {
            // One answer serves both items: the second must not bring the question up again.
            h.answerMessage(Answer::No);
            item(d, "one");
            item(d, "two", false);
        },
        "x SEL y", 2, 3);
    // Of the four spaces after "x", one belongs to the old text and three are the indent of the
    // item.
    EXPECT_EQ(activeArea().text(), "x    <LI>one\r\n   <LI>two\r\n y");
    EXPECT_EQ(host.messages.size(), 1);
}

TEST_F(Lists, TheFrameRule) {
    struct Case {
        const char* name;
        Script script;
        QString text;
    };
    // A picked type gets its frame only when the next item is inserted, at the caret and with the
    // style chosen by then. The document is emptied before each case, so the expected text is
    // complete.
    const QList<Case> cases = {
        {"NestedListAtTheCaret",
         [](ScriptedHost&, ListDialog& d) {
             d.listTypePicked(Ordered);
             item(d, "a");
             // A new type after an item opens a second frame at the caret. It lands on the empty
             // line of the outer list, whose line end then separates "</UL>" from "</OL>".
             d.listTypePicked(Unordered);
             d.stylePicked(2);
             item(d, "b");
             item(d, "c", false);
         },
         "<OL>\r\n   <LI>a\r\n<UL TYPE=\"SQUARE\">\r\n   <LI>b\r\n   <LI>c\r\n\r\n</UL>\r\n</OL>"},
        {"TheSameTypeTwiceBeforeTheFirstItemGivesNoFrame",
         [](ScriptedHost&, ListDialog& d) {
             d.listTypePicked(Unordered);
             // Picking the same type again takes the pending frame back, and the item goes in
             // without tags around it.
             d.listTypePicked(Unordered);
             item(d, "a", false);
         },
         "   <LI>a\r\n"},
        {"AStyleAfterTheFrameChangesNothing",
         [](ScriptedHost&, ListDialog& d) {
             d.listTypePicked(Ordered);
             item(d, "a");
             // The start tag is already in the document, so a later style has nothing left to act
             // on.
             d.stylePicked(1);
             item(d, "b", false);
         },
         "<OL>\r\n   <LI>a\r\n   <LI>b\r\n\r\n</OL>"},
        {"TheGlossaryStaysForLaterTypes",
         [](ScriptedHost&, ListDialog& d) {
             EXPECT_EQ(d.heightTwips(), 3660);
             EXPECT_FALSE(d.glossaryVisible());
             d.listTypePicked(Definition);
             EXPECT_EQ(d.heightTwips(), 5550);
             // Only the definition list needs the glossary, but once shown it stays, and so does
             // the larger height. Its text is not written for other types.
             d.listTypePicked(Directory);
             EXPECT_TRUE(d.glossaryVisible());
             EXPECT_EQ(d.heightTwips(), 5550);
             d.glossaryChanged("ignored");
             item(d, "a", false);
         },
         "<DIR>\r\n   <LI>a\r\n\r\n</DIR>"},
        {"TheItemMessageKeepsTheFrame",
         [](ScriptedHost& h, ListDialog& d) {
             d.listTypePicked(Ordered);
             h.answerMessage(Answer::Ok);
             d.next();
             EXPECT_EQ(h.messages.last().text, "You must enter a list item in list box !");
             EXPECT_EQ(h.messages.last().style, MessageStyle::Warning);
             d.itemChanged("typed");
             // An item that was typed and then cleared counts as empty. OK warns here as Next did,
             // because nothing has been inserted yet, and the frame is still pending for the item
             // after it.
             d.itemChanged("");
             h.answerMessage(Answer::Ok);
             d.ok();
             EXPECT_FALSE(d.isDone());
             item(d, "a", false);
         },
         "<OL>\r\n   <LI>a\r\n\r\n</OL>"},
        {"OkAfterNextClosesWithoutAMessage",
         [](ScriptedHost&, ListDialog& d) {
             d.listTypePicked(Menu);
             item(d, "a");
             d.ok();
         },
         "<MENU>\r\n   <LI>a\r\n\r\n</MENU>"},
        {"APickedItemIsInsertedAgain",
         [](ScriptedHost&, ListDialog& d) {
             d.listTypePicked(Menu);
             item(d, "a");
             d.itemPicked(0);
             // Picking puts "a" back in the box, and Enter then acts as OK: it inserts the item
             // and closes the dialog.
             d.enterPressed();
         },
         "<MENU>\r\n   <LI>a\r\n   <LI>a\r\n\r\n</MENU>"},
        {"LinkedItems",
         [](ScriptedHost&, ListDialog& d) {
             d.listTypePicked(Unordered);
             d.linkTypeChanged("Anchor");
             d.urlChanged("top");
             item(d, "a");
             // Next empties the URL box with the item, so a link does not carry over to the
             // following item.
             EXPECT_EQ(d.url(), "");
             d.linkTypeChanged("http://");
             d.urlChanged("x.y");
             item(d, "b", false);
         },
         "<UL>\r\n   <LI><A NAME=\"top\">a</A>\r\n   <LI><A "
         "HREF=\"http://x.y\">b</A>\r\n\r\n</UL>"},
        {"DefinitionExample",
         [](ScriptedHost&, ListDialog& d) {
             d.listTypePicked(Definition);
             // The link goes around the term only; the glossary text stays outside it.
             d.urlChanged("index.html");
             d.glossaryChanged("Text");
             item(d, "Term", false);
         },
         "<DL>\r\n<DT><A HREF=\"index.html\">Term</A>\r\n   <DD>Text\r\n\r\n</DL>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list([&](ScriptedHost& h, ListDialog& d) { c.script(h, d); });
        EXPECT_EQ(activeArea().text(), c.text);
    }
}

TEST_F(Lists, CancelKeepsWhatNextInserted) {
    list([](ScriptedHost&, ListDialog& d) {
        d.listTypePicked(Ordered);
        item(d, "a");
        d.itemChanged("b");
        // The "b" in the box is dropped, but "a" was written to the document by Next and Cancel
        // does not take it out.
        d.cancel();
    });
    EXPECT_EQ(activeArea().text(), "<OL>\r\n   <LI>a\r\n\r\n</OL>");
}

TEST_F(Lists, UndoPutsTheSelectionBackAndLeavesTheList) {
    list(
        [](ScriptedHost&, ListDialog& d) {
            d.listTypePicked(Menu);
            item(d, "a", false);
        },
        "x SEL y", 2, 3);
    // With an inserted length of 0 undo has no text to take out. It only puts "SEL" back at
    // position 2, in front of the frame.
    EXPECT_EQ(state.undo.insertedLength, 0);
    undoOrRedo(state, host);
    EXPECT_EQ(activeArea().text(), "x SEL<MENU>\r\n   <LI>a\r\n\r\n</MENU> y");
}

TEST_F(Lists, TypedUrlsAreAppendedAtOncePickedOnesNot) {
    writeBytes(history(), "a\r\nb");  // the last line has no line end
    list([this](ScriptedHost&, ListDialog& d) {
        EXPECT_TRUE(d.historyOpen());
        EXPECT_EQ(d.urlItems(), QStringList({"a", "b"}));
        d.listTypePicked(Menu);
        d.urlChanged("u");
        item(d, "1");
        // The missing end of line "b" is written before the new entry, otherwise the two would run
        // together as "bu".
        EXPECT_EQ(readBytes(history()), "a\r\nb\r\nu\r\n");  // on disk before the dialog closes
        d.urlChanged("u");
        item(d, "2");
        d.urlPicked(2);  // "a", now third after the two u
        item(d, "3");
        // The list shows new URLs at the top while the file gets them at its end. The picked "a"
        // is added to neither.
        EXPECT_EQ(d.urlItems(), QStringList({"u", "u", "a", "b"}));
        d.urlChanged("v");
        item(d, "4", false);
    });
    EXPECT_EQ(readBytes(history()), "a\r\nb\r\nu\r\nu\r\nv\r\n");
    EXPECT_TRUE(activeArea().text().contains("<LI><A HREF=\"a\">3</A>"));
}

// Another instance rewrites the file by a rename, or takes it away, while the dialog holds
// it open: the next URL goes to the file that the name stands for then.
TEST_F(Lists, AUrlGoesToTheFileThatAnotherInstancePutInPlace) {
    const struct {
        const char* name;
        std::function<void(const QString&)> other;
        QByteArray after;
    } cases[] = {
        {"Rewritten",
         [](const QString& file) {
             HistoryFile other = readHistoryFile(file);
             // Puts "z" in front of "a" and "u". A dialog that went on writing through its old
             // handle would lose "v" with the replaced file.
             ASSERT_TRUE(rewriteHistoryFile(other, QStringList{"z"} + other.lines));
         },
         "z\r\na\r\nu\r\nv\r\n"},
        {"Removed", [](const QString& file) { ASSERT_TRUE(QFile::remove(file)); }, "v\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(history(), "a\r\n");
        list([&](ScriptedHost&, ListDialog& d) {
            d.listTypePicked(Menu);
            d.urlChanged("u");
            item(d, "1");
            c.other(history());
            d.urlChanged("v");
            item(d, "2", false);
        });
        EXPECT_EQ(readBytes(history()), c.after);
    }
}

TEST_F(Lists, AnEntryItsWindows1252FileCannotHoldReadsBackWhole) {
    writeBytes(history(), "caf\xE9\r\n");
    // Cyrillic letters have no place in Windows-1252, so this URL cannot be stored in the encoding
    // of the existing line.
    const QString cyrillic = QString::fromUtf8("http://пример.рф/");
    list([&](ScriptedHost&, ListDialog& d) {
        d.listTypePicked(Menu);
        d.urlChanged(cyrillic);
        item(d, "1", false);
    });
    // The earlier line stays as it was; the new one could only go in as UTF-8.
    EXPECT_EQ(readBytes(history()), "caf\xE9\r\n" + cyrillic.toUtf8() + "\r\n");
    list([&](ScriptedHost&, ListDialog& d) {
        // The file now mixes two encodings, so they have to be told apart line by line: E9 alone
        // is not valid UTF-8, while the second line is.
        EXPECT_EQ(d.urlItems(), QStringList({QString::fromUtf8("café"), cyrillic}));
        d.cancel();
    });
}

TEST_F(Lists, EveryWayOutClosesTheHistory) {
    const QList<std::pair<const char*, std::function<void(ListDialog&)>>> ways = {
        {"Ok",
         [](ListDialog& d) {
             d.listTypePicked(Menu);
             item(d, "a", false);
         }},
        {"Cancel", [](ListDialog& d) { d.cancel(); }},
        {"CloseBox", [](ListDialog& d) { d.closeBox(); }},
    };
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        list([&](ScriptedHost&, ListDialog& d) {
            EXPECT_TRUE(d.historyOpen());
            // Exactly one, so a history left open by the way tried before would be noticed here.
            EXPECT_EQ(HistoryAppender::openCount(), 1);
            way(d);
        });
        EXPECT_EQ(HistoryAppender::openCount(), 0);
    }
    // A missing file was created empty at the first opening and is still empty.
    EXPECT_EQ(readBytes(history()), "");
}

TEST_F(Lists, AHistoryThatCannotBeReadIsLeftAlone) {
    ASSERT_TRUE(QDir().mkdir(history()));
    list([](ScriptedHost&, ListDialog& d) {
        EXPECT_FALSE(d.historyOpen());
        EXPECT_TRUE(d.urlItems().isEmpty());
        d.listTypePicked(Menu);
        d.urlChanged("u");
        // The item and its link are inserted although the URL could not be stored.
        item(d, "a", false);
    });
    EXPECT_EQ(activeArea().text(), "<MENU>\r\n   <LI><A HREF=\"u\">a</A>\r\n\r\n</MENU>");
    EXPECT_TRUE(QFileInfo(history()).isDir());
}

}  // namespace
}  // namespace pageloom
