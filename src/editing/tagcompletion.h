// Tag and attribute completion: what the list offers at the caret, and choosing from it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "host/host.h"
#include "host/textarea.h"
#include "state/editorstate.h"

namespace pageloom {

// The attributes the dialogs write for one tag, as a choice inserts them.
struct TagAttributes {
    const char* tag;
    QStringList attributes;
};
const QList<TagAttributes>& tagAttributes();

// The tag names the program knows: the catalogue's and the tag commands', sorted.
const QStringList& completionTagNames();

// What the list offers at the caret. A choice replaces the prefixLength characters
// before the caret with the entry. No entries: nothing to offer.
struct CompletionOffer {
    QStringList entries;
    qsizetype prefixLength = 0;
};

// "<" and letters: tag names; a tag name, a space and letters: its attributes; "</" and
// letters: the end tag of the innermost open element. Never outside a tag, in a value or
// a comment, or with a selection.
CompletionOffer completionAt(const TextArea& area);

// The same from the text up to the caret.
CompletionOffer completionBefore(const QString& textBefore);

// Choosing an entry: the typed prefix is replaced through the insertion protocol, so one
// Undo gives the prefix back. An entry the caret no longer offers changes nothing.
void completeWith(EditorState& state, Host& host, const QString& entry);

}  // namespace pageloom
