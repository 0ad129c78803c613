// The openers of the horizontal-rule dialog and the tag catalogue.
#pragma once

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

// imgLine and mnuRuleLine after their guard: captureUndo, then frmHR (the one kept since
// its last OK, or a fresh one); at OK the selection stays and the rule and a line break
// follow it. Cancel unloads the dialog.
void openHorizontalRule(EditorState& state, Host& host);

// mnuAllTags after its guard: captureUndo, then frmTags (kept since its last pick or OK,
// or a fresh one). A pick replaces the selection; OK only marks the document unsaved;
// the close box unloads the catalogue.
void openTagCatalogue(EditorState& state, Host& host);

}  // namespace pageloom
