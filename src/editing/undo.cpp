// The one undo record: capturing a change, the insertion protocol, and Undo/Redo.
#include "editing/undo.h"

#include <algorithm>

#include "state/commonoperations.h"

namespace pageloom {

// Keeps one undo record in state.undo and swaps text in the active window from it. A command calls
// captureUndo while the old selection still stands, then insertSnippet to replace it or
// recordNoChange to leave it, which fills in the inserted half; captureTypedKey fills both halves
// at once. undoOrRedo puts one half in place of the other and flips the direction.
void captureUndo(EditorState& state, Host& host) {
    DocumentWindow* window = host.windows().active();
    if (!window) return;
    TextArea& area = window->textArea();
    state.undo.replacedText = area.selText();
    state.undo.replacedStart = area.selStart();
    state.undo.windowId = window->id();
    state.undo.direction = UndoDirection::Undo;
}

void insertSnippet(EditorState& state, Host& host, const QString& snippet,
                   std::optional<qsizetype> caretBack, Recording recording) {
    TextArea* area = activeTextArea(host);
    if (!area) return;
    area->setSelText(snippet);
    if (recording == Recording::Record) {
        state.undo.insertedText = snippet;
        state.undo.insertedLength = snippet.size();
    }
    if (caretBack) {
        state.undo.caretAfterInsert = area->selStart();
        // With "<b></b>" inserted at 10 the caret stands at 17; a caretBack of 4 puts it at 13,
        // between the tags.
        area->setSelStart(state.undo.caretAfterInsert - *caretBack);
    }
    markActiveUnsaved(state, host);
}

// Needs captureUndo first: it copies that selection, so both halves are equal and a swap puts back
// identical text.
void recordNoChange(EditorState& state) {
    state.undo.insertedText = state.undo.replacedText;
    state.undo.insertedLength = state.undo.replacedText.size();
}

void undoOrRedo(EditorState& state, Host& host) {
    DocumentWindow* window = host.windows().active();
    if (!window) return;
    const UndoRecord& record = state.undo;
    // The start-up record (window 0) belongs to no document and changes no text anywhere.
    if (record.windowId != 0 && record.windowId != window->id()) return;
    TextArea& area = window->textArea();
    const bool undo = record.direction == UndoDirection::Undo;
    // Undo replaces the inserted text at its start; Redo the restored text before the caret.
    const qsizetype caret = area.selStart();
    const QString& expected = undo ? record.insertedText : record.replacedText;
    // Redo counts back from the caret: "abc" restored at 10 leaves it at 13, so start is 10. With
    // the caret moved to 2 the difference is -1, held at 0.
    const qsizetype start =
        undo ? record.replacedStart : std::max<qsizetype>(0, caret - record.replacedText.size());
    const qsizetype length = undo ? record.insertedLength : record.replacedText.size();
    // Edited since: the record no longer describes this text.
    if (area.textRange(start, length) != expected) return;
    area.setSelStart(start);
    area.setSelLength(length);
    area.setSelText(undo ? record.replacedText : record.insertedText);
    state.undo.direction = undo ? UndoDirection::Redo : UndoDirection::Undo;
    markActiveUnsaved(state, host);
}

// Takes the removed text and its start from edit, not from the selection, so a change reaching
// outside the selection is recorded too.
void captureTypedKey(EditorState& state, Host& host, const KeyEdit& edit) {
    DocumentWindow* window = host.windows().active();
    if (!window) return;
    state.undo.replacedText = edit.removed;
    state.undo.replacedStart = edit.start;
    state.undo.insertedText = edit.inserted;
    state.undo.insertedLength = edit.inserted.size();
    state.undo.windowId = window->id();
    state.undo.direction = UndoDirection::Undo;
    markActiveUnsaved(state, host);
}

}  // namespace pageloom
