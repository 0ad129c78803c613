// The real file dialogs: each entry of the Open, Save As and Browse lists shows the files
// of its own pattern, whatever its label's parentheses say.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "dialogs/configdialog.h"
#include "documents/opendocument.h"
#include "documents/savedocument.h"
#include "editorfixture.h"
#include "fakewindows.h"
#include "files/documentfile.h"
#include "qt/filedialog.h"

namespace pageloom {
namespace {

const QStringList kAll = {"C.HTML", "a.html", "b.htm", "d.txt", "e.pub", "f.html.bak",
                          "g.exe",  "noext",  "run",   "sub",   "x.y"};

class FileDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const QString& name : kAll) {
            if (name == "sub") {
                ASSERT_TRUE(QDir(dir.path()).mkdir(name));
                continue;
            }
            QFile f(QDir(dir.path()).filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
        QFile::setPermissions(QDir(dir.path()).filePath("run"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                  QFileDevice::ExeOther);
    }

    // What the dialog's list shows, sorted; folders are always there.
    static QStringList listed(QFileDialog& dialog) {
        auto* view = dialog.findChild<QListView*>("listView");
        if (!view || !view->model()) return {"<no list>"};
        QStringList names;
        const QModelIndex root = view->rootIndex();
        for (int r = 0; r < view->model()->rowCount(root); ++r)
            names << view->model()->index(r, 0, root).data().toString();
        names.sort(Qt::CaseSensitive);
        return names;
    }

    // Picks entry n (1-based) as the user does, with the keyboard on the type box.
    static void choose(QFileDialog& dialog, int n) {
        auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(types, nullptr);
        QTest::keyClick(types, Qt::Key_Home);
        for (int i = 1; i < n; ++i) QTest::keyClick(types, Qt::Key_Down);
        ASSERT_EQ(types->currentIndex(), n - 1);
    }

    static void expectListed(QFileDialog& dialog, const QStringList& expected) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return listed(dialog) == expected; }, 5000))
            << "listed: " << listed(dialog).join(' ').toStdString();
    }

    QTemporaryDir dir;
};

struct DialogCase {
    const char* name;
    FileDialogRequest request;
    FileDialogMode mode;
    QList<QStringList> listedByEntry;  // entry 1, 2, ...
};

TEST_F(FileDialogTest, EachEntryListsThePatternItNames) {
    const QList<DialogCase> cases = {
        {"Open",
         openFileRequest(),
         FileDialogMode::Open,
         {kAll, {"C.HTML", "a.html", "b.htm", "sub"}, {"d.txt", "sub"}, {"d.txt", "sub"}}},
        {"SaveAs",
         saveFileRequest({}),
         FileDialogMode::Save,
         {kAll, {"C.HTML", "a.html", "b.htm", "sub"}, {"e.pub", "sub"}}},
        // Programs here carry no ".exe": the entry lists what can run, and *.exe files.
        {"Browse", browserFileRequest({}), FileDialogMode::Open, {{"g.exe", "run", "sub"}, kAll}},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        QFileDialog dialog;
        setupFileDialog(dialog, c.request, c.mode);
        dialog.setDirectory(dir.path());

        auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(types, nullptr);
        QStringList labels;
        for (int i = 0; i < types->count(); ++i) labels << types->itemText(i);
        QStringList wanted;
        for (const FileFilter& f : c.request.filters) wanted << f.label;
        EXPECT_EQ(labels, wanted) << "labels are shown as they stand";

        // The entry selected at opening filters before anyone picks one.
        EXPECT_EQ(types->currentIndex(), c.request.filterIndex - 1);
        expectListed(dialog, c.listedByEntry[c.request.filterIndex - 1]);
        for (int n = 1; n <= c.listedByEntry.size(); ++n) {
            SCOPED_TRACE(n);
            choose(dialog, n);
            expectListed(dialog, c.listedByEntry[n - 1]);
        }
    }
}

