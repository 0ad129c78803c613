// What a typed key does to the text: worked out, recorded, then applied.
#include "editing/typing.h"

namespace pageloom {

namespace {

// Whether the two characters form one unit that Backspace or Delete takes whole.
bool isPair(const QString& two) {
    // The size test comes first because near either end of the text the caller may pass a single
    // character or none, and two[1] would then be out of range.
    return two.size() == 2 &&
           (two == QLatin1String("\r\n") || (two[0].isHighSurrogate() && two[1].isLowSurrogate()));
}

}  // namespace

// Only reads the area and describes the edit; typeKey records and applies it. No value means the
// key changes nothing.
std::optional<KeyEdit> keyEditFor(const TextArea& area, const TypedKey& key) {
    const qsizetype start = area.selStart();
    const QString selected = area.selText();
    switch (key.kind) {
        case TypedKey::Text:
            // Empty text over a selection still counts as an edit, since it removes the selection.
            if (key.text.isEmpty() && selected.isEmpty()) return std::nullopt;
            return KeyEdit{start, selected, key.text};
        case TypedKey::Enter:
            return KeyEdit{start, selected, QStringLiteral("\r\n")};
        case TypedKey::Backspace: {
            if (!selected.isEmpty()) return KeyEdit{start, selected, {}};
            if (start == 0) return std::nullopt;
            // Reads two characters so that a pair can be seen, or one when the caret is at 1.
            const qsizetype from = start >= 2 ? start - 2 : 0;
            QString before = area.textRange(from, start - from);
            // With "a\r\n" and the caret at 3, both line-end characters go and the edit starts at
            // 1. With "ab" and the caret at 2, only "b" goes.
            if (!isPair(before)) before = before.right(1);
            return KeyEdit{start - before.size(), before, {}};
        }
        case TypedKey::Delete: {
            if (!selected.isEmpty()) return KeyEdit{start, selected, {}};
            QString after = area.textRange(start, 2);
            // Nothing follows the caret, so it stands at the end of the text.
            if (after.isEmpty()) return std::nullopt;
            if (!isPair(after)) after = after.left(1);
            return KeyEdit{start, after, {}};
        }
    }
    return std::nullopt;
}

void typeKey(EditorState& state, Host& host, const TypedKey& key) {
    DocumentWindow* window = host.windows().active();
    if (!window) return;
    TextArea& area = window->textArea();
    const auto edit = keyEditFor(area, key);
    if (!edit) return;
    // Recorded while the text is still unchanged, then applied.
    captureTypedKey(state, host, *edit);
    area.replaceRange(edit->start, edit->removed.size(), edit->inserted);
}

}  // namespace pageloom
