// The host's own boxes in the real window: message and input boxes wide enough for their
// titles with a close button only, and the print dialog's first field focused.
#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QScreen>
#include <QTest>

#include "windowfixture.h"

namespace pageloom {
namespace {

class HostBoxes : public WindowFixture {
  protected:
    HostBoxes() {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // The room a title needs: its bold text and three title-bar buttons beside it.
    static int titleRoom(const QWidget& box, const QString& title) {
        QFont bold = box.font();
        bold.setBold(true);
        return QFontMetrics(bold).horizontalAdvance(title) + 3 * QFontMetrics(bold).height();
    }
    static void expectCloseButtonOnly(const QWidget& box) {
        const Qt::WindowFlags flags = box.windowFlags();
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    }
};

TEST_F(HostBoxes, MessageBoxesAreAsWideAsTheirTitleAndOnlyClose) {
    struct Case {
        const char* text;
        const char* title;
    };
    const Case cases[] = {{"Printing Error !", "Print Error"},
                          {"OK", "Do you want to select list type ?"},
                          {"Short", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        int width = 0, room = 0;
        atModal<QMessageBox>({}, [&](QMessageBox* box) {
            width = box->width();
            room = titleRoom(*box, box->windowTitle());
            expectCloseButtonOnly(*box);
            box->accept();
        });
        window.host().messageBox(c.text, MessageStyle::Stop, c.title);
        EXPECT_GE(width, room);
    }
}

TEST_F(HostBoxes, InputBoxIsAsWideAsItsTitleAndOnlyCloses) {
    const QString title = QStringLiteral("Please enter the comment of the new document");
    int width = 0, room = 0;
    atModal<QInputDialog>({}, [&](QInputDialog* box) {
        width = box->width();
        room = titleRoom(*box, title);
        expectCloseButtonOnly(*box);
        box->reject();
    });
    window.host().inputBox("Comment:", title);
    EXPECT_GE(width, room);
}

TEST_F(HostBoxes, PrintDialogOpensWithItsFirstFieldFocused) {
    openWindow("page.html", "text");
    QWidget* focused = nullptr;
    bool inside = false;
    atModal<QPrintDialog>({}, [&](QPrintDialog* dialog) {
        // The focus is placed once the dialog is active.
        QTest::qWaitFor([&] { return qobject_cast<QComboBox*>(QApplication::focusWidget()); },
                        2000);
        focused = QApplication::focusWidget();
        // The printer's name, not the Print button.
        inside = focused && dialog->isAncestorOf(focused) && focused->isVisible() &&
                 qobject_cast<QComboBox*>(focused);
        dialog->reject();
    });
    trigger("mnuPrint");
    EXPECT_TRUE(inside) << (focused ? qPrintable(focused->metaObject()->className()) : "none");
}

}  // namespace
}  // namespace pageloom
