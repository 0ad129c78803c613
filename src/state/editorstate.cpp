// The one process-wide record of the editor.
#include "state/editorstate.h"

#include "dialogs/ruledialog.h"
#include "dialogs/tagsdialog.h"

namespace pageloom {

EditorState::EditorState() = default;
EditorState::~EditorState() = default;
EditorState::EditorState(EditorState&&) noexcept = default;
EditorState& EditorState::operator=(EditorState&&) noexcept = default;

}  // namespace pageloom
