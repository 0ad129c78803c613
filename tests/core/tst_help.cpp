// Help Contents: the page found beside the program or in a data folder, or where to get it.
#include <gtest/gtest.h>

#include <QDir>

#include "editorfixture.h"
#include "tools/help.h"

namespace pageloom {
namespace {

// Checks showHelpContents and findHelpPage against a small folder tree made afresh in the
// constructor. A test writes pageloom.html where it wants it, builds a host with helpHost, moves
// the current directory away, runs the command, then reads what the host recorded: messages shown
// and files opened on the desktop. Answers have to be queued before the command runs, and TearDown
// checks that none is left over.
class Help : public EditorFixture {
  protected:
    Help() {
        QDir(dir.path()).mkpath("program");
        QDir(dir.path()).mkpath("share/pageloom");
        QDir(dir.path()).mkpath("elsewhere");
    }
    // A host whose own directory is "program" and whose data folder is "share/pageloom".
    ScriptedHost& helpHost() {
        // Replaces the host of an earlier call, so references to that one dangle, and the new one
        // starts with no recorded messages or opened files.
        m_host = std::make_unique<ScriptedHost>(path("program"));
        m_host->dataFolders = {path("program"), path("share/pageloom")};
        return *m_host;
    }
    void TearDown() override {
        EditorFixture::TearDown();
        if (m_host) {
            EXPECT_EQ(m_host->pendingSteps(), 0u);
        }
    }
    std::unique_ptr<ScriptedHost> m_host;
};

TEST_F(Help, PageIsOpenedFromTheFirstFolderThatHoldsIt) {
    const struct {
        const char* name;
        QStringList pages;  // where a pageloom.html is written
        QString opened;
    } cases[] = {
        {"BesideTheProgram", {"program", "share/pageloom"}, "program"},
        {"InstalledDataFolder", {"share/pageloom"}, "share/pageloom"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case writes both pages; without this removal the second would still find the
        // one beside the program.
        for (const char* folder : {"program", "share/pageloom"})
            QFile::remove(path(QString(folder) + "/pageloom.html"));
        for (const QString& folder : c.pages) writeBytes(path(folder + "/pageloom.html"), "<HTML>");
        ScriptedHost& h = helpHost();
        // Set again for each case, because the command itself leaves the current directory at
        // "program".
        QDir::setCurrent(path("elsewhere"));

        showHelpContents(state, h);

        EXPECT_TRUE(h.messages.isEmpty());
        // In the first case both folders hold a page, yet just the earlier one in dataFolders is
        // opened.
        EXPECT_EQ(h.openedWithDesktop, QStringList{path(c.opened + "/pageloom.html")});
        // The program's own directory is made current first.
        EXPECT_EQ(QDir::currentPath(), path("program"));
    }
}

TEST_F(Help, MissingPageSaysWhereToGetIt) {
    writeBytes(path("elsewhere/pageloom.html"), "<HTML>");  // the current folder does not count
    ScriptedHost& h = helpHost();
    QDir::setCurrent(path("elsewhere"));
    h.answerMessage(Answer::Ok);

    showHelpContents(state, h);

    EXPECT_TRUE(h.openedWithDesktop.isEmpty());
    ASSERT_EQ(h.messages.size(), 1);
    EXPECT_EQ(h.messages[0].text,
              "The help file is under construction and it is continually\r\n"
              "being updated from our web site. You can download the most \r\n"
              "recent version of the Help file from:\r\n\r\n\"" +
                  kHelpPageAddress + "\"");
    EXPECT_TRUE(kHelpPageAddress.startsWith("https://"));
    EXPECT_EQ(h.messages[0].style, MessageStyle::Warning);
    EXPECT_EQ(h.messages[0].title, "Help");
    EXPECT_EQ(QDir::currentPath(), path("program"));
}

TEST_F(Help, ViewerThatCannotStartIsReported) {
    writeBytes(path("program/pageloom.html"), "<HTML>");
    ScriptedHost& h = helpHost();
    // The page is found here, so the message must come from the failed opening and name the file,
    // not the download address.
    h.desktopOpens = false;
    h.answerMessage(Answer::Ok);

    showHelpContents(state, h);

    ASSERT_EQ(h.messages.size(), 1);
    EXPECT_EQ(h.messages[0].text, "No program on this desktop could show the help page\r\n\"" +
                                      QDir::toNativeSeparators(path("program/pageloom.html")) +
                                      "\"");
    EXPECT_EQ(h.messages[0].title, "Help");
}

TEST_F(Help, FolderNamedLikeThePageIsNoPage) {
    // Makes a directory with the page's name: a bare existence test would accept it, so the search
    // must insist on a file.
    QDir(dir.path()).mkpath("program/pageloom.html");
    ScriptedHost& h = helpHost();
    EXPECT_EQ(findHelpPage(h), QString());
}

}  // namespace
}  // namespace pageloom
