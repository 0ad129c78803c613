// The Links, Images and List forms in the real main window: typing, picking and Enter by
// objectName, and the text they leave in a real document window.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/mainwindow.h"
#include "dialogs/imagesdialog.h"
#include "dialogs/linksdialog.h"
#include "files/historyfile.h"
#include "qt/qthost.h"
#include "state/commonoperations.h"
#include "ui/twips.h"
#include "windowfixture.h"

namespace pageloom {
namespace {

// Fills in the element forms as a user would and checks two results: the markup in the document
// and the history files behind the URL and image boxes. A test first writes a history file if a
// list needs entries, then opens a document and hands its steps to atModal. The click or trigger
// on the main window runs those steps, and the checks after it see the state once the form has
// closed. The helpers find a control by its object name in the form they are given, and a missing
// control is recorded as a failure.
class ElementWidgets : public WindowFixture {
  protected:
    // Runs after each test, also those that cancel or close a form: no way out of a form may leave
    // a history file open for appending.
    void TearDown() override { EXPECT_EQ(HistoryAppender::openCount(), 0); }

    QString history(const QString& name) const { return QDir(dir.path()).filePath(name); }
    // The marker tells a file that was never created from one that exists and is empty.
    QByteArray bytes(const QString& name) const {
        QFile f(history(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void write(const QString& name, const QByteArray& content) {
        QFile f(history(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    template <typename W>
    static W* child(QWidget* form, const char* name) {
        // EXPECT and not ASSERT, as ASSERT works only in functions that return void. The caller
        // can therefore get null after the failure is recorded.
        W* w = form->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void type(QWidget* form, const char* name, const QString& text) {
        // Keys go where a user's go: to the focused box (a combo box, not its line edit).
        QWidget* w = form->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        w->setFocus();
        // The text arrives as single key events, so the form reacts to each character as it does
        // for a user, which setting the text directly would not show.
        QTest::keyClicks(w, text);
    }
    static void enter(QWidget* form, const char* name) {
        QWidget* w = form->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        QTest::keyClick(w, Qt::Key_Return);
    }
    static void press(QWidget* form, const char* name) { child<QPushButton>(form, name)->click(); }
    // Opens the box's list and clicks the entry, as a user picks it.
    static void pick(QWidget* form, const char* name, int index) {
        auto* combo = child<QComboBox>(form, name);
        ASSERT_NE(combo, nullptr);
        ASSERT_LT(index, combo->count());
        // The list must be open before the entry's place is asked for, as the click goes to real
        // coordinates in its view.
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        const QRect place = view->visualRect(view->model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place.center());
        // Waits until the list has closed, so that the next step acts on the form and not on a
        // popup still in front of it.
        QTRY_VERIFY(!view->isVisible());
    }
};

TEST_F(ElementWidgets, LinkTypedWithEnterWrapsTheSelection) {
    write(kUrlHistoryFileName, "a\r\nindex.html\r\n");
    ScintillaTextArea& area = openDocument("go Home now", 3, 4);
    atModal("frmLinks", [](QWidget* f) {
        EXPECT_EQ(f->windowTitle(), "Links");
        EXPECT_EQ(child<QLineEdit>(f, "txtCaption")->text(), "Home");
        auto* types = child<QComboBox>(f, "cboLinkType");
        EXPECT_EQ(types->count(), 10);
        EXPECT_EQ(types->currentText(), "[none]");
        EXPECT_EQ(child<QComboBox>(f, "cboHyperLink")->count(), 2);
        // Only checks that the boxes exist: child records a failure for a name it can't find.
        for (const char* box : {"txtPort", "txtTitle", "txtMethod"}) child<QLineEdit>(f, box);
        EXPECT_EQ(child<QPushButton>(f, "cmdRemove")->text(), "Remove");
        EXPECT_EQ(child<QPushButton>(f, "cmdClear")->text(), "Clear");
        type(f, "txtTitle", "Home");
        // Typed like an entry of the list, it still counts as typed: stored again.
        type(f, "cboHyperLink", "index.html");
        enter(f, "cboHyperLink");
    });
    click("imgLinks");
    EXPECT_EQ(area.text(), R"(go <A HREF="index.html" Title="Home">Home</A> now)");
    EXPECT_EQ(area.selStart(), area.text().indexOf("</A>"));
    // A typed address is put at the front, and the equal entry further down is kept, so index.html
    // stands in the file twice.
    EXPECT_EQ(bytes(kUrlHistoryFileName), "index.html\r\na\r\nindex.html\r\n");
}

TEST_F(ElementWidgets, LinkPickedRemovedAndPickedAgain) {
    write(kUrlHistoryFileName, "a\r\nb\r\nc\r\n");
    ScintillaTextArea& area = openDocument("");
    atModal("frmLinks", [](QWidget* f) {
        pick(f, "cboLinkType", 1);
        pick(f, "cboHyperLink", 0);
        EXPECT_EQ(child<QComboBox>(f, "cboHyperLink")->currentText(), "a");
        // Takes a out of the list, while the box goes on showing its text. The entries move up, so
        // index 1 picked next is c and no longer b.
        press(f, "cmdRemove");
        EXPECT_EQ(child<QComboBox>(f, "cboHyperLink")->count(), 2);
        EXPECT_EQ(child<QComboBox>(f, "cboHyperLink")->currentText(), "a");
        pick(f, "cboHyperLink", 1);
        type(f, "txtPort", "81");
        enter(f, "txtPort");
    });
    trigger("mnuLink");
    EXPECT_EQ(area.text(), R"(<A HREF="http://c :81"></A>)");
    // The caret stands between the tags: 4 is the length of the closing tag.
    EXPECT_EQ(area.selStart(), area.text().size() - 4);
    // Picking an entry does not store it again; the file differs only by the removed a.
    EXPECT_EQ(bytes(kUrlHistoryFileName), "b\r\nc\r\n");
}

TEST_F(ElementWidgets, LinkCancelAndEmptyUrl) {
    ScintillaTextArea& area = openDocument("keep");
    atModal("frmLinks", [](QWidget* f) {
        // OK with an empty address brings up this message, and accepting it leads back to the
        // form, which must still be open.
        atModal(kLinkUrlMessage, [](QWidget* box) { static_cast<QDialog*>(box)->accept(); });
        press(f, "cmdOK");
        EXPECT_TRUE(f->isVisible());
        type(f, "cboHyperLink", "u");
        QTest::keyClick(f, Qt::Key_Escape);
    });
    trigger("mnuLink");
    EXPECT_EQ(area.text(), "keep");
    // Escape drops the typed address too: the history file isn't even created.
    EXPECT_EQ(bytes(kUrlHistoryFileName), "<missing>");
}

TEST_F(ElementWidgets, ImageInsideALinkFromTheLinksButton) {
    write(kImageHistoryFileName, "old.gif\r\n");
    ScintillaTextArea& area = openDocument("x SEL y", 2, 3);
    atModal("frmImages", [](QWidget* f) {
        EXPECT_EQ(f->windowTitle(), "Images");
        EXPECT_EQ(child<QComboBox>(f, "cboAlign")->currentText(), "Left");
        EXPECT_EQ(child<QComboBox>(f, "cboAlign")->count(), 9);
        EXPECT_EQ(child<QComboBox>(f, "cboSrc")->count(), 1);
        for (const char* box : {"txtHeight", "txtVspace", "txtHspace", "txtBorder", "txtLowsrc"})
            child<QLineEdit>(f, box);
        type(f, "cboSrc", "pic.gif");
        type(f, "txtWidth", "50%");
        child<QCheckBox>(f, "chkIsmap")->click();
        // Set up before cmdLinks is pressed, as the Links form opens on top of the Images form and
        // has to be finished before the steps here go on.
        atModal("frmLinks", [](QWidget* l) {
            // Opened from the Images form, the caption starts empty although SEL is selected in
            // the document.
            EXPECT_EQ(child<QLineEdit>(l, "txtCaption")->text(), "");
            type(l, "txtCaption", "Home");
            type(l, "cboHyperLink", "index.html");
            press(l, "cmdOK");
        });
        press(f, "cmdLinks");
        // The image typed before the detour through the Links form must still be there.
        EXPECT_EQ(child<QComboBox>(f, "cboSrc")->currentText(), "pic.gif");
        enter(f, "txtWidth");
    });
    click("imgImage");
    // The image goes inside the link, in front of its caption, and the whole replaces SEL. The
    // width is taken as typed, with its percent sign.
    EXPECT_EQ(
        area.text(),
        R"(x <A HREF="index.html"><IMG SRC= "pic.gif" ALIGN="Left" WIDTH="50%" ISMAP>Home</A> y)");
    EXPECT_EQ(bytes(kImageHistoryFileName), "pic.gif\r\nold.gif\r\n");
    EXPECT_EQ(bytes(kUrlHistoryFileName), "index.html\r\n");
}

TEST_F(ElementWidgets, ImageAfterClearHasNoAlign) {
    write(kImageHistoryFileName, "a.gif\r\nb.gif\r\n");
    ScintillaTextArea& area = openDocument("");
    atModal("frmImages", [](QWidget* f) {
        type(f, "txtAlt", "gone");
        child<QCheckBox>(f, "chkIsmap")->click();
        // What the form shows after Clear is not what it writes: the align box reads Left and the
        // check box stays on, yet the tag below has neither ALIGN nor ISMAP.
        press(f, "cmdClear");
        EXPECT_EQ(child<QLineEdit>(f, "txtAlt")->text(), "");
        EXPECT_EQ(child<QComboBox>(f, "cboAlign")->currentText(), "Left");
        EXPECT_TRUE(child<QCheckBox>(f, "chkIsmap")->isChecked());
        pick(f, "cboSrc", 1);
        enter(f, "cboSrc");
    });
    trigger("mnuImage");
    EXPECT_EQ(area.text(), R"(<IMG SRC= "b.gif">)");
    EXPECT_EQ(bytes(kImageHistoryFileName), "a.gif\r\nb.gif\r\n");
}

TEST_F(ElementWidgets, OrderedListWithNextAndEnter) {
    write(kUrlHistoryFileName, "x.html\r\n");
    ScintillaTextArea& area = openDocument("");
    // Captures this because bytes reads the history file through the fixture while the form is
    // still open.
    atModal("frmList", [this](QWidget* f) {
        EXPECT_EQ(f->windowTitle(), "List");
        // The dialog's height in twips is the whole window's, its frame included.
        EXPECT_EQ(f->frameGeometry().height(), twipsToPixels(3660, f->logicalDpiY()));
        EXPECT_FALSE(child<QComboBox>(f, "cboTypeValue")->isVisible());
        EXPECT_FALSE(child<QGroupBox>(f, "FrameGlossary")->isVisible());
        EXPECT_EQ(child<QLabel>(f, "lblList")->text(), "1");
        pick(f, "cboListType", 0);
        EXPECT_TRUE(child<QComboBox>(f, "cboTypeValue")->isVisible());
        EXPECT_EQ(child<QLabel>(f, "lblAttributes")->text(), "Attributes:");
        pick(f, "cboTypeValue", 1);
        type(f, "cboListItem", "one");
        type(f, "cboHyperLink", "u.html");
        // Next stores the item with its address and empties both boxes. The address is added at
        // the end of the file, where the Links form puts a new one at the front.
        press(f, "cmdNext");
        EXPECT_EQ(bytes(kUrlHistoryFileName), "x.html\r\nu.html\r\n");  // at once
        EXPECT_EQ(child<QLabel>(f, "lblList")->text(), " 2");
        EXPECT_EQ(child<QComboBox>(f, "cboListItem")->currentText(), "");
        EXPECT_EQ(child<QComboBox>(f, "cboHyperLink")->currentText(), "");
        EXPECT_EQ(child<QComboBox>(f, "cboListItem")->count(), 1);
        type(f, "cboListItem", "two");
        // Enter takes the item still in the box and finishes the list, so the last item needs no
        // Next.
        enter(f, "cboListItem");
    });
    click("imgListing");
    EXPECT_EQ(area.text(),
              "<OL TYPE=\"A\">\r\n   <LI><A HREF=\"u.html\">one</A>\r\n   <LI>two\r\n\r\n</OL>");
    // The line end and the closing tag make 2 + 5 = 7, so the caret stands on the empty line
    // before the tag, ready for another item.
    EXPECT_EQ(area.selStart(), area.text().size() - 7);
}

TEST_F(ElementWidgets, DefinitionListGrowsAndEnterInTheGlossaryIsOk) {
    ScintillaTextArea& area = openDocument("");
    atModal("frmList", [](QWidget* f) {
        pick(f, "cboListType", 2);
        // Choosing the definition list makes the window taller, from 3660 to 5550 twips, to give
        // the glossary its room.
        EXPECT_EQ(f->frameGeometry().height(), twipsToPixels(5550, f->logicalDpiY()));
        EXPECT_TRUE(child<QGroupBox>(f, "FrameGlossary")->isVisible());
        EXPECT_FALSE(child<QComboBox>(f, "cboTypeValue")->isVisible());
        type(f, "cboListItem", "Term");
        type(f, "txtGlossary", "Text");
        // Enter here finishes the form and adds no line break to the text, as the line after DD
        // below shows.
        enter(f, "txtGlossary");
    });
    trigger("mnuList");
    EXPECT_EQ(area.text(), "<DL>\r\n<DT>Term\r\n   <DD>Text\r\n\r\n</DL>");
}

TEST_F(ElementWidgets, ListTypeQuestionNoThenCloseBox) {
    ScintillaTextArea& area = openDocument("SEL", 0, 3);
    atModal("frmList", [](QWidget* f) {
        type(f, "cboListItem", "a");
        // Answering No keeps the item but leaves the list without a type, so the result has no
        // list tags around it.
        atModal("Do you want to select list type ?", [](QWidget* box) {
            auto* b = static_cast<QMessageBox*>(box);
            b->button(QMessageBox::No)->click();
        });
        press(f, "cmdNext");
        // Closing the form still inserts the items stored by Next, unlike Escape in the Links
        // form.
        f->close();
    });
    click("imgListing");
    EXPECT_EQ(area.text(), "   <LI>a\r\n");
    // One undo brings back the replaced SEL, and the inserted item stays behind it.
    trigger("mnuUndo");
    EXPECT_EQ(area.text(), "SEL   <LI>a\r\n");
}

}  // namespace
}  // namespace pageloom
