// The one undo record: capturing a change, the insertion protocol, and Undo/Redo.
#pragma once

#include <optional>

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

// Records the active selection as the text about to be replaced and the window it is in;
// the caption reads "Undo". Changes no text and leaves insertedText and insertedLength.
void captureUndo(EditorState& state, Host& host);

// Whether an insertion stores its snippet in the record (the palette's clicks do not).
enum class Recording { Record, Keep };

// The insertion protocol after the capture: the snippet replaces the active selection,
// is stored as the record's inserted text, the caret moves back by caretBack when given
// (caretAfterInsert keeps where it stood after the snippet), and the document is marked
// unsaved. Without caretBack the caret stays after the snippet. No-op without a window.
void insertSnippet(EditorState& state, Host& host, const QString& snippet,
                   std::optional<qsizetype> caretBack = std::nullopt,
                   Recording recording = Recording::Record);

// Records that the captured selection was left as it is, so that Undo and Redo of a
// command that changed no text change none either.
void recordNoChange(EditorState& state);

// mnuUndo: undoes when the caption is exactly "Undo", otherwise redoes (the start-up
// "&Undo" too). Changes nothing
// (caption and save status included) in a window other than the record's, or when the
// text the record would replace is no longer there.
void undoOrRedo(EditorState& state, Host& host);

// One change a key makes: removed text at start replaced by inserted text.
struct KeyEdit {
    qsizetype start = 0;
    QString removed;
    QString inserted;
};

// Records what a key did (so that one Undo gives back the text before it) and marks the
// document unsaved.
void captureTypedKey(EditorState& state, Host& host, const KeyEdit& edit);

}  // namespace pageloom
