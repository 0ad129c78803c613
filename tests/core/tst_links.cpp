// The Link command and the Links dialog: the tag, the caret, and the URL history file.
#include <gtest/gtest.h>

#include <QDir>

#include "dialogs/linksdialog.h"
#include "editing/elementcommands.h"
#include "editing/undo.h"
#include "editorfixture.h"

namespace pageloom {
namespace {

using Script = std::function<void(LinksDialog&)>;

// Plays the Link command from start to finish: a script acts as the user in the dialog while the
// command runs, and then the text area, the undo state and the URL history file are compared with
// exact values. link() prepares the text and the selection, queues the script and only then starts
// the command. Within one test the window and the history file outlive a showing, so a later
// showing sees what an earlier one stored. After each test TearDown checks that no history file is
// still open.
class Links : public EditorFixture {
  protected:
    void TearDown() override {
        EditorFixture::TearDown();
        // The count belongs to the class and not to one object, so a file left open by one test
        // would show up in the tests that follow it in the same process too.
        EXPECT_EQ(HistoryAppender::openCount(), 0) << "a history file was left open";
    }
    QString history() const { return path(kUrlHistoryFileName); }
    // Runs the Link command on "x SEL y" with SEL selected (or nothing selected).
    void link(const Script& script, const QString& selection = "SEL") {
        // An open window is used again, so a test that loops over cases keeps editing the same
        // document, and its slot number stays 1.
        if (!host.windows().active()) openWindow("doc.html");
        activeArea().setText("x " + selection + " y");
        activeArea().setSelStart(2);
        activeArea().setSelLength(selection.size());
        // The script has to be queued first, because the command shows the dialog and has finished
        // with it by the time openLinkDialog() returns.
        host.runDialog<LinksDialog>(script);
        openLinkDialog(state, host);
    }
};

TEST_F(Links, OkWrapsTheSelectionAndLeavesTheCaretBeforeTheEnd) {
    struct Case {
        const char* name;
        QString linkType;  // picked or typed
        QString url, port, title, method;
        QString selection;
        QString tag;
    };
    const QList<Case> cases = {
        {"TitleExample", "[none]", "index.html", "", "Home", "", "Home",
         R"(<A HREF="index.html" Title="Home">)"},
        {"PortExample", "[none]", "index.html", "8080", "", "", "SEL",
         R"(<A HREF="index.html :8080">)"},
        {"AnchorExample", "Anchor", "top", "", "", "", "SEL", R"(<A NAME="top">)"},
        {"Http", "http://", "a.b", "", "", "", "SEL", R"(<A HREF="http://a.b">)"},
        {"File", "file:///", "c/d", "", "", "", "SEL", R"(<A HREF="file:///c/d">)"},
        {"Mailto", "mailto:", "me@x", "", "", "", "SEL", R"(<A HREF="mailto:me@x">)"},
        {"Ftp", "ftp://", "f", "", "", "", "SEL", R"(<A HREF="ftp://f">)"},
        {"Gopher", "gopher://", "g", "", "", "", "SEL", R"(<A HREF="gopher://g">)"},
        {"News", "news:", "n", "", "", "", "SEL", R"(<A HREF="news:n">)"},
        {"Nntp", "nntp://", "n", "", "", "", "SEL", R"(<A HREF="nntp://n">)"},
        {"Telnet", "telnet://", "t", "", "", "", "SEL", R"(<A HREF="telnet://t">)"},
        {"TypedPrefix", "https://", "s", "", "", "", "SEL", R"(<A HREF="https://s">)"},
        {"AnchorWithEverything", "Anchor", "top", "1", "T", "get", "SEL",
         R"(<A NAME="top :1" Title="T" Method="get">)"},
        {"NothingTrimmed", "[none]", " a\"b ", "", " t ", "", "SEL",
         R"(<A HREF=" a"b " Title=" t ">)"},
        {"EmptySelection", "[none]", "u", "", "", "", "", R"(<A HREF="u">)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        link(
            [&](LinksDialog& d) {
                // The dialog opens with the selected text as its caption, and each showing starts
                // again at "[none]" whatever the last case chose.
                EXPECT_EQ(d.caption(), c.selection);
                EXPECT_EQ(d.linkType(), "[none]");
                d.linkTypeChanged(c.linkType);
                d.urlChanged(c.url);
                d.portChanged(c.port);
                d.titleChanged(c.title);
                d.methodChanged(c.method);
                d.enterPressed();
            },
            c.selection);
        const QString inserted = c.tag + c.selection + "</A>";
        EXPECT_EQ(activeArea().text(), "x " + inserted + " y");
        // The 4 is the length of "</A>". For EmptySelection the inserted text has 16 characters,
        // so the caret stands at 2 + 16 - 4 = 14, just after the opening tag, where the user can
        // type the link text.
        EXPECT_EQ(activeArea().selStart(), 2 + inserted.size() - 4);
        EXPECT_EQ(state.undo.insertedText, inserted);
        // Undo remembers the place behind the end tag, 18 in the same example, and not the place
        // where the caret was finally put.
        EXPECT_EQ(state.undo.caretAfterInsert, 2 + inserted.size());
        EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Unsaved);
    }
    EXPECT_EQ(linkTypes().size(), 10);
}

TEST_F(Links, TheCaptionBoxGivesTheLinkText) {
    // The caption box starts with "SEL", and an edit there replaces the selected text in the
    // document rather than being added to it.
    link([](LinksDialog& d) {
        d.captionChanged("Other");
        d.urlChanged("u");
        d.ok();
    });
    EXPECT_EQ(activeArea().text(), R"(x <A HREF="u">Other</A> y)");
}

TEST_F(Links, EmptyUrlWarnsAndKeepsTheDialogOpen) {
    link([this](LinksDialog& d) {
        d.captionChanged("c");
        // The answer must be waiting before ok() is called, since the warning is shown and
        // answered inside that call.
        host.answerMessage(Answer::Ok);
        d.ok();
        EXPECT_FALSE(d.isDone());
        ASSERT_EQ(host.messages.size(), 1);
        EXPECT_EQ(host.messages[0].text, "You must enter the URL of the document to be linked !");
        EXPECT_EQ(host.messages[0].style, MessageStyle::Warning);
        EXPECT_EQ(host.messages[0].title, "Pageloom");
        EXPECT_EQ(d.caption(), "c");
        d.cancel();
    });
    EXPECT_EQ(activeArea().text(), "x SEL y");
    // readBytes() gives "<missing>" for a file that does not exist: without an accepted URL the
    // history is not even created.
    EXPECT_EQ(readBytes(history()), "<missing>");
}

TEST_F(Links, CancelChangesNothingAndUndoWorksOnTheCapture) {
    // Opened here so that link() finds a window and the change of folder made below is still in
    // force when the command starts.
    openWindow("doc.html");
    QDir().mkdir(path("elsewhere"));
    QDir::setCurrent(path("elsewhere"));
    link([](LinksDialog& d) {
        d.urlChanged("u");
        d.cancel();
    });
    // The command brings the current folder back to the program's folder even when the dialog is
    // cancelled. The canonical path is compared because the temporary folder may be reached
    // through a symbolic link.
    EXPECT_EQ(QDir::currentPath(), QDir(dir.path()).canonicalPath());
    EXPECT_EQ(activeArea().text(), "x SEL y");
    // The selection is captured for undo before the user decides, so a cancelled dialog has still
    // replaced the earlier undo text.
    EXPECT_EQ(state.undo.replacedText, "SEL");
    EXPECT_EQ(readBytes(history()), "<missing>");
}

TEST_F(Links, NothingHappensWithoutADocument) {
    openLinkDialog(state, host);  // no dialog step queued: a showing would fail the test
}

// What each showing leaves in urllink.dat, starting from "a", an empty line, "b".
TEST_F(Links, HistoryFileAfterEachWayOfChoosingTheUrl) {
    struct Case {
        const char* name;
        Script script;
        QByteArray file;  // afterwards
        QString url;      // linked to; empty for none
    };
    const QByteArray start = "a\r\n\r\nb\r\n";
    // An accepted URL rewrites the whole file, which drops the empty line even when nothing is
    // added. A URL counts as typed unless it is the current pick, and a typed one goes first
    // without a search for duplicates.
    const QList<Case> cases = {
        {"TypedGoesFirst",
         [](LinksDialog& d) {
             d.urlChanged("c");
             d.ok();
         },
         "c\r\na\r\nb\r\n", "c"},
        {"TypedEqualToAnEntryIsStoredAgain",
         [](LinksDialog& d) {
             d.urlChanged("b");
             d.ok();
         },
         "b\r\na\r\nb\r\n", "b"},
        {"PickedIsNotStoredAgain",
         [](LinksDialog& d) {
             // The empty line still takes a row in the list, so "b" is number 2 here and not 1.
             d.urlPicked(2);
             d.ok();
         },
         "a\r\nb\r\n", "b"},
        {"PickedThenEditedAddsTheEdit",
         [](LinksDialog& d) {
             d.urlPicked(2);
             d.urlChanged("b2");
             d.ok();
         },
         "b2\r\na\r\nb\r\n", "b2"},
        {"RemoveBeforeAPickDoesNothing",
         [](LinksDialog& d) {
             d.remove();
             EXPECT_EQ(d.urlItems().size(), 3);
             d.urlPicked(0);
             d.ok();
         },
         "a\r\nb\r\n", "a"},
        {"RemoveThenCancelLeavesTheFile",
         [](LinksDialog& d) {
             d.urlPicked(0);
             d.remove();
             d.cancel();
         },
         "a\r\n\r\nb\r\n", ""},
        {"RemoveThenAnotherPickThenOk",
         [](LinksDialog& d) {
             d.urlPicked(0);
             d.remove();
             EXPECT_EQ(d.urlItems(), QStringList({"", "b"}));
             EXPECT_EQ(d.url(), "a");  // the box keeps its text
             d.urlPicked(1);
             d.ok();
         },
         "b\r\n", "b"},
        {"RemoveThenTypedThenOk",
         [](LinksDialog& d) {
             d.urlPicked(2);
             d.remove();
             d.urlChanged("z");
             d.ok();
         },
         "z\r\na\r\n", "z"},
        {"RemoveThenOkPutsTheUrlBackFirst",
         [](LinksDialog& d) {
             // Removing ends the pick but leaves "b" in the box. OK then treats it as typed, so
             // the entry just removed comes back at the top.
             d.urlPicked(2);
             d.remove();
             d.ok();
         },
         "b\r\na\r\n", "b"},
        {"RemoveTwiceRemovesOnce",
         [](LinksDialog& d) {
             d.urlPicked(0);
             d.remove();
             // The first call took "a" out and ended the pick, so this one must do nothing. If it
             // also took the empty row, only "b" would be left and pick 1 below would point past
             // the end.
             d.remove();
             d.urlPicked(1);
             d.ok();
         },
         "b\r\n", "b"},
        {"ClearForgetsThePick",
         [](LinksDialog& d) {
             d.captionChanged("c");
             d.portChanged("1");
             d.urlPicked(0);
             d.clear();
             EXPECT_EQ(d.caption(), "");
             EXPECT_EQ(d.port(), "");
             EXPECT_EQ(d.url(), "");
             d.remove();  // no longer a pick
             EXPECT_EQ(d.urlItems().size(), 3);
             d.captionChanged("SEL");
             d.urlChanged("a");
             d.ok();
         },
         "a\r\na\r\nb\r\n", "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, because the showing before it may have rewritten the file.
        writeBytes(history(), start);
        link([&](LinksDialog& d) {
            EXPECT_EQ(d.urlItems(), QStringList({"a", "", "b"}));
            c.script(d);
        });
        EXPECT_EQ(readBytes(history()), c.file);
        EXPECT_EQ(activeArea().text(),
                  c.url.isEmpty() ? QString("x SEL y") : "x <A HREF=\"" + c.url + "\">SEL</A> y");
    }
}

TEST_F(Links, AUrlTypedInTwoShowingsIsStoredTwiceTheNewerFirst) {
    // Nothing resets the file between showings, so it grows from "one" to "two, one" and then to
    // "one, two, one".
    for (const char* url : {"one", "two", "one"})
        link([url](LinksDialog& d) {
            d.urlChanged(url);
            d.ok();
        });
    EXPECT_EQ(readBytes(history()), "one\r\ntwo\r\none\r\n");
}

TEST_F(Links, HistoryKeepsItsEncodingAndLineEnds) {
    // Windows-1252 bytes stay Windows-1252; LF-only and a last line without its end read too.
    writeBytes(history(), "caf\xE9\nlast");
    link([](LinksDialog& d) {
        EXPECT_EQ(d.urlItems(), QStringList({QString::fromUtf8("café"), "last"}));
        d.urlChanged("new");
        d.ok();
    });
    // The old lines are written back with CR LF, and the last line gets the end it lacked. The
    // byte E9 stays one byte and does not become the two that UTF-8 would need.
    EXPECT_EQ(readBytes(history()), "new\r\ncaf\xE9\r\nlast\r\n");
}

TEST_F(Links, AHistoryThatCannotBeWrittenNeverCostsTheLink) {
    // The program's folder is gone: the file cannot be created.
    ScriptedHost gone(path("gone"));
    FakeWindow* w = gone.windows().create();
    w->setCaption("doc.html");
    w->textArea().setText("SEL");
    w->textArea().setSelLength(3);
    registerWindow(state, "doc.html", SaveStatus::Saved);
    gone.runDialog<LinksDialog>([](LinksDialog& d) {
        d.urlChanged("u");
        d.ok();
    });
    openLinkDialog(state, gone);
    EXPECT_EQ(w->textArea().text(), R"(<A HREF="u">SEL</A>)");
    // The failure stays silent: the link is already what the user asked for, and no message
    // interrupts the work.
    EXPECT_TRUE(gone.messages.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path("gone")));
}

TEST_F(Links, AHistoryThatCannotBeReadIsNeverWrittenOver) {
    // A folder in the history's place cannot be read; it must not be replaced either.
    ASSERT_TRUE(QDir().mkdir(history()));
    link([](LinksDialog& d) {
        // An unreadable history looks like an empty one in the dialog, yet it must not be taken
        // for empty when the URL is stored.
        EXPECT_TRUE(d.urlItems().isEmpty());
        d.urlChanged("u");
        d.ok();
    });
    EXPECT_EQ(activeArea().text(), R"(x <A HREF="u">SEL</A> y)");
    EXPECT_TRUE(QFileInfo(history()).isDir());
    EXPECT_TRUE(host.messages.isEmpty());
}

}  // namespace
}  // namespace pageloom
