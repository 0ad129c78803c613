// The Check Markup and Preview Page windows over the real main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

#include "windowfixture.h"

namespace pageloom {
namespace {

// Opens the markup check and the preview with their menu commands over a real document, then works
// them with keys, clicks and signals. Both are separate top-level windows, so form() finds them by
// object name among the visible ones, and saved() writes real files to give a document a folder.
// Changes in the text reach the preview only after a delay, so those tests wait for the browser's
// text to change before they check it.
class PageTools : public WindowFixture {
  protected:
    // Null covers both a form that does not exist and one that is hidden, so a result proves that
    // the form is being shown.
    QWidget* form(const QString& name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible()) return w;
        return nullptr;
    }
    QString saved(const QString& name, const QByteArray& bytes) {
        const QString file = dir.filePath(name);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // f closes when it goes out of scope, so the bytes are written out before the caller uses
        // the path.
        return file;
    }
};

TEST_F(PageTools, EnterOrADoubleClickOnAMessagePutsTheCaretOnTheFault) {
    const QString text =
        "<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>\r\n<P>one\r\n<P>two</I>\r\n</BODY></HTML>";
    ScintillaTextArea& area = openDocument(text, 0, 0, saved("page.html", text.toUtf8()));
    trigger("mnuCheckMarkup");
    QWidget* check = form("frmCheckMarkup");
    ASSERT_NE(check, nullptr);
    auto* list = check->findChild<QTreeWidget*>("lstMessages");
    ASSERT_NE(list, nullptr);
    // The P elements without an end tag cause no message; only the stray end tag does.
    ASSERT_EQ(list->topLevelItemCount(), 1);
    QTreeWidgetItem* item = list->topLevelItem(0);
    EXPECT_EQ(item->text(0), "3");
    // Lines and columns count from 1: on the third line "<P>two" fills columns 1 to 6, so the tag
    // begins at 7.
    EXPECT_EQ(item->text(1), "7");
    EXPECT_EQ(item->text(2), "warning");
    EXPECT_EQ(item->text(3), "discarding unexpected </i>");
    // The caret is an offset from 0 into the whole text, with each line break counting as two
    // characters: 43 for the first line, 8 for the second and 6 before the tag make 57.
    const qsizetype fault = text.indexOf("</I>");

    // The key below is sent to whatever widget has the focus, so the window must be active and its
    // events processed before the focus is read.
    check->activateWindow();
    list->setFocus();
    QApplication::processEvents();
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused, list) << qPrintable(focused->objectName());
    QTest::keyClick(focused, Qt::Key_Return);
    EXPECT_EQ(area.selStart(), fault);
    EXPECT_TRUE(check->isVisible());  // modeless: it stays for the next message

    // Moves the caret away again, so that finding it on the fault later is the work of the
    // double-click.
    area.setSelStart(0);
    const QRect place = list->visualItemRect(item);
    // visualItemRect is in viewport coordinates, which is why the clicks go to the viewport and
    // not to the list. A row scrolled out of view could not be clicked.
    ASSERT_TRUE(list->viewport()->rect().contains(place.center()))
        << place.x() << "," << place.y() << " " << list->viewport()->width();
    // The first click of the two, then the second as the double-click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    EXPECT_EQ(area.selStart(), 0);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
    EXPECT_EQ(area.selStart(), fault);

