// The recent-files list: how files enter it, and opening an entry.
#include <gtest/gtest.h>

#include "documents/closedocument.h"
#include "documents/opendocument.h"
#include "editorfixture.h"
#include "state/recentfiles.h"
#include "state/settingsfile.h"

namespace pageloom {
namespace {

// Files enter the list in two ways here: remember() opens a window and calls rememberRecentFile,
// which works from the active document, while addRecentEntry puts a path straight into the state.
// The tests then read the list back through captions() or the entries themselves, and
// openRecentFile turns an entry into a window, a document slot and a check mark. The fixture's
// state and host are shared by the steps of a test, so later steps build on what earlier ones
// left. Messages have to be answered in advance, before the call that shows them.
class RecentFiles : public EditorFixture {
  protected:
    void remember(const QString& caption) {
        openWindow(caption);
        rememberRecentFile(state, host);
    }
    // Builds the texts as the menu shows them. Numbers start at 1 while entries start at 0, hence
    // n - 1: entry 0 with path "a" comes out as "&1 a".
    QStringList captions() const {
        QStringList list;
        for (int n = 1; n <= state.recentCount(); ++n)
            list << recentCaption(n, state.recent.entries[n - 1]);
        return list;
    }
};

// The steps share one list, so their order matters. Four files fill it in order of arrival. The
// fifth, "e", goes to the top, moves the others down and pushes "d" out; the last step brings "d"
// back at the top and pushes "c" out.
TEST_F(RecentFiles, NewFilesAppendUntilFullThenGoToTheTop) {
    const struct {
        const char* file;
        QStringList after;
    } steps[] = {
        {"a", {"&1 a"}},
        {"b", {"&1 a", "&2 b"}},
        {"c", {"&1 a", "&2 b", "&3 c"}},
        {"d", {"&1 a", "&2 b", "&3 c", "&4 d"}},
        {"e", {"&1 e", "&2 a", "&3 b", "&4 c"}},
        {"a", {"&1 e", "&2 a", "&3 b", "&4 c"}},  // listed, not at the top: keeps its place
        {"e", {"&1 e", "&2 a", "&3 b", "&4 c"}},
        {"d", {"&1 d", "&2 e", "&3 a", "&4 b"}},  // dropped before, so new again
    };
    // Checked before the first step so that the check inside the loop shows a change: the
    // separator is hidden at first and appears with the first file.
    EXPECT_FALSE(state.recent.separatorVisible);
    for (const auto& s : steps) {
        SCOPED_TRACE(s.file);
        remember(s.file);
        EXPECT_EQ(captions(), s.after);
        EXPECT_TRUE(state.recent.separatorVisible);
    }
}

// Anything longer than a path can be is no file's path, and a huge entry would cost every
// showing of the File menu: neither the reader nor a document's caption lists one.
TEST_F(RecentFiles, AnEntryLongerThanAPathCanBeIsNotListed) {
    // 4096 characters is the last accepted length and 4097 the first refused, so these two cases
    // pin the limit from both sides.
    const QString longest(4096, QLatin1Char('p'));
    const QString tooLong = longest + QLatin1Char('p');
    const struct {
        const char* name;
        QString path;
        bool listed;
    } cases[] = {{"Longest", longest, true},
                 {"OneTooMany", tooLong, false},
                 {"FiftyMegabytes", QString(50'000'000, QLatin1Char('p')), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditorState read;
        // The second entry shows that a refused line is skipped without ending the section: with
        // an overlong first path the list still gets "b", giving a size of 1 rather than 0.
        readSettingsText(read, "[CurrentFileList]\r\n1=" + c.path + "\r\n2=b\r\n");
        EXPECT_EQ(read.recent.entries.size(), c.listed ? 2 : 1) << "through the settings file";
        // A second state, so that entries read from the settings text do not count in the check of
        // the caption route.
        EditorState registered;
        FakeWindow* w = host.windows().create();
        w->setCaption(c.path);
        registerWindow(registered, c.path, SaveStatus::Saved);
        rememberRecentFile(registered, host);
        EXPECT_EQ(registered.recent.entries.size(), c.listed ? 1 : 0) << "through a caption";
        // The host outlives the pass while the two states do not. Without this the next case would
        // start with a window that its fresh state has no record of.
        host.windows().destroy(w);
    }
}

// The list is written when it changes, so a run ended by a crash or a kill keeps it; the
// current directory stays where it was.
TEST_F(RecentFiles, AChangedListIsWrittenToTheSettingsFileAtOnce) {
    const QString settings = path(kSettingsFileName);
    const QString elsewhere = path("elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    writeBytes(path("a.html"), "a");
    // Moves the current directory away from the folder that holds the settings file. If the list
    // were written relative to the current directory, the file would land in "elsewhere" and the
    // check on its bytes would fail.
    QDir::setCurrent(elsewhere);
    host.chooseOpenFile(path("a.html"));
    openDocument(state, host);
    // One entry and no other settings: the entry's own line end is followed by four empty lines,
    // for the end of the list, the two empty sections and the end of the file.
    EXPECT_EQ(readBytes(settings),
              "[CurrentFileList]\r\n1=" + path("a.html").toUtf8() + "\r\n\r\n\r\n\r\n\r\n");
    EXPECT_EQ(QDir::currentPath(), elsewhere);
    // Already listed: the list and the file stay as they are.
    QFile::remove(settings);
    // The file was removed first because writing the same bytes again could not be told from not
    // writing. If it is still absent afterwards, nothing was written.
    rememberRecentFile(state, host);
    EXPECT_FALSE(QFileInfo::exists(settings));
}

// The comparison ignores the outer spaces but the stored path keeps them, so the caption is "&1 "
// followed by "  a.html ", and no second entry appears.
TEST_F(RecentFiles, AnEntryWithSpacesAroundItsPathCountsAsListed) {
    addRecentEntry(state, "  a.html ");
    remember("a.html");
    EXPECT_EQ(captions(), QStringList{"&1   a.html "});
}

TEST_F(RecentFiles, CheckMarksStayWithTheirItemsWhenPathsMoveDown) {
    for (const char* p : {"a", "b", "c", "d"}) addRecentEntry(state, p);
    // Marks the place of "b". When "e" arrives the paths shift down by one, so index 1 then holds
    // "a" and is still checked, while "b" at index 2 is not.
    state.recent.entries[1].checked = true;
    remember("e");
    EXPECT_EQ(captions(), (QStringList{"&1 e", "&2 a", "&3 b", "&4 c"}));
    EXPECT_TRUE(state.recent.entries[1].checked);
    EXPECT_FALSE(state.recent.entries[2].checked);
}

TEST_F(RecentFiles, OpeningAnEntryChecksItAndOpensAnUnsavedDocument) {
    writeBytes(path("page.html"), "<P>x</P>\n");
    // The trailing spaces tell two uses of the path apart: the file is opened and captioned
    // without them, while the menu entry still shows them afterwards.
    addRecentEntry(state, path("page.html") + "  ");
    addRecentEntry(state, "other.html");
    // The opened document gets the status Unsaved, so starting the label at Saved makes it visible
    // if opening were to change the label too.
    state.view.saveStatus = SaveStatus::Saved;
    // The second pass opens the same entry again. It gets a window and slot of its own, so the
    // count of open documents equals the pass number, and the list keeps its order.
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        openRecentFile(state, host, 1);
        FakeWindow* w = host.windows().active();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->caption(), path("page.html"));
        EXPECT_EQ(w->textArea().text(), "<P>x</P>\n");
        EXPECT_EQ(w->textArea().selStart(), 0);
        // Stops the test here on a wrong count, since the next lines read the slot with that
        // number.
        ASSERT_EQ(state.openCount(), time);
        EXPECT_EQ(state.documents.slot(time).caption, path("page.html"));
        EXPECT_EQ(state.documents.slot(time).saveStatus, SaveStatus::Unsaved);
        EXPECT_EQ(state.activeMarker, ActiveMarker::Active);
        EXPECT_TRUE(state.view.documentCommandsEnabled);
        EXPECT_EQ(state.view.saveStatus, SaveStatus::Saved) << "the label is left as it was";
        EXPECT_TRUE(state.recent.entries[0].checked);
        EXPECT_FALSE(state.recent.entries[1].checked);
        EXPECT_EQ(captions(), (QStringList{"&1 " + path("page.html") + "  ", "&2 other.html"}));
    }
    EXPECT_TRUE(host.messages.isEmpty());

    // Unsaved from the start: closing it at once asks.
    host.answerMessage(Answer::No);
    EXPECT_TRUE(closeDocument(state, host));
    EXPECT_EQ(host.messages.size(), 1);
}

// The entry is a bare file name, so it is found only while the current directory is the folder
// that path() writes into.
TEST_F(RecentFiles, AnUntitledEntryOpensFromTheCurrentFolder) {
    writeBytes(path("Untitle1.html"), "u");
    addRecentEntry(state, "Untitle1.html");
    openRecentFile(state, host, 1);
    ASSERT_EQ(state.openCount(), 1);
    EXPECT_EQ(host.windows().active()->caption(), "Untitle1.html");
    EXPECT_EQ(host.windows().active()->textArea().text(), "u");
}

// A failed opening still leaves traces in the list: the entry stays where it was and is checked,
// although there is no window, no document slot and no active marker.
TEST_F(RecentFiles, AMissingFileIsReportedAndNothingOpens) {
    addRecentEntry(state, path("gone.html"));
    host.answerMessage(Answer::Ok);
    openRecentFile(state, host, 1);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].text, "\"" + path("gone.html") + "\" is not found !");
    EXPECT_EQ(host.messages[0].style, MessageStyle::Stop);
    EXPECT_EQ(host.messages[0].title, "Open Error");
    EXPECT_EQ(state.openCount(), 0);
    EXPECT_EQ(host.windows().count(), 0);
    EXPECT_TRUE(state.activeMarker == ActiveMarker::None);
    EXPECT_EQ(captions(), QStringList{"&1 " + path("gone.html")});
    EXPECT_TRUE(state.recent.entries[0].checked);
}

TEST_F(RecentFiles, FifteenWindowsOpenShowOpensLimitMessage) {
    // The file exists, so the message can only come from the limit and not from a missing file.
    writeBytes(path("page.html"), "p");
    addRecentEntry(state, path("page.html"));
    for (int i = 1; i <= 15; ++i) openWindow(QString("Untitle%1.html").arg(i));
    host.answerMessage(Answer::Ok);
    openRecentFile(state, host, 1);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].text,
              "Maximum multi open files for this program is 15.\r\n"
              "please close some files and re-open this file again !");
    EXPECT_EQ(host.messages[0].style, MessageStyle::Warning);
    EXPECT_EQ(host.messages[0].title, "Maixmum open file");
    // The refused opening changes neither count: the state and the host still agree on 15.
    EXPECT_EQ(state.openCount(), 15);
    EXPECT_EQ(host.windows().count(), 15);
}

}  // namespace
}  // namespace pageloom
