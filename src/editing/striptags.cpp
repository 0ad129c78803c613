// Removing every tag from a text, and the untag command built on it.
#include "editing/striptags.h"

#include "editing/undo.h"
#include "state/commonoperations.h"

namespace pageloom {

std::optional<QString> stripTags(QStringView input) {
    QString result;
    result.reserve(input.size());
    qsizetype from = 0;
    while (from < input.size()) {
        const qsizetype open = input.indexOf(QLatin1Char('<'), from);
        if (open < 0) {
            result += input.mid(from);
            break;
        }
        result += input.mid(from, open - from);
        const qsizetype close = input.indexOf(QLatin1Char('>'), open + 1);
        if (close < 0) return std::nullopt;
        from = close + 1;
    }
    return result;
}

void untagSelection(EditorState& state, Host& host) {
    TextArea* area = activeTextArea(host);
    if (!area || area->selLength() == 0) return;
    // Checked before the capture, so a refused untag leaves the last change undoable.
    const std::optional<QString> stripped = stripTags(area->selText());
    if (!stripped) {
        host.messageBox(kUnclosedTagMessage, MessageStyle::Warning);
        return;
    }
    captureUndo(state, host);
    insertSnippet(state, host, *stripped);
}

}  // namespace pageloom
