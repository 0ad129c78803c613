// Removing every tag from a text, and the untag command built on it.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

// The input without every stretch from a "<" through the next ">"; nothing when a "<"
// has no ">" after it. Any length; linear time.
std::optional<QString> stripTags(QStringView input);

inline const QString kUnclosedTagMessage = QStringLiteral(
    "The selected text holds a \"<\" without a closing \">\", "
    "so no tag was removed.");

// imgUnTags (guard-free part): strips the tags of a non-empty selection, the caret after
// the result. An unclosed "<" leaves text and undo record as they were and says so.
void untagSelection(EditorState& state, Host& host);

}  // namespace pageloom