TEST_F(FileDialogTest, SaveAsKeepsTheTypedNameWhenTheEntryChanges) {
    QFileDialog dialog;
    setupFileDialog(dialog, saveFileRequest(QDir(dir.path()).filePath("page.htm")),
                    FileDialogMode::Save);
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text().toStdString(), "page.htm");
    for (int n : {1, 3, 2}) {
        SCOPED_TRACE(n);
        choose(dialog, n);
        EXPECT_EQ(name->text().toStdString(), "page.htm");
    }
}

// Qt reads «say "hi".html» as the list of names «hi»: the dialogs must take it as typed,
// and saving to it must leave the file «hi» beside it alone.
TEST_F(FileDialogTest, QuotedNameIsTakenLiterally) {
    const QString hi = QDir(dir.path()).filePath("hi");
    writeBytes(hi, "keep");
    const QString quoted = QDir(dir.path()).filePath("say \"hi\".html");
    for (FileDialogMode mode : {FileDialogMode::Save, FileDialogMode::Open}) {
        SCOPED_TRACE(mode == FileDialogMode::Save ? "Save As" : "Open");
        LiteralFileDialog dialog(nullptr);
        setupFileDialog(
            dialog, mode == FileDialogMode::Save ? saveFileRequest({}) : openFileRequest(), mode);
        dialog.setDirectory(dir.path());
        dialog.show();
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->clear();
        QTest::keyClicks(name, "say \"hi\".html");
        QTest::keyClick(name, Qt::Key_Return);
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.chosenFile(), quoted);
        if (mode == FileDialogMode::Save) {
            // What Save As then writes, through the document writer.
            FakeWindow window(1, dir.path());
            window.textArea().setText("<P>said</P>");
            ASSERT_TRUE(writeDocumentFile(dialog.chosenFile(), window, TextEncoding::Utf8));
        }
    }
    EXPECT_EQ(readBytes(hi), "keep");
    EXPECT_EQ(readBytes(quoted), "<P>said</P>\r\n");
}

// Qt caches the drawn sizes of an icon under that icon's own key: a dialog that makes its
// icons anew leaves them in the cache at every showing. Two showings draw the same icons.
TEST_F(FileDialogTest, EveryShowingDrawsTheSameIcons) {
    const FileDialogRequest request{{{"All File(*.*)", "*.*"}}, 1, {}};
    struct Seen {
        const QAbstractFileIconProvider* provider = nullptr;
        QList<qint64> buttons;
    } seen[2];
    for (Seen& s : seen) {
        LiteralFileDialog dialog(nullptr);
        setupFileDialog(dialog, request, FileDialogMode::Open);
        dialog.setDirectory(dir.path());
        s.provider = dialog.iconProvider();
        for (const QToolButton* b : dialog.findChildren<QToolButton*>())
            if (!b->icon().isNull()) s.buttons << b->icon().cacheKey();
        auto* folder = dialog.findChild<QComboBox*>("lookInCombo");
        ASSERT_NE(folder, nullptr);
        ASSERT_FALSE(folder->itemIcon(0).isNull());
        s.buttons << folder->itemIcon(0).cacheKey();
    }
    EXPECT_EQ(seen[0].provider, seen[1].provider);
    EXPECT_GE(seen[0].buttons.size(), 5) << "back, forward, parent, new folder, the folder box";
    EXPECT_EQ(seen[0].buttons, seen[1].buttons);
}

TEST(FilePattern, MatchesLikeTheSystemsOwnDialog) {
    const struct {
        const char* file;
        const char* patterns;
        bool matches;
    } cases[] = {
        {"noext", "*.*", true},
        {"a.b.c", "*.*", true},
        {"a.html", "*.html; *.htm", true},
        {"A.HTM", "*.html; *.htm", true},
        {"a.html,", "*.html; *.htm", false},
        {"a.htmlx", "*.html; *.htm", false},
        {"x.txt.bak", "*.txt", false},
        {"y.pub", "*.txt", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matchesFilePattern(c.file, c.patterns), c.matches) << c.file << " " << c.patterns;
}

}  // namespace
}  // namespace pageloom
