// Work put off until the window's first frame: run once it is on screen, not before,
// and never for a window that goes first.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWindow>
#include <QTest>
#include <QWidget>
#include <memory>

#include "app/firstframe.h"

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

}  // namespace
}  // namespace pageloom
