// The Forms command (imgForms, mnuForms): the HTML-form builder over the active document.
#pragma once

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

// Needs an open document. Captures the selection for Undo, then shows the hub; every
// piece the builders make replaces the selection, and the record's inserted text stays
// empty, so Undo gives back what the first piece replaced and keeps the markup.
void openHtmlForms(EditorState& state, Host& host);

}  // namespace pageloom
