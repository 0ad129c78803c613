// Open and the recent-file entries: reading a file into a new document window.
#pragma once

#include "files/documentfile.h"
#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

// The Open dialog's entries, the second selected when it opens.
FileDialogRequest openFileRequest();

// Where Open and Save As start: the active document's folder, else the last folder used,
// else the host's choice (empty).
QString dialogStartFolder(EditorState& state, Host& host);
// The chosen file's folder becomes the last folder used.
void rememberFolder(EditorState& state, const QString& chosenFile);

// The Open command: refuses a sixteenth window, a file above the size limit and an
// unreadable file, in that order; otherwise a window captioned with the full path opens.
void openDocument(EditorState& state, Host& host);

// Files named outside the dialog (the command line, a later start): each opens as if
// chosen in the Open dialog, except that a missing one is reported as a missing recent
// file is. A sixteenth window is refused with the limit message, once, and the files
// left over stay closed.
void openNamedFiles(EditorState& state, Host& host, const QStringList& paths);

// The Click of recent entry n (1 to 4): the entry gets its check mark and its file opens
// as an unsaved document; a missing file is reported and nothing opens.
void openRecentFile(EditorState& state, Host& host, int n);

}  // namespace pageloom
