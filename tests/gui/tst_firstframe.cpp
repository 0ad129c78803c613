// Work put off until the window's first frame: run once it is on screen, not before,
// and never for a window that goes first; and the main window asked to end there, as
// the start-up benchmark asks it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "app/firstframe.h"
#include "app/mainwindow.h"
#include "documents/journal.h"
#include "qt/qthost.h"

namespace pageloom {
namespace {

TEST(FirstFrame, RunsOnceAfterTheWindowIsShownAndNotBefore) {
    QWidget window;
    window.resize(200, 100);
    int runs = 0;
    bool exposedWhenRun = false;
    afterFirstFrame(window, [&] {
        ++runs;
        exposedWhenRun = window.windowHandle() && window.windowHandle()->isExposed();
    });
    QApplication::processEvents();
    EXPECT_EQ(runs, 0) << "ran before the window was shown";

    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 5000));
    EXPECT_TRUE(exposedWhenRun);
    // Hidden and shown again, or left for the fallback's second: still once.
    window.hide();
    window.show();
    QTest::qWait(1200);
    EXPECT_EQ(runs, 1);
}

TEST(FirstFrame, AWindowClosedFirstRunsNothing) {
    int runs = 0;
    {
        auto window = std::make_unique<QWidget>();
        afterFirstFrame(*window, [&] { ++runs; });
        window->show();
    }  // gone before the event loop ran
    QTest::qWait(1200);
    EXPECT_EQ(runs, 0);
}

// Asked through the environment, the window ends the event loop after its first frame,
// with no question and its journal folder gone; not asked, it keeps running.
TEST(FirstFrame, MainWindowEndsAfterItsFirstFrameOnlyWhenAsked) {
    for (const bool asked : {true, false}) {
        SCOPED_TRACE(asked ? "asked" : "not asked");
        if (asked) qputenv("PAGELOOM_QUIT_AFTER_FIRST_FRAME", "1");
        QTemporaryDir program;
        MainWindow window(program.path());
        quitAfterFirstFrameIfAsked(window);
        qunsetenv("PAGELOOM_QUIT_AFTER_FIRST_FRAME");
        const QString journal = journalRoot(window.host());
        bool questioned = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                questioned = true;
                modal->close();
            }
        });
        watch.start(20);
        QTimer::singleShot(1500, [] { QCoreApplication::exit(7); });
        window.show();
        const int code = QCoreApplication::exec();
        EXPECT_FALSE(questioned);
        EXPECT_EQ(code, asked ? 0 : 7);
        EXPECT_EQ(QDir(journal).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty(), asked);
    }
}

}  // namespace
}  // namespace pageloom
