// Closing a window: the save question and its answers, and a failed save.
#include <gtest/gtest.h>

#include <QFile>

#include "documents/closedocument.h"
#include "editorfixture.h"

namespace pageloom {
namespace {

using CloseDocument = EditorFixture;

// No answer is queued and no file may appear: closing a saved document neither asks nor writes. As
// it was the last window, the active marker falls back to None and the document commands are
// switched off.
TEST_F(CloseDocument, SavedDocumentClosesWithoutAQuestion) {
    openWindow("Untitle1.html", "abc");
    EXPECT_TRUE(closeDocument(state, host));
    EXPECT_EQ(state.openCount(), 0);
    EXPECT_EQ(host.windows().count(), 0);
    EXPECT_TRUE(state.activeMarker == ActiveMarker::None);
    EXPECT_FALSE(state.view.documentCommandsEnabled);
    EXPECT_FALSE(QFile::exists(path("Untitle1.html")));
}

// The text has no final line break, so the save adds "\r\n". The "é" is written as UTF-8, the two
// bytes C3 A9.
TEST_F(CloseDocument, YesWritesTheTextWithOneLineBreak) {
    openWindow("Untitle1.html", QString::fromUtf8("<B>é</B>"), SaveStatus::Unsaved);
    host.answerMessage(Answer::Yes);
    EXPECT_TRUE(closeDocument(state, host));
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].text, "\"Untitle1.html\" has changed !\r\rDo you want to save it ?");
    EXPECT_EQ(host.messages[0].style, MessageStyle::WarningYesNoCancel);
    EXPECT_EQ(host.messages[0].title, "Save changes");
    EXPECT_EQ(readBytes(path("Untitle1.html")), QByteArray("<B>\xC3\xA9</B>\r\n"));
    EXPECT_EQ(state.openCount(), 0);
}

TEST_F(CloseDocument, YesKeepsAFinalLineBreak) {
    // A text that already ends in "\n" is written unchanged: no second break is added and the "\n"
    // does not become "\r\n".
    openWindow("Untitle1.html", "line\n", SaveStatus::Unsaved);
    host.answerMessage(Answer::Yes);
    EXPECT_TRUE(closeDocument(state, host));
    EXPECT_EQ(readBytes(path("Untitle1.html")), "line\n");
}

TEST_F(CloseDocument, NoClosesWithoutWriting) {
    openWindow("Untitle1.html", "abc", SaveStatus::Unsaved);
    host.answerMessage(Answer::No);
    EXPECT_TRUE(closeDocument(state, host));
    // The file was never on disk, so its absence proves that No skipped the save.
    EXPECT_FALSE(QFile::exists(path("Untitle1.html")));
    EXPECT_EQ(state.openCount(), 0);
}

TEST_F(CloseDocument, CancelKeepsTheWindowAndItsSlot) {
    // "P" takes slot 1, so the unsaved document is in slot 2 and, being opened last, is the active
    // one that closeDocument() asks about.
    openWindow("P");
    openWindow("Untitle2.html", "abc", SaveStatus::Unsaved);
    host.answerMessage(Answer::Cancel);
    EXPECT_FALSE(closeDocument(state, host));
    EXPECT_EQ(state.openCount(), 2);
    EXPECT_EQ(host.windows().count(), 2);
    EXPECT_EQ(state.documents.slot(2).saveStatus, SaveStatus::Unsaved);
    EXPECT_FALSE(QFile::exists(path("Untitle2.html")));
}

TEST_F(CloseDocument, FailedWriteKeepsTheWindowOpenAndUnsaved) {
    writeBytes(path("old.html"), "old");
    // The folder is never created, so the write cannot succeed. The two queued answers are used in
    // order: Yes for the save question, then Ok for the error message.
    const QString target = path("missing-folder/page.html");
    openWindow(target, "new text", SaveStatus::Unsaved);
    host.answerMessage(Answer::Yes);
    host.answerMessage(Answer::Ok);
    EXPECT_FALSE(closeDocument(state, host));
    ASSERT_EQ(host.messages.size(), 2);
    EXPECT_EQ(host.messages[1].text, "Save Error for this program!!");
    EXPECT_EQ(host.messages[1].style, MessageStyle::Stop);
    EXPECT_EQ(host.messages[1].title, "Save error");
    // After the failed write the window, its text and the Unsaved mark must all remain, because
    // the text exists nowhere else.
    EXPECT_EQ(state.openCount(), 1);
    EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Unsaved);
    EXPECT_EQ(host.windows().active()->textArea().text(), "new text");
}

TEST_F(CloseDocument, ClosingTheMiddleWindowKeepsTheOthersInOrder) {
    openWindow("P");
    FakeWindow& q = openWindow("Q");
    openWindow("R");
    // Opening "R" last left it active, so "Q" has to be activated to be the one that closes.
    host.windows().activate(&q);
    EXPECT_TRUE(closeDocument(state, host));
    ASSERT_EQ(state.openCount(), 2);
    EXPECT_EQ(state.documents.slot(1).caption, "P");
    // The slots close up: "R" moves from slot 3 to slot 2. With windows still open the marker is
    // Active, not None.
    EXPECT_EQ(state.documents.slot(2).caption, "R");
    EXPECT_EQ(state.activeMarker, ActiveMarker::Active);
}

}  // namespace
}  // namespace pageloom
