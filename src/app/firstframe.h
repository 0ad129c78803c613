// Work that can wait until the window's first frame is on screen.
#pragma once

#include <functional>

class QWidget;

namespace pageloom {

// Runs `then` once, just after `window` (a top-level widget) is first shown and painted;
// a window that is shown but not exposed (minimised) gets it a second after showing.
void afterFirstFrame(QWidget& window, std::function<void()> then);

}  // namespace pageloom
