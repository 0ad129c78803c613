// The one-click markup of the toolbar and the Insert and Format menus.
#include "editing/tagcommands.h"

#include "core/markup.h"
#include "editing/formatlists.h"
#include "editing/undo.h"
#include "state/commonoperations.h"

namespace pageloom {

namespace {

const QString kFontSizeClose = QStringLiteral("</FONT>");

QString fontSizeOpen(const QString& size) { return QStringLiteral("<FONT SIZE=") + size + '>'; }

TagCommand wrap(const QString& opening, const QString& closing, const char* toolbar,
                const char* menu) {
    return {QString::fromLatin1(toolbar), QString::fromLatin1(menu),
            {opening, true, closing, true}};
}

TagCommand fixed(const char* name, const QString& lead, bool keepsSelection,
                 const QString& trail = {}, bool caretBeforeTrail = false) {
    const QString n = QString::fromLatin1(name);
    const bool toolbar = n.startsWith(QLatin1String("img"));
    return {toolbar ? n : QString(), toolbar ? QString() : n,
            {lead, keepsSelection, trail, caretBeforeTrail}};
}

QList<TagCommand> buildTagCommands() {
    const QString& br = kLineBreak;
    QList<TagCommand> list = {
        wrap("<H1>", "</H1>", "imgH1", "mnuH1"),
        wrap("<H2>", "</H2>", "imgH2", "mnuH2"),
        wrap("<H3>", "</H3>", "imgH3", "mnuH3"),
        wrap("<H4>", "</H4>", "imgH4", "mnuH4"),
        wrap("<H5>", "</H5>", "imgH5", "mnuH5"),
        wrap("<H6>", "</H6>", "imgH6", "mnuH6"),
        wrap("<B>", "</B>", "imgBold", "mnuBold"),
        wrap("<I>", "</I>", "imgItalic", "mnuItalic"),
        wrap("<U>", "</U>", "imgUnderLine", "mnuUnderLine"),
        wrap("<CENTER>", "</CENTER>", "imgCenter", "mnuCenter"),
        wrap("<EM>", "</EM>", "", "mnuEmphasis"),
        wrap("<STRONG>", "</STRONG>", "", "mnuStronger"),
        wrap("<CODE>", "</CODE>", "", "mnuCode"),
        wrap("<SAMP>", "</SAMP>", "", "mnuSample"),
        wrap("<DFN>", "</DFN>", "", "mnuDefinition"),
        wrap("<CITE>", "</CITE>", "", "mnuCite"),
        wrap("<TT>", "</TT>", "", "mnuTypeWriter"),
    };
    for (int n = 1; n <= 7; ++n)
        list << wrap(fontSizeOpen(QString::number(n)), kFontSizeClose, "",
                     qPrintable(QStringLiteral("mnuSize%1").arg(n)));
    list << wrap("<ADDRESS>", "</ADDRESS>", "", "mnuAddress")
         << wrap("<BLOCKQUOTE>", "</BLOCKQUOTE>", "", "mnuBlockQuote")
         << wrap("<BLINK>", "</BLINK>", "", "mnuBlink")
         << wrap("<NOBR>", "</NOBR>", "", "mnuNotWrap")
         << wrap("<TITLE>", "</TITLE>", "", "mnuTitle");

    const auto skeleton = [&](const char* list, const char* item, const QString& before) {
        const QString l = QString::fromLatin1(list);
        return std::pair{'<' + l + '>' + br + before + kListIndent + '<' + item + '>',
                         br + "</" + l + '>' + br};
    };
    const auto [ol, olEnd] = skeleton("OL", "LI", {});
    const auto [ul, ulEnd] = skeleton("UL", "LI", {});
    const auto [dl, dlEnd] = skeleton("DL", "DD", QStringLiteral("<DT>") + br);
    list << fixed("imgParagraph", "<P>", true, br)
         << fixed("imgHR", "<HR>", true, br)
         << fixed("imgLineBreak", "", true, "<BR>" + br)
         << fixed("mnuLineBreak", "<BR>", false)
         << fixed("imgLI", kListIndent + "<LI>", true)
         << fixed("mnuWrap", "<WBR>", true)
         << fixed("imgNumberList", ol, false, olEnd, true)
         << fixed("imgBulletList", ul, false, ulEnd, true)
         << fixed("imgDefinitionList", dl, false, dlEnd, true);
    return list;
}

}  // namespace

const QList<TagCommand>& tagCommands() {
    static const QList<TagCommand> commands = buildTagCommands();
    return commands;
}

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
        if (comment.isEmpty()) return;
    }
    captureUndo(state, host);
    insertSnippet(state, host, QStringLiteral("<!-- ") + comment + QStringLiteral("-->"));
}

void applyFontFormat(EditorState& state, Host& host, int index) {
    TextArea* area = activeTextArea(host);
    if (!area || index < 0 || index >= fontFormats().size()) return;
    if (index == 0) {
        // The placeholder: the selection shrinks to a caret at its start.
        captureUndo(state, host);
        recordNoChange(state);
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
    insertSnippet(state, host, state.pendingFontSize + kFontSizeClose, kFontSizeClose.size());
}

}  // namespace pageloom
