// Where Open and Save As start, and the last folder used.
#include <gtest/gtest.h>

#include <QDir>

#include "documents/opendocument.h"
#include "documents/savedocument.h"
#include "editorfixture.h"

namespace pageloom {
namespace {

// Checks which folder the file dialogs start in. The first test feeds dialogStartFolder pairs of
// window caption and last folder; the second runs openDocument and saveDocumentAs and reads what
// they passed to the host's dialogs and left in lastFolder. The fixture creates pages and other on
// disk, because a folder that does not exist is passed over.
class StartFolder : public EditorFixture {
  protected:
    StartFolder() {
        QDir(dir.path()).mkpath("pages");
        QDir(dir.path()).mkpath("other");
    }
    QString native(const QString& name) const { return QDir::toNativeSeparators(path(name)); }
};

TEST_F(StartFolder, TheActiveDocumentsFolderElseTheLastFolderUsed) {
    struct Case {
        const char* caption;  // empty: no window open
        const char* last;
        const char* expected;  // empty: the host's own choice
    };
    const QList<Case> cases = {
        {"pages/a.html", "other", "pages"},
        {"gone/a.html", "other", "other"},  // its folder no longer there
        {"Untitle1.html", "other", "other"},
        {"", "other", "other"},
        {"", "", ""},
        {"", "gone", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        SCOPED_TRACE(c.last);
        // State and host are new for each row, so a window or last folder from one row cannot
        // decide the next.
        EditorState fresh;
        ScriptedHost fresher(dir.path());
        const QString caption = QString::fromLatin1(c.caption);
        if (!caption.isEmpty()) {
            FakeWindow* w = fresher.windows().create();
            // A caption with a slash becomes a full path. "Untitle1.html" stays bare, so it names
            // no folder and the last one is used.
            w->setCaption(caption.contains('/') ? native(caption) : caption);
            registerWindow(fresh, w->caption(), SaveStatus::Saved);
        }
        if (*c.last) fresh.lastFolder = native(QString::fromLatin1(c.last));
        const QString expected = *c.expected ? native(QString::fromLatin1(c.expected)) : QString();
        EXPECT_EQ(dialogStartFolder(fresh, fresher), expected);
    }
}

TEST_F(StartFolder, OpenAndSaveAsStartThereAndRememberTheFolderChosen) {
    state.lastFolder = native("other");
    host.chooseOpenFile(std::nullopt);
    openDocument(state, host);
    EXPECT_EQ(state.lastFolder, native("other"));  // a cancel chooses nothing
    openWindow("Untitle1.html", "x");
    // The chosen file lies outside the starting folder, so lastFolder can become pages only
    // through the answer.
    host.chooseSaveFile(native("pages/page.html"));
    saveDocumentAs(state, host);
    ASSERT_EQ(host.fileDialogs.size(), 2);
    EXPECT_EQ(host.fileDialogs[0].folder, native("other"));
    EXPECT_EQ(host.fileDialogs[1].folder, native("other"));
    EXPECT_EQ(host.fileDialogs[1].fileName, "Untitle1.html");
    EXPECT_EQ(state.lastFolder, native("pages"));
}

}  // namespace
}  // namespace pageloom
