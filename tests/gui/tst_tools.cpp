// Publish, Browse and Help Contents from the real main window's menus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "app/mainwindow.h"
#include "qt/qthost.h"
#include "state/commonoperations.h"
#include "tools/help.h"
#include "windowfixture.h"

namespace pageloom {

// Stands in for the desktop's viewer of local files.
class FileUrlRecorder : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;
  public slots:
    // QDesktopServices calls this by its name through the meta-object, so it has to stay a slot
    // whose name matches the string given to setUrlHandler().
    void open(const QUrl& url) { opened << url; }
};

namespace {

// Holds copies of what a box showed, because the box may be gone by the time the test checks it.
struct SeenBox {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

class ToolsWidgets : public WindowFixture {
  protected:
    // Only an enabled item is triggered, as a user can.
    void trigger(const QString& name) {
        // A failed ASSERT leaves only this helper, not the calling test, which carries on and has
        // to notice the missing effect through its own checks.
        QAction* a = window.findChild<QAction*>(name);
        ASSERT_NE(a, nullptr) << qPrintable(name);
        ASSERT_TRUE(a->isEnabled()) << qPrintable(name);
        a->trigger();
    }
    // Answers the next message boxes in turn with these buttons, recording what they showed.
    void answerBoxes(QList<QMessageBox::StandardButton> buttons, int tries = 300) {
        // Must be called before the action that raises the boxes: a modal box blocks that action,
        // and only a timer firing in the box's own event loop can answer it. The list must not be
        // empty, as its first entry is read without a check.
        QTimer::singleShot(10, [this, buttons, tries] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                if (tries > 0) return answerBoxes(buttons, tries - 1);
                return;  // the test's own checks say what is missing
            }
            // The box is recorded before it is answered, since answering closes it.
            seen << SeenBox{box->windowTitle(), box->text(), box->icon()};
            // If the box lacks the wanted button it is rejected, so an unexpected kind of box
            // cannot leave the test hanging.
            if (QAbstractButton* b = box->button(buttons.first()))
                b->click();
            else
                box->reject();
            // The rest of the list waits for the next box with a fresh set of tries. With Yes and
            // Ok, Yes goes to the first box and Ok to the second.
            if (buttons.size() > 1) answerBoxes(buttons.mid(1));
        });
    }

    QList<SeenBox> seen;
};

TEST_F(ToolsWidgets, PublishShowsTheStrippedCopyInANewUnsavedWindow) {
    MdiDocumentWindow* source =
        openWindow(dir.filePath("index.html"), "<HTML>\r\n<B>Hello</B> world\r\n</HTML>");
    // Yes agrees to the publishing question, and Ok dismisses the notice that follows it.
    answerBoxes({QMessageBox::Yes, QMessageBox::Ok});
    trigger("mnuPublish");

    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].title, "Publishing");
    EXPECT_EQ(seen[0].icon, QMessageBox::Question);
    EXPECT_EQ(seen[1].title, "Strip tags");
    EXPECT_EQ(seen[1].text,
              "The current HTML file has been striped to: \n\"" + dir.filePath("index.txt") + "\"");
    // The source stays open beside the copy, and the copy must be the current window.
    ASSERT_EQ(window.mdiArea().subWindowList().size(), 2);
    auto* copy = qobject_cast<MdiDocumentWindow*>(window.mdiArea().currentSubWindow());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, source);
    EXPECT_EQ(copy->caption(), dir.filePath("index.txt"));
    // Only the tags go: the line breaks that stood after the opening tag and before the closing
    // one remain, so the text begins and ends with one.
    EXPECT_EQ(copy->textArea().text(), "\r\nHello world\r\n");
    EXPECT_EQ(copy->textArea().selStart(), 0);
    EXPECT_EQ(source->textArea().text(), "<HTML>\r\n<B>Hello</B> world\r\n</HTML>");
    EXPECT_EQ(window.state().documents.slot(2).saveStatus, SaveStatus::Unsaved);
}

// A file already under the copy's name is not the copy's: nothing asks about it when the
// copy becomes active (an Enter would answer Yes), and nothing is written.
TEST_F(ToolsWidgets, PublishOverAFileOnDiskAsksNothingBeforeSave) {
    window.show();
    const QString notes = dir.filePath("index.txt");
    {
        QFile f(notes);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("notes of my own\r\n");
    }
    openWindow(dir.filePath("index.html"), "<B>Hello</B>");
    QStringList unexpected;
    // This second timer looks every 5 ms for boxes that should not appear, alongside the polling
    // of answerBoxes().
    QTimer enter;
    enter.callOnTimeout([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // The two expected boxes are left for answerBoxes(), which records them in seen.
        if (box->windowTitle() == "Publishing" || box->windowTitle() == "Strip tags") return;
        unexpected << box->windowTitle();
        // An unexpected box gets Yes where it offers it, so that whatever it would agree to really
        // happens and can show in the checks below.
        box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click() : box->reject();
    });
    enter.start(5);
    answerBoxes({QMessageBox::Yes, QMessageBox::Ok});
    trigger("mnuPublish");
    QCoreApplication::processEvents();  // the queued check of the window made active
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(',').toStdString();
    ASSERT_EQ(seen.size(), 2);
    auto* copy = qobject_cast<MdiDocumentWindow*>(window.mdiArea().currentSubWindow());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->textArea().text(), "Hello");
    QFile f(notes);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The earlier file must still hold its own text although a window now bears its name.
    EXPECT_EQ(f.readAll(), "notes of my own\r\n");
}

