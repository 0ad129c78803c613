// SIGTERM and SIGHUP: a shutdown that does not go through the session manager.
#pragma once

#include <functional>

class QObject;

namespace pageloom {

// From the next event on, SIGTERM and SIGHUP run onSignal on the user-interface thread
// (the handler itself only writes a byte to a pipe). Does nothing off Unix.
void handleEndingSignals(QObject* owner, std::function<void()> onSignal);

}  // namespace pageloom
