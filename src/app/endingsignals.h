// SIGTERM and SIGHUP: a shutdown that does not go through the session manager.
#pragma once

#include <functional>

class QObject;

namespace pageloom {

class MainWindow;

// From the next event on, SIGTERM and SIGHUP run onSignal on the user-interface thread
// (the handler itself only writes a byte to a pipe). Does nothing off Unix.
void handleEndingSignals(QObject* owner, std::function<void()> onSignal);

// The program's answer to them: every unsaved document into the journal, then the end.
void endOnSignals(MainWindow& window);

}  // namespace pageloom
