// The recent entries of the File menu: read at start-up, shown, and opened by a click.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include "app/mainwindow.h"
#include "qt/qthost.h"

namespace pageloom {
namespace {

// The window reads the settings while it is built, so both files must exist before that; the test
// then follows one entry from the ini line to an open document.
TEST(RecentMenu, EntriesFromTheSettingsFileOpenTheirFiles) {
    QTemporaryDir dir;
    const QString page = QDir(dir.path()).filePath("page.html");
    {
        // The files live in a block of their own: its end destroys them, which flushes and closes
        // both before the window reads them.
        QFile f(page);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<P>recent</P>\r\n");
        QFile ini(QDir(dir.path()).filePath("pageloom.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[CurrentFileList]\r\n1=" + page.toUtf8() + "\r\n2=gone.html\r\n\r\n");
    }
    MainWindow window(dir.path());
    QAction* separator = window.findChild<QAction*>("mnuFileArray0");
    QAction* first = window.findChild<QAction*>("mnuFileArray1");
    QAction* second = window.findChild<QAction*>("mnuFileArray2");
    ASSERT_TRUE(separator && first && second);
    EXPECT_TRUE(separator->isVisible());
    EXPECT_EQ(first->text(), "&1 " + page);
    // gone.html was not created, so start-up lists an entry without looking for its file.
    EXPECT_EQ(second->text(), "&2 gone.html");
    // Actions exist just for the entries read, here two.
    EXPECT_EQ(window.findChild<QAction*>("mnuFileArray3"), nullptr);
    // They stand at the end of the File menu, after Exit.
    const QList<QAction*> items = window.findChild<QMenu*>("mnuFile")->actions();
    ASSERT_GE(items.size(), 3);
    EXPECT_EQ(items.mid(items.size() - 3), (QList<QAction*>{separator, first, second}));

    first->trigger();
    EXPECT_TRUE(first->isChecked());
    EXPECT_FALSE(second->isChecked());
    DocumentWindow* w = window.host().windows().active();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->caption(), page);
    EXPECT_EQ(w->textArea().text(), "<P>recent</P>\r\n");
    // A document opened this way is held as Unsaved from the start.
    EXPECT_EQ(window.state().documents.slot(1).saveStatus, SaveStatus::Unsaved);
}

}  // namespace
}  // namespace pageloom
