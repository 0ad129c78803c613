// The commands that print, preview and set up the page.
#pragma once

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

// mnuPrint: the printer's orientation from the page setup, the print dialog, then the print
// of the chosen pages and copies. Cancelling the dialog prints nothing and says nothing.
void printWithDialog(EditorState& state, Host& host);
// imgPrinter: prints at once, the printer as it is; nothing without an open document.
void printFromToolbar(EditorState& state, Host& host);
// mnuPrintPreview: the pages as the print command would print them.
void previewDocument(EditorState& state, Host& host);
// mnuPageSetup: frmPageSetup; OK stores its margins and orientation.
void openPageSetup(EditorState& state, Host& host);

// The printer orientation the page setup asks for.
PaperOrientation paperOrientation(PrintOrientation orientation);

}  // namespace pageloom
