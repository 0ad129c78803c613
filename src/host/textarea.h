// The document's text control as the commands see it.
#pragma once

#include <QList>
#include <QString>

namespace pageloom {

// How TextArea::find matches. Without matchCase, letters match in either case; with
// wholeWord, a match must start and end where the kind of character changes (word,
// punctuation, space, line end), as the text control's own search has it.
struct FindOptions {
    bool matchCase = false;
    bool wholeWord = false;
    bool wrap = false;  // at an end of the text, go on from the other end
    bool forward = true;
};

// Where a match lies, in the units of the positions below.
struct TextMatch {
    qsizetype start;
    qsizetype length;
    bool operator==(const TextMatch&) const = default;
};

// Positions count UTF-16 code units of text() from 0; a CR LF counts as two.
// Setting selStart empties the selection; a start past the end puts the caret at the
// end; a length reaching past the end selects to the end; negative values count as 0.
// A position inside a surrogate pair (between the two halves of a character outside
// the BMP) moves to the start of the pair, so no selection or range splits a character.
class TextArea {
  public:
    virtual ~TextArea() = default;

    virtual QString text() const = 0;
    // Replaces the whole text; the caret goes to 0.
    virtual void setText(const QString& text) = 0;
    virtual qsizetype selStart() const = 0;
    virtual void setSelStart(qsizetype start) = 0;
    virtual qsizetype selLength() const = 0;
    virtual void setSelLength(qsizetype length) = 0;
    virtual QString selText() const = 0;
    // Replaces the selection and leaves the caret after the new text, selection empty.
    virtual void setSelText(const QString& text) = 0;
    // Replaces the length units from start as selecting them and setSelText would, without
    // going through a selection (which a text control may repaint whole).
    virtual void replaceRange(qsizetype start, qsizetype length, const QString& text) {
        setSelStart(start);
        setSelLength(length);
        setSelText(text);
    }
    virtual qsizetype length() const { return text().size(); }
    // The length units from start (fewer at the end of the text), read without moving
    // the selection; start and end follow the rules of the selection.
    virtual QString textRange(qsizetype start, qsizetype length) const = 0;
    // The line shown at the top (from 0; a line ends at CR LF, CR or LF). Setting it
    // scrolls no further than the text allows; a negative line counts as 0. setText
    // shows line 0.
    virtual qsizetype topLine() const = 0;
    virtual void setTopLine(qsizetype line) = 0;
    // Selects the next match of what: forward, the first one starting at or after the
    // selection's end; backward, the last one ending at or before the selection's start.
    // False when there is none (an empty what never matches); the selection then stays.
    virtual bool find(const QString& what, const FindOptions& options) = 0;
    // Every match that forward finds without wrap would select one after the other from
    // the start of the text (options.forward and wrap are not read), found without
    // moving the selection or the view. The default searches text() once.
    virtual QList<TextMatch> findAll(const QString& what, const FindOptions& options) const;
};

}  // namespace pageloom
