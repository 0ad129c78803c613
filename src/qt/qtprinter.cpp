// The printer over QPrinter and QPainter, in twips.
#include "qt/qtprinter.h"

#include <QPageLayout>
#include <cmath>

namespace pageloom {

namespace {

constexpr double kTwipsPerInch = 1440.0;
// The size a printer starts with; the font name changes, the size stays.
constexpr int kPointSize = 12;

int twips(double deviceUnits, int resolution) {
    return int(std::lround(deviceUnits * kTwipsPerInch / resolution));
}

}  // namespace

QtPrinter::QtPrinter(QPrinter& device) : m_device(device) {
    m_font.setPointSize(kPointSize);
    m_font.setStyleHint(QFont::TypeWriter);
}

QtPrinter::~QtPrinter() {
    if (m_painter.isActive()) m_painter.end();
}

double QtPrinter::toDevice(int value) const {
    return value * m_device.resolution() / kTwipsPerInch;
}

const QFontMetricsF& QtPrinter::metrics() const {
    if (!m_metrics) m_metrics.emplace(m_font, &m_device);
    return *m_metrics;
}

void QtPrinter::fontChanged() {
    m_font.setFamily(fontName());
    m_font.setFixedPitch(true);
    m_metrics.reset();
    if (m_painter.isActive()) m_painter.setFont(m_font);
}

int QtPrinter::scaleWidth() const {
    return twips(m_device.pageLayout().paintRectPixels(m_device.resolution()).width(),
                 m_device.resolution());
}

int QtPrinter::scaleHeight() const {
    return twips(m_device.pageLayout().paintRectPixels(m_device.resolution()).height(),
                 m_device.resolution());
}

int QtPrinter::textWidth(const QString& text) const {
    return twips(metrics().horizontalAdvance(text), m_device.resolution());
}

int QtPrinter::lineHeight() const { return twips(metrics().lineSpacing(), m_device.resolution()); }

PaperOrientation QtPrinter::orientation() const {
    return m_device.pageLayout().orientation() == QPageLayout::Landscape
               ? PaperOrientation::Landscape
               : PaperOrientation::Portrait;
}

void QtPrinter::setOrientation(PaperOrientation orientation) {
    m_device.setPageOrientation(orientation == PaperOrientation::Landscape ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait);
    m_metrics.reset();
}

QString QtPrinter::outputFile() const {
    return m_device.outputFormat() == QPrinter::PdfFormat ? m_device.outputFileName() : QString();
}

bool QtPrinter::beginDocument() {
    m_failureReason.clear();
    // With no printer installed Qt falls back to a PDF printer without a file. Beginning
    // on it fails and leaves the device marked active for good, so that no later job (a
    // print to a file included) could start: refuse it before it begins.
    if (m_device.outputFormat() == QPrinter::PdfFormat && m_device.outputFileName().isEmpty()) {
        m_failureReason = kNoPrinterText;
        return false;
    }
    if (!m_painter.begin(&m_device)) return false;
    m_painter.setFont(m_font);
    m_painter.setPen(Qt::black);
    return true;
}

bool QtPrinter::beginDevicePage() { return m_device.newPage(); }

bool QtPrinter::drawText(int x, int y, const QString& text) {
    m_painter.drawText(QPointF(toDevice(x), toDevice(y) + metrics().ascent()), text);
    return true;
}

bool QtPrinter::endDocument() { return m_painter.end(); }

void QtPrinter::abortDocument() {
    if (m_painter.isActive()) m_painter.end();
    m_device.abort();
}

}  // namespace pageloom
