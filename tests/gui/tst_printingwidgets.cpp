// Page Setup, Print and Print Preview in the real main window.
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "printingwindow.h"

namespace pageloom {
namespace {

using PrintingWidgets = PrintingWindow;

template <typename W>
W* child(QWidget* form, const char* name) {
    W* w = form->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

TEST_F(PrintingWidgets, PageSetupShowsItsControlsTakesDigitsOnlyAndStoresOnOk) {
    openDocument("page.html", "text");
    bool played = false;
    atModal<QWidget>("frmPageSetup", [&](QWidget* form) {
        played = true;
        EXPECT_EQ(form->windowTitle(), "Page Setup");
        QStringList frames;
        for (QGroupBox* g : form->findChildren<QGroupBox*>()) frames << g->title();
        EXPECT_EQ(frames, QStringList({"Oreintation", "Margins(Minmeters)", "Preview"}));
        EXPECT_EQ(child<QPushButton>(form, "cmdPrint")->text(), "Print...");
        auto* portrait = child<QRadioButton>(form, "optPortrait");
        EXPECT_TRUE(portrait->isChecked());
        QWidget* paper = child<QWidget>(form, "imgWpaper");
        QWidget* document = child<QWidget>(form, "lblDocument");
        // 15 twips a pixel: paper 360, 600, 1600 x 2000; rectangle 165, 205, 1270 x 1590.
        EXPECT_EQ(paper->geometry(), QRect(24, 40, 106, 133));
        EXPECT_EQ(document->geometry(), QRect(11, 13, 84, 106));
        EXPECT_EQ(document->parentWidget(), paper);
        EXPECT_EQ(paper->parentWidget(), child<QWidget>(form, "framPreview"));

        auto* left = child<QLineEdit>(form, "txtLeft");
        EXPECT_EQ(left->text(), "20");
        left->selectAll();
        QTest::keyClicks(left, "a-.7x1234");  // letters, sign and point are dropped
        EXPECT_EQ(left->text(), "712");
        // Each keystroke is a change: 71 moves the rectangle, 712 would not fit and leaves it.
        EXPECT_EQ(document->geometry(), QRect((8 * 71 + 5) / 15, 13, (1600 - 8 * 91 - 10) / 15, 106));
        left->selectAll();
        QTest::keyClick(left, Qt::Key_Backspace);  // empty is 0
        EXPECT_EQ(document->geometry(), QRect(0, 13, 95, 106));
        QTest::keyClicks(child<QLineEdit>(form, "txtTop"), "0");  // "250"
        child<QRadioButton>(form, "optLandscape")->click();
        EXPECT_EQ(paper->geometry(), QRect(13, 56, 133, 106));
        child<QPushButton>(form, "cmdOK")->click();
    });
    trigger("mnuPageSetup");
    EXPECT_TRUE(played);
    EXPECT_EQ(window.state().leftMargin, 0);
    EXPECT_EQ(window.state().topMargin, 250);
    EXPECT_EQ(window.state().printOrientation, PrintOrientation::Landscape);
}

TEST_F(PrintingWidgets, PageSetupPrintButtonPrintsAndStaysOpen) {
    openDocument("page.html", "<HTML>\r\n</HTML>");
    atModal<QWidget>("frmPageSetup", [&](QWidget* form) {
        child<QPushButton>(form, "cmdPrint")->click();
        EXPECT_TRUE(QFile::exists(pdf()));
        EXPECT_TRUE(form->isVisible());
        child<QPushButton>(form, "cmdCancel")->click();
    });
    trigger("mnuPageSetup");
    EXPECT_GT(QFileInfo(pdf()).size(), 0);
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("pntfile.tmp")));
}

TEST_F(PrintingWidgets, ToolbarPrinterPrintsAtOnceAndDoesNothingWithoutADocument) {
    click("imgPrinter");
    EXPECT_FALSE(QFile::exists(pdf()));
    openDocument("page.html", "text");
    click("imgPrinter");
    EXPECT_GT(QFileInfo(pdf()).size(), 0);
}

TEST_F(PrintingWidgets, MenuPrintShowsThePrintDialogAndCancelPrintsNothing) {
    openDocument("page.html", "text");
    window.state().printOrientation = PrintOrientation::Landscape;
    bool shown = false;
    atModal<QPrintDialog>({}, [&](QPrintDialog* d) {
        shown = true;
        d->reject();
    });
    trigger("mnuPrint");
    EXPECT_TRUE(shown);
    EXPECT_FALSE(QFile::exists(pdf()));
    EXPECT_EQ(window.host().printer().orientation(), PaperOrientation::Landscape);
}

TEST_F(PrintingWidgets, MarginsThatFitNothingShowPrintingError) {
    openDocument("page.html", "text");
    window.state().leftMargin = 999;
    QString text, title;
    atModal<QMessageBox>({}, [&](QMessageBox* box) {
        text = box->text();
        title = box->windowTitle();
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        box->accept();
    });
    click("imgPrinter");
    EXPECT_EQ(text, "Printing Error !");
    EXPECT_EQ(title, "Print Error");
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("pntfile.tmp")));
}

TEST_F(PrintingWidgets, PrintPreviewShowsThePagesBeforePaperIsSpent) {
    QString lines;
    for (int i = 0; i < 120; ++i) lines += QStringLiteral("line %1\r\n").arg(i);
    openDocument("long.html", lines);
    QAction* preview = window.findChild<QAction*>("mnuPrintPreview");
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->text(), "Print Pre&view...");
    int pages = 0;
    atModal<QPrintPreviewDialog>("frmPrintPreview", [&](QPrintPreviewDialog* d) {
        auto* widget = d->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(widget, nullptr);
        pages = widget->pageCount();
        d->reject();
    });
    trigger("mnuPrintPreview");
    // The same pages as the print: as many as the PDF of the same text has.
    EXPECT_GE(pages, 2);
    click("imgPrinter");
    EXPECT_EQ(pages, pdfPages());
}

}  // namespace
}  // namespace pageloom
