// The one-click markup of the toolbar and the Insert and Format menus.
#pragma once

#include <QList>
#include <QString>

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

// A snippet built around the selection: lead, the selection (or nothing, when the
// command removes it), trail. With caretBeforeTrail the caret ends just before the
// trail, otherwise after the snippet.
struct TagSnippet {
    QString lead;
    bool keepsSelection = true;
    QString trail;
    bool caretBeforeTrail = false;

    QString build(const QString& selection) const {
        return lead + (keepsSelection ? selection : QString()) + trail;
    }
};

// The one-click markups, each a snippet; the command table says which controls run them.
enum class Markup {
    H1,
    H2,
    H3,
    H4,
    H5,
    H6,
    Bold,
    Italic,
    Underline,
    Center,
    Emphasis,
    Strong,
    Code,
    Sample,
    Definition,
    Cite,
    Typewriter,
    Size1,
    Size2,
    Size3,
    Size4,
    Size5,
    Size6,
    Size7,
    Address,
    BlockQuote,
    Blink,
    NoBreak,
    Title,
    Paragraph,
    Rule,
    BreakAfter,
    Break,
    ListItem,
    WordBreak,
    NumberList,
    BulletList,
    DefinitionList,
};

// The wrap commands (a tag pair around the selection, caret before the closing tag) and
// the fixed inserts.
const TagSnippet& tagSnippet(Markup markup);
// Every markup's snippet, in the order of Markup.
const QList<TagSnippet>& tagSnippets();

// Guard-free steps of a tag command: captureUndo, the snippet from the selection,
// the insertion protocol.
void applyTagSnippet(EditorState& state, Host& host, const TagSnippet& snippet);

// mnuComments: asks for the comment when the selection is empty; an empty answer changes
// nothing.
void insertComment(EditorState& state, Host& host);

// cboFormat Click with the picked index: item 0 leaves a caret at the selection's start.
void applyFontFormat(EditorState& state, Host& host, int index);

// cboFontSize Click with the box's text: "Size" does nothing.
void fontSizePicked(EditorState& state, Host& host, const QString& size);
// cboFontSize Change: captures and keeps the start tag and the selection for Enter.
void fontSizeTyped(EditorState& state, Host& host, const QString& size);
// Enter in cboFontSize: inserts what the last Change kept.
void fontSizeEntered(EditorState& state, Host& host);

}  // namespace pageloom
