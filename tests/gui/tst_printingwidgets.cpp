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
#include <QScreen>
#include <QTest>

#include "printingwindow.h"
#include "ui/widgets.h"

namespace pageloom {
namespace {

using PrintingWidgets = PrintingWindow;

// Searches the whole tree below the form by object name and type. A miss is recorded with the name
// but does not end the test, and null goes back to the caller.
template <typename W>
W* child(QWidget* form, const char* name) {
    W* w = form->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// The form is modal, so the handler given to atModal before trigger() plays the user and has to
// close the form itself. What OK stored is read from the state after trigger() has come back.
TEST_F(PrintingWidgets, PageSetupShowsItsControlsTakesDigitsOnlyAndStoresOnOk) {
    openDocument("page.html", "text");
    // Shows that the handler ran: without it a form that did not open would skip the checks inside
    // and the test could not tell.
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
        // Twips to pixels at the form's own density, rounded as everywhere else:
        // paper 360, 600, 1600 x 2000; rectangle 165, 205, 1270 x 1590.
        const auto at = [form](int l, int t, int w, int h) {
            return QRect(twipsToPixels(l, form), twipsToPixels(t, form, Qt::Vertical),
                         twipsToPixels(w, form), twipsToPixels(h, form, Qt::Vertical));
        };
        EXPECT_EQ(paper->geometry(), at(360, 600, 1600, 2000));
        // A margin unit is 8 twips here, with 5 twips of inset on each side. For 20 left and right
        // that is 8 * 20 + 5 = 165 from the left and 1600 - 8 * 40 - 10 = 1270 across.
        EXPECT_EQ(document->geometry(), at(165, 205, 1270, 1590));
        EXPECT_EQ(document->parentWidget(), paper);
        EXPECT_EQ(paper->parentWidget(), child<QWidget>(form, "framPreview"));

        auto* left = child<QLineEdit>(form, "txtLeft");
        EXPECT_EQ(left->text(), "20");
        // With the old 20 selected, the first digit typed replaces it instead of being added after
        // it.
        left->selectAll();
        QTest::keyClicks(left, "a-.7x1234");  // letters, sign and point are dropped
        // Of the digits 7, 1, 2, 3 and 4 the last two are lost as well: the box takes three at
        // most.
        EXPECT_EQ(left->text(), "712");
        // Each keystroke is a change: 71 moves the rectangle, 712 would not fit and leaves it.
        EXPECT_EQ(document->geometry(), at(8 * 71 + 5, 205, 1600 - 8 * 91 - 10, 1590));
        left->selectAll();
        QTest::keyClick(left, Qt::Key_Backspace);  // empty is 0
        EXPECT_EQ(document->geometry(), at(5, 205, 1600 - 8 * 20 - 10, 1590));
        // The 0 goes behind the 25 already there. A margin of 250 takes 8 * 250 = 2000 twips, the
        // full height of the upright paper, yet OK has to store it: the preview's limit is not one
        // for the value.
        QTest::keyClicks(child<QLineEdit>(form, "txtTop"), "0");  // "250"
        child<QRadioButton>(form, "optLandscape")->click();
        EXPECT_EQ(paper->geometry(), at(200, 840, 2000, 1600));
        child<QPushButton>(form, "cmdOK")->click();
    });
    trigger("mnuPageSetup");
    EXPECT_TRUE(played);
    // The emptied box is stored as 0, not as the 20 it showed at first.
    EXPECT_EQ(window.state().print.leftMargin, 0);
    EXPECT_EQ(window.state().print.topMargin, 250);
    EXPECT_EQ(window.state().print.orientation, PrintOrientation::Landscape);
}

// The PDF is looked for while the form is still open, which ties it to the Print button and not to
// the closing. Cancel afterwards must not take the print back.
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
    // No pntfile.tmp may be left behind by a finished job.
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("pntfile.tmp")));
}

TEST_F(PrintingWidgets, ToolbarPrinterPrintsAtOnceAndDoesNothingWithoutADocument) {
    // This click comes before a document is opened, since a PDF from an earlier print would hide
    // one made here by mistake.
    click("imgPrinter");
    EXPECT_FALSE(QFile::exists(pdf()));
    openDocument("page.html", "text");
    click("imgPrinter");
    EXPECT_GT(QFileInfo(pdf()).size(), 0);
}

