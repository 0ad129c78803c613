// The recent-files entries at the end of the File menu.
#pragma once

#include <QString>

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

inline constexpr int kRecentCapacity = 4;

// Appends an entry as the reader of the settings file does; false when the list is full.
bool addRecentEntry(EditorState& state, const QString& path);

// Registers the active window's caption: a new file goes to the bottom of a list that is
// not yet full, or to the top of a full one, whose last entry is dropped. A file already
// listed keeps its place. A path holding a line break is not listed.
void rememberRecentFile(EditorState& state, Host& host);

}  // namespace pageloom
