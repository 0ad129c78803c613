// The one-click markup of the toolbar and the Insert and Format menus.
#include "editing/tagcommands.h"

#include "core/markup.h"
#include "editing/formatlists.h"
#include "editing/undo.h"
#include "state/commonoperations.h"

namespace pageloom {

namespace {

const QString kFontSizeClose = QStringLiteral("</FONT>");

// The size is placed in the tag without quotes, so "+2" gives <FONT SIZE=+2>.
QString fontSizeOpen(const QString& size) { return QStringLiteral("<FONT SIZE=") + size + '>'; }

// With nothing selected, the caret ends between the two tags, ready for typing.
TagSnippet wrap(const QString& opening, const QString& closing) {
    return {opening, true, closing, true};
}

// In the order of Markup.
QList<TagSnippet> buildTagSnippets() {
    const QString& br = kLineBreak;
    // tagSnippet uses the Markup value as an index, so a row out of place gives every markup after
    // it the wrong snippet. These rows fill 0 (H1) to 16 (Typewriter).
    QList<TagSnippet> list = {
        wrap("<H1>", "</H1>"),         wrap("<H2>", "</H2>"),     wrap("<H3>", "</H3>"),
        wrap("<H4>", "</H4>"),         wrap("<H5>", "</H5>"),     wrap("<H6>", "</H6>"),
        wrap("<B>", "</B>"),           wrap("<I>", "</I>"),       wrap("<U>", "</U>"),
        wrap("<CENTER>", "</CENTER>"), wrap("<EM>", "</EM>"),     wrap("<STRONG>", "</STRONG>"),
        wrap("<CODE>", "</CODE>"),     wrap("<SAMP>", "</SAMP>"), wrap("<DFN>", "</DFN>"),
        wrap("<CITE>", "</CITE>"),     wrap("<TT>", "</TT>"),
    };
    // Fills 17 to 23, Size1 to Size7.
    for (int n = 1; n <= 7; ++n) list << wrap(fontSizeOpen(QString::number(n)), kFontSizeClose);
    list << wrap("<ADDRESS>", "</ADDRESS>") << wrap("<BLOCKQUOTE>", "</BLOCKQUOTE>")
         << wrap("<BLINK>", "</BLINK>") << wrap("<NOBR>", "</NOBR>") << wrap("<TITLE>", "</TITLE>");

    // Gives the halves of a list on either side of the caret. For OL the first is <OL>, a line
    // break, the indent and <LI>; the second is a line break, </OL> and a line break. The text in
    // before goes ahead of the item, which puts the <DT> line above <DD>.
    const auto skeleton = [&](const char* list, const char* item, const QString& before) {
        const QString l = QString::fromLatin1(list);
        return std::pair{'<' + l + '>' + br + before + kListIndent + '<' + item + '>',
                         br + "</" + l + '>' + br};
    };
    const auto [ol, olEnd] = skeleton("OL", "LI", {});
    const auto [ul, ulEnd] = skeleton("UL", "LI", {});
    const auto [dl, dlEnd] = skeleton("DL", "DD", QStringLiteral("<DT>") + br);
    // Fields left out keep their defaults: no trail, caret after the snippet. The false entries,
    // <BR> and the three lists, drop the selected text, while the entry with an empty lead keeps
    // it and puts <BR> behind it.
    list << TagSnippet{"<P>", true, br} << TagSnippet{"<HR>", true, br}
         << TagSnippet{"", true, "<BR>" + br} << TagSnippet{"<BR>", false}
         << TagSnippet{kListIndent + "<LI>", true} << TagSnippet{"<WBR>", true}
         << TagSnippet{ol, false, olEnd, true} << TagSnippet{ul, false, ulEnd, true}
         << TagSnippet{dl, false, dlEnd, true};
    // Checks the count only, in builds with assertions on; two swapped rows would pass.
    Q_ASSERT(list.size() == int(Markup::DefinitionList) + 1);
    return list;
}

}  // namespace

// completionTagNames also reads this list, so a tag added here is offered by completion too.
const QList<TagSnippet>& tagSnippets() {
    static const QList<TagSnippet> snippets = buildTagSnippets();
    return snippets;
}

const TagSnippet& tagSnippet(Markup markup) { return tagSnippets().at(int(markup)); }

// The area is checked before the capture, so without a document the undo record stays as it was.
// For <B>abc</B> the step back is 4, the length of </B>, which leaves the caret right after abc.
void applyTagSnippet(EditorState& state, Host& host, const TagSnippet& snippet) {
    TextArea* area = activeTextArea(host);
    if (!area) return;
    captureUndo(state, host);
    std::optional<qsizetype> back;
    if (snippet.caretBeforeTrail) back = snippet.trail.size();
    insertSnippet(state, host, snippet.build(area->selText()), back);
}

void insertComment(EditorState& state, Host& host) {
    TextArea* area = activeTextArea(host);
    if (!area) return;
    QString comment = area->selText();
    if (comment.isEmpty()) {
        comment = host.inputBox(QStringLiteral("Enter your document comments here:"),
                                QStringLiteral("Comments of your document"));
        // Leaves before the capture, so a cancelled or empty prompt keeps the last undo record.
        if (comment.isEmpty()) return;
    }
    captureUndo(state, host);
    insertSnippet(state, host, QStringLiteral("<!-- ") + comment + QStringLiteral("-->"));
}

void applyFontFormat(EditorState& state, Host& host, int index) {
    TextArea* area = activeTextArea(host);
    // The range check protects the indexing of fontFormats() below.
    if (!area || index < 0 || index >= fontFormats().size()) return;
    if (index == 0) {
        // The placeholder: the selection shrinks to a caret at its start.
        captureUndo(state, host);
        recordNoChange(state);
        // Needed although the value is the same: setting the start is what drops the selection.
        area->setSelStart(area->selStart());
        markActiveUnsaved(state, host);
        return;
    }
    const FontFormat& f = fontFormats()[index];
    applyTagSnippet(state, host,
                    {QString::fromUtf8(f.opening), true, QString::fromUtf8(f.closing), true});
}

void fontSizePicked(EditorState& state, Host& host, const QString& size) {
    if (!state.isActive() || size == fontSizes().first()) return;
    applyTagSnippet(state, host, {fontSizeOpen(size), true, kFontSizeClose, true});
}

// Changes no text. Each Change overwrites the kept string, so typing "1" and then "2" leaves <FONT
// SIZE=12> and the selection. The end tag is added by fontSizeEntered.
void fontSizeTyped(EditorState& state, Host& host, const QString& size) {
    TextArea* area = activeTextArea(host);
    if (!state.isActive() || !area) return;
    captureUndo(state, host);
    state.pendingFontSize = fontSizeOpen(size) + area->selText();
}

void fontSizeEntered(EditorState& state, Host& host) {
    if (!state.isActive()) return;
    DocumentWindow* window = host.windows().active();
    if (!window) return;
    // No capture: the record is the one the last Change took. It now belongs to the
    // window the snippet goes into, so that Undo there takes it back.
    state.undo.windowId = window->id();
    // The selected text in the snippet is the one read at the last Change, not now. The caret
    // steps back over </FONT>, 7 characters.
    insertSnippet(state, host, state.pendingFontSize + kFontSizeClose, kFontSizeClose.size());
}

}  // namespace pageloom