TEST_F(PrintingWidgets, MenuPrintShowsThePrintDialogAndCancelPrintsNothing) {
    openDocument("page.html", "text");
    window.state().print.orientation = PrintOrientation::Landscape;
    bool shown = false;
    atModal<QPrintDialog>({}, [&](QPrintDialog* d) {
        shown = true;
        d->reject();
    });
    trigger("mnuPrint");
    EXPECT_TRUE(shown);
    EXPECT_FALSE(QFile::exists(pdf()));
    // Cancel stops the job, not the setup: the printer has taken over the orientation from the
    // state.
    EXPECT_EQ(window.host().printer().orientation(), PaperOrientation::Landscape);
}

TEST_F(PrintingWidgets, MarginsThatFitNothingShowPrintingError) {
    openDocument("page.html", "text");
    window.state().print.leftMargin = 999;
    QString text, title;
    atModal<QMessageBox>({}, [&](QMessageBox* box) {
        text = box->text();
        title = box->windowTitle();
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        box->accept();
    });
    click("imgPrinter");
    // The whole text is compared, so this failure adds no line with a reason.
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
    // Stays 0 if no preview opens, which the check for two pages or more then catches.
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

namespace pageloom {
namespace {

using PrintingChoices = PrintingWindow;

// The document has one page and the printer is left on pages 2 to 3, so a preview that obeyed that
// range would have nothing to show. It must ignore the range, follow the orientation in the state,
// and change neither on the printer itself.
TEST_F(PrintingChoices, PreviewShowsTheWholeDocumentAndLeavesThePrinterAsItWas) {
    openDocument("short.html", "one page only");
    QPrinter& device = window.host().printer().device();
    // As a print of pages 2 to 3 from the print dialog leaves it.
    device.setPrintRange(QPrinter::PageRange);
    device.setFromTo(2, 3);
    window.state().print.orientation = PrintOrientation::Landscape;
    // The start values differ from the expected ones, so a preview that does not open fails the
    // test.
    int pages = -1;
    QPageLayout::Orientation shown = QPageLayout::Portrait;
    atModal<QPrintPreviewDialog>("frmPrintPreview", [&](QPrintPreviewDialog* d) {
        pages = d->findChild<QPrintPreviewWidget*>()->pageCount();
        shown = d->printer()->pageLayout().orientation();
        d->reject();
    });
    trigger("mnuPrintPreview");
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(shown, QPageLayout::Landscape);
    EXPECT_EQ(device.printRange(), QPrinter::PageRange);
    EXPECT_EQ(device.fromPage(), 2);
    EXPECT_EQ(device.toPage(), 3);
    EXPECT_EQ(device.pageLayout().orientation(), QPageLayout::Portrait);
}

TEST_F(PrintingChoices, PreviewTakesMostOfTheScreensHeight) {
    openDocument("page.html", "text");
    int height = 0;
    atModal<QPrintPreviewDialog>("frmPrintPreview", [&](QPrintPreviewDialog* d) {
        height = d->height();
        d->reject();
    });
    trigger("mnuPrintPreview");
    const int available = window.screen()->availableGeometry().height();
    EXPECT_GE(height, available * 3 / 4);
    EXPECT_LE(height, available);
}

TEST_F(PrintingChoices, APrintWithoutTheDialogAsksBeforeReplacingAFileThatExists) {
    openDocument("page.html", "new text");
    QFile old(pdf());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old bytes");
    old.close();
    struct Case {
        QMessageBox::StandardButton answer;
        bool replaced;
    };
    // No has to come first: after Yes the old bytes would be gone, and the round that expects them
    // kept would fail.
    for (const Case& c : {Case{QMessageBox::No, false}, Case{QMessageBox::Yes, true}}) {
        // Declared in the loop so that the text of the first round cannot stand in for a question
        // missing in the second.
        QString question;
        atModal<QMessageBox>({}, [&](QMessageBox* box) {
            question = box->text();
            box->button(c.answer)->click();
        });
        click("imgPrinter");
        EXPECT_EQ(question, "\"" + pdf() + "\" already existing.\n\nReplace existing file ?");
        QFile now(pdf());
        ASSERT_TRUE(now.open(QIODevice::ReadOnly));
        EXPECT_EQ(now.readAll() != "old bytes", c.replaced);
    }
}

}  // namespace
}  // namespace pageloom
