// Closing the active document window, with the save question for a changed document.
#pragma once

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

// True when the window closed; false when the user cancelled or saving failed, and the
// window then stays open with its slot as it was.
bool closeDocument(EditorState& state, Host& host);
// Closes every window the same way, the active one first; stops at the first that stays
// open. True when none is left.
bool closeAllDocuments(EditorState& state, Host& host);

}  // namespace pageloom
