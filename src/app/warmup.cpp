#include "app/warmup.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <future>
#include <thread>

#ifdef PAGELOOM_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace pageloom {

namespace {

struct Worker {
    // A run that ends before the application object exists leaves the thread waiting.
    ~Worker() {
        if (thread.joinable()) thread.detach();
    }
    std::promise<void> applicationReady;
    std::thread thread;
};

Worker& worker() {
    static Worker w;
    return w;
}

}  // namespace

void warmUpFontsInBackground() {
    Worker& w = worker();
    if (w.thread.joinable()) return;
    w.thread = std::thread([ready = w.applicationReady.get_future()]() mutable {
#ifdef PAGELOOM_HAVE_FONTCONFIG
        // Fontconfig sets up its configuration once, atomically: Qt's own call later finds
        // it ready, or, if still under way, reads it too and keeps whichever came first.
        FcInit();
#endif
        // After the configuration, on this same thread: a second reader started while it
        // is still being parsed would parse it once more.
        try {
            ready.get();
        } catch (const std::future_error&) {
            return;  // no application object is coming
        }
        QFontDatabase::families();  // thread-safe; the main thread waits for it if need be
    });
}

void warmUpFontListInBackground() {
    Worker& w = worker();
    if (!w.thread.joinable()) return;
    w.applicationReady.set_value();
    // Joined while the application object still holds the font database.
    qAddPostRoutine([] { worker().thread.join(); });
}

}  // namespace pageloom