TEST_F(ToolsWidgets, BrowseStartsTheBrowserWithThePathAsItsOneArgument) {
    // A stand-in browser, itself in a folder with a space, that records its arguments.
    ASSERT_TRUE(QDir(dir.path()).mkpath("browser dir"));
    const QString record = dir.filePath("arguments");
    const QString browser = dir.filePath("browser dir/run it");
    {
        // The block closes the script before it is run: its text must have reached the disk, and
        // Linux refuses to execute a file that is still open for writing.
        QFile script(browser);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script writes the number of its arguments and then each one on a line of its own. It
        // writes to a temporary name and renames that at the end, so once the record exists it is
        // complete.
        script.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + record.toUtf8() +
                     ".tmp'\n"
                     "mv '" +
                     record.toUtf8() + ".tmp' '" + record.toUtf8() + "'\n");
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ASSERT_TRUE(QDir(dir.path()).mkpath("my pages $(touch gotcha)"));
    // The spaces, both kinds of quote, the semicolon and the command substitution would be split
    // or carried out if the path went through a shell unquoted.
    const QString document = dir.filePath("my pages $(touch gotcha)/it's \"a\" page; ls.html");
    {
        QFile page(document);
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<P>x</P>\r\n");
    }
    window.state().settings.browserPath = browser;
    openWindow(document, "<P>x</P>");

    trigger("mnuBrowse");

    // The browser is a separate process, so the test waits up to ten seconds for its record to
    // appear.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(record); }, 10000));
    QFile recorded(record);
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    // A leading 1 proves that the path arrived as a single argument; split at its spaces it would
    // give a higher count and more lines.
    EXPECT_EQ(QString::fromUtf8(recorded.readAll()), "1\n" + document + "\n");
    // A shell would have created gotcha in its working directory, so both the test's folder and
    // the current one are checked.
    EXPECT_FALSE(QFile::exists(dir.filePath("gotcha")));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("gotcha")));
    EXPECT_TRUE(seen.isEmpty());
}

TEST_F(ToolsWidgets, BrowseWithoutABrowserPointsToConfiguration) {
    const QString document = dir.filePath("page.html");
    QFile page(document);
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    openWindow(document, {});
    answerBoxes({QMessageBox::Ok});
    trigger("mnuBrowse");
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].title, "Web Browser Error");
    EXPECT_EQ(seen[0].icon, QMessageBox::Warning);
}

TEST_F(ToolsWidgets, HelpOpensThePageWithTheDesktopViewer) {
    QFile page(dir.filePath("pageloom.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    FileUrlRecorder recorder;
    // While this handler is set, file URLs go to the recorder and no real viewer starts.
    QDesktopServices::setUrlHandler("file", &recorder, "open");
    trigger("mnuContents");
    // The handler is removed before the recorder goes out of scope, since the registration is
    // global and would outlast it.
    QDesktopServices::unsetUrlHandler("file");
    // Comparing whole lists also checks that the page was opened exactly once.
    EXPECT_EQ(recorder.opened, QList<QUrl>{QUrl::fromLocalFile(dir.filePath("pageloom.html"))});
    EXPECT_TRUE(seen.isEmpty());
}

TEST_F(ToolsWidgets, HelpWithoutThePageSaysWhereToGetIt) {
    // Only folders this test controls: its program folder and Qt's test-mode data folder.
    QStandardPaths::setTestModeEnabled(true);
    // The folders are asked for after test mode is switched on, because that changes the standard
    // locations Qt reports.
    const QStringList folders = window.host().dataDirectories();
    bool elsewhere = false;
    // One existing page in any of the folders is enough to set the flag, as the help would then be
    // found and no box would appear.
    for (const QString& f : folders) elsewhere |= QFile::exists(QDir(f).filePath(kHelpFileName));
    if (elsewhere) GTEST_SKIP() << "a help page is installed where this test cannot remove it";
    answerBoxes({QMessageBox::Ok});
    trigger("mnuContents");
    QStandardPaths::setTestModeEnabled(false);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].title, "Help");
    EXPECT_TRUE(seen[0].text.endsWith("\"" + kHelpPageAddress + "\"")) << qPrintable(seen[0].text);
}

TEST(QtHostData, FoldersStartBesideTheProgramThenItsInstalledDataFolder) {
    QWidget main;
    QMdiArea area;
    QtHost host(main, area, QDir::tempPath());
    const QStringList folders = host.dataDirectories();
    const QString own = QCoreApplication::applicationDirPath();
    // Checked first so that the two lookups by index below stay within the list.
    ASSERT_GE(folders.size(), 2);
    EXPECT_EQ(folders[0], own);
    // cleanPath() resolves the ".." steps in a joined path, so that "/a/bin/../share" compares as
    // "/a/share".
    EXPECT_EQ(folders[1], QDir::cleanPath(own + "/" + PAGELOOM_DATA_FROM_BIN));
}

}  // namespace
}  // namespace pageloom

#include "tst_tools.moc"
