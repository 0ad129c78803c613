// A text area over a QString with exactly the TextArea rules.
#include "memorytextarea.h"

#include <algorithm>

#include "host/textsearch.h"

namespace pageloom {

namespace {

// A position between the halves of a surrogate pair moves back to the pair's start.
qsizetype wholeCharacter(const QString& text, qsizetype position) {
    if (position > 0 && position < text.size() && text[position].isLowSurrogate() &&
        text[position - 1].isHighSurrogate())
        return position - 1;
    return position;
}

}  // namespace

bool MemoryTextArea::find(const QString& what, const FindOptions& options) {
    const qsizetype at = findInText(m_text, what, m_start, m_start + m_length, options);
    if (at < 0) return false;
    m_start = at;
    m_length = what.size();
    return true;
}

QString MemoryTextArea::textRange(qsizetype start, qsizetype length) const {
    const qsizetype from = wholeCharacter(m_text, std::clamp<qsizetype>(start, 0, m_text.size()));
    const qsizetype to = wholeCharacter(
        m_text, std::clamp<qsizetype>(from + std::max<qsizetype>(length, 0), from, m_text.size()));
    return m_text.mid(from, to - from);
}

void MemoryTextArea::setText(const QString& text) {
    m_text = text;
    m_start = 0;
    m_length = 0;
    m_topLine = 0;
}

void MemoryTextArea::setTopLine(qsizetype line) {
    // A view one line high: any line of the text can be the top one.
    qsizetype last = 0;
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        if (m_text[i] == QLatin1Char('\r') && i + 1 < m_text.size() &&
            m_text[i + 1] == QLatin1Char('\n'))
            ++i;
        if (m_text[i] == QLatin1Char('\r') || m_text[i] == QLatin1Char('\n')) ++last;
    }
    m_topLine = std::clamp<qsizetype>(line, 0, last);
}

void MemoryTextArea::setSelStart(qsizetype start) {
    m_start = wholeCharacter(m_text, std::clamp<qsizetype>(start, 0, m_text.size()));
    m_length = 0;
}

void MemoryTextArea::setSelLength(qsizetype length) {
    m_length = wholeCharacter(m_text,
                              m_start + std::clamp<qsizetype>(length, 0, m_text.size() - m_start)) -
               m_start;
}

void MemoryTextArea::setSelText(const QString& text) {
    m_text.replace(m_start, m_length, text);
    m_start += text.size();
    m_length = 0;
}

}  // namespace pageloom
