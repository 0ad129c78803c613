// The opener of the table builder: the hub and the snippets of its four sub-dialogs.
#pragma once

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

// imgTable and mnuTable after their guard: captureUndo, the record's inserted text
// emptied, then the hub frmTable. Each sub-dialog's OK (and Next of the cell dialog)
// replaces the active selection at once; none of them changes the undo record, so an
// Undo afterwards puts back what was selected when the hub opened.
void openTable(EditorState& state, Host& host);

}  // namespace pageloom
