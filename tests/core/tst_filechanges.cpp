// Files changed by another program: asked about when the window becomes active and
// before Save writes; a file that is gone is reported and the document marked "Unsaved".
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "dialogs/newdocumentdialog.h"
#include "documents/closedocument.h"
#include "documents/filechanges.h"
#include "documents/journal.h"
#include "documents/newdocument.h"
#include "documents/opendocument.h"
#include "documents/savedocument.h"
#include "editorfixture.h"
#include "files/journalfolder.h"

namespace pageloom {
namespace {

const QString kTitle = QStringLiteral("File changed on disk");

class FileChanges : public EditorFixture {
  protected:
    // Opens the file as the Open command does, so the window knows what it read.
    DocumentWindow& open(const QString& name, const QByteArray& bytes) {
        writeBytes(path(name), bytes);
        host.chooseOpenFile(path(name));
        openDocument(state, host);
        return *host.windows().active();
    }
    void type(const QString& text) {
        activeArea().setText(text);
        markActiveUnsaved(state, host);
    }
    // Another program writes the file; with sameTime it leaves the modification time as
    // it found it, so only the content tells.
    void otherProgramWrites(const QString& name, const QByteArray& bytes, bool sameTime = false) {
        const QDateTime before = QFileInfo(path(name)).lastModified();
        writeBytes(path(name), bytes);
        QFile file(path(name));
        if (sameTime) {
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(before, QFileDevice::FileModificationTime));
        }
    }
    SaveStatus status() const { return state.documents.slot(1).saveStatus; }
};

TEST_F(FileChanges, UnchangedDocumentIsOfferedTheNewVersion) {
    for (Answer answer : {Answer::Yes, Answer::No}) {
        DocumentWindow& w = open("a.html", "mine\r\n");
        otherProgramWrites("a.html", "theirs, longer\r\n");
        host.answerMessage(answer);
        checkActiveOnDisk(state, host);
        ASSERT_EQ(host.messages.size(), 1);
        EXPECT_EQ(host.messages[0].text,
                  "\"" + path("a.html") +
                      "\" has been changed by another program.\r\rDo you want to reload it ?");
        EXPECT_EQ(host.messages[0].style, MessageStyle::QuestionYesNo);
        EXPECT_EQ(host.messages[0].title, kTitle);
        EXPECT_EQ(w.textArea().text(), answer == Answer::Yes ? "theirs, longer\r\n" : "mine\r\n");
        EXPECT_EQ(status(), SaveStatus::Saved);
        // Answered once: the same version is not asked about again.
        checkActiveOnDisk(state, host);
        EXPECT_EQ(host.messages.size(), 1);
        host.messages.clear();
        closeDocument(state, host);
    }
}

TEST_F(FileChanges, ChangedDocumentChoosesOverwriteReloadOrNeither) {
    const struct {
        Answer answer;
        QByteArray file;
        QString window;
        SaveStatus status;
    } cases[] = {
        {Answer::Yes, "mine, edited\r\n", "mine, edited", SaveStatus::Saved},
        {Answer::No, "theirs\r\n", "theirs\r\n", SaveStatus::Saved},
        {Answer::Cancel, "theirs\r\n", "mine, edited", SaveStatus::Unsaved},
    };
    for (const auto& c : cases) {
        DocumentWindow& w = open("a.html", "mine\r\n");
        type("mine, edited");
        otherProgramWrites("a.html", "theirs\r\n");
        host.answerMessage(c.answer);
        checkActiveOnDisk(state, host);
        ASSERT_EQ(host.messages.size(), 1);
        EXPECT_EQ(host.messages[0].text,
                  "\"" + path("a.html") +
                      "\" has been changed by another program, and this window has changes of its "
                      "own.\r\rDo you want to overwrite the other program's version with the text "
                      "in this window ?\r\rYes overwrites the file. No reloads the file, and the "
                      "changes in this window are lost. Cancel does neither.");
        EXPECT_EQ(host.messages[0].style, MessageStyle::WarningYesNoCancel);
        EXPECT_EQ(readBytes(path("a.html")), c.file);
        EXPECT_EQ(w.textArea().text(), c.window);
        EXPECT_EQ(status(), c.status);
        host.messages.clear();
        if (c.answer == Answer::Cancel) {
            // Not asked again on activation, but Save still will not overwrite unasked.
            checkActiveOnDisk(state, host);
            EXPECT_TRUE(host.messages.isEmpty());
            host.answerMessage(Answer::Cancel);
            saveDocument(state, host);
            EXPECT_EQ(host.messages.size(), 1);
            EXPECT_EQ(readBytes(path("a.html")), "theirs\r\n");
            host.answerMessage(Answer::No);  // the close's save question
        }
        closeDocument(state, host);
        host.messages.clear();
    }
}

TEST_F(FileChanges, FileGoneIsReportedAndTheDocumentMarkedUnsaved) {
    DocumentWindow& w = open("a.html", "mine\r\n");
    ASSERT_TRUE(QFile::remove(path("a.html")));
    host.answerMessage(Answer::Ok);
    checkActiveOnDisk(state, host);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].text,
              "\"" + path("a.html") +
                  "\" is no longer on disk: another program has moved or deleted it.\r\rThe text "
                  "stays in this window, marked \"Unsaved\"; save it to write the file again.");
    EXPECT_EQ(host.messages[0].style, MessageStyle::Warning);
    EXPECT_EQ(status(), SaveStatus::Unsaved);
    EXPECT_EQ(state.view.saveStatus, SaveStatus::Unsaved);
    EXPECT_EQ(w.textArea().text(), "mine\r\n");
    // Said once; Save then writes the file again without asking.
    checkActiveOnDisk(state, host);
    saveDocument(state, host);
    EXPECT_EQ(host.messages.size(), 1);
    EXPECT_EQ(readBytes(path("a.html")), "mine\r\n");
    EXPECT_EQ(status(), SaveStatus::Saved);
}

