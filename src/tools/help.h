// Help Contents: the help page opened with the desktop's viewer, or where to get it.
#pragma once

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

inline const QString kHelpFileName = QStringLiteral("pageloom.html");
// The web page from which the current help page can be downloaded.
extern const QString kHelpPageAddress;

// The first pageloom.html in the program's own directory or the host's data folders;
// empty when there is none.
QString findHelpPage(Host& host);

// mnuContents: makes the program's own directory current and shows the help page.
void showHelpContents(EditorState& state, Host& host);

}  // namespace pageloom
