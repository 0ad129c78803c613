// The Configuration command: the one modeless dialog, kept while it is shown.
#pragma once

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

// The Click of mnuConfig: shows the dialog, or brings it to the front when it is shown.
void showConfiguration(EditorState& state, Host& host);

}  // namespace pageloom
