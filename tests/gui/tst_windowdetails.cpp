// What a user meets in the real window: texts shown as typed, fixed dialogs, document
// windows inside the frame, a font size undoable where it went, spoken toolbar names.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "app/mainwindow.h"
#include "app/toolbar.h"
#include "core/commandids.h"
#include "qt/qthost.h"
#include "state/commonoperations.h"
#include "windowfixture.h"

namespace pageloom {
namespace {

// Checks, in a real and exposed main window, what its widgets show and how they behave. The
// constructor waits until the window is exposed, so sizes, focus and popups are real before a test
// body starts. Commands go in through window.run, and the tests then read the widgets or the text
// areas. Where a call may block in a dialog, a zero-delay timer is queued first; its callback runs
// in the dialog's own event loop, looks for the dialog again after 10 ms while there is none, then
// inspects and closes it.
class WindowDetails : public WindowFixture {
  protected:
    WindowDetails() {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

TEST_F(WindowDetails, HintsShowTheirTagsAsTypedOnOneLine) {
    auto* hint = window.findChild<QLabel*>("lblToolTip");
    ASSERT_NE(hint, nullptr);
    for (const char* name : {"imgParagraph", "imgLI", "imgLineBreak"}) {
        SCOPED_TRACE(name);
        auto* button = window.findChild<QToolButton*>(name);
        ASSERT_NE(button, nullptr);
        // The event goes straight to the button, so the hint does not depend on where the real
        // pointer stands.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(button, &enter);
        const QString expected = button->accessibleDescription();
        // Without a tag in the description the checks below would hold for rich text as well.
        EXPECT_TRUE(expected.contains('<'));
        EXPECT_EQ(hint->text(), expected);
        EXPECT_EQ(hint->textFormat(), Qt::PlainText);
        // Read as rich text, "<P>" or "<BR>" would break the hint onto a second line.
        EXPECT_LT(hint->sizeHint().height(), 2 * hint->fontMetrics().height());
    }
}

TEST_F(WindowDetails, SaveQuestionShowsAFileNameWithMarkupAsTyped) {
    // The name holds an opening tag that is never closed: read as markup, the tag would vanish
    // from the question.
    openWindow("<b>x.html", "text");
    // Unsaved changes are what makes the close command ask its question.
    markActiveUnsaved(window.state(), window.host());
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    bool answered = false;
    std::function<void()> answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The box may not be up yet, so the callback queues itself again. It captures locals by
        // reference, which is sound because they outlive window.run below.
        if (!box) return void(QTimer::singleShot(10, answer));
        shown = box->text();
        format = box->textFormat();
        answered = true;
        // Cancel also ends the modal loop; without the click window.run would not return.
        box->button(QMessageBox::Cancel)->click();
    };
    // Queued before the command, as nothing after window.run is reached while the box is open.
    QTimer::singleShot(0, answer);
    window.run(QString::fromLatin1(ids::mnuClose));
    ASSERT_TRUE(answered);
    EXPECT_TRUE(shown.startsWith("\"<b>x.html\" has changed !")) << shown.toStdString();
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(window.host().windows().all().size(), 1);  // Cancel kept it open
}

// The window manager may resize what the toolkit lets it: only equal minimum and maximum
// sizes keep a dialog fixed on every platform.
TEST_F(WindowDetails, FixedDialogsHaveOneSizeAndNoMaximiseButton) {
    for (const char* command : {ids::mnuNew, ids::mnuConfig}) {
        SCOPED_TRACE(command);
        QDialog* form = nullptr;
        std::function<void()> look = [&] {
            form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!form) {
                // A dialog that is not modal is missed by activeModalWidget, so a visible child
                // dialog is taken instead.
                for (QDialog* d : window.findChildren<QDialog*>())
                    if (d->isVisible()) form = d;
            }
            if (!form) return void(QTimer::singleShot(10, look));
            const QSize before = form->size();
            EXPECT_EQ(form->minimumSize(), form->maximumSize());
            // Equal minimum and maximum sizes clamp this request: asking for 200 by 150 pixels
            // more must leave the size as it was.
            form->resize(before + QSize(200, 150));
            EXPECT_EQ(form->size(), before);
            const Qt::WindowFlags flags = form->windowFlags();
            EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
            EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
            EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
            // Every label of a form shows its text as it stands, never as markup.
            for (QLabel* label : form->findChildren<QLabel*>())
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << qPrintable(label->text());
            form->reject();
            // A form still visible after reject is ended by force, so that it neither blocks
            // window.run nor stays open for the next command.
            if (form->isVisible()) form->done(QDialog::Rejected);
        };
        QTimer::singleShot(0, look);
        window.run(QString::fromLatin1(command));
        // If the command does not block, window.run can return before the timer has fired. Only
        // the pointer's value is tested here, since the dialog itself may be gone by now.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form != nullptr; }));
    }
}

TEST_F(WindowDetails, NewWindowsLieWhollyInsideTheFrameAndCascade) {
    // Subwindow geometry is relative to the viewport, so its own rectangle is the right frame to
    // compare with.
    const QRect area = window.mdiArea().viewport()->rect();
    QList<QPoint> places;
    // Eight windows must be enough for the cascade to reach the edge and start again, which the
    // last check relies on.
    for (int i = 0; i < 8; ++i) {
        MdiDocumentWindow* w = openWindow(QStringLiteral("w%1.html").arg(i));
        SCOPED_TRACE(i);
        EXPECT_TRUE(area.contains(w->geometry())) << w->geometry().x() << "," << w->geometry().y();
        places << w->pos();
    }
    EXPECT_EQ(places[0], area.topLeft());
    EXPECT_GT(places[1].x(), places[0].x());
    EXPECT_GT(places[1].y(), places[0].y());
    // The first window is one of the places counted, so 2 means at least one later window came
    // back to the corner.
    EXPECT_TRUE(places.count(area.topLeft()) >= 2);  // started again at the top-left
}

TEST_F(WindowDetails, OpenFormatListShowsEveryItemWhole) {
    QComboBox* format = window.findChild<QComboBox*>(QStringLiteral("cboFormat"));
    ASSERT_NE(format, nullptr);
    // A style whose list is as wide as the closed box unless told otherwise.
    std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_NE(plain, nullptr);
    // A style set on a widget does not pass to its children, so the list needs it separately.
    format->setStyle(plain.get());
    format->view()->setStyle(plain.get());
    format->showPopup();
    QAbstractItemView* list = format->view();
    // The open list sits in a popup window of its own, whose width is settled only once it is
    // shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QFontMetrics metrics = list->fontMetrics();
    for (const QString& item :
         {QStringLiteral("Definition<DFN>"), QStringLiteral("TEXT TO TYPE<KBD>")}) {
        ASSERT_GE(format->findText(item), 0) << item.toStdString();
        // The 8 pixels are room beyond the bare text width; a list exactly as wide as the text
        // fails.
        EXPECT_GE(list->viewport()->width(), metrics.horizontalAdvance(item) + 8)
            << item.toStdString();
    }
    format->hidePopup();
    // setStyle does not take ownership, so both widgets must let go of the style before the
    // unique_ptr deletes it.
    format->setStyle(nullptr);
    format->view()->setStyle(nullptr);
}

TEST_F(WindowDetails, FontSizeEnteredInAnotherWindowIsUndoneThere) {
    MdiDocumentWindow* first = openWindow("first.html", "first text");
    // The change event arrives while the first window is active and the enter event below after
    // the second has become active. The tag and its undo must both follow the second.
    window.run(QString::fromLatin1(ids::fontSizeChangeEvent), {-1, "3"});
    MdiDocumentWindow* second = openWindow("second.html", "second text");
    ASSERT_EQ(window.host().windows().active(), second);
    window.run(QString::fromLatin1(ids::fontSizeEnterEvent), {-1, "3"});
    // The tags enclose nothing and stand in front of the text, so undo has to remove exactly them.
    EXPECT_EQ(second->textArea().text(), "<FONT SIZE=3></FONT>second text");
    window.run(QString::fromLatin1(ids::mnuUndo));
    EXPECT_EQ(second->textArea().text(), "second text");
    EXPECT_EQ(first->textArea().text(), "first text");
}

TEST_F(WindowDetails, ToolbarPicturesCarryASpokenNameAndTheirHint) {
    const QList<ToolbarButton>& buttons = toolbarButtons();
    for (int i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(qPrintable(buttons[i].name));
        auto* button = window.findChild<QToolButton*>(buttons[i].name);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->accessibleName().isEmpty());
        // An ampersand marks a shortcut letter in menu texts and would be read aloud as part of
        // the name.
        EXPECT_FALSE(button->accessibleName().contains('&'));
        // Hints are numbered from 1 and the list from 0: the button at index 0 carries
        // hintText(1).
        EXPECT_EQ(button->accessibleDescription(), hintText(i + 1));
    }
    const QList<std::pair<const char*, const char*>> named = {
        {"imgNew", "New"}, {"imgSave", "Save"}, {"imgCut", "Cut"},
        {"imgH1", "H1"},   {"imgBold", "Bold"}, {"imgCopy", "Copy selected text to the Clipboard"}};
    for (const auto& [name, spoken] : named)
        EXPECT_EQ(window.findChild<QToolButton*>(name)->accessibleName(), spoken) << name;
}

// The control that had the keys before a common dialog has them again after it, whether
// the dialog was answered or cancelled.
TEST_F(WindowDetails, FocusComesBackAfterACommonDialog) {
    // Keyboard focus belongs to the active window, so the main window is made active before focus
    // is checked.
    QApplication::setActiveWindow(&window);
    MdiDocumentWindow* doc = openWindow("doc.html", "text");
    doc->textArea().setFocus();
    // The starting point has to be certain, otherwise the final check could not show that focus
    // came back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &doc->textArea(); }));
    const struct {
        const char* name;
        std::function<void()> open;
    } dialogs[] = {
        {"Colour", [&] { window.host().colourDialog(); }},
        {"Input", [&] { window.host().inputBox("Comment", "Comments"); }},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.name);
        bool shown = false;
        std::function<void()> cancel = [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return void(QTimer::singleShot(10, cancel));
            shown = true;
            QTest::keyClick(modal, Qt::Key_Escape);
        };
        QTimer::singleShot(0, cancel);
        d.open();
        EXPECT_TRUE(shown);
        // Focus may return only when later events are handled, so this waits instead of checking
        // at once.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return QApplication::focusWidget() == &doc->textArea();
        })) << (QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName())
                                            : "none");
    }
}

}  // namespace
}  // namespace pageloom
