// The rule, the tag catalogue and the table builder through their real forms in the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/mainwindow.h"
#include "dialogs/ruledialog.h"
#include "dialogs/tagsdialog.h"
#include "qt/qthost.h"
#include "state/commonoperations.h"
#include "windowfixture.h"

namespace pageloom {
namespace {

// Helpers that act as the user on an open form. They are static so that handlers without a capture
// can call them. A widget not found is reported by name.
class TableWidgets : public WindowFixture {
  protected:
    template <typename W = QPushButton>
    static W* child(QWidget* form, const char* name) {
        W* w = form->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // QAbstractButton covers push buttons, radio buttons and check boxes alike; on a check box a
    // press turns the tick over.
    static void press(QWidget* form, const char* button) {
        child<QAbstractButton>(form, button)->click();
    }
    // Text goes in at the cursor like real typing. For a combo box the keys must go to the line
    // edit inside it, so the combo has to be editable.
    static void type(QWidget* form, const char* box, const QString& text) {
        QWidget* w = child<QWidget>(form, box);
        if (auto* combo = qobject_cast<QComboBox*>(w)) w = combo->lineEdit();
        QTest::keyClicks(w, text);
    }
    // Return in a box is how the tests finish a form without its OK button.
    static void enter(QWidget* form, const char* box) {
        QWidget* w = child<QWidget>(form, box);
        if (auto* combo = qobject_cast<QComboBox*>(w)) w = combo->lineEdit();
        QTest::keyClick(w, Qt::Key_Return);
    }
};

// The hub's handler prepares one handler for each form just before the press that opens it, since
// that press returns only when the form is closed. The caption, attributes, row and cells gathered
// so are then compared as one piece of markup.
TEST_F(TableWidgets, AWholeTableBuiltThroughTheHubAndItsForms) {
    // Position 8 is behind "<BODY>" and CR LF; the 6 characters selected are "Prices", which the
    // caption form offers as its text.
    ScintillaTextArea& area = openDocument("<BODY>\r\nPrices\r\n</BODY>", 8, 6);
    QString cellTitle;
    atModal("frmTable", [&](QWidget* hub) {
        EXPECT_EQ(hub->windowTitle(), "Table");
        atModal("frmTableCaption", [](QWidget* d) {
            EXPECT_EQ(d->windowTitle(), "Caption for Table");
            EXPECT_EQ(child<QLineEdit>(d, "txtCaption")->text(), "Prices");
            EXPECT_TRUE(child<QRadioButton>(d, "optTop")->isChecked());
            press(d, "optBottom");
            press(d, "cmdOK");
        });
        press(hub, "cmdCaption");
        atModal("frmTableAttribute", [](QWidget* d) {
            EXPECT_TRUE(child<QCheckBox>(d, "chkBorder")->isChecked());
            EXPECT_EQ(child<QComboBox>(d, "cboSpacing")->count(), 7);
            type(d, "txtBorder", "2");
            type(d, "cboSpacing", "3");
            child<QComboBox>(d, "cboPadding")->setCurrentIndex(3);  // picked from the list: "4"
            type(d, "txtWidth", "80%");
            enter(d, "txtWidth");
        });
        press(hub, "cmdAttribute");
        atModal("frmTableRow", [](QWidget* d) {
            EXPECT_TRUE(child<QRadioButton>(d, "optLeft")->isChecked());
            EXPECT_TRUE(child<QRadioButton>(d, "optMiddle")->isChecked());
            EXPECT_EQ(child<QRadioButton>(d, "optBaseLine")->text(), "BaseLine");
            press(d, "optRight");
            press(d, "optBaseLine");
            press(d, "cmdOK");
        });
        press(hub, "cmdRow");
        // Next adds a cell and keeps the form open with its values. The first TH therefore has
        // NOWRAP, the second, added by Return after the tick is taken away, does not, and both
        // keep COLSPAN=2.
        atModal("frmHeadData", [&](QWidget* d) {
            cellTitle = d->windowTitle();
            press(d, "optCenter");
            press(d, "optTop");
            type(d, "cboColSpan", "2");
            press(d, "chkNoWrap");
            press(d, "cmdNext");
            EXPECT_TRUE(d->isVisible());
            press(d, "chkNoWrap");
            enter(d, "cboColSpan");
        });
        press(hub, "cmdHeading");
        EXPECT_EQ(cellTitle, "Heading");
        // The same form, titled for data cells. Next adds the one TD; Cancel closes without adding
        // another and without taking it back.
        atModal("frmHeadData", [&](QWidget* d) {
            cellTitle = d->windowTitle();
            type(d, "txtWidth", "50");
            press(d, "cmdNext");
            press(d, "cmdCancel");
        });
        press(hub, "cmdData");
        EXPECT_EQ(cellTitle, "Data");
        press(hub, "cmdOK");
    });
    trigger("mnuTable");
    const QString built =
        "<CAPTION ALIGN=Bottom>Prices</CAPTION>\r\n"
        "<TABLE BORDER=2 CELLSPACING=3 CELLPADDING=4 WIDTH=80%>\r\n"
        "<TR ALIGN=Right VALIGN=Baseline>\r\n"
        "   <TH ALIGN=Center VALIGN=Top COLSPAN=2 NOWRAP></TH>\r\n"
        "   <TH ALIGN=Center VALIGN=Top COLSPAN=2></TH>\r\n"
        "   <TD WIDTH=50></TD>\r\n";
    // Kept apart from the first piece because the caret must end up between the two.
    const QString after = "\r\n</TR>\r\n</TABLE>";
    EXPECT_EQ(area.text(), "<BODY>\r\n" + built + after + "\r\n</BODY>");
    EXPECT_EQ(area.selStart(), 8 + built.size());
    EXPECT_EQ(window.findChild<QLabel*>("lblSaveStatus")->text(), "Unsaved");
    // The hub's record: Undo puts back the caption's text and leaves the markup.
    trigger("mnuUndo");
    EXPECT_EQ(area.text(), "<BODY>\r\nPrices" + built + after + "\r\n</BODY>");
}

TEST_F(TableWidgets, TheToolbarTableButtonOpensTheHubOnlyWithADocument) {
    bool opened = false;
    // One timer serves both rounds: with no modal window it does nothing, otherwise it notes
    // whether the window is the hub and presses OK, which lets click() return.
    const auto closeAnyHub = [&] {
        QTimer::singleShot(50, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = modal->objectName() == "frmTable";
                press(modal, "cmdOK");
            }
        });
    };
    closeAnyHub();
    click("imgTable");
    EXPECT_FALSE(opened);
    // Without the wait the first timer could still be pending and close the hub of the second
    // round.
    QTest::qWait(100);  // the timer has run and found nothing
    ScintillaTextArea& area = openDocument("x");
    closeAnyHub();
    click("imgTable");
    EXPECT_TRUE(opened);
    EXPECT_EQ(area.text(), "x");
}

// The form is shown three times: filled in, shown again with those values and cancelled, then
// shown fresh, because Cancel drops the kept form.
TEST_F(TableWidgets, TheRuleFormInsertsAndKeepsItsValuesUntilCancel) {
    ScintillaTextArea& area = openDocument("a SEL b", 2, 3);
    atModal("frmHR", [](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "Horizonal Line");
        EXPECT_TRUE(child<QRadioButton>(d, "optCenter")->isChecked());
        EXPECT_TRUE(child<QRadioButton>(d, "optSizePercent")->isChecked());
        EXPECT_TRUE(child<QRadioButton>(d, "optWidthPercent")->isChecked());
        type(d, "txtSize", "5");
        press(d, "optSizePixel");
        type(d, "txtWidth", "50");
        press(d, "optLeft");
        press(d, "cmdOK");
    });
    click("imgLine");
    // The tag goes behind the selection, not in its place. Pixels are written bare and percent
    // with its sign.
    EXPECT_EQ(area.text(), "a SEL<HR SIZE=5 WIDTH=50% ALIGN=Left>\r\n b");
    // End of "SEL" at 5, 32 characters of tag and 2 for CR LF.
    EXPECT_EQ(area.selStart(), 5 + 32 + 2);

