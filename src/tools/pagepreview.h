// Preview Page: the modeless window that shows the active page as Qt's renderer draws it.
#pragma once

#include <optional>

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

// The Preview Page command: opens the preview window, or brings it to the front.
void openPagePreview(EditorState& state, Host& host);

// A link clicked in the preview of a page in folder (empty for a page never saved): a
// local page it names is returned, to be shown in the preview; anything else goes to
// Settings' browser as one argument, as Browse starts it.
std::optional<QString> followPreviewLink(EditorState& state, Host& host, const QString& href,
                                         const QString& folder);

}  // namespace pageloom
