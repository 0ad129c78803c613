// Tag and attribute completion: what the list offers at the caret, and choosing from it.
#include "editing/tagcompletion.h"

#include <QSet>
#include <algorithm>
#include <functional>

#include "dialogs/tagsdialog.h"
#include "editing/tagcommands.h"
#include "editing/undo.h"

namespace pageloom {

namespace {

// How far back from the caret a tag's "<" is looked for: no tag the program writes is
// longer, and plain text far from any tag costs no more than this.
constexpr qsizetype kLookBack = 2048;

// Elements without an end tag: never the innermost open one.
const QSet<QString>& emptyElements() {
    static const QSet<QString> names{"AREA", "BASE",   "BASEFONT", "BR",      "FRAME",
                                     "HR",   "IMG",    "INPUT",    "ISINDEX", "LINK",
                                     "META", "NEXTID", "PARAM",    "WBR"};
    return names;
}

bool isNameChar(QChar c) { return c.isLetterOrNumber(); }

// The names of the start tags in a piece of markup: "<B>", "<FONT SIZE=1>" give B, FONT.
void collectNames(const QString& markup, QSet<QString>& names) {
    for (qsizetype i = markup.indexOf(QLatin1Char('<')); i >= 0;
         i = markup.indexOf(QLatin1Char('<'), i + 1)) {
        qsizetype end = i + 1;
        while (end < markup.size() && isNameChar(markup[end])) ++end;
        if (end > i + 1 && markup[i + 1].isLetter()) names << markup.mid(i + 1, end - i - 1);
    }
}

// The element open at the end of the text: start tags are pushed, an end tag closes its
// element and those opened inside it; comments and declarations are skipped.
QString innermostOpenTag(QStringView text) {
    QStringList open;
    qsizetype i = 0;
    while ((i = text.indexOf(QLatin1Char('<'), i)) >= 0) {
        if (text.mid(i, 4) == QLatin1String("<!--")) {
            const qsizetype end = text.indexOf(QLatin1String("-->"), i + 4);
            if (end < 0) return {};
            i = end + 3;
            continue;
        }
        const bool closing = i + 1 < text.size() && text[i + 1] == QLatin1Char('/');
        qsizetype start = i + (closing ? 2 : 1);
        qsizetype end = start;
        while (end < text.size() && isNameChar(text[end])) ++end;
        i = end;
        if (end == start || !text[start].isLetter()) continue;
        const QString name = text.mid(start, end - start).toString().toUpper();
        if (!closing) {
            if (!emptyElements().contains(name)) open << name;
            continue;
        }
        const qsizetype at = open.lastIndexOf(name);
        if (at >= 0) open.erase(open.begin() + at, open.end());
    }
    return open.isEmpty() ? QString() : open.last();
}

QStringList startingWith(const QStringList& list, QStringView prefix) {
    QStringList found;
    for (const QString& entry : list)
        if (entry.startsWith(prefix, Qt::CaseInsensitive)) found << entry;
    return found;
}

const QStringList* attributesOf(const QString& tag) {
    for (const TagAttributes& row : tagAttributes())
        if (tag.compare(QLatin1String(row.tag), Qt::CaseInsensitive) == 0) return &row.attributes;
    return nullptr;
}

// near: the text before the caret, from at most kLookBack back; nearStart: where it
// begins in the document; before(n): the document's first n characters.
CompletionOffer offerAt(const QString& near, qsizetype nearStart,
                        const std::function<QString(qsizetype)>& before) {
    qsizetype lt = -1;
    for (qsizetype i = near.size() - 1; i >= 0; --i) {
        if (near[i] == QLatin1Char('>')) return {};
        if (near[i] == QLatin1Char('<')) {
            lt = i;
            break;
        }
    }
    if (lt < 0) return {};
    const QStringView inside = QStringView(near).mid(lt + 1);
    if (inside.startsWith(QLatin1Char('/'))) {
        const QStringView typed = inside.mid(1);
        if (!std::all_of(typed.begin(), typed.end(), isNameChar)) return {};
        const QString tag = innermostOpenTag(before(nearStart + lt));
        if (tag.isEmpty() || !tag.startsWith(typed, Qt::CaseInsensitive)) return {};
        return {{QStringLiteral("</") + tag + QLatin1Char('>')}, typed.size() + 2};
    }
    qsizetype nameEnd = 0;
    while (nameEnd < inside.size() && isNameChar(inside[nameEnd])) ++nameEnd;
    if (nameEnd == 0 || !inside[0].isLetter()) return {};
    if (nameEnd == inside.size()) return {startingWith(completionTagNames(), inside), nameEnd};
    if (!inside[nameEnd].isSpace()) return {};
    const QStringList* attributes = attributesOf(inside.left(nameEnd).toString());
    if (!attributes) return {};
    // Inside a quoted value nothing is offered.
    if (inside.count(QLatin1Char('"')) % 2 != 0) return {};
    qsizetype wordStart = inside.size();
    while (wordStart > nameEnd && !inside[wordStart - 1].isSpace()) --wordStart;
    const QStringView word = inside.mid(wordStart);
    if (!std::all_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); })) return {};
    // An attribute the tag already has is not offered again.
    QStringList offered = startingWith(*attributes, word);
    const QStringView written = inside.mid(nameEnd, wordStart - nameEnd);
    for (QStringView token : written.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype equals = token.indexOf(QLatin1Char('='));
        const QString name = (equals < 0 ? token : token.left(equals)).toString().toUpper();
        offered.removeIf([&name](const QString& a) { return a == name || a == name + '='; });
    }
    return {offered, word.size()};
}

}  // namespace