    area.setSelStart(0);
    atModal("frmHR", [](QWidget* d) {
        EXPECT_EQ(child<QLineEdit>(d, "txtSize")->text(), "5");
        EXPECT_TRUE(child<QRadioButton>(d, "optSizePixel")->isChecked());
        EXPECT_EQ(child<QLineEdit>(d, "txtWidth")->text(), "50");
        EXPECT_TRUE(child<QRadioButton>(d, "optLeft")->isChecked());
        press(d, "cmdCancel");
    });
    trigger("mnuRuleLine");
    EXPECT_EQ(window.state().dialogs.rule, nullptr);

    atModal("frmHR", [](QWidget* d) {
        EXPECT_TRUE(child<QLineEdit>(d, "txtSize")->text().isEmpty());
        EXPECT_TRUE(child<QRadioButton>(d, "optCenter")->isChecked());
        type(d, "txtWidth", "9");
        enter(d, "txtWidth");
    });
    trigger("mnuRuleLine");
    // The empty size and the untouched centre alignment are left out of the tag.
    EXPECT_EQ(area.text(), "<HR WIDTH=9%>\r\na SEL<HR SIZE=5 WIDTH=50% ALIGN=Left>\r\n b");
}

// The form survives a pick with its list and selection, and is dropped by its close box. A pick
// needs no button after it.
TEST_F(TableWidgets, TheCatalogueInsertsAPickAndIsKeptUntilItsCloseBox) {
    ScintillaTextArea& area = openDocument("a bold b", 2, 4);
    // List views take mouse events on their viewport, and visualItemRect gives the row in the
    // viewport's coordinates.
    const auto clickRow = [](QWidget* d, int row) {
        auto* list = child<QListWidget>(d, "lstTags");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    };
    atModal("frmTags", [&](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "All Tags");
        EXPECT_EQ(child<QLabel>(d, "Label1")->text(), "[tag]");
        EXPECT_EQ(child<QListWidget>(d, "lstTags")->count(), 0);
        EXPECT_EQ(child(d, "cmdFormat")->text(), "Charater Format");
        press(d, "cmdFormat");
        EXPECT_EQ(child<QLabel>(d, "Label1")->text(), "[Format Tags]");
        EXPECT_EQ(child<QListWidget>(d, "lstTags")->count(), 11);
        clickRow(d, 0);
    });
    trigger("mnuAllTags");
    EXPECT_EQ(area.text(), "a <B></B> b");
    // The 4 selected letters are replaced, and the caret stands behind the tag: 2 + 7 = 9.
    EXPECT_EQ(area.selStart(), 9);
    // A plain pointer to compare with later: the next showing must use the same object, not an
    // equal new one.
    const TagsDialog* kept = window.state().dialogs.tags.get();
    ASSERT_NE(kept, nullptr);

    // Shown again as it was; the entry already chosen is chosen again by a click.
    atModal("frmTags", [&](QWidget* d) {
        EXPECT_EQ(child<QLabel>(d, "Label1")->text(), "[Format Tags]");
        auto* list = child<QListWidget>(d, "lstTags");
        ASSERT_EQ(list->selectedItems().size(), 1);
        EXPECT_EQ(list->selectedItems()[0]->text(), "<B></B>");
        // Row 0 is already selected, so the selection does not change; the click itself must count
        // as a pick.
        clickRow(d, 0);
    });
    trigger("mnuAllTags");
    EXPECT_EQ(area.text(), "a <B></B><B></B> b");
    EXPECT_EQ(window.state().dialogs.tags.get(), kept);

    atModal("frmTags", [&](QWidget* d) {
        auto* list = child<QListWidget>(d, "lstTags");
        list->setFocus();
        // Ctrl+click adds CODE (row 5) to B (row 0): the one nearer the top goes in.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list->visualItemRect(list->item(5)).center());
    });
    trigger("mnuAllTags");
    EXPECT_EQ(area.text(), "a <B></B><B></B><B></B> b");

    atModal("frmTags", [](QWidget* d) { d->close(); });
    trigger("mnuAllTags");
    EXPECT_EQ(window.state().dialogs.tags, nullptr);
    EXPECT_EQ(area.text(), "a <B></B><B></B><B></B> b");

    // After the close box a new form starts with an empty list, so this click meets no row:
    // nothing is inserted, and the form is still kept.
    atModal("frmTags", [](QWidget* d) {
        EXPECT_EQ(child<QLabel>(d, "Label1")->text(), "[tag]");
        auto* list = child<QListWidget>(d, "lstTags");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    });
    trigger("mnuAllTags");
    EXPECT_EQ(area.text(), "a <B></B><B></B><B></B> b");
    EXPECT_NE(window.state().dialogs.tags, nullptr);
}

}  // namespace
}  // namespace pageloom
