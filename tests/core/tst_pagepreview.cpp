// Preview Page: where a link clicked in the preview goes.
#include <gtest/gtest.h>

#include <QDir>

#include "app/commandregistry.h"
#include "dialogs/pagepreviewdialog.h"
#include "editorfixture.h"
#include "tools/pagepreview.h"

namespace pageloom {
namespace {

// Follows a clicked link through followPreviewLink, which either returns the path of a page for
// the preview to show or starts the browser with a single argument, and for some links does
// neither. The constructor fills the test folder with a browser file, a page and a picture, and
// points the settings at the browser. The first test calls the function directly from a table of
// links. The second goes through the menu command and the dialog's linkClicked with the browser
// path emptied, and expects a message instead of a started process.
class PagePreview : public EditorFixture {
  protected:
    PagePreview() {
        writeBytes(path("browser"), "#!/bin/sh\n");
        writeBytes(path("other.html"), "<P>other</P>");
        writeBytes(path("pic.gif"), "GIF89a");
        state.settings.browserPath = path("browser");
    }
};

TEST_F(PagePreview, ALocalPageIsShownAndEverythingElseGoesToTheBrowserAsOneArgument) {
    struct Case {
        QString href;
        QString folder;                // "=" the test folder
        std::optional<QString> shown;  // the page the preview shows
        QStringList started;           // the browser's arguments; empty: not started
    };
    const QString here = dir.path();
    // The fragment "#part" is dropped from the path shown, "//example.com/" gets "http:" put in
    // front, and a link of blanks alone leads nowhere.
    const QList<Case> cases = {
        {"other.html", "=", here + "/other.html", {}},
        {"other.html#part", "=", here + "/other.html", {}},
        {"OTHER.HTM", "=", std::nullopt, {QDir::toNativeSeparators(here + "/OTHER.HTM")}},
        {"pic.gif", "=", std::nullopt, {QDir::toNativeSeparators(here + "/pic.gif")}},
        {"http://example.com/a b?x=\"1\"", "=", std::nullopt, {"http://example.com/a b?x=\"1\""}},
        {"//example.com/", "=", std::nullopt, {"http://example.com/"}},
        // A link that looks like one of the browser's options stays a path in the folder.
        {"--new-window", "=", std::nullopt, {QDir::toNativeSeparators(here + "/--new-window")}},
        // A page never saved has no folder for relative links.
        {"other.html", "", std::nullopt, {}},
        {here + "/other.html", "", here + "/other.html", {}},
        {"  ", "=", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.href));
        // The host is shared by all rows, so a browser started by an earlier row would otherwise
        // count against this one.
        host.startedProcesses.clear();
        const std::optional<QString> shown =
            followPreviewLink(state, host, c.href, c.folder == "=" ? here : c.folder);
        EXPECT_EQ(shown, c.shown);
        if (c.started.isEmpty()) {
            EXPECT_TRUE(host.startedProcesses.isEmpty());
        } else {
            ASSERT_EQ(host.startedProcesses.size(), 1);
            // The whole list is compared, so the address with a space and quotes must arrive as
            // one element after the program's path.
            EXPECT_EQ(host.startedProcesses[0], QStringList{path("browser")} + c.started);
        }
    }
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(PagePreview, ALinkWithNoBrowserSetSaysSoAsBrowseDoes) {
    // Undoes the path set by the constructor; the dialog must still open without it.
    state.settings.browserPath.clear();
    openWindow(path("page.html"), "<A HREF=\"http://example.com/\">x</A>");
    commandRegistry().run("mnuPreviewPage", state, host, {});
    ASSERT_TRUE(state.dialogs.pagePreview);
    EXPECT_TRUE(host.isShown(*state.dialogs.pagePreview));
    // Queued before the click because the error box is answered while linkClicked is still
    // running.
    host.answerMessage(Answer::Ok);
    EXPECT_EQ(state.dialogs.pagePreview->linkClicked("http://example.com/", dir.path()),
              std::nullopt);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].title, "Web Browser Error");
    EXPECT_TRUE(host.startedProcesses.isEmpty());
}

}  // namespace
}  // namespace pageloom
