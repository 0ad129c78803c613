// The Forms command (imgForms, mnuForms): the HTML-form builder over the active document.
#pragma once

#include "dialogs/htmlformsnippet.h"
#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

// Run only with a document open (its rows need one). Captures the selection for Undo, then shows
// the hub; every piece the builders make replaces the selection, and the record's inserted text
// stays empty, so Undo gives back what the first piece replaced and keeps the markup.
void openHtmlForms(EditorState& state, Host& host);

// One piece into the active document: replaces the selection, places the caret, marks the
// document unsaved; the undo record is left as it is.
void insertFormSnippet(EditorState& state, Host& host, const HtmlFormSnippet& piece);

}  // namespace pageloom