TEST_F(FileChanges, SaveNeverOverwritesUnreadChangesSilently) {
    // Same size, same time: only the content shows the other program's write.
    open("a.html", "mine\r\n");
    type("edited");
    otherProgramWrites("a.html", "mind\r\n", true);
    checkActiveOnDisk(state, host);  // trusts size and time: asks nothing
    EXPECT_TRUE(host.messages.isEmpty());
    host.answerMessage(Answer::Cancel);
    saveDocument(state, host);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].style, MessageStyle::WarningYesNoCancel);
    EXPECT_EQ(readBytes(path("a.html")), "mind\r\n");
    EXPECT_EQ(status(), SaveStatus::Unsaved);

    host.answerMessage(Answer::Yes);
    saveDocument(state, host);
    EXPECT_EQ(readBytes(path("a.html")), "edited\r\n");
    EXPECT_EQ(status(), SaveStatus::Saved);
    // What Save wrote is what the window knows now: the next save asks nothing.
    type("edited again");
    saveDocument(state, host);
    EXPECT_EQ(readBytes(path("a.html")), "edited again\r\n");
    EXPECT_EQ(host.pendingSteps(), 0u);
}

TEST_F(FileChanges, CloseWithYesAsksBeforeOverwriting) {
    open("a.html", "mine\r\n");
    type("edited");
    otherProgramWrites("a.html", "theirs\r\n");
    host.answerMessage(Answer::Yes);     // save it ?
    host.answerMessage(Answer::Cancel);  // overwrite the other program's version ?
    EXPECT_FALSE(closeDocument(state, host));
    EXPECT_EQ(state.openCount(), 1);
    EXPECT_EQ(readBytes(path("a.html")), "theirs\r\n");
}

TEST_F(FileChanges, TouchedButUnchangedFileIsNotAChange) {
    open("a.html", "mine\r\n");
    type("edited");
    otherProgramWrites("a.html", "mine\r\n");
    QFile file(path("a.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                 QFileDevice::FileModificationTime));
    checkActiveOnDisk(state, host);
    saveDocument(state, host);
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_EQ(readBytes(path("a.html")), "edited\r\n");
}

// A new page never met a file: one that turns up under its name is asked about at Save
// with the replace question (a reload would throw the page away), not on activation.
TEST_F(FileChanges, AFileThatAppearsUnderAnUntitledNameIsAnotherProgramsToo) {
    host.runDialog<NewDocumentDialog>([](NewDocumentDialog& d) { d.ok(); });
    newDocument(state, host);
    ASSERT_EQ(activeCaption(host), "Untitle1.html");
    writeBytes(path("Untitle1.html"), "theirs\r\n");
    checkActiveOnDisk(state, host);
    EXPECT_TRUE(host.messages.isEmpty());
    host.answerMessage(Answer::No);
    saveDocument(state, host);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].text,
              "\"" + path("Untitle1.html") + "\" already existing.\r\rReplace existing file ?");
    EXPECT_EQ(host.messages[0].style, MessageStyle::QuestionYesNo);
    EXPECT_EQ(readBytes(path("Untitle1.html")), "theirs\r\n");
}

// Reload puts the caret on the line and column it stood on and shows the same top line,
// each held within the new text.
TEST_F(FileChanges, ReloadKeepsTheCaretAndTheTopLine) {
    const QString lines = QStringLiteral("l0\r\nl1\r\nline2\r\nl3\r\nl4\r\n");
    const struct {
        const char* name;
        QByteArray theirs;
        qsizetype caret;  // in "mine"
        qsizetype top;
        qsizetype expectedCaret;
        qsizetype expectedTop;
    } cases[] = {
        // Line 2, column 3 ("lin|e2"); longer lines before it in their version.
        {"SamePlace", "long0\r\nlong1\r\nLINE2\r\nl3\r\nl4\r\n", 11, 2, 17, 2},
        {"ShorterLineEndsThere", "l0\r\nl1\r\nx\r\nl3\r\n", 11, 1, 9, 1},
        {"FewerLinesTheLast", "only\nlines\n", 11, 4, 11, 2},
        {"OtherLineEnds", "a\rb\nline2 again", 11, 0, 7, 0},
        {"Empty", "", 11, 3, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentWindow& w = open("a.html", lines.toUtf8());
        w.textArea().setSelStart(c.caret);
        w.textArea().setTopLine(c.top);
        otherProgramWrites("a.html", c.theirs);
        host.answerMessage(Answer::Yes);
        checkActiveOnDisk(state, host);
        ASSERT_EQ(w.textArea().text(), QString::fromUtf8(c.theirs));
        EXPECT_EQ(w.textArea().selStart(), c.expectedCaret);
        EXPECT_EQ(w.textArea().selLength(), 0);
        EXPECT_EQ(w.textArea().topLine(), c.expectedTop);
        closeDocument(state, host);
        host.messages.clear();
    }
}

}  // namespace
}  // namespace pageloom
