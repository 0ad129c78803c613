// The recent-files entries at the end of the File menu.
#pragma once

#include <QString>

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

inline constexpr int kRecentCapacity = 4;
// The longest path a system takes: anything longer is no file's path, and every showing of
// the File menu would lay it out.
inline constexpr qsizetype kLongestRecentPath = 4096;

// Appends an entry as the reader of the settings file does; false when the list is full or
// the path is longer than kLongestRecentPath (it is then not listed).
bool addRecentEntry(EditorState& state, const QString& path);

// Registers the active window's caption: a new file goes to the bottom of a list that is
// not yet full, or to the top of a full one, whose last entry is dropped. A file already
// listed keeps its place. A path holding a line break, or longer than kLongestRecentPath,
// is not listed. A changed list is written to the settings file at once.
void rememberRecentFile(EditorState& state, Host& host);

}  // namespace pageloom
