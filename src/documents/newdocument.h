// The New command and the names of untitled documents.
#pragma once

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

void newDocument(EditorState& state, Host& host);

// True, after New's limit message, when no slot is free for another window.
bool refuseNewWindowAtLimit(EditorState& state, Host& host);

// "Untitle<n>.html" with n = openCount + 1, or the next number whose name is neither
// the caption of an open window nor a file in the current directory.
QString untitledName(const EditorState& state, Host& host);

}  // namespace pageloom
