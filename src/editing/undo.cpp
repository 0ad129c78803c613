// Recording changes in the one undo record.
#include "editing/undo.h"

#include "state/commonoperations.h"

namespace pageloom {

void captureUndo(EditorState& state, Host& host) {
    DocumentWindow* window = host.windows().active();
    if (!window) return;
    TextArea& area = window->textArea();
    state.undo.replacedText = area.selText();
    state.undo.replacedStart = area.selStart();
    state.undo.windowId = window->id();
    state.view.undoCaption = kUndoCaption;
}

void captureTypedKey(EditorState& state, Host& host, const KeyEdit& edit) {
    try {
        DocumentWindow* window = host.windows().active();
        if (!window) return;
        state.undo.replacedText = edit.removed;
        state.undo.replacedStart = edit.start;
        state.undo.insertedText = edit.inserted;
        state.undo.insertedLength = edit.inserted.size();
        state.undo.windowId = window->id();
        state.view.undoCaption = kUndoCaption;
        markActiveUnsaved(state, host);
    } catch (...) {
        host.messageBox(QStringLiteral("Some Error accor"), StyleOk);
    }
}

}  // namespace pageloom
