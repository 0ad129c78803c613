// The small operations nearly every command calls.
#pragma once

#include <QStringList>

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

// The thirty menu items that are enabled only while a document is open, in order.
const QStringList& documentCommands();

// Marks the active document's slot and the status label "Unsaved".
void markActiveUnsaved(EditorState& state, Host& host);
void enableDocumentCommands(EditorState& state);
void disableDocumentCommands(EditorState& state);
// The catch-all failure report.
void showInternalError(Host& host);

// The caption of the active document window, empty when none is open.
QString activeCaption(Host& host);
// The active window's text area; nullptr when none is open.
TextArea* activeTextArea(Host& host);

// Adds the slot of a window just created; the first one enables the document commands.
void registerWindow(EditorState& state, const QString& caption, const QString& status);
// Removes the slot of a closing window; the last one disables the document commands.
void unregisterWindow(EditorState& state, const QString& caption);

}  // namespace pageloom
