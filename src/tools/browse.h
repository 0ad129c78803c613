// Browse: the configured web browser started on the active document's saved file.
#pragma once

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

// True for a path the platform calls absolute; on Windows a drive letter suffices.
bool isFullPath(const QString& path);

// mnuBrowse: starts Settings' browser with the document's full path as its one
// argument; the file as last saved is shown, the window's changes are not saved.
void browseDocument(EditorState& state, Host& host);

// Starts Settings' browser with target (a path or an address) as its one argument, or
// says why it cannot.
void startBrowser(EditorState& state, Host& host, const QString& target);

}  // namespace pageloom
