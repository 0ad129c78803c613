// The real main window asks about a file changed by another program when its document
// window becomes active again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/mainwindow.h"
#include "documents/filechanges.h"
#include "files/documentfile.h"
#include "qt/qthost.h"
#include "state/commonoperations.h"

namespace pageloom {
namespace {

// Opens a file in the main window, overwrites it on disk behind the window's back, and checks that
// activating its document window brings up one reload question whose Yes loads the new text. The
// question is a modal box, so a repeating timer has to answer it while the test waits; the answer
// leaves the box's title and text in a string that the wait watches. A second document gives the
// activation somewhere to move away to and come back from.
void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(FileChangedWindow, BecomingActiveOffersTheOtherProgramsVersion) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.html"));
    write(file, "mine\r\n");
    MainWindow window(dir.path());
    window.show();
    MdiDocumentWindows& windows = window.host().windows();

    MdiDocumentWindow* opened = windows.create();
    const DocumentRead read = readDocumentFile(file, kNoSizeLimit);
    ASSERT_EQ(read.status, ReadStatus::Read);
    opened->setCaption(file);
    opened->textArea().setText(read.content.text);
    rememberFile(window.state(), *opened, read.stamp);
    registerWindow(window.state(), file, SaveStatus::Saved);
    MdiDocumentWindow* other = windows.create();
    other->setCaption(QStringLiteral("Untitle2.html"));
    registerWindow(window.state(), other->caption(), SaveStatus::Saved);
    QTest::qWait(50);

    // Now 16 bytes against the 6 read before, so the two versions differ in size even when both
    // writes share a timestamp.
    write(file, "theirs, longer\r\n");
    QString asked;
    QTimer answer;
    answer.callOnTimeout([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The timer ticks every 20 ms, also while no box is up; such a tick leaves the string
        // empty.
        if (!box) return;
        asked = box->windowTitle() + QLatin1Char('|') + box->text();
        box->button(QMessageBox::Yes)->click();
    });
    answer.start(20);
    window.mdiArea().setActiveSubWindow(opened);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !asked.isEmpty(); }, 5000));
    EXPECT_EQ(asked, "File changed on disk|\"" + file +
                         "\" has been changed by another program.\n\nDo you want to reload it ?");
    EXPECT_EQ(opened->textArea().text(), "theirs, longer\r\n");

    // Back and forth again: the version was read, nothing more is asked.
    asked.clear();
    // The timer is still running, so an unwanted second question would be answered and fill the
    // cleared string again.
    window.mdiArea().setActiveSubWindow(other);
    window.mdiArea().setActiveSubWindow(opened);
    QTest::qWait(200);
    EXPECT_TRUE(asked.isEmpty()) << asked.toStdString();
}

}  // namespace
}  // namespace pageloom
