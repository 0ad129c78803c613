// Exit: the question, the walk through the save questions, the settings file, the end.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "documents/exiteditor.h"
#include "editorfixture.h"
#include "state/recentfiles.h"

namespace pageloom {
namespace {

using Exit = EditorFixture;

// Runs exitEditor against scripted answers and looks at what is left: messages, open documents,
// files on disk and whether the host was told to quit. The order is the exit question, a save
// question for each unsaved document starting with the active one, the settings file, then the
// end. A No to the first question or a Cancel later returns false before the settings are written.
// Answers must be queued in the order in which the questions come.
const QString kExitQuestion = "Are you sure you want to Exit ?";

// The document is unsaved on purpose: after a No there must be one message, so no save question
// follows.
TEST_F(Exit, NoKeepsEverything) {
    openWindow("Untitle1.html", "text", SaveStatus::Unsaved);
    host.answerMessage(Answer::No);
    EXPECT_FALSE(exitEditor(state, host));
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].text, kExitQuestion);
    EXPECT_EQ(host.messages[0].style, MessageStyle::QuestionYesNo);
    EXPECT_EQ(host.messages[0].title, "Exit Pageloom");
    EXPECT_EQ(state.openCount(), 1);
    EXPECT_FALSE(host.quitCalled);
    EXPECT_FALSE(QFile::exists(path("pageloom.ini")));
}

TEST_F(Exit, CancelOnTheSecondSaveQuestionStopsTheExit) {
    openWindow(path("first.html"), "one", SaveStatus::Unsaved);
    openWindow(path("second.html"), "two", SaveStatus::Unsaved);
    host.answerMessage(Answer::Yes);  // exit
    host.answerMessage(Answer::Yes);  // save the active one, second.html
    host.answerMessage(Answer::Cancel);
    EXPECT_FALSE(exitEditor(state, host));
    ASSERT_EQ(host.messages.size(), 3);
    EXPECT_EQ(host.messages[1].text,
              "\"" + path("second.html") + "\" has changed !\r\rDo you want to save it ?");
    EXPECT_EQ(host.messages[2].text,
              "\"" + path("first.html") + "\" has changed !\r\rDo you want to save it ?");
    EXPECT_EQ(readBytes(path("second.html")), "two\r\n");
    // The walk saves and closes one document at a time, so the Cancel does not bring second.html
    // back; first.html moves up to slot 1.
    ASSERT_EQ(state.openCount(), 1);
    EXPECT_EQ(state.documents.slot(1).caption, path("first.html"));
    EXPECT_EQ(host.windows().count(), 1);
    EXPECT_FALSE(host.quitCalled);
    EXPECT_FALSE(QFile::exists(path("pageloom.ini")));
}

TEST_F(Exit, WritesTheSettingsIntoTheProgramFolderAndEnds) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("elsewhere"));
    // The working directory is moved away from the program folder, so a settings file written
    // relative to it would land in "elsewhere" and be noticed.
    QDir::setCurrent(path("elsewhere"));
    openWindow("Untitle1.html");
    addRecentEntry(state, "C:\\pages\\index.html");
    state.settings.browserPath = "/usr/bin/browser";
    host.answerMessage(Answer::Yes);
    EXPECT_TRUE(exitEditor(state, host));
    EXPECT_EQ(state.openCount(), 0);
    EXPECT_TRUE(host.quitCalled);
    // Sections without content are left out: no person was set here, so the file goes from the
    // recent files straight to the browser.
    EXPECT_EQ(readBytes(path("pageloom.ini")),
              "[CurrentFileList]\r\n1=C:\\pages\\index.html\r\n\r\n\r\n"
              "[Browser]\r\nBrowser=/usr/bin/browser\r\n\r\n\r\n");
    EXPECT_FALSE(QFile::exists(path("elsewhere/pageloom.ini")));
    // The exit also leaves the program folder as the current directory.
    EXPECT_EQ(QDir::current(), QDir(dir.path()));
}

// The file is written even when there is nothing to store: four CR LF pairs, eight bytes.
TEST_F(Exit, WithNothingOpenWritesFourEmptyLines) {
    host.answerMessage(Answer::Yes);
    EXPECT_TRUE(exitEditor(state, host));
    EXPECT_EQ(host.messages.size(), 1);
    EXPECT_EQ(readBytes(path("pageloom.ini")), "\r\n\r\n\r\n\r\n");
    EXPECT_TRUE(host.quitCalled);
}

TEST_F(Exit, SettingsThatCannotBeWrittenAreReportedAndTheProgramEnds) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("pageloom.ini"));  // nothing can replace a folder
    state.settings.name = "Ann";
    host.answerMessage(Answer::Yes);
    host.answerMessage(Answer::Ok);
    // A failed write gives a warning but does not hold the user in the program, so the result is
    // still true.
    EXPECT_TRUE(exitEditor(state, host));
    ASSERT_EQ(host.messages.size(), 2);
    EXPECT_EQ(host.messages[1].style, MessageStyle::Warning);
    EXPECT_TRUE(host.messages[1].text.contains("pageloom.ini"))
        << host.messages[1].text.toStdString();
    EXPECT_TRUE(host.quitCalled);
}

}  // namespace
}  // namespace pageloom