    // Checked again while shown: the same window, with the new list.
    area.setText("<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY></BODY></HTML>");
    trigger("mnuCheckMarkup");
    EXPECT_EQ(form("frmCheckMarkup"), check);
    // The list pointer from the first check is used again, so the form must refill its tree and
    // not replace it.
    EXPECT_EQ(list->topLevelItemCount(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(check->isVisible());

    // By keyboard alone: Tab from the list to Close, Enter there closes.
    trigger("mnuCheckMarkup");
    check = form("frmCheckMarkup");
    ASSERT_NE(check, nullptr);
    check->activateWindow();
    QApplication::processEvents();
    // The list is not given the focus by the test this time; it must already have it for Tab to
    // lead to the button.
    ASSERT_EQ(QApplication::focusWidget(), check->findChild<QTreeWidget*>("lstMessages"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "cmdClose");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(check->isVisible());
}

class Preview : public PageTools {
  protected:
    QTextBrowser* openPreview() {
        trigger("mnuPreviewPage");
        QWidget* preview = form("frmPagePreview");
        return preview ? preview->findChild<QTextBrowser*>("txtPreview") : nullptr;
    }
};

TEST_F(Preview, RedrawsOnlyWhenTheTypingHasRestedForThreeHundredMilliseconds) {
    // Offset 12 is the end of the text, so the later insertions fall outside the paragraph and
    // appear in the preview as a line of their own.
    ScintillaTextArea& area = openDocument("<P>first</P>", 12);
    QTextBrowser* browser = openPreview();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->toPlainText(), "first");

    QElapsedTimer sinceChange;
    area.setSelText(" one");
    sinceChange.start();
    // A second change before the wait is over starts the wait again.
    while (sinceChange.elapsed() < 150) QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(browser->toPlainText(), "first");
    area.setSelText(" two");
    sinceChange.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return browser->toPlainText() != "first"; }, 3000));
    // Measured from the second change. Had that change not restarted the wait, the redraw would
    // come about 150 ms after it, because 150 ms of the first wait had already passed.
    EXPECT_GE(sinceChange.elapsed(), 300);
    EXPECT_EQ(browser->toPlainText(), "first\none two");
    // Nothing is left running once drawn.
    for (QTimer* t : browser->window()->findChildren<QTimer*>())
        if (t->parent() == browser->window()) {
            // Only timers that are direct children of the preview window count; those belonging to
            // widgets inside it are left out.
            EXPECT_FALSE(t->isActive());
        }
}

TEST_F(Preview, KeepsItsScrollPositionAcrossARedraw) {
    QString text;
    for (int i = 0; i < 300; ++i) text += QString("<P>paragraph %1</P>\r\n").arg(i);
    ScintillaTextArea& area = openDocument(text, 0);
    QTextBrowser* browser = openPreview();
    ASSERT_NE(browser, nullptr);
    browser->window()->resize(400, 300);
    QApplication::processEvents();
    QScrollBar* bar = browser->verticalScrollBar();
    // Makes sure there is enough to scroll, so that half of the maximum is a position away from
    // both ends.
    ASSERT_GT(bar->maximum(), 1000);
    bar->setValue(bar->maximum() / 2);
    const int kept = bar->value();
    area.setSelText("<P>new first line</P>\r\n");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return browser->toPlainText().startsWith("new first line"); }, 3000));
    // The scroll bar's value is what stays the same, not the paragraph at the top: the new first
    // line pushes the content down beneath it.
    EXPECT_EQ(bar->value(), kept);
}

TEST_F(Preview, FollowsTheActiveWindowAndResolvesImagesAndLinksInItsFolder) {
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(dir.filePath("pic.png")));
    saved("other.html", "<P>the other page</P>");
    const QString page = "<P>one</P><IMG SRC=\"pic.png\"><A HREF=\"other.html\">next</A>";
    // The full path is passed as the window's name, which ties the relative names in the page to
    // the folder where the picture and the other page were saved.
    openWindow(saved("page.html", page.toUtf8()), page);
    QTextBrowser* browser = openPreview();
    ASSERT_NE(browser, nullptr);
    const QVariant image =
        browser->document()->resource(QTextDocument::ImageResource, QUrl("pic.png"));
    // A null image would mean that the name was answered but no picture could be read from it, so
    // both conditions are needed.
    EXPECT_TRUE(image.isValid() && !image.value<QImage>().isNull()) << image.typeName();

    openDocument("<P>second window</P>");
    EXPECT_TRUE(QTest::qWaitFor([&] { return browser->toPlainText() == "second window"; }, 1000))
        << qPrintable(browser->toPlainText());
    // With two windows open, the previous one is the page with the picture.
    window.mdiArea().activatePreviousSubWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return browser->toPlainText().startsWith("one"); }, 1000))
        << qPrintable(browser->toPlainText());

    emit browser->anchorClicked(QUrl("other.html"));
    // Read at once without waiting, so following a link must load its target within the signal,
    // unlike the delayed redraw after typing.
    EXPECT_EQ(browser->toPlainText(), "the other page");

    // Escape closes it, from the keys' own widget.
    QWidget* preview = browser->window();
    preview->activateWindow();
    browser->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), browser);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(preview->isVisible());
}

}  // namespace
}  // namespace pageloom
