// A printer that records what reaches its device: every text with its place and page.
#pragma once

#include <QList>
#include <QStringList>

#include "host/printer.h"

namespace pageloom {

struct PrintedText {
    int sheet = 0;  // device page, from 1 in its document
    int x = 0;
    int y = 0;
    QString text;
};

using PrintedDocument = QList<PrintedText>;

// Fixed pitch: every character is charWidth twips wide. Landscape swaps the two sides.
class RecordingPrinter : public Printer {
  public:
    int scaleWidth() const override { return landscape() ? height : width; }
    int scaleHeight() const override { return landscape() ? width : height; }
    int scaleLeft() const override { return left; }
    int textWidth(const QString& text) const override { return charWidth * int(text.size()); }
    int lineHeight() const override { return line; }
    PaperOrientation orientation() const override { return m_orientation; }
    void setOrientation(PaperOrientation o) override { m_orientation = o; }
    void setCopies(int n) override { m_copies = n; }
    int copies() const override { return m_copies; }

    // The texts of one sheet of the last ended document, top to bottom.
    QStringList sheetTexts(int sheet) const;
    int sheets() const;
    const PrintedDocument& last() const { return documents.back(); }

    int width = 11520;   // 8 inches
    int height = 15120;  // 10.5 inches
    int left = 0;
    int charWidth = 144;
    int line = 240;
    bool deviceFails = false;  // no usable printer

    PrintedDocument drawing;           // the document being drawn
    QList<PrintedDocument> documents;  // ended ones, in order
    QList<int> copiesAtEnd;            // the copy count each ended document went out with
    int aborted = 0;

  protected:
    bool beginDocument() override { return !deviceFails; }
    bool beginDevicePage() override { return !deviceFails; }
    bool drawText(int x, int y, const QString& text) override;
    bool endDocument() override;
    void abortDocument() override;

  private:
    bool landscape() const { return m_orientation == PaperOrientation::Landscape; }

    PaperOrientation m_orientation = PaperOrientation::Portrait;
    int m_copies = 1;
};

}  // namespace pageloom
