// The printer as the commands see it: a twip-based drawing surface with a print cursor.
#pragma once

#include <QString>

namespace pageloom {

// The reason given when there is no device to print on.
inline const QString kNoPrinterText =
    QStringLiteral("No printer is set up. Choose a printer, or Print to File, in File > Print...");

// The printer's paper orientation; the numbers are the printer's own (1 and 2).
enum class PaperOrientation { Portrait = 1, Landscape = 2 };

// Positions and sizes are twips (1440 an inch) from the top-left corner of the printable
// area. The cursor works like a line printer's: print() draws at (currentX, currentY)
// and moves currentX past the text; a line end moves currentX back to scaleLeft and
// currentY down by one line. Pages are begun on the device only when something is drawn
// on them, so a page break after the last line gives no empty sheet, and pages outside
// the page range are laid out the same but never reach the device.
class Printer {
  public:
    virtual ~Printer() = default;

    // The font family; the size stays as the printer has it.
    void setFontName(const QString& name);
    QString fontName() const { return m_fontName; }

    virtual int scaleLeft() const { return 0; }
    virtual int scaleTop() const { return 0; }
    virtual int scaleWidth() const = 0;
    virtual int scaleHeight() const = 0;

    int currentX() const { return m_x; }
    int currentY() const { return m_y; }
    void setCurrentX(int x) { m_x = x; }
    void setCurrentY(int y) { m_y = y; }

    // Width of the text, and height of one line, in the current font.
    virtual int textWidth(const QString& text) const = 0;
    virtual int lineHeight() const = 0;

    void print(const QString& text, bool lineEnd = true);
    void newPage();
    // The current page, counted from 1 in each document.
    int page() const { return m_page; }

    virtual PaperOrientation orientation() const = 0;
    virtual void setOrientation(PaperOrientation orientation) = 0;

    // Only pages from..to reach the device; 0 leaves that end open.
    void setPageRange(int from, int to);
    int fromPage() const { return m_from; }
    int toPage() const { return m_to; }
    // True once a page after the range has been begun: nothing more will be drawn.
    bool pastRange() const { return m_to > 0 && m_page > m_to; }
    virtual void setCopies(int copies) = 0;
    virtual int copies() const = 0;

    // The file a job would write, when the device is a file; empty for a real printer.
    virtual QString outputFile() const { return {}; }

    // Sends the document to the device; false when the device failed at any point.
    bool endDoc();
    // Drops what was drawn since the document began; the next print starts afresh.
    void abortDoc();
    // True once the device failed in this document.
    bool failed() const { return m_failed; }
    // Why the device failed, for the user, when it can tell; empty otherwise. Kept until
    // the next document begins.
    virtual QString failureReason() const { return {}; }
    // Device pages drawn on in this document.
    int devicePages() const { return m_devicePages; }

  protected:
    // The device side. Each returns false when the device fails.
    virtual bool beginDocument() = 0;
    virtual bool beginDevicePage() = 0;
    virtual bool drawText(int x, int y, const QString& text) = 0;
    virtual bool endDocument() = 0;
    virtual void abortDocument() = 0;
    virtual void fontChanged() {}

  private:
    bool inRange() const { return (m_from <= 0 || m_page >= m_from) && !pastRange(); }
    void reset();

    QString m_fontName;
    int m_x = 0;
    int m_y = 0;
    int m_page = 1;
    int m_from = 0;
    int m_to = 0;
    bool m_tried = false;  // the device was asked to begin, whether or not it did
    bool m_begun = false;
    bool m_pageBegun = false;
    int m_devicePages = 0;
    bool m_failed = false;
};

}  // namespace pageloom
