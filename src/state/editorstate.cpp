// The one process-wide record of the editor.
#include "state/editorstate.h"

#include "dialogs/checkmarkupdialog.h"
#include "dialogs/configdialog.h"
#include "dialogs/finddialog.h"
#include "dialogs/pagepreviewdialog.h"
#include "dialogs/ruledialog.h"
#include "dialogs/specialchardialog.h"
#include "dialogs/tagsdialog.h"
#include "files/journalfolder.h"

namespace pageloom {

// Defaults the special members here, where the dialog and journal folder types are complete:
// unique_ptr needs that to delete what it holds, and the header only forward-declares them. The
// menu captions for undo and recent files are built here too.
KeptDialogs::KeptDialogs() = default;
KeptDialogs::~KeptDialogs() = default;
KeptDialogs::KeptDialogs(KeptDialogs&&) noexcept = default;
KeptDialogs& KeptDialogs::operator=(KeptDialogs&&) noexcept = default;

EditorState::EditorState() = default;
EditorState::~EditorState() = default;
EditorState::EditorState(EditorState&&) noexcept = default;
EditorState& EditorState::operator=(EditorState&&) noexcept = default;

QString undoCaption(UndoDirection direction) {
    switch (direction) {
        case UndoDirection::StartUp:
            return QStringLiteral("&Undo");
        case UndoDirection::Undo:
            return QStringLiteral("Undo");
        case UndoDirection::Redo:
            return QStringLiteral("Redo");
    }
    return {};
}

QString recentCaption(int n, const RecentEntry& entry) {
    // The path is appended after arg() has run, so percent signs in it stay literal: item 2 with
    // a%1.htm gives "&2 a%1.htm".
    return QStringLiteral("&%1 ").arg(n) + entry.path;
}

}  // namespace pageloom
