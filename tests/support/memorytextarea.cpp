// A text area over a QString with exactly the TextArea rules.
#include "memorytextarea.h"

#include <algorithm>

namespace pageloom {

void MemoryTextArea::setText(const QString& text) {
    m_text = text;
    m_start = 0;
    m_length = 0;
}

void MemoryTextArea::setSelStart(qsizetype start) {
    m_start = std::clamp<qsizetype>(start, 0, m_text.size());
    m_length = 0;
}

void MemoryTextArea::setSelLength(qsizetype length) {
    m_length = std::clamp<qsizetype>(length, 0, m_text.size() - m_start);
}

void MemoryTextArea::setSelText(const QString& text) {
    m_text.replace(m_start, m_length, text);
    m_start += text.size();
    m_length = 0;
}

}  // namespace pageloom
