// Browse: the refusals, the full path of a relative caption and the browser's one argument.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "editorfixture.h"
#include "tools/browse.h"

namespace pageloom {

namespace {

class Browse : public EditorFixture {
  protected:
    Browse() {
        // The file only has to exist for the browser check to pass. The tests read what was
        // started from host.startedProcesses.
        writeBytes(path("browser"), "#!/bin/sh\n");
        state.settings.browserPath = path("browser");
    }
};

// The messages are compared character by character, including the "\r" breaks and the wording, so
// any change to the shown text must be made here too.
const QString kMustSave = "You must save this file before start the browser !";
const QString kStartError =
    "Some error occured when start your Web Browser Program, \r"
    "Please make sure Web browser program has been installed,\r"
    "if it still happen please report to program vendor !";

TEST_F(Browse, RefusalsShowTheirMessageAndStartNothing) {
    // "starts" is what the host reports when a process start is tried. Only the last row sets it
    // to false; the others are refused before that point. A folder (".") gets the same message as
    // a missing file, while an empty path has its own.
    const struct {
        const char* name;
        QString caption;      // relative to the test folder
        QString browserPath;  // "=" keeps the working browser
        bool starts;
        QString text;
        MessageStyle style;
        QString title;
    } cases[] = {
        {"NeverSaved", "Untitle1.html", "=", true, kMustSave, MessageStyle::Warning, "Pageloom"},
        {"NoBrowser", "saved.html", "", true,
         "No Web Browser program has been specified !\r"
         "please go to Configuration to specify your web browser.",
         MessageStyle::Warning, "Web Browser Error"},
        {"BrowserMissing", "saved.html", "gone/browser", true,
         "The Browser program you have specified is missing,"
         "Please make sure the browser program is in correct directory !",
         MessageStyle::Stop, "Browser Error"},
        {"BrowserIsAFolder", "saved.html", ".", true,
         "The Browser program you have specified is missing,"
         "Please make sure the browser program is in correct directory !",
         MessageStyle::Stop, "Browser Error"},
        {"StartFails", "saved.html", "=", false, kStartError, MessageStyle::Warning,
         "Web Browser Error"},
    };
    // Only saved.html is written. Untitle1.html does not exist in the test folder, which is what
    // the first row depends on.
    writeBytes(path("saved.html"), "<P>saved</P>\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditorState fresh;
        fresh.settings.browserPath = c.browserPath == "=" ? path("browser") : c.browserPath;
        // Each row has its own state and host, so messages, queued answers and started processes
        // cannot carry over from the row before.
        ScriptedHost h(dir.path());
        h.windows().create()->setCaption(c.caption);
        // Every row is registered as Saved, so the first refusal cannot come from the save status.
        registerWindow(fresh, c.caption, SaveStatus::Saved);
        h.processStarts = c.starts;
        h.answerMessage(Answer::Ok);

        browseDocument(fresh, h);

        ASSERT_EQ(h.messages.size(), 1);
        EXPECT_EQ(h.messages[0].text, c.text);
        EXPECT_EQ(h.messages[0].style, c.style);
        EXPECT_EQ(h.messages[0].title, c.title);
        // A failed start is still recorded as an attempt, so StartFails expects one entry and the
        // refusals expect none.
        EXPECT_EQ(h.startedProcesses.size(), c.starts ? 0 : 1);
        // Nothing left pending means the queued Ok was used, so the message really was answered.
        EXPECT_EQ(h.pendingSteps(), 0u);
    }
}

TEST_F(Browse, SavedUntitledDocumentIsCompletedWithItsFolder) {
    // With this file on disk the document counts as saved, although its caption has the same form
    // as the one refused above.
    writeBytes(path("Untitle1.html"), "<P>as saved</P>\r\n");
    // The text in the window differs from the file and is marked Unsaved, yet neither holds up the
    // start or raises a question.
    FakeWindow& w = openWindow("Untitle1.html", "<P>changed since</P>", SaveStatus::Unsaved);
    state.settings.browserPath = "browser";  // relative: the file beside, not one on PATH

    browseDocument(state, host);

    EXPECT_TRUE(host.messages.isEmpty());
    ASSERT_EQ(host.startedProcesses.size(), 1);
    // The list holds the program first and then the document as a single argument.
    EXPECT_EQ(host.startedProcesses[0],
              (QStringList{path("browser"),
                           QDir::toNativeSeparators(w.baseDirectory() + "/Untitle1.html")}));
    // The expected argument above was built from baseDirectory() itself, so that folder is checked
    // on its own here.
    EXPECT_EQ(w.baseDirectory(), dir.path());
    // The browser shows the file as last saved: nothing is written, nothing is marked.
    EXPECT_EQ(readBytes(path("Untitle1.html")), QByteArray("<P>as saved</P>\r\n"));
    EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Unsaved);
}

TEST_F(Browse, FullPathWithSpacesAndQuotesIsOneArgumentAsItStands) {
    // The names contain spaces, a semicolon, "$(x)" and both kinds of quote. Splitting, quoting or
    // expanding the path anywhere on the way would change the recorded argument.
    ASSERT_TRUE(QDir(dir.path()).mkpath("my pages; $(x)"));
    const QString document = path("my pages; $(x)/it's \"a\" page.html");
    writeBytes(document, "<P>x</P>\r\n");
    openWindow(document);

    browseDocument(state, host);

    EXPECT_TRUE(host.messages.isEmpty());
    ASSERT_EQ(host.startedProcesses.size(), 1);
    EXPECT_EQ(host.startedProcesses[0],
              (QStringList{path("browser"), QDir::toNativeSeparators(document)}));
}

TEST(FullPath, IsWhatThePlatformCallsAbsolute) {
    // The root comes from QDir, "/" on Unix and a drive root on Windows, so the same line holds on
    // both.
    EXPECT_TRUE(isFullPath(QDir::rootPath() + "web/index.html"));
    EXPECT_FALSE(isFullPath("index.html"));
    EXPECT_FALSE(isFullPath("web/index.html"));
    EXPECT_FALSE(isFullPath(""));
#ifdef Q_OS_WIN
    EXPECT_TRUE(isFullPath("C:index.html"));  // the drive letter still counts
#else
    // Elsewhere a drive letter and backslashes are ordinary characters in a name, so this path is
    // relative.
    EXPECT_FALSE(isFullPath("C:\\WEB\\INDEX.HTML"));
#endif
}

}  // namespace
}  // namespace pageloom
