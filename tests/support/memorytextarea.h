// A text area over a QString with exactly the TextArea rules.
#pragma once

#include "host/textarea.h"

namespace pageloom {

// Keeps a text, one selection and a top line in memory. New text resets the other three numbers to
// 0, and the setters clamp what they are given instead of failing.
class MemoryTextArea : public TextArea {
  public:
    QString text() const override { return m_text; }
    void setText(const QString& text) override;
    qsizetype selStart() const override { return m_start; }
    void setSelStart(qsizetype start) override;
    qsizetype selLength() const override { return m_length; }
    void setSelLength(qsizetype length) override;
    QString selText() const override { return m_text.mid(m_start, m_length); }
    void setSelText(const QString& text) override;
    QString textRange(qsizetype start, qsizetype length) const override;
    bool find(const QString& what, const FindOptions& options) override;
    qsizetype topLine() const override { return m_topLine; }
    void setTopLine(qsizetype line) override;

  private:
    QString m_text;
    qsizetype m_topLine = 0;
    // The selection must stay inside m_text, because selText() and setSelText() use it without a
    // check of their own.
    qsizetype m_start = 0;
    qsizetype m_length = 0;
};

}  // namespace pageloom
