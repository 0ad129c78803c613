// The commands that open the Body dialog and the special-character palette.
#pragma once

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

// imgBody and mnuBodyColor: captureUndo, then the Body dialog; its OK puts the BODY tag
// in place of the selection.
void openBodyDialog(EditorState& state, Host& host);

// imgCharacter and mnuCharEntities after their guard: captureUndo, then the palette,
// loaded on its first showing and after its close box, otherwise the one kept hidden.
// Loading empties the record's inserted text; a click's reference replaces the
// selection without being recorded.
void openSpecialCharacters(EditorState& state, Host& host);

}  // namespace pageloom
