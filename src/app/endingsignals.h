// SIGTERM, SIGHUP and SIGINT: a shutdown that does not go through the session manager.
#pragma once

#include <functional>

class QObject;

namespace pageloom {

class MainWindow;

// From the next event on, SIGTERM, SIGHUP and SIGINT run onSignal on the user-interface
// thread (the handler itself only writes a byte to a pipe), and SIGPIPE is ignored. Does
// nothing off Unix.
void handleEndingSignals(QObject* owner, std::function<void()> onSignal);

// The program's answer to them: every unsaved document into the journal, the settings
// file written, then the end.
void endOnSignals(MainWindow& window);

}  // namespace pageloom
