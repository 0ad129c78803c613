// Recording changes in the one undo record.
#pragma once

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

inline const QString kUndoCaption = QStringLiteral("Undo");
inline const QString kRedoCaption = QStringLiteral("Redo");

// Records the active selection as the text about to be replaced; the caption reads "Undo".
void captureUndo(EditorState& state, Host& host);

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
