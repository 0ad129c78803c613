// The text control's search rules over a QString.
#include "host/textsearch.h"

namespace pageloom {

namespace {

// The kinds of character whose changes bound a whole word, as the text control sees them.
enum class CharClass { Space, LineEnd, Word, Punctuation };

// Line ends are tested first because CR and LF also lie below 0x20 and would otherwise count as
// Space. The other ASCII control characters, tab included, are Space.
CharClass classOf(char32_t c) {
    if (c == '\r' || c == '\n') return CharClass::LineEnd;
    if (c < 0x80) {
        if (c < 0x20 || c == ' ') return CharClass::Space;
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_')
            return CharClass::Word;
        return CharClass::Punctuation;
    }
    // Combining marks count as Word, so an "e" followed by U+0301 stays one word.
    switch (QChar::category(c)) {
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return CharClass::LineEnd;
        case QChar::Separator_Space:
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
            return CharClass::Space;
        case QChar::Letter_Uppercase:
        case QChar::Letter_Lowercase:
        case QChar::Letter_Titlecase:
        case QChar::Letter_Modifier:
        case QChar::Letter_Other:
        case QChar::Number_DecimalDigit:
        case QChar::Number_Letter:
        case QChar::Number_Other:
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
            return CharClass::Word;
        default:
            return CharClass::Punctuation;
    }
}

// Needs pos < text.size(). An unpaired surrogate half is returned as it is, and classOf then makes
// it Space.
char32_t charAt(const QString& text, qsizetype pos) {
    if (text[pos].isHighSurrogate() && pos + 1 < text.size() && text[pos + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[pos], text[pos + 1]);
    return text[pos].unicode();
}

// Needs pos >= 1; callers check that something precedes pos.
char32_t charBefore(const QString& text, qsizetype pos) {
    if (text[pos - 1].isLowSurrogate() && pos >= 2 && text[pos - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[pos - 2], text[pos - 1]);
    return text[pos - 1].unicode();
}

bool isBound(CharClass c) { return c == CharClass::Word || c == CharClass::Punctuation; }

// The text's own start and end always count as bounds. Elsewhere the edge character must be Word
// or Punctuation and differ in class from its neighbour: "cat" passes in "cat-flap" (Word against
// Punctuation) but fails in "cats".
bool isWholeWord(const QString& text, qsizetype start, qsizetype end) {
    if (start > 0) {
        const CharClass at = classOf(charAt(text, start));
        if (!isBound(at) || at == classOf(charBefore(text, start))) return false;
    }
    if (end < text.size()) {
        const CharClass before = classOf(charBefore(text, end));
        if (!isBound(before) || before == classOf(charAt(text, end))) return false;
    }
    return true;
}

// Going forward, from is the earliest start; going backward, it is the latest end, so the latest
// start is from - n. With a two-unit what and from 5, that start is 3. A negative result must give
// -1 here, because lastIndexOf counts a negative position from the end of the text.
qsizetype search(const QString& text, const QString& what, qsizetype from, const FindOptions& o) {
    const Qt::CaseSensitivity cs = o.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const qsizetype n = what.size();
    qsizetype at = o.forward ? text.indexOf(what, from, cs)
                             : (from - n < 0 ? -1 : text.lastIndexOf(what, from - n, cs));
    // A rejected candidate moves the search by one unit, not by n, so an overlapping match is
    // still tried. The test for 0 keeps lastIndexOf from receiving -1, which would restart it at
    // the end.
    while (at >= 0 && o.wholeWord && !isWholeWord(text, at, at + n))
        at = o.forward ? text.indexOf(what, at + 1, cs)
                       : (at == 0 ? -1 : text.lastIndexOf(what, at - 1, cs));
    return at;
}

}  // namespace

qsizetype findInText(const QString& text, const QString& what, qsizetype selStart, qsizetype selEnd,
                     const FindOptions& options) {
    // indexOf finds an empty string at every position, so it is turned away before searching.
    if (what.isEmpty()) return -1;
    qsizetype at = search(text, what, options.forward ? selEnd : selStart, options);
    // The second pass covers the whole text, so a sole match that is already selected is found
    // again.
    if (at < 0 && options.wrap) at = search(text, what, options.forward ? 0 : text.size(), options);
    return at;
}

QList<TextMatch> findAllInText(const QString& text, const QString& what,
                               const FindOptions& options) {
    QList<TextMatch> matches;
    // Without this the loop below would advance by zero and never end.
    if (what.isEmpty()) return matches;
    const FindOptions forward{options.matchCase, options.wholeWord, false, true};
    // Continuing at the match's end keeps matches from overlapping: "aa" in "aaaa" gives 0 and 2,
    // not 1.
    for (qsizetype at = 0; (at = search(text, what, at, forward)) >= 0; at += what.size())
        matches.append({at, what.size()});
    return matches;
}

QList<TextMatch> TextArea::findAll(const QString& what, const FindOptions& options) const {
    return findAllInText(text(), what, options);
}

// Surrogates are tested one half at a time without decoding the pair, so any character outside the
// BMP gives true, letter or not. "é" gives true, "€" false.
bool foldsBeyondAscii(const QString& what) {
    for (QChar c : what)
        if (c.unicode() >= 0x80 && (c.isLetter() || c.isSurrogate())) return true;
    return false;
}

}  // namespace pageloom
