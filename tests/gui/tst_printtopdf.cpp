// End to end: a document printed through QPrinter to PDF, read back with poppler's tools.
#include <QDate>
#include <QMessageBox>

#include "printingwindow.h"

namespace pageloom {
namespace {

using PrintToPdf = PrintingWindow;

TEST_F(PrintToPdf, HeaderAndBrokenLinesArePrintedInCourierOnTheRightNumberOfPages) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
    QtPrinter& printer = window.host().printer();
    printer.setFontName("Courier");  // as the print sets it, for the measures below
    // Lines begin at the top margin; the page ends after the first line that begins with
    // less room below it than the bottom margin.
    const int h = printer.lineHeight();
    const int perPage = (printer.scaleHeight() - 2500) / h + 2;  // rows of a page
    const int perLine = (printer.scaleWidth() - 2000) / printer.textWidth("A");
    ASSERT_GT(perLine, 20);

    QString text = QString::fromLatin1("0123456789").repeated(15) + "\r\n";  // 150 characters
    for (int i = 1; i < 2 * perPage + 5; ++i) text += QStringLiteral("line %1 <P>\r\n").arg(i);
    openDocument("report.html", text.chopped(2));
    click("imgPrinter");

    const std::optional<QString> out = poppler("pdftotext", {"-layout", pdf(), "-"});
    ASSERT_TRUE(out);
    QStringList pages = out->split('\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    const QString date = QDate::currentDate().toString("MM-dd-yyyy");
    ASSERT_EQ(pages.size(), 3);
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p + 1);
        const QStringList lines = pages[p].split('\n');
        const QString header = lines.value(0);
        EXPECT_TRUE(header.contains(date)) << qPrintable(header);
        EXPECT_TRUE(header.contains("report.html")) << qPrintable(header);
        EXPECT_TRUE(header.trimmed().endsWith(QStringLiteral("Page: %1").arg(p + 1)))
            << qPrintable(header);
        EXPECT_LT(header.indexOf(date), header.indexOf("report.html"));
    }
    // The long line in pieces of perLine characters, each on a line of its own.
    const QString digits = QString::fromLatin1("0123456789").repeated(15);
    EXPECT_TRUE(pages[0].contains(digits.left(perLine) + "\n")) << qPrintable(pages[0]);
    EXPECT_TRUE(pages[0].contains(digits.mid(perLine, perLine) + "\n"));
    EXPECT_TRUE(pages[0].contains(digits.mid(2 * perLine) + "\n"));
    EXPECT_FALSE(pages[0].contains(digits.left(perLine + 1)));
    // The last line of the first page, and the first of the second: the long line took
    // three of the first page's rows.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("line %1 <P>\n").arg(perPage - 3)));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("line %1 <P>").arg(perPage - 2)));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("line %1 <P>\n").arg(perPage - 2)));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("line %1 <P>").arg(2 * perPage + 4)));

    EXPECT_EQ(pdfPages(), 3);
    const std::optional<QString> fonts = poppler("pdffonts", {pdf()});
    ASSERT_TRUE(fonts);
    const QStringList rows = fonts->split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(rows.isEmpty());
    for (const QString& row : rows)
        EXPECT_TRUE(row.contains("Courier", Qt::CaseInsensitive) || row.contains("Mono"))
            << qPrintable(row);
}

TEST_F(PrintToPdf, PageRangeAndLandscapeReachThePdf) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
    QString text;
    for (int i = 0; i < 200; ++i) text += QStringLiteral("row %1\r\n").arg(i);
    openDocument("rows.html", text);
    Printer& printer = window.host().printer();
    printer.setOrientation(PaperOrientation::Landscape);
    printer.setPageRange(2, 3);
    click("imgPrinter");
    printer.setPageRange(0, 0);
    const std::optional<QString> out = poppler("pdftotext", {"-layout", pdf(), "-"});
    ASSERT_TRUE(out);
    EXPECT_FALSE(out->contains("Page: 1\n"));
    EXPECT_TRUE(out->contains("Page: 2"));
    EXPECT_TRUE(out->contains("Page: 3"));
    EXPECT_FALSE(out->contains("Page: 4"));
    EXPECT_FALSE(out->contains("row 0\n"));
    EXPECT_EQ(pdfPages(), 2);
    const std::optional<QString> info = poppler("pdfinfo", {pdf()});
    ASSERT_TRUE(info);
    // Letter turned: 792 points across, 612 down.
    EXPECT_TRUE(info->contains("792 x 612")) << qPrintable(*info);
}

}  // namespace
}  // namespace pageloom

namespace pageloom {
namespace {

using PrintAfterFailure = PrintingWindow;

// With no usable device (here: a PDF printer with no file) the job fails at its very
// start; the one printer must still take the next job, to a PDF file.
TEST_F(PrintAfterFailure, AJobThatFailedAtBeginLeavesThePrinterReadyForTheNext) {
    openDocument("page.html", "hello\r\nsecond line");
    QPrinter& device = window.host().printer().device();
    device.setOutputFileName(QString());
    QStringList messages;
    const auto answer = [&](QMessageBox* box) {
        messages << box->text();
        box->accept();
    };
    atModal<QMessageBox>({}, answer);
    click("imgPrinter");
    ASSERT_EQ(messages.size(), 1);
    // The message as ever, and why on a line of its own.
    EXPECT_EQ(messages[0], "Printing Error !\n" + kNoPrinterText);

    device.setOutputFileName(pdf());
    ASSERT_EQ(device.outputFileName(), pdf());
    QTimer closer;  // answers a message, should one come, so a failure cannot hang the test
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) answer(box);
    });
    closer.start(20);
    click("imgPrinter");
    closer.stop();
    EXPECT_EQ(messages.size(), 1) << qPrintable(messages.join('|'));
    const std::optional<QString> out = poppler("pdftotext", {"-layout", pdf(), "-"});
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->contains("second line")) << qPrintable(*out);
}

}  // namespace
}  // namespace pageloom
