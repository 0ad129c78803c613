// Exit: the question, every window through its save question, then the end.
#pragma once

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

// True when the program ends; false when the user said No or cancelled a save question.
bool exitEditor(EditorState& state, Host& host);

}  // namespace pageloom
