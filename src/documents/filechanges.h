// Files changed by another program: the checks when a window becomes active and before a
// save writes, and reloading a document from its file.
#pragma once

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

// The file a window's caption names, as a full path (a bare caption lies in the current
// directory, where Save writes it).
QString documentPath(const DocumentWindow& window);

// What the window just read from or wrote to its file.
void rememberFile(EditorState& state, const DocumentWindow& window, const FileStamp& stamp);
// The window has never met a file: one found under its name is asked about at Save only.
void rememberNoFile(EditorState& state, const DocumentWindow& window);
void forgetFile(EditorState& state, quint64 windowId);

// The active window's file changed on disk: asks to reload it (or, with changes in the
// window, whether to overwrite the file, reload or do neither); a file that is gone is
// reported and the document marked "Unsaved". Asks nothing about a version of the file
// the user already chose to keep out of the window.
void checkActiveOnDisk(EditorState& state, Host& host);

enum class WriteClearance { Write, Reloaded, Cancelled };

// Before a save writes the window to its file: when the file holds what this window
// never read, asks whether to overwrite it, reload it or cancel; a file that cannot be
// read is said so, and written only on the user's word. A window that never met a file
// asks whether to replace one already there, as Save As does. A file that is gone is
// written without asking.
WriteClearance clearToWrite(EditorState& state, Host& host, DocumentWindow& window);

}  // namespace pageloom
