// New: the dialog, the page template, the window limit and untitled names.
#include <gtest/gtest.h>

#include "dialogs/bodydialog.h"
#include "dialogs/newdocumentdialog.h"
#include "documents/newdocument.h"
#include "editorfixture.h"

namespace pageloom {
namespace {

// Plays the New command against a fake host and compares the page text, the captions and the
// shared editor state with what is expected. A test first queues scripts that act as the user in
// the dialogs, then calls newDocument, which runs them as it opens those dialogs. Scripts and
// message answers must therefore be in place before the call. Afterwards the test reads the active
// window from host, and the slots, marker and label from state.
class NewDocument : public EditorFixture {
  protected:
    // Plays the dialog: types the comment and title, then ends it with the last step.
    void answerNew(
        const QString& comment, const QString& title,
        std::function<void(NewDocumentDialog&)> end = [](NewDocumentDialog& d) { d.ok(); }) {
        // Captures by copy, because the script runs after this helper has returned and references
        // to its parameters would dangle.
        host.runDialog<NewDocumentDialog>([=](NewDocumentDialog& d) {
            if (!comment.isEmpty()) d.commentChanged(comment);
            if (!title.isEmpty()) d.titleChanged(title);
            end(d);
        });
    }
};

// A QString rather than a plain literal, so that the table can join it to string literals with +.
const QString kMeta = "<META NAME=GENERATOR CONTENT=\"Pageloom 1.0 Win32 WebEditor\">\r\n";

TEST_F(NewDocument, TemplateTable) {
    struct Case {
        const char* name;
        QString comment, title, body, email, expected;
    };
    // The template puts one space on each side of the comment, so the typed " a --> b " ends up
    // with two at each end. An empty comment or title drops its whole line.
    const QList<Case> cases = {
        {"Bare", "", "", "", "",
         "<HTML>\r\n<HEAD>\r\n" + kMeta + "</HEAD>\r\n<BODY>\r\n\r\n\r\n</BODY>\r\n</HTML>\r\n"},
        {"TitleOnly", "", "Home", "", "",
         "<HTML>\r\n<HEAD>\r\n<TITLE>Home</TITLE>\r\n" + kMeta +
             "</HEAD>\r\n<BODY>\r\n\r\n\r\n</BODY>\r\n</HTML>\r\n"},
        {"CommentKeptAsTyped", " a --> b ", "", "", "",
         "<!--  a --> b  -->\r\n<HTML>\r\n<HEAD>\r\n" + kMeta +
             "</HEAD>\r\n<BODY>\r\n\r\n\r\n</BODY>\r\n</HTML>\r\n"},
        {"BodyAttributesAndEmail", "c", "t", " BGCOLOR=#FFFFFF", "me@example.org",
         "<!-- c -->\r\n<HTML>\r\n<HEAD>\r\n<TITLE>t</TITLE>\r\n" + kMeta +
             "</HEAD>\r\n<BODY BGCOLOR=#FFFFFF>\r\n\r\n\r\n"
             "<A HREF=\"MAILTO:me@example.org\">me@example.org</A>\r\n</BODY>\r\n</HTML>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case counts its windows from zero in its own state, but host is shared, so the
        // window is destroyed at the end of the round.
        EditorState fresh;
        fresh.settings.email = c.email;
        host.runDialog<NewDocumentDialog>([&](NewDocumentDialog& d) {
            d.commentChanged(c.comment);
            d.titleChanged(c.title);
            if (!c.body.isEmpty()) d.body();
            d.ok();
        });
        // Queued just for a case whose script calls body() above. The colour "FFFFFF" comes back
        // as the attribute " BGCOLOR=#FFFFFF".
        if (!c.body.isEmpty())
            host.runDialog<BodyDialog>([](BodyDialog& d) {
                d.colourChanged(BodyDialog::Background, "FFFFFF");
                d.ok();
            });
        newDocument(fresh, host);
        FakeWindow* w = host.windows().active();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->textArea().text(), c.expected);
        // The caret stands at the start of the first empty line after the BODY line.
        const qsizetype body = c.expected.indexOf("<BODY");
        // In the Bare case <BODY starts at 87 and its line break at 93, so the caret must be at
        // 95; a line break counts as two characters.
        EXPECT_EQ(w->textArea().selStart(), c.expected.indexOf("\r\n", body) + 2);
        host.windows().destroy(w);
    }
}

TEST_F(NewDocument, FirstNewOpensUntitle1AndEnablesCommands) {
    // Starts from a filled label, so that finding it empty below shows that New cleared it.
    state.view.saveStatus = SaveStatus::Unsaved;
    answerNew("", "");
    newDocument(state, host);
    ASSERT_EQ(state.openCount(), 1);
    EXPECT_EQ(host.windows().active()->caption(), "Untitle1.html");
    EXPECT_EQ(state.documents.slot(1).caption, "Untitle1.html");
    EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Saved);
    EXPECT_EQ(state.activeMarker, ActiveMarker::Active);
    EXPECT_TRUE(state.view.documentCommandsEnabled);
    EXPECT_TRUE(!state.view.saveStatus.has_value());
    EXPECT_EQ(QDir::currentPath(), QDir(host.programDirectory()).absolutePath());
}

TEST_F(NewDocument, EnterInTheCommentBoxActsAsOk) {
    host.runDialog<NewDocumentDialog>([](NewDocumentDialog& d) {
        d.titleChanged("T");
        d.commentChanged("C");
        EXPECT_FALSE(d.isDone());
        d.enterPressed();
        EXPECT_TRUE(d.accepted());
    });
    newDocument(state, host);
    EXPECT_TRUE(host.windows().active()->textArea().text().startsWith(
        "<!-- C -->\r\n<HTML>\r\n<HEAD>\r\n<TITLE>T</TITLE>\r\n"));
}

TEST_F(NewDocument, CancelAndCloseBoxCreateNothingAndEmptyTheLabel) {
    // Each lambda has a type of its own, so both are wrapped in std::function to give the braced
    // list one element type.
    for (auto end :
         {std::function<void(NewDocumentDialog&)>([](NewDocumentDialog& d) { d.cancel(); }),
          std::function<void(NewDocumentDialog&)>([](NewDocumentDialog& d) { d.closeBox(); })}) {
        state.view.saveStatus = SaveStatus::Saved;
        answerNew("c", "t", end);
        newDocument(state, host);
        EXPECT_EQ(state.openCount(), 0);
        EXPECT_EQ(host.windows().count(), 0);
        EXPECT_TRUE(!state.view.saveStatus.has_value());
        EXPECT_TRUE(state.activeMarker == ActiveMarker::None);
    }
}

TEST_F(NewDocument, FifteenWindowLimit) {
    // Fourteen windows leave room for one more, whose number is the open count plus one: 14 + 1
    // gives Untitle15.
    for (int i = 0; i < 14; ++i) openWindow(QString("f%1").arg(i));
    answerNew("", "");
    newDocument(state, host);
    EXPECT_EQ(state.openCount(), 15);
    EXPECT_EQ(host.windows().active()->caption(), "Untitle15.html");

    // Unlike a cancelled dialog, a refusal at the limit leaves the label alone, so Unsaved must
    // still stand at the end.
    state.view.saveStatus = SaveStatus::Unsaved;
    host.answerMessage(Answer::Ok);  // no dialog is expected
    newDocument(state, host);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].text,
              "Maximum multi open files for this program is 15.\r\n"
              "please close some files and creat a new file again !");
    EXPECT_EQ(host.messages[0].style, MessageStyle::Warning);
    EXPECT_EQ(host.messages[0].title, "Maixmum open file");
    EXPECT_EQ(state.openCount(), 15);
    EXPECT_EQ(state.view.saveStatus, SaveStatus::Unsaved);
}

