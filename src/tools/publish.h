// Publish: a plain-text copy of the active document in a new unsaved window.
#pragma once

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

// The copy's name: the caption up to and with its last dot, then "txt".
QString publishedName(const QString& caption);

// mnuPublish: asks, strips every tag of the whole text and shows the result under
// publishedName(); the source window is not changed.
void publishDocument(EditorState& state, Host& host);

}  // namespace pageloom
