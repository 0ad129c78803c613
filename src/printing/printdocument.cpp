// Printing the active document's source text with margins, page headers and numbers.
#include "printing/printdocument.h"

#include <QDir>
#include <QFile>

#include "core/markup.h"
#include "files/textcodec.h"

namespace pageloom {

namespace {

// The lines of the print file as a line-by-line reader sees them: a CR LF, a CR or an
// LF ends a line, and the file's final line end starts no further line.
QStringList fileLines(const QString& content) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = content.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = content[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        lines << content.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < n && content[i + 1] == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
    if (start < n) lines << content.mid(start);
    return lines;
}

// Writes the text and one line break to the print file and reads it back. The file is
// deleted at once, so it is written plainly: a durable write would only cost fsyncs.
std::optional<QStringList> throughPrintFile(const QString& path, const QString& text) {
    TextEncoding encoding = TextEncoding::Utf8;
    const QByteArray out = encodeTextLosslessly(text + kLineBreak, encoding);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return std::nullopt;
        if (file.write(out) != out.size() || !file.flush()) return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return fileLines(decodeText(bytes).text);
}

// One print job; false when it fails.
bool printLines(const PrintSetup& setup, Host& host, Printer& printer, const QStringList& lines,
                const QString& caption) {
    const int left = setup.leftMargin * kTwipsPerMillimetre;
    const int right = setup.rightMargin * kTwipsPerMillimetre;
    const int top = setup.topMargin * kTwipsPerMillimetre;
    const int bottom = setup.bottomMargin * kTwipsPerMillimetre;
    const int lineHeight = printer.lineHeight();
    const auto roomBelow = [&] {
        return printer.scaleHeight() - printer.scaleTop() - printer.currentY();
    };
    // Not one body line fits below the top margin: every line would fall off the page.
    if (top + lineHeight > printer.scaleHeight() - printer.scaleTop()) return false;

    const auto startPage = [&] {
        printPageHeader(host, printer, caption);
        printer.setCurrentY(top);
    };

    for (const QString& line : lines) {
        if (printer.currentY() == 0 && printer.currentX() == printer.scaleLeft()) startPage();
        int room = roomBelow();
        printer.setCurrentX(left);
        const int lineWidth = printer.scaleWidth() - printer.currentX() - right;
        const int charWidth = printer.textWidth(QStringLiteral("A"));
        const int perLine = charWidth > 0 ? lineWidth / charWidth : 0;
        if (perLine < 1) return false;

        // Broken by character count only, even inside a word or a tag. A piece that
        // would reach below the printable area goes to a new page, and the page-break
        // test after the line then measures from the top of that page.
        for (qsizetype at = 0; at == 0 || at < line.size(); at += perLine) {
            if (roomBelow() < lineHeight && printer.currentY() > top) {
                printer.newPage();
                startPage();
                room = roomBelow();
            }
            printer.setCurrentX(left);
            printer.print(line.mid(at, perLine), true);
            printer.setCurrentX(left);
            if (printer.pastRange()) break;
        }
        if (bottom > room) printer.newPage();
        if (printer.failed()) return false;
        if (printer.pastRange()) break;
    }
    return true;
}

}  // namespace

void printPageHeader(Host& host, Printer& printer, const QString& caption) {
    const int charWidth = printer.textWidth(QStringLiteral("A"));
    printer.setCurrentX(printer.scaleLeft() + 3 * charWidth);
    printer.print(host.dateText(), false);
    printer.setCurrentX((printer.scaleWidth() - printer.textWidth(caption)) / 2);
    printer.print(caption, false);
    const QString pageText =
        QStringLiteral("Page: ") + Host::formatNumber(printer.page(), QStringLiteral("###"));
    printer.setCurrentX(printer.scaleWidth() - printer.textWidth(pageText));
    printer.print(pageText, true);
    printer.print(QString(), true);
}

void printDocument(EditorState& state, Host& host) { printDocument(state, host, host.printer()); }

void printDocument(EditorState& state, Host& host, Printer& printer) {
    DocumentWindow* window = host.windows().active();
    if (!window) return;
    host.setMousePointer(MousePointer::Hourglass);
    printer.setFontName(kPrintFontName);
    const QString path = QDir::current().filePath(kPrintFileName);
    const std::optional<QStringList> lines = throughPrintFile(path, window->textArea().text());
    bool ok = lines && printLines(state.print, host, printer, *lines, window->caption());
    if (ok) {
        ok = printer.endDoc();
    } else {
        // Nothing of a failed job reaches the device; the next print starts afresh.
        printer.abortDoc();
    }
    QFile::remove(path);
    host.setMousePointer(MousePointer::Default);
    if (ok) return;
    const QString reason = printer.failureReason();
    host.messageBox(
        reason.isEmpty() ? kPrintErrorText : kPrintErrorText + QLatin1Char('\n') + reason,
        MessageStyle::Stop, kPrintErrorTitle);
}

}  // namespace pageloom
