// What a typed key does to the text: worked out, recorded, then applied.
#pragma once

#include "editing/undo.h"
#include "host/typedkey.h"

namespace pageloom {

// The change the key makes at the current selection; nothing when it changes no text.
std::optional<KeyEdit> keyEditFor(const TextArea& area, const TypedKey& key);

// The key hook: records the key's change, then makes it.
void typeKey(EditorState& state, Host& host, const TypedKey& key);

}  // namespace pageloom
