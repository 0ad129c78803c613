// The floor of the start-up benchmark as a program of its own, linking Qt and QScintilla
// only: it shows the floor window, prints "shown" once its first frame is on screen and
// ends.
#include <QApplication>
#include <cstdio>

#include "benchwindow.h"
#include "floorwindow.h"

namespace {

// Named, so that a profiler can split the run at the first frame.
void reportShown() {
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::unique_ptr<QMainWindow> window = floorWindow();
    const bool shown = showAndPaint(*window, reportShown);
    if (!shown) std::fputs("failed\n", stdout);
    return shown ? 0 : 1;
}
