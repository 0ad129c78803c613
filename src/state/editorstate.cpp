// The one process-wide record of the editor.
#include "state/editorstate.h"

namespace pageloom {

EditorState::EditorState() = default;
EditorState::~EditorState() = default;

}  // namespace pageloom