const QList<TagAttributes>& tagAttributes() {
    // What the dialogs write, in the order they write it.
    static const QList<TagAttributes> table = {
        {"A", {"HREF=", "NAME=", "TITLE="}},
        {"BODY", {"BACKGROUND=", "BGCOLOR=", "TEXT=", "LINK=", "VLINK=", "ALINK="}},
        {"CAPTION", {"ALIGN="}},
        {"DIR", {"COMPACT"}},
        {"DL", {"COMPACT"}},
        {"FONT", {"SIZE="}},
        {"FORM", {"METHOD=", "ACTION=", "ENCTYPE="}},
        {"HR", {"SIZE=", "WIDTH=", "ALIGN=", "NOSHADE"}},
        {"IMG",
         {"SRC=", "ALT=", "ALIGN=", "WIDTH=", "HEIGHT=", "BORDER=", "VSPACE=", "HSPACE=", "LOWSRC=",
          "ISMAP"}},
        {"INPUT", {"TYPE=", "NAME=", "VALUE=", "SIZE=", "MAXLENGTH=", "SRC=", "ALIGN=", "CHECKED"}},
        {"MENU", {"COMPACT"}},
        {"META", {"NAME=", "CONTENT="}},
        {"OL", {"TYPE=", "START=", "COMPACT"}},
        {"OPTION", {"VALUE=", "SELECTED"}},
        {"SELECT", {"NAME=", "SIZE=", "MULTIPLE"}},
        {"TABLE", {"BORDER=", "CELLSPACING=", "CELLPADDING=", "WIDTH="}},
        {"TD", {"ALIGN=", "VALIGN=", "ROWSPAN=", "COLSPAN=", "WIDTH=", "NOWRAP"}},
        {"TEXTAREA", {"NAME=", "ROWS=", "COLS="}},
        {"TH", {"ALIGN=", "VALIGN=", "ROWSPAN=", "COLSPAN=", "WIDTH=", "NOWRAP"}},
        {"TR", {"ALIGN=", "VALIGN="}},
        {"UL", {"TYPE=", "COMPACT"}},
    };
    return table;
}

const QStringList& completionTagNames() {
    static const QStringList names = [] {
        QSet<QString> found;
        for (const TagCategory& category : tagCategories())
            for (const QString& entry : category.entries) collectNames(entry, found);
        for (const TagSnippet& snippet : tagSnippets()) {
            collectNames(snippet.lead, found);
            collectNames(snippet.trail, found);
        }
        QStringList sorted(found.begin(), found.end());
        sorted.sort();
        return sorted;
    }();
    return names;
}

CompletionOffer completionBefore(const QString& textBefore) {
    const qsizetype nearStart = std::max<qsizetype>(0, textBefore.size() - kLookBack);
    return offerAt(textBefore.mid(nearStart), nearStart,
                   [&textBefore](qsizetype n) { return textBefore.left(n); });
}

CompletionOffer completionAt(const TextArea& area) {
    if (area.selLength() > 0) return {};
    const qsizetype caret = area.selStart();
    const qsizetype nearStart = std::max<qsizetype>(0, caret - kLookBack);
    return offerAt(area.textRange(nearStart, caret - nearStart), nearStart,
                   [&area](qsizetype n) { return area.textRange(0, n); });
}

void completeWith(EditorState& state, Host& host, const QString& entry) {
    DocumentWindow* window = host.windows().active();
    if (!window) return;
    TextArea& area = window->textArea();
    const CompletionOffer offer = completionAt(area);
    if (!offer.entries.contains(entry)) return;
    area.setSelStart(area.selStart() - offer.prefixLength);
    area.setSelLength(offer.prefixLength);
    captureUndo(state, host);
    insertSnippet(state, host, entry);
}

}  // namespace pageloom
