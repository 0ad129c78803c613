/*
 * An event filter on the widget waits for its Show, then also watches the native window; the first
 * expose or a one-second timer, whichever comes first, runs the callback, and the watcher deletes
 * itself.
 */
#include "app/firstframe.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace pageloom {

namespace {

class FirstFrameWatcher final : public QObject {
  public:
    FirstFrameWatcher(QWidget& window, std::function<void()> then)
        : QObject(&window), m_window(window), m_then(std::move(then)) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::Show && !m_shown) {
            // The native window exists from here on; its expose is painted at once.
            m_shown = true;
            if (QWindow* native = m_window.windowHandle()) native->installEventFilter(this);
            QTimer::singleShot(1000, this, &FirstFrameWatcher::run);
        } else if (event->type() == QEvent::Expose && watched == m_window.windowHandle() &&
                   m_window.windowHandle()->isExposed()) {
            // Queued: the expose is painted and flushed before the queue is served.
            QTimer::singleShot(0, this, &FirstFrameWatcher::run);
        }
        return false;
    }

  private:
    void run() {
        if (!m_then) return;
        std::function<void()> then = std::move(m_then);
        // A moved-from function is in an unspecified state, and empty is the mark that the work is
        // done. Set before the call, it also stops a second timer firing inside an event loop the
        // callback runs.
        m_then = nullptr;
        m_window.removeEventFilter(this);
        if (QWindow* native = m_window.windowHandle()) native->removeEventFilter(this);
        deleteLater();
        then();
    }

    QWidget& m_window;
    std::function<void()> m_then;
    bool m_shown = false;
};

}  // namespace

void afterFirstFrame(QWidget& window, std::function<void()> then) {
    // The window owns the watcher: if it is destroyed first, the callback never runs.
    new FirstFrameWatcher(window, std::move(then));
}

}  // namespace pageloom
