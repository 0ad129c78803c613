// The Image command and the Images dialog: the IMG tag, its anchor, and srcimage.dat.
#include <gtest/gtest.h>

#include "dialogs/imagesdialog.h"
#include "dialogs/linksdialog.h"
#include "editing/elementcommands.h"
#include "editorfixture.h"

namespace pageloom {
namespace {

using Script = std::function<void(ScriptedHost&, ImagesDialog&)>;
using F = ImagesDialog::Field;

// Drives the Image command through scripted dialogs and compares the inserted tag, the undo record
// and the history files byte for byte. Most tests hand a script to image(), which queues it on the
// host, opens the dialog and returns the text that took the place of the selection. A script that
// opens the Links dialog or provokes a warning must queue the answer to it first. The cases of a
// table share one window, whose text and selection image() resets on each run.
class Images : public EditorFixture {
  protected:
    void TearDown() override {
        EditorFixture::TearDown();
        // Runs after each test, so a dialog that ends without closing its history file is caught
        // in the test that caused it.
        EXPECT_EQ(HistoryAppender::openCount(), 0) << "a history file was left open";
    }
    QString history() const { return path(kImageHistoryFileName); }
    // Runs the Image command on "x SEL y" with SEL selected; gives what replaced SEL.
    QString image(const Script& script) {
        // Later calls in the same test reuse the active window.
        if (!host.windows().active()) openWindow("doc.html");
        activeArea().setText("x SEL y");
        // SEL starts at index 2 and is 3 long, leaving "x " before it and " y" after it.
        activeArea().setSelStart(2);
        activeArea().setSelLength(3);
        // An arbitrary marker, checked below to show that the command did not write to this field.
        state.undo.caretAfterInsert = 99;
        // Queued before the command, which runs the dialog to its end before it returns.
        host.runDialog<ImagesDialog>([&](ImagesDialog& d) { script(host, d); });
        openImageDialog(state, host);
        const QString text = activeArea().text();
        // Unchanged text means nothing was inserted, so the undo checks are skipped and a null
        // string is returned, which compares equal to "".
        if (text == "x SEL y") return {};
        EXPECT_EQ(state.undo.replacedText, "SEL");
        // Two characters stay on either side of the insertion. With the 14 characters of <IMG SRC=
        // "s"> the text is 18 long, the tag is mid(2, 14) and the caret stands at 16, right behind
        // it.
        EXPECT_EQ(state.undo.insertedText, text.mid(2, text.size() - 4));
        EXPECT_EQ(activeArea().selStart(), text.size() - 2);
        EXPECT_EQ(state.undo.caretAfterInsert, 99);  // the image leaves it alone
        return text.mid(2, text.size() - 4);
    }
};

TEST_F(Images, OkReplacesTheSelectionWithTheTag) {
    struct Case {
        const char* name;
        Script script;
        QString tag;
    };
    const QList<Case> cases = {
        {"Example",
         [](ScriptedHost&, ImagesDialog& d) {
             d.sourceChanged("pic.gif");
             d.fieldChanged(F::Alt, "Logo");
             d.fieldChanged(F::Border, "0");
             d.ok();
         },
         R"(<IMG SRC= "pic.gif" ALT= "Logo" ALIGN="Left" BORDER="0">)"},
        {"EveryAttributeInOrder",
         [](ScriptedHost&, ImagesDialog& d) {
             // The fields are set in exactly the reverse of the order in the tag, so the attribute
             // order cannot come from the order of entry.
             d.ismapClicked(true);
             d.fieldChanged(F::Lowsrc, "lo.gif");
             d.fieldChanged(F::Border, "1");
             d.fieldChanged(F::Hspace, "2");
             d.fieldChanged(F::Vspace, "3");
             d.fieldChanged(F::Height, "4");
             d.fieldChanged(F::Width, "50%");
             d.alignChanged("ABSMiddle");
             d.fieldChanged(F::Alt, "a b");
             d.sourceChanged("s");
             d.enterPressed();
         },
         R"(<IMG SRC= "s" ALT= "a b" ALIGN="ABSMiddle" WIDTH="50%" HEIGHT="4" VSPACE="3" HSPACE="2" BORDER="1" LOWSRC="lo.gif" ISMAP>)"},
        {"TypedAlignmentAsTyped",
         [](ScriptedHost&, ImagesDialog& d) {
             // The trailing space must survive into the tag: a typed alignment is neither trimmed
             // nor matched to the list.
             d.alignChanged("center ");
             d.sourceChanged("s");
             d.ok();
         },
         R"(<IMG SRC= "s" ALIGN="center ">)"},
        {"NoAlignAfterClear",
         [](ScriptedHost&, ImagesDialog& d) {
             d.sourceChanged("old");
             d.fieldChanged(F::Width, "9");
             d.clear();
             // After clear the box shows Left, but the tag gets no ALIGN until alignChanged is
             // called again.
             EXPECT_EQ(d.alignBox(), "Left");
             EXPECT_EQ(d.source(), "");
             EXPECT_EQ(d.field(F::Width), "");
             d.sourceChanged("s");
             d.ok();
         },
         R"(<IMG SRC= "s">)"},
        {"AlignAgainAfterClear",
         [](ScriptedHost&, ImagesDialog& d) {
             d.clear();
             d.alignChanged("Right");
             d.sourceChanged("s");
             d.ok();
         },
         R"(<IMG SRC= "s" ALIGN="Right">)"},
        {"IsmapTickedAndUnticked",
         [](ScriptedHost&, ImagesDialog& d) {
             d.ismapClicked(true);
             d.ismapClicked(false);
             d.sourceChanged("s");
             d.ok();
         },
         R"(<IMG SRC= "s" ALIGN="Left">)"},
        {"IsmapTickedThenClear",
         [](ScriptedHost&, ImagesDialog& d) {
             d.ismapClicked(true);
             d.clear();
             // The box stays ticked after clear while the ISMAP attribute itself is dropped, so
             // box and tag disagree here.
             EXPECT_TRUE(d.ismapBox());
             d.sourceChanged("s");
             d.ok();
         },
         R"(<IMG SRC= "s">)"},
        {"IsmapClickedAgainAfterClear",
         [](ScriptedHost&, ImagesDialog& d) {
             d.ismapClicked(true);
             d.clear();
             // Since clear leaves the box ticked, it takes an untick and a new tick to bring ISMAP
             // back.
             d.ismapClicked(false);
             d.ismapClicked(true);
             d.sourceChanged("s");
             d.ok();
         },
         R"(<IMG SRC= "s" ISMAP>)"},
        {"LinkAroundTheImage",
         [](ScriptedHost& h, ImagesDialog& d) {
             // Has to be queued before d.links() opens the nested dialog.
             h.runDialog<LinksDialog>([](LinksDialog& l) {
                 EXPECT_EQ(l.caption(), "");
                 EXPECT_EQ(l.url(), "");
                 l.urlChanged("index.html");
                 l.captionChanged("Home");
                 l.ok();
             });
             d.links();
             d.sourceChanged("pic.gif");
             d.ok();
         },
         R"(<A HREF="index.html"><IMG SRC= "pic.gif" ALIGN="Left">Home</A>)"},
        {"LinkWithoutCaption",
         [](ScriptedHost& h, ImagesDialog& d) {
             h.runDialog<LinksDialog>([](LinksDialog& l) {
                 l.urlChanged("u");
                 // Anchor turns the URL into a NAME attribute where the default gives HREF.
                 l.linkTypeChanged("Anchor");
                 l.ok();
             });
             d.links();
             d.clear();  // the link stays
             d.sourceChanged("p");
             d.ok();
         },
         R"(<A NAME="u"><IMG SRC= "p"></A>)"},
        {"LinksCancelledGivesAPlainImage",
         [](ScriptedHost& h, ImagesDialog& d) {
             h.runDialog<LinksDialog>([](LinksDialog& l) {
                 l.urlChanged("u");
                 l.cancel();
             });
             d.links();
             d.sourceChanged("p");
             d.ok();
         },
         R"(<IMG SRC= "p" ALIGN="Left">)"},
        {"SecondLinksStartsFromTheFirstAndCancelKeepsIt",
         [](ScriptedHost& h, ImagesDialog& d) {
             h.runDialog<LinksDialog>([](LinksDialog& l) {
                 l.urlChanged("u");
                 l.captionChanged("C");
                 l.ok();
             });
             d.links();
             h.runDialog<LinksDialog>([](LinksDialog& l) {
                 // The second showing is filled from the accepted link; the "v" typed next is lost
                 // with the cancel, so the tag keeps "u".
                 EXPECT_EQ(l.caption(), "C");
                 EXPECT_EQ(l.url(), "u");
                 l.urlChanged("v");
                 l.cancel();
             });
             d.links();
             d.sourceChanged("p");
             d.ok();
         },
         R"(<A HREF="u"><IMG SRC= "p" ALIGN="Left">C</A>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(image(c.script), c.tag);
    }
}

TEST_F(Images, TheAlignBoxOffersNineAlignmentsLeftFirst) {
    EXPECT_EQ(imageAlignments(), QStringList({"Left", "Right", "Top", "Middle", "Bottom", "TextTop",
                                              "ABSMiddle", "BaseLine", "ABSBottom"}));
}

TEST_F(Images, EmptySourceWarnsAndCancelInsertsNothing) {
    const QString inserted = image([](ScriptedHost& h, ImagesDialog& d) {
        d.fieldChanged(F::Alt, "x");
        h.answerMessage(Answer::Ok);
        d.ok();
        // The warning leaves the dialog open, so the script has to end it with cancel.
        EXPECT_FALSE(d.isDone());
        d.cancel();
    });
    EXPECT_EQ(inserted, "");
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].text, "You must enter the URL of the image !");
    EXPECT_EQ(host.messages[0].style, MessageStyle::Warning);
    EXPECT_EQ(host.messages[0].title, "Pageloom");
    // With no accepted source the history file is not even created.
    EXPECT_EQ(readBytes(history()), "<missing>");
}

// What each showing leaves in srcimage.dat, starting from "a", an empty line, "b".
TEST_F(Images, SourceHistoryAfterEachWayOfChoosingTheSource) {
    struct Case {
        const char* name;
        std::function<void(ImagesDialog&)> script;
        QByteArray file;
        QString source;  // used; empty when cancelled
    };
    const QList<Case> cases = {
        {"TypedEqualToAnEntryGoesFirstAgain",
         [](ImagesDialog& d) {
             // Typing does not look for duplicates: "b" goes in front and the old "b" stays. The
             // empty line is dropped when the file is rewritten.
             d.sourceChanged("b");
             d.ok();
         },
         "b\r\na\r\nb\r\n", "b"},
        {"PickedIsNotStoredAgain",
         [](ImagesDialog& d) {
             d.sourcePicked(0);
             d.ok();
         },
         "a\r\nb\r\n", "a"},
        {"RemoveBeforeAPickDoesNothing",
         [](ImagesDialog& d) {
             d.remove();
             // Picks count the empty line too: 0 is "a", 1 is the empty line and 2 is "b".
             d.sourcePicked(2);
             d.ok();
         },
         "a\r\nb\r\n", "b"},
        {"RemoveThenCancel",
         [](ImagesDialog& d) {
             d.sourcePicked(0);
             d.remove();
             // Cancel leaves the file as it was, with the removed entry and the empty line both
             // still there.
             d.cancel();
         },
         "a\r\n\r\nb\r\n", ""},
        {"RemoveThenAnotherPickThenOk",
         [](ImagesDialog& d) {
             d.sourcePicked(0);
             d.remove();
             // Removing "a" shifts the rest up, so index 1 is now "b".
             d.sourcePicked(1);
             d.ok();
         },
         "b\r\n", "b"},
        {"RemoveThenOkPutsTheSourceBackFirst",
         [](ImagesDialog& d) {
             d.sourcePicked(2);
             d.remove();
             // The removed entry is still the current source, so OK stores it like a typed one,
             // ahead of "a".
             d.ok();
         },
         "b\r\na\r\n", "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, since the one before may have changed it.
        writeBytes(history(), "a\r\n\r\nb\r\n");
        const QString inserted = image([&](ScriptedHost&, ImagesDialog& d) {
            EXPECT_EQ(d.sourceItems(), QStringList({"a", "", "b"}));
            c.script(d);
        });
        EXPECT_EQ(readBytes(history()), c.file);
        EXPECT_EQ(inserted, c.source.isEmpty() ? QString()
                                               : "<IMG SRC= \"" + c.source + "\" ALIGN=\"Left\">");
    }
}

TEST_F(Images, TheLinksButtonKeepsTheUrlHistoryToo) {
    writeBytes(path(kUrlHistoryFileName), "old\r\n");
    image([](ScriptedHost& h, ImagesDialog& d) {
        h.runDialog<LinksDialog>([](LinksDialog& l) {
            l.urlChanged("u");
            l.ok();
        });
        d.links();
        // Filled in by the dialog itself, the URL counts as typed and is stored again.
        h.runDialog<LinksDialog>([](LinksDialog& l) { l.ok(); });
        d.links();
        d.sourceChanged("p");
        d.ok();
    });
    // Both accepted showings add "u" in front of "old", the second without any typing.
    EXPECT_EQ(readBytes(path(kUrlHistoryFileName)), "u\r\nu\r\nold\r\n");
    EXPECT_EQ(readBytes(history()), "p\r\n");
}

TEST_F(Images, AHistoryThatCannotBeWrittenNeverCostsTheImage) {
    // The folder "gone" is never made here, so the history has nowhere to be written.
    ScriptedHost gone(path("gone"));
    FakeWindow* w = gone.windows().create();
    w->setCaption("doc.html");
    // The window is made by hand on this second host, so it has to be entered in the shared state
    // as well.
    registerWindow(state, "doc.html", SaveStatus::Saved);
    gone.runDialog<ImagesDialog>([](ImagesDialog& d) {
        d.sourceChanged("p");
        d.ok();
    });
    openImageDialog(state, gone);
    // The window started with no text or selection, so the tag is the whole content.
    EXPECT_EQ(w->textArea().text(), R"(<IMG SRC= "p" ALIGN="Left">)");
    EXPECT_TRUE(gone.messages.isEmpty());
}

}  // namespace
}  // namespace pageloom
