// The printer over QPrinter and QPainter, in twips.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <optional>

#include "host/printer.h"

namespace pageloom {

// Scales device sizes to twips for measuring and twips back to device units for drawing. Measuring
// needs no started document; the painter is active only once beginDocument succeeds.
class QtPrinter : public Printer {
  public:
    // Draws on the given device, which must outlive this object.
    explicit QtPrinter(QPrinter& device);
    ~QtPrinter() override;

    QPrinter& device() { return m_device; }

    int scaleWidth() const override;
    int scaleHeight() const override;
    int textWidth(const QString& text) const override;
    int lineHeight() const override;
    PaperOrientation orientation() const override;
    void setOrientation(PaperOrientation orientation) override;
    void setCopies(int copies) override { m_device.setCopyCount(copies < 1 ? 1 : copies); }
    int copies() const override { return m_device.copyCount(); }
    QString failureReason() const override { return m_failureReason; }
    QString outputFile() const override;

  protected:
    bool beginDocument() override;
    bool beginDevicePage() override;
    // y is the top of the line: the font's ascent is added because QPainter places text by its
    // baseline.
    bool drawText(int x, int y, const QString& text) override;
    bool endDocument() override;
    void abortDocument() override;
    void fontChanged() override;

  private:
    // Unrounded: at 600 dpi, 720 twips give 720 * 600 / 1440 = 300.
    double toDevice(int twips) const;
    const QFontMetricsF& metrics() const;

    QPrinter& m_device;
    QFont m_font;
    QPainter m_painter;
    // Built at the first measurement; a font or orientation change empties it.
    mutable std::optional<QFontMetricsF> m_metrics;
    // Cleared by each beginDocument; stays empty when the painter itself fails to begin.
    QString m_failureReason;
};

}  // namespace pageloom
