// A printer that records what reaches its device: every text with its place and page.
#include "recordingprinter.h"

namespace pageloom {

bool RecordingPrinter::drawText(int x, int y, const QString& text) {
    drawing << PrintedText{devicePages(), x, y, text};
    return true;
}

bool RecordingPrinter::endDocument() {
    documents << drawing;
    copiesAtEnd << m_copies;
    drawing.clear();
    return true;
}

void RecordingPrinter::abortDocument() {
    drawing.clear();
    ++aborted;
}

QStringList RecordingPrinter::sheetTexts(int sheet) const {
    QStringList texts;
    for (const PrintedText& t : last())
        if (t.sheet == sheet) texts << t.text;
    return texts;
}

int RecordingPrinter::sheets() const { return last().isEmpty() ? 0 : last().back().sheet; }

}  // namespace pageloom
