// SIGTERM, SIGHUP and SIGINT: a shutdown that does not go through the session manager.
#include "app/endingsignals.h"

#include <QObject>

#include "app/mainwindow.h"
#include "qt/qthost.h"
#include "state/settingsfile.h"

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#endif

namespace pageloom {

#ifdef Q_OS_UNIX
namespace {

int g_signalPipe[2] = {-1, -1};

// Only async-signal-safe work here: one byte into the pipe.
void onEndingSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[0], &byte, 1);
    errno = saved;
}

}  // namespace
#endif

void handleEndingSignals(QObject* owner, std::function<void()> onSignal) {
#ifdef Q_OS_UNIX
    // A closed output pipe (a terminal gone) must cost a write, not the program. A handler
    // that does nothing rather than SIG_IGN: programs started from here get the default.
    struct sigaction quiet {};
    quiet.sa_handler = [](int) {};
    sigemptyset(&quiet.sa_mask);
    quiet.sa_flags = SA_RESTART;
    ::sigaction(SIGPIPE, &quiet, nullptr);
    if (g_signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) {
        qWarning("SIGTERM, SIGHUP and SIGINT are not handled: no socket pair");
        return;
    }
    auto* notifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [onSignal] {
        char byte = 0;
        [[maybe_unused]] const ssize_t n = ::read(g_signalPipe[1], &byte, 1);
        onSignal();
    });
    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
#else
    Q_UNUSED(owner);
    Q_UNUSED(onSignal);
#endif
}

void endOnSignals(MainWindow& window) {
    handleEndingSignals(&window, [&window] {
        window.writeJournalAndLetGo();
        storeSettingsFile(window.state(), window.host());
#ifdef Q_OS_UNIX
        // At once: unwinding a question that is open could act on its answer.
        ::_exit(0);
#endif
    });
}

}  // namespace pageloom
