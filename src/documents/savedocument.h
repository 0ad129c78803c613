// Save and Save As: writing the active document to its file or to a new name.
#pragma once

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

// The Save As dialog's entries, the second selected when it opens.
FileDialogRequest saveFileRequest(const QString& fileName);

enum class SaveOutcome { Written, Failed, Declined };

// Writes the window's text to path in the window's encoding. When that encoding cannot
// hold the text, asks first whether to write the document as UTF-8: No (Declined)
// writes nothing, so the file stays as it was.
// The stamp, when given, receives what was written.
SaveOutcome writeWindow(Host& host, DocumentWindow& window, const QString& path,
                        FileStamp* stamp = nullptr);

// Writes the window to the file its caption names as writeWindow does, and sets its slot
// (the first with its caption unless given) and the label by the outcome; a written
// document leaves the journal and enters the recent files. Reports no failure.
SaveOutcome writeDocument(EditorState& state, Host& host, DocumentWindow& window,
                          std::optional<int> slot = std::nullopt);

// Writes the active document to the file its caption names. Only a write that succeeded
// marks it "Saved" and enters it in the recent files; a failed or declined one leaves it
// "Unsaved". A file changed by another program since it was read or written is never
// overwritten without asking.
void saveDocument(EditorState& state, Host& host);

// Asks for a name (and whether to replace an existing file, even the document's own),
// renames the window and its slot, then writes as Save does.
void saveDocumentAs(EditorState& state, Host& host);

// The message of a failed Save, also when saving on close.
void showSaveError(Host& host);

}  // namespace pageloom
