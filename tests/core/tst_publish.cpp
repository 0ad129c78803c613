// Publish: the copy's name, the stripped copy in a new unsaved window, refusals and errors.
#include <gtest/gtest.h>

#include "documents/closedocument.h"
#include "documents/filechanges.h"
#include "documents/savedocument.h"
#include "editorfixture.h"
#include "tools/publish.h"

namespace pageloom {
namespace {

using Publish = EditorFixture;

// These texts are compared letter for letter, so their spelling must match what the program shows.
const QString kQuestion = "Are you sure you want to strip this file ?";
const QString kStripError = "Some error occured when strip this file !";

// The name stands in quotes on a second line, after a space and a CR LF.
QString report(const QString& name) {
    return "The current HTML file has been striped to: \r\n\"" + name + "\"";
}

TEST(PublishedName, CutsAfterTheLastDotOfTheWholeCaption) {
    // The name keeps all up to and including the last dot and adds "txt". The dot is sought in the
    // whole caption, so one in a folder name cuts the path there: "C:\MY.DIR\PAGE" gives
    // "C:\MY.txt". With no dot nothing is kept, and "README" gives just "txt".
    const struct {
        QString caption, expected;
    } cases[] = {
        {"C:\\WEB\\INDEX.HTML", "C:\\WEB\\INDEX.txt"},
        {"Untitle1.html", "Untitle1.txt"},
        {"C:\\MY.DIR\\PAGE", "C:\\MY.txt"},
        {"/home/ann/my.site/page", "/home/ann/my.txt"},
        {"README", "txt"},
        {"page.", "page.txt"},
        {"a.tar.gz", "a.tar.txt"},
        {"", "txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(publishedName(c.caption), c.expected) << qPrintable(c.caption);
}

TEST_F(Publish, YesOpensTheStrippedCopyUnsavedAndLeavesTheSource) {
    const QString html =
        "<HTML>\r\n<BODY BGCOLOR=#FFFFFF>\r\n<B>Hello</B> &amp; bye\r\n</BODY>\r\n</HTML>";
    FakeWindow& source = openWindow("C:\\WEB\\INDEX.HTML", html);
    // The encoding and the caret are set on the source so that the test can tell what the copy
    // takes over: the encoding does, the caret does not.
    source.setEncoding(TextEncoding::Windows1252);
    source.textArea().setSelStart(7);
    state.view.saveStatus = SaveStatus::Saved;
    // Two answers, used in the order of the boxes: Yes to the question, then Ok to the report at
    // the end.
    host.answerMessage(Answer::Yes);
    host.answerMessage(Answer::Ok);

    publishDocument(state, host);

    ASSERT_EQ(host.windows().count(), 2);
    FakeWindow* copy = host.windows().active();
    ASSERT_NE(copy, &source);
    EXPECT_EQ(copy->caption(), "C:\\WEB\\INDEX.txt");
    // Only the tags go. The line breaks around them stay, which leaves empty lines at both ends,
    // and "&amp;" is not turned into a plain ampersand.
    EXPECT_EQ(copy->textArea().text(), "\r\n\r\nHello &amp; bye\r\n\r\n");
    EXPECT_EQ(copy->textArea().selStart(), 0);
    EXPECT_EQ(copy->textArea().selLength(), 0);
    EXPECT_EQ(copy->encoding(), TextEncoding::Windows1252);
    EXPECT_EQ(source.textArea().text(), html);
    EXPECT_EQ(source.textArea().selStart(), 7);

    ASSERT_EQ(state.openCount(), 2);
    // Document slots count from 1, in the order of opening, so the source keeps slot 1.
    EXPECT_EQ(state.documents.slot(1).caption, "C:\\WEB\\INDEX.HTML");
    EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Saved);
    EXPECT_EQ(state.documents.slot(2).caption, "C:\\WEB\\INDEX.txt");
    EXPECT_EQ(state.documents.slot(2).saveStatus, SaveStatus::Unsaved);
    EXPECT_TRUE(state.isActive());
    EXPECT_TRUE(state.view.isEnabled("mnuPublish"));
    EXPECT_EQ(state.view.saveStatus, SaveStatus::Saved);  // the label is not touched
    // The copy exists only in its window so far, so it does not enter the list of recent files.
    EXPECT_TRUE(state.recent.entries.isEmpty());

    ASSERT_EQ(host.messages.size(), 2);
    EXPECT_EQ(host.messages[0].text, kQuestion);
    EXPECT_EQ(host.messages[0].style, MessageStyle::QuestionYesNo);
    EXPECT_EQ(host.messages[0].title, "Publishing");
    EXPECT_EQ(host.messages[1].text, report("C:\\WEB\\INDEX.txt"));
    EXPECT_EQ(host.messages[1].style, MessageStyle::Warning);
    EXPECT_EQ(host.messages[1].title, "Strip tags");
}

TEST_F(Publish, CopyIsAnOrdinaryDocumentSavedBesideItsSource) {
    openWindow(path("index.html"), "<P>One</P>\r\n<P>Two</P>");
    host.answerMessage(Answer::Yes);
    host.answerMessage(Answer::Ok);
    publishDocument(state, host);
    ASSERT_EQ(activeCaption(host), path("index.txt"));
    EXPECT_FALSE(QFile::exists(path("index.txt")));  // nothing is written by publishing

    // Closing it asks the save question of a changed document; Yes writes it.
    host.answerMessage(Answer::Yes);
    EXPECT_TRUE(closeDocument(state, host));
    EXPECT_EQ(host.messages.last().title, "Save changes");
    // The copy's text ends at "Two"; saving adds the final line break.
    EXPECT_EQ(readBytes(path("index.txt")), QByteArray("One\r\nTwo\r\n"));
    EXPECT_EQ(state.openCount(), 1);
    EXPECT_EQ(activeCaption(host), path("index.html"));
}

// The copy never met the file under its name: becoming active asks nothing, and Save asks
// the replace question, whose No writes nothing and keeps the copy.
TEST_F(Publish, SavingTheCopyOverAnExistingFileAsksFirst) {
    openWindow(path("index.html"), "<P>One</P>");
    // This file stands under the name the copy is going to get, and its bytes show whether
    // anything was overwritten.
    writeBytes(path("index.txt"), "notes of my own\r\n");
    host.answerMessage(Answer::Yes);
    host.answerMessage(Answer::Ok);
    publishDocument(state, host);
    // Checks the active document against the disk; the existing file must not be taken for a
    // changed version of the copy.
    checkActiveOnDisk(state, host);
    EXPECT_EQ(host.messages.size(), 2) << "asked about the file before Save";
    host.answerMessage(Answer::No);  // replace the file that is there ?
    saveDocument(state, host);
    ASSERT_EQ(host.messages.size(), 3);
    // The two lines are parted by two bare CRs, unlike the CR LF in the publishing report.
    EXPECT_EQ(host.messages[2].text,
              "\"" + path("index.txt") + "\" already existing.\r\rReplace existing file ?");
    EXPECT_EQ(host.messages[2].style, MessageStyle::QuestionYesNo);
    EXPECT_EQ(host.messages[2].title, "Pageloom");
    EXPECT_EQ(readBytes(path("index.txt")), QByteArray("notes of my own\r\n"));
    EXPECT_EQ(activeArea().text(), "One");
    // After No the copy must stay marked unsaved, or its text could later be closed without a
    // question.
    EXPECT_EQ(state.documents.slot(2).saveStatus, SaveStatus::Unsaved);
    host.answerMessage(Answer::Yes);
    saveDocument(state, host);
    EXPECT_EQ(readBytes(path("index.txt")), QByteArray("One\r\n"));
    // Written once, it is the copy's own file: the next Save asks nothing.
    saveDocument(state, host);
    // Four in all: the publishing question, the report and two replace questions. The last save
    // adds none.
    EXPECT_EQ(host.messages.size(), 4);
}

TEST_F(Publish, NoAndAnEmptyDocumentPublishNothing) {
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(answer == Answer::No ? "No" : "Yes on empty");
        // Each round builds its own state and host, since the counts below expect one window and
        // one message.
        EditorState fresh;
        ScriptedHost h(dir.path());
        FakeWindow* w = h.windows().create();
        w->setCaption("page.html");
        w->textArea().setText(answer == Answer::No ? "<B>x</B>" : "");
        // Links the window to the state by hand; the fixture's openWindow works on the shared host
        // and cannot be used here.
        registerWindow(fresh, "page.html", SaveStatus::Saved);
        h.answerMessage(answer);
        publishDocument(fresh, h);
        EXPECT_EQ(h.windows().count(), 1);
        EXPECT_EQ(fresh.openCount(), 1);
        // Even Yes on an empty document ends after the question, with neither a report nor an
        // error.
        ASSERT_EQ(h.messages.size(), 1);  // only the question
        EXPECT_EQ(h.messages[0].text, kQuestion);
        // The one scripted answer was used and nothing is left waiting.
        EXPECT_EQ(h.pendingSteps(), 0u);
    }
}

TEST_F(Publish, UnclosedTagShowsTheStripErrorAndOpensNothing) {
    // The first two tags are complete; the last one never reaches its ">". That alone fails the
    // whole job, and no partly stripped copy is opened.
    openWindow("page.html", "<B>bold</B> and then <I");
    host.answerMessage(Answer::Yes);
    host.answerMessage(Answer::Ok);
    publishDocument(state, host);
    EXPECT_EQ(host.windows().count(), 1);
    EXPECT_EQ(state.openCount(), 1);
    ASSERT_EQ(host.messages.size(), 2);
    // The error takes the place of the report, so Yes is again followed by one box to answer.
    EXPECT_EQ(host.messages[1].text, kStripError);
    EXPECT_EQ(host.messages[1].style, MessageStyle::Stop);
    EXPECT_EQ(host.messages[1].title, "Pageloom");
}

TEST_F(Publish, TwiceGivesTwoWindowsWithTheSameCaption) {
    FakeWindow& source = openWindow("Untitle1.html", "<H1>Title</H1>");
    for (int i = 0; i < 2; ++i) {
        // Publishing makes the copy the active window, so without this the second round would
        // publish the copy.
        host.windows().activate(&source);
        host.answerMessage(Answer::Yes);
        host.answerMessage(Answer::Ok);
        publishDocument(state, host);
    }
    ASSERT_EQ(host.windows().count(), 3);
    // Windows count from 0 with the source first, so the copies are 1 and 2 here but slots 2 and 3
    // below.
    for (int i : {1, 2}) {
        EXPECT_EQ(host.windows().at(i)->caption(), "Untitle1.txt");
        EXPECT_EQ(host.windows().at(i)->textArea().text(), "Title");
    }
    ASSERT_EQ(state.openCount(), 3);
    EXPECT_EQ(state.documents.slot(2).caption, "Untitle1.txt");
    EXPECT_EQ(state.documents.slot(3).caption, "Untitle1.txt");
}

TEST_F(Publish, FifteenOpenWindowsShowNewsLimitAndAskNothing) {
    for (int i = 1; i <= 15; ++i) openWindow(QString("p%1.html").arg(i), "<B>x</B>");
    // One answer is enough, for the limit box: the limit is tested before the question is asked.
    host.answerMessage(Answer::Ok);
    publishDocument(state, host);
    EXPECT_EQ(host.windows().count(), 15);
    EXPECT_EQ(state.openCount(), 15);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].text,
              "Maximum multi open files for this program is 15.\r\n"
              "please close some files and creat a new file again !");
    EXPECT_EQ(host.messages[0].style, MessageStyle::Warning);
    EXPECT_EQ(host.messages[0].title, "Maixmum open file");
}

TEST_F(Publish, WithoutAWindowNothingIsAsked) {
    // No answer is scripted, since without a window the command ends before any box.
    publishDocument(state, host);
    EXPECT_TRUE(host.messages.isEmpty());
}

}  // namespace
}  // namespace pageloom