TEST_F(NewDocument, UntitledNamesSkipOpenCaptionsAndExistingFiles) {
    answerNew("", "");
    newDocument(state, host);
    answerNew("", "");
    newDocument(state, host);
    // Close Untitle1: openCount + 1 is 2, which is still open.
    host.windows().activate(host.windows().at(0));
    unregisterWindow(state, "Untitle1.html");
    host.windows().destroy(host.windows().active());
    writeBytes(path("Untitle3.html"), "left from an earlier run");
    // One window is open, so the search starts at 2: Untitle2 is an open caption, Untitle3 is a
    // file on disk, and 4 is free.
    answerNew("", "");
    newDocument(state, host);
    EXPECT_EQ(host.windows().active()->caption(), "Untitle4.html");
    EXPECT_EQ(readBytes(path("Untitle3.html")), "left from an earlier run");
}

TEST_F(NewDocument, ACancelledBodyDialogLeavesThePageWithoutAttributes) {
    host.runDialog<NewDocumentDialog>([](NewDocumentDialog& d) {
        EXPECT_TRUE(d.bodyAttributes().isEmpty());
        d.body();
        EXPECT_EQ(d.bodyAttributes(), " TEXT=#000000");
        d.body();
        EXPECT_TRUE(d.bodyAttributes().isEmpty());
        d.ok();
    });
    // The scripts are used in queue order: the first body() gets OK and the second Cancel, which
    // also drops the attributes from the first.
    host.runDialog<BodyDialog>([](BodyDialog& d) {
        d.colourChanged(BodyDialog::Text, "000000");
        d.ok();
    });
    host.runDialog<BodyDialog>([](BodyDialog& d) { d.cancel(); });
    newDocument(state, host);
    EXPECT_TRUE(host.windows().active()->textArea().text().contains("\r\n<BODY>\r\n"));
}

}  // namespace
}  // namespace pageloom
