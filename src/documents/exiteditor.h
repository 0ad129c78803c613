// Exit: the question, every window through its save question, the settings, the end.
#pragma once

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

// True when the program ends; false when the user said No or cancelled a save question
// (windows closed before that stay closed, and the settings file is not written).
// Settings that cannot be written are reported and the program ends all the same.
bool exitEditor(EditorState& state, Host& host);

}  // namespace pageloom
