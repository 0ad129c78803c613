// The Edit menu: Cut, Copy, Paste and Delete through the clipboard, and its enabling.
#pragma once

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

// Captures, puts the selection on the clipboard and removes it; disables Cut and Copy.
void cutSelection(EditorState& state, Host& host);
// Captures and puts the selection on the clipboard; the text is not changed, and Cut
// and Copy are disabled. Undo after it changes no text.
void copySelection(EditorState& state, Host& host);
// Captures, then the clipboard's text (empty when it holds none) replaces the selection.
void pasteClipboard(EditorState& state, Host& host);
// Captures, then removes the selection.
void deleteSelection(EditorState& state, Host& host);

// Selects the whole text of the active document; records nothing and changes no text.
void selectAllText(EditorState& state, Host& host);

// Opening the Edit menu: sets the enabled state of its five items.
void editMenuOpened(EditorState& state, Host& host);

// Runs the Edit menu's enabling step, then tells whether the item is enabled; so that a
// shortcut or a toolbar button acts on the selection and clipboard as they are now, not
// as they were when the Edit menu last opened.
bool editItemEnabledNow(EditorState& state, Host& host, const QString& item);

}  // namespace pageloom
