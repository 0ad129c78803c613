// Creating a document window, the step shared by New, Open, recent files and Publish.
#pragma once

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

// Creates, shows and activates a window.
DocumentWindow& createDocumentWindow(EditorState& state, Host& host);

}  // namespace pageloom
