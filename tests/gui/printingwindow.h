// The real main window with an open document and its printer writing a PDF file.
#pragma once

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <optional>

#include "windowfixture.h"

namespace pageloom {

class PrintingWindow : public WindowFixture {
  protected:
    PrintingWindow() {
        QPrinter& device = window.host().printer().device();
        device.setOutputFormat(QPrinter::PdfFormat);
        device.setOutputFileName(pdf());
        device.setPageSize(QPageSize(QPageSize::Letter));
        device.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
    }

    QString pdf() const { return QDir(dir.path()).filePath("out.pdf"); }
    ScintillaTextArea& openDocument(const QString& caption, const QString& text) {
        return openWindow(caption, text)->textArea();
    }
    // The output of a poppler tool on the PDF; nothing when the tool is missing.
    std::optional<QString> poppler(const QString& tool, const QStringList& arguments) const {
        if (QStandardPaths::findExecutable(tool).isEmpty()) return std::nullopt;
        QProcess run;
        run.start(tool, arguments);
        EXPECT_TRUE(run.waitForFinished(30000)) << qPrintable(tool);
        EXPECT_EQ(run.exitCode(), 0) << qPrintable(tool) << run.readAllStandardError().constData();
        return QString::fromUtf8(run.readAllStandardOutput());
    }
    // The PDF's page count; -1 when it cannot be read.
    int pdfPages() const {
        const std::optional<QString> info = poppler("pdfinfo", {pdf()});
        if (!info) return -1;
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"),
                                                             QRegularExpression::MultilineOption)
                                              .match(*info);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }
};

}  // namespace pageloom
