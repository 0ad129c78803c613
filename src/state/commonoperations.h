// The small operations nearly every command calls.
#pragma once

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

// Marks the active document's slot and the status label "Unsaved".
void markActiveUnsaved(EditorState& state, Host& host);
// The menu items that need an open document, all at once; items set one by one since
// follow the group again.
void enableDocumentCommands(EditorState& state);
void disableDocumentCommands(EditorState& state);
// The catch-all failure report.
void showInternalError(Host& host);

// The caption of the active document window, empty when none is open.
QString activeCaption(Host& host);
// The active window's text area; nullptr when none is open.
TextArea* activeTextArea(Host& host);

// Adds the slot of a window just created; the first one enables the document commands.
void registerWindow(EditorState& state, const QString& caption, SaveStatus status);
// Removes the slot of a closing window; the last one disables the document commands.
void unregisterWindow(EditorState& state, const QString& caption);

// The question before a file that exists is replaced: the path between QuoteMarks.
QString replaceExistingFileQuestion(const QString& path);

}  // namespace pageloom
