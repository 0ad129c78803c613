// The Link, Image and List commands: each opens its element dialog and applies its result.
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

}  // namespace pageloom
