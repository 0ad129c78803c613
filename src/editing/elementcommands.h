// The element dialogs' commands (links, images, lists, body colours, special characters):
// each opens its dialog and applies its result.
#pragma once

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

// imgLinks, mnuLink: wraps the selection in an anchor; the caret ends before "</A>".
void openLinkDialog(EditorState& state, Host& host);
// imgImage, mnuImage: replaces the selection with an IMG tag, perhaps inside an anchor.
void openImageDialog(EditorState& state, Host& host);
// imgListing, mnuList: the List dialog inserts its frames and items as it goes.
void openListDialog(EditorState& state, Host& host);

// imgBody and mnuBodyColor: captureUndo, then the Body dialog; its OK puts the BODY tag
// in place of the selection.
void openBodyDialog(EditorState& state, Host& host);

// imgCharacter and mnuCharEntities after their guard: captureUndo, then the palette,
// loaded on its first showing and after its close box, otherwise the one kept hidden.
// Loading empties the record's inserted text; a click's reference replaces the
// selection without being recorded.
void openSpecialCharacters(EditorState& state, Host& host);

}  // namespace pageloom
