// Open and the recent-file entries: reading a file into a new document window.
#pragma once

#include "files/documentfile.h"
#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

// The Open dialog's entries, the second selected when it opens.
FileDialogRequest openFileRequest();

// The Open command: refuses a sixteenth window, a file above the size limit and an
// unreadable file, in that order; otherwise a window captioned with the full path opens.
void openDocument(EditorState& state, Host& host);

// The Click of recent entry n (1 to 4): the entry gets its check mark and its file opens
// as an unsaved document; a missing file is reported and nothing opens.
void openRecentFile(EditorState& state, Host& host, int n);

}  // namespace pageloom
