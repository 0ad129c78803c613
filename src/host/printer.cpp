// The print cursor, page breaks and page range shared by every printer.
#include "host/printer.h"

namespace pageloom {

void Printer::setFontName(const QString& name) {
    m_fontName = name;
    fontChanged();
}

void Printer::print(const QString& text, bool lineEnd) {
    if (inRange() && !m_failed) {
        bool ok = true;
        if (!m_begun) {
            m_tried = true;
            ok = beginDocument();
            m_begun = ok;
        } else if (!m_pageBegun) {
            ok = beginDevicePage();
        }
        if (ok && !m_pageBegun) {
            m_pageBegun = true;
            ++m_devicePages;
        }
        ok = ok && drawText(m_x, m_y, text);
        if (!ok) m_failed = true;
    }
    if (lineEnd) {
        m_x = scaleLeft();
        m_y += lineHeight();
    } else {
        m_x += textWidth(text);
    }
}

void Printer::newPage() {
    ++m_page;
    m_pageBegun = false;
    m_x = scaleLeft();
    m_y = scaleTop();
}

void Printer::setPageRange(int from, int to) {
    m_from = from > 0 ? from : 0;
    m_to = to > 0 ? to : 0;
}

bool Printer::endDoc() {
    bool ok = !m_failed;
    if (m_begun)
        ok = endDocument() && ok;
    else if (m_tried)
        abortDocument();  // a device that failed to begin may still be held
    reset();
    return ok;
}

void Printer::abortDoc() {
    // A device that failed to begin may still hold the job: release it too.
    if (m_tried) abortDocument();
    reset();
}

void Printer::reset() {
    m_tried = false;
    m_begun = false;
    m_pageBegun = false;
    m_devicePages = 0;
    m_failed = false;
    m_page = 1;
    m_x = scaleLeft();
    m_y = scaleTop();
}

}  // namespace pageloom
