// The editing commands in the real main window and Scintilla area, and their two forms.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPaintEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/mainwindow.h"
#include "dialogs/bodydialog.h"
#include "dialogs/specialchardialog.h"
#include "editing/tagcommands.h"
#include "qt/qthost.h"
#include "state/commonoperations.h"
#include "ui/bodyform.h"
#include "ui/specialcharform.h"
#include "windowfixture.h"

namespace pageloom {
namespace {

// Drives the editing commands through the real main window and reads back the document text, the
// caret and the clipboard. Controls are found by object name, so renaming one in the program
// breaks the tests here. Where a test opens a document, openDocument takes the text and then the
// start and length of the selection, and the returned area is used from there on. A modal form
// needs an order: its steps are handed to atModal before the click or trigger that opens it, as
// the checks after that click expect the form to be finished. Two tests build a form directly on
// its logic object instead, to check layout and binding.
class EditingWidgets : public WindowFixture {
  protected:
};

// The region a widget paints, added up over its paint events.
class PaintedRegion : public QObject {
  public:
    // Qt drops an event filter when the filter object is destroyed, so an instance on the stack
    // stops recording at the end of its scope.
    explicit PaintedRegion(QWidget* watched) { watched->installEventFilter(this); }
    // Stays empty until the watched widget gets a paint event, so isEmpty means that nothing was
    // painted since construction.
    QRegion region;

  protected:
    // Returning false lets the event go on to the widget, which paints as usual. Two separate
    // paints add up, so the bounding height also covers the gap between them.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// A key that changes one line repaints that line, not the whole view: each key pressed
// on the focused text in the middle of a shown document paints at most one line's height.
TEST_F(EditingWidgets, ATypedKeyRepaintsOnlyItsLine) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QString text;
    // Each line is 21 characters with its line end, so the caret at 840 / 2 = 420 stands at the
    // start of the twenty-first line. Backspace would join two lines there if no letter had been
    // typed before it.
    for (int line = 0; line < 40; ++line) text += QStringLiteral("<P>line of text</P>\r\n");
    ScintillaTextArea& area = openDocument(text, text.size() / 2);
    area.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &area; }));
    QApplication::processEvents();
    const int lineHeight = int(area.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0L));
    // The first key makes the document unsaved, which marks its title once.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::NoModifier);
    // Handles the repaint of the changed title now, before a recorder exists that would count it.
    QApplication::processEvents();
    // Climbs from the text area to the MDI subwindow that draws the title; the loop ends with null
    // if there is none, which the assertion catches.
    QWidget* frame = area.parentWidget();
    while (frame && !qobject_cast<QMdiSubWindow*>(frame)) frame = frame->parentWidget();
    ASSERT_NE(frame, nullptr);
    const QList<std::pair<const char*, int>> keys = {
        {"Letter", Qt::Key_A}, {"Backspace", Qt::Key_Backspace}, {"Delete", Qt::Key_Delete}};
    // The order counts: Backspace takes away the letter just typed, and Delete then takes the
    // character after the caret, so no key touches a line end.
    for (const auto& [name, key] : keys) {
        SCOPED_TRACE(name);
        // New recorders for each key, so that the paint of one key isn't counted against the next.
        PaintedRegion painted(area.viewport());
        PaintedRegion title(frame);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::NoModifier);
        QApplication::processEvents();
        EXPECT_FALSE(painted.region.isEmpty());
        EXPECT_LE(painted.region.boundingRect().height(), lineHeight);
        EXPECT_TRUE(title.region.isEmpty()) << "the window's frame was repainted";
    }
    EXPECT_EQ(area.text().size(), text.size());  // b and a, then two taken away
}

TEST_F(EditingWidgets, EveryTagButtonAndMenuItemReachesItsCommand) {
    ScintillaTextArea& area = openDocument({});
    int controls = 0;
    for (const CommandRow& row : window.registry().rows()) {
        if (!row.snippet) continue;
        // A row without a caption gives an empty second name, which is skipped. A row with both
        // names is tried twice, by button and by menu item, each time from the same text and
        // selection.
        for (const QString& name : {row.button(), row.caption.isEmpty() ? QString() : row.id}) {
            if (name.isEmpty()) continue;
            SCOPED_TRACE(qPrintable(name));
            ++controls;
            area.setText("ab sel cd");
            select(area, 3, 3);
            name == row.button() ? click(name) : trigger(name);
            EXPECT_EQ(area.text(), "ab " + row.snippet->build("sel") + " cd");
            trigger("mnuUndo");
            EXPECT_EQ(area.text(), "ab sel cd");
        }
    }
    // Guards the loop itself: if rows or names went missing from the registry, fewer controls
    // would be tried and the checks inside would still pass.
    EXPECT_EQ(controls, 39 + 9);
}

TEST_F(EditingWidgets, WrapInTheScintillaAreaLeavesTextAndCaret) {
    ScintillaTextArea& area = openDocument(QString::fromUtf8("é Intro x"), 2, 5);
    click("imgH3");
    EXPECT_EQ(area.text(), QString::fromUtf8("é <H3>Intro</H3> x"));
    // The caret lands before the closing tag: 2 characters in front, 4 for the opening tag and 5
    // for the word make 11.
    EXPECT_EQ(area.selStart(), 11);
    EXPECT_EQ(area.selLength(), 0);
    EXPECT_EQ(area.SendScintilla(QsciScintilla::SCI_GETCURRENTPOS), 12);  // é is two bytes
    QAction* undo = window.findChild<QAction*>("mnuUndo");
    EXPECT_EQ(undo->text(), "Undo");
    undo->trigger();
    EXPECT_EQ(area.text(), QString::fromUtf8("é Intro x"));
    // Undo leaves the caret behind the restored word, 2 + 5 = 7, and does not select the word
    // again.
    EXPECT_EQ(area.selStart(), 7);
    // One menu item serves both ways: its caption flips after each use, and triggering the same
    // action again redoes the change.
    EXPECT_EQ(undo->text(), "Redo");
    undo->trigger();
    EXPECT_EQ(area.text(), QString::fromUtf8("é <H3>Intro</H3> x"));
    // After a redo the caret stands behind the closing tag, 2 + 4 + 5 + 5 = 16, and not between
    // the tags where the command had left it.
    EXPECT_EQ(area.selStart(), 16);
    EXPECT_EQ(window.findChild<QLabel*>("lblSaveStatus")->text(), "Unsaved");
}

TEST_F(EditingWidgets, EditItemsUseTheClipboard) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    ScintillaTextArea& area = openDocument("one two three", 4, 3);
    click("imgCut");
    EXPECT_EQ(clipboard->text(), "two");
    EXPECT_EQ(area.text(), "one  three");
    // Cut leaves nothing selected, and both items are off at once, without an opening of the menu
    // in between.
    EXPECT_FALSE(window.findChild<QAction*>("mnuCut")->isEnabled());
    EXPECT_FALSE(window.findChild<QAction*>("mnuCopy")->isEnabled());
    trigger("mnuPaste");
    EXPECT_EQ(area.text(), "one two three");
    select(area, 0, 3);
    click("imgCopy");
    EXPECT_EQ(clipboard->text(), "one");
    // Selects the last word, to show that Paste replaces a selection and does not insert beside
    // it.
    select(area, 8, 5);
    click("imgPaste");
    EXPECT_EQ(area.text(), "one two one");
    select(area, 3, 4);
    trigger("mnuDelete");
    EXPECT_EQ(area.text(), "one one");
    select(area, 0, 3);
    trigger("mnuCut");
    EXPECT_EQ(area.text(), " one");
}

// A shortcut acts on the selection and clipboard of the moment, as if the Edit menu had
// just been opened, not on the state of its last opening.
TEST_F(EditingWidgets, EditShortcutsActOnTheCurrentSelectionAndClipboard) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // Qt matches shortcuts against the active window, so the keys have to wait until this one is
    // active.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ScintillaTextArea& area = openDocument("alpha beta", 0, 0);
    emit window.findChild<QMenu*>("mnuEdit")->aboutToShow();  // nothing to paste then
    EXPECT_FALSE(window.findChild<QAction*>("mnuPaste")->isEnabled());
    auto key = [&](Qt::Key k) { QTest::keyClick(&area, k, Qt::ControlModifier); };

    select(area, 0, 5);
    key(Qt::Key_C);
    EXPECT_EQ(clipboard->text(), "alpha");
    select(area, 6, 4);
    key(Qt::Key_C);  // a second Copy, with Copy disabled by the first
    EXPECT_EQ(clipboard->text(), "beta");
    // Paste was disabled at the last opening of the menu, when the clipboard was empty. The
    // shortcut must still insert the text copied since, here at offset 0.
    select(area, 0, 0);
    key(Qt::Key_V);
    EXPECT_EQ(area.text(), "betaalpha beta");
    key(Qt::Key_X);  // nothing selected: Cut does nothing, the clipboard stays
    EXPECT_EQ(clipboard->text(), "beta");
    EXPECT_EQ(area.text(), "betaalpha beta");
    // The toolbar button keeps the same rule as the shortcut: with no selection the clipboard must
    // not be emptied.
    click("imgCut");
    EXPECT_EQ(clipboard->text(), "beta");
    select(area, 0, 4);
    key(Qt::Key_D);
    EXPECT_EQ(area.text(), "alpha beta");
}

TEST_F(EditingWidgets, OpeningTheEditMenuSetsItsItems) {
    QMenu* edit = window.findChild<QMenu*>("mnuEdit");
    ScintillaTextArea& area = openDocument("some text", 2, 0);
    QGuiApplication::clipboard()->setText("x");
    // Sending the signal by hand runs what is connected to the menu's opening without showing a
    // popup that would have to be closed again.
    emit edit->aboutToShow();
    const auto enabled = [&](const char* n) { return window.findChild<QAction*>(n)->isEnabled(); };
    EXPECT_TRUE(enabled("mnuUndo"));
    EXPECT_TRUE(enabled("mnuPaste"));
    EXPECT_FALSE(enabled("mnuCut"));
    EXPECT_FALSE(enabled("mnuCopy"));
    EXPECT_FALSE(enabled("mnuDelete"));
    // The selection changes after the first opening, so the signal is sent once more before the
    // states are read.
    select(area, 0, 4);
    emit edit->aboutToShow();
    EXPECT_TRUE(enabled("mnuCut"));
    EXPECT_TRUE(enabled("mnuCopy"));
    EXPECT_TRUE(enabled("mnuDelete"));
}

TEST_F(EditingWidgets, FormatBoxesReachTheirCommands) {
    ScintillaTextArea& area = openDocument("ab sel cd", 3, 3);
    auto* format = window.findChild<QComboBox*>("cboFormat");
    // Setting the index does not emit activated, which Qt keeps for a user's choice, so the signal
    // is sent by hand.
    format->setCurrentIndex(8);
    emit format->activated(8);
    EXPECT_EQ(area.text(), "ab <KBD>sel</KBD> cd");
    EXPECT_EQ(format->currentText(), "TEXT TO TYPE<KBD>");

    auto* size = window.findChild<QComboBox*>("cboFontSize");
    area.setText("ab sel cd");
    select(area, 3, 3);
    size->setCurrentIndex(9);
    emit size->activated(9);
    EXPECT_EQ(area.text(), "ab <FONT SIZE=+2>sel</FONT> cd");

    area.setText("ab sel cd");
    select(area, 3, 3);
    size->lineEdit()->setFocus();
    // Selects the entry picked before, so that the typed 6 replaces it and isn't added to it.
    size->lineEdit()->selectAll();
    QTest::keyClicks(size->lineEdit(), "6");
    // Typing only prepares the change: the opening tag and the selected text wait in the state
    // without a closing tag, and the document stays as it is until Enter.
    EXPECT_EQ(window.state().pendingFontSize, "<FONT SIZE=6>sel");
    EXPECT_EQ(area.text(), "ab sel cd");
    QTest::keyClick(size->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(area.text(), "ab <FONT SIZE=6>sel</FONT> cd");
    // The caret ends before the closing tag: the start at 3, 13 characters of opening tag and 3 of
    // text.
    EXPECT_EQ(area.selStart(), 3 + 13 + 3);
    // The user goes on typing in the document, not in the box.
    EXPECT_EQ(window.focusWidget(), &area);
}

TEST_F(EditingWidgets, PaletteInsertsHidesAndIsKept) {
    ScintillaTextArea& area = openDocument("a word b", 2, 4);
    atModal("frmSpecialChar",
            [](QWidget* palette) { palette->findChild<QPushButton*>("Command73")->click(); });
    click("imgCharacter");
    EXPECT_EQ(area.text(), "a &#233 b");
    // Only the address is kept, to show below that the second opening uses the same dialog object:
    // inserting a character ends the modal run but does not destroy the palette.
    const SpecialCharDialog* kept = window.state().dialogs.specialChar.get();
    ASSERT_TRUE(kept);

    atModal("frmSpecialChar", [](QWidget* palette) {
        QTest::mouseClick(palette->findChild<QLabel*>("Image1"), Qt::LeftButton);
    });
    trigger("mnuCharEntities");
    EXPECT_EQ(area.text(), "a &#233&#38 b");
    EXPECT_EQ(window.state().dialogs.specialChar.get(), kept);

    // Closing the window is different from picking a character: nothing is inserted and the state
    // lets go of the dialog.
    atModal("frmSpecialChar", [](QWidget* palette) { palette->close(); });
    click("imgCharacter");
    EXPECT_EQ(area.text(), "a &#233&#38 b");
    EXPECT_FALSE(window.state().dialogs.specialChar);
}

TEST_F(EditingWidgets, PaletteFormHoldsEveryPlaceInItsFrame) {
    SpecialCharDialog logic;
    logic.load();
    SpecialCharForm form(logic, &window);
    form.show();
    EXPECT_EQ(form.windowTitle(), "Special Character");
    // Counts the push buttons alone; the places drawn as pictures are labels and are checked in
    // the loop.
    EXPECT_EQ(form.findChildren<QPushButton*>().size(), 95);
    for (const CharPlace& p : charPlaces()) {
        SCOPED_TRACE(p.name);
        QWidget* w = form.findChild<QWidget*>(p.name);
        ASSERT_NE(w, nullptr);
        auto* frame = qobject_cast<QGroupBox*>(w->parentWidget());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->title(),
                  p.frame == CharPlace::Symbol ? "Special Symbol" : "Special Character");
        auto* grid = static_cast<QGridLayout*>(frame->layout());
        int row, column, rows, columns;
        // The grid counts rows and columns from 0 and the table of places from 1, hence the + 1 in
        // the checks.
        grid->getItemPosition(grid->indexOf(w), &row, &column, &rows, &columns);
        EXPECT_EQ(row + 1, p.row);
        EXPECT_EQ(column + 1, p.column);
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            EXPECT_EQ(button->text(), QString(QChar(p.code)));
            if (p.frame == CharPlace::Symbol) {
                EXPECT_EQ(button->font().pointSize(), 12);
            }
        } else {
            EXPECT_FALSE(static_cast<QLabel*>(w)->pixmap().isNull());
        }
    }
}

TEST_F(EditingWidgets, BodyFormBindsItsControls) {
    ScintillaTextArea& area = openDocument("x SEL y", 2, 3);
    BodyDialog logic(window.host());
    BodyForm form(logic, &window);
    form.show();
    EXPECT_EQ(form.windowTitle(), "Body of documents");
    auto* image = form.findChild<QComboBox*>("cboBackGroundImage");
    QTest::keyClicks(image->lineEdit(), "back.gif");
    EXPECT_EQ(logic.image(), "back.gif");
    // The list grows with each key: b, ba, bac and so on up to the full name give 8 entries for
    // its 8 characters.
    EXPECT_EQ(image->count(), 8);  // every text typed stays in the list

    auto* link = form.findChild<QLabel*>("lblLink");
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(logic.target(), BodyDialog::Link);
    EXPECT_TRUE(link->styleSheet().contains("solid black"));
    // Only the chosen target has a visible border, so picking the link label must leave this one
    // transparent.
    EXPECT_TRUE(form.findChild<QLabel*>("lblBackGround")->styleSheet().contains("transparent"));
    QTest::mouseClick(form.findChild<QWidget*>("pctBackgroundColor"), Qt::LeftButton, {},
                      QPoint(2, 2));
    EXPECT_EQ(logic.target(), BodyDialog::Background);

    // Each box gets two letters of its own name, so a mixed-up binding shows in the attributes:
    // txtTextColor gets Te, which must come out as TEXT=#Te.
    for (const char* box :
         {"txtTextColor", "txtLinkColor", "txtAlinkColor", "txtVlinkColor", "txtBackColor"})
        QTest::keyClicks(form.findChild<QLineEdit*>(box), QString(box).mid(3, 2));
    QTest::keyClick(form.findChild<QLineEdit*>("txtTextColor"), Qt::Key_Return);
    EXPECT_TRUE(logic.isDone());
    EXPECT_TRUE(logic.accepted());
    // The attributes have a fixed order that doesn't follow the typing: the background colour is
    // typed last and comes second.
    EXPECT_EQ(logic.attributes(),
              " BACKGROUND=\"back.gif\" BGCOLOR=#Ba TEXT=#Te LINK=#Li "
              "ALINK=#Al VLINK=#Vl");
    EXPECT_EQ(area.text(), "x SEL y");  // the opener inserts, not the form
}

}  // namespace
}  // namespace pageloom

namespace pageloom {
namespace {

TEST_F(EditingWidgets, NewDialogBodyButtonGivesTheNewPageItsColours) {
    // The steps are nested in the order the forms appear: New, then Body, then New again. Each
    // inner atModal has to be set up before the click that brings up its form, or that form would
    // wait with nobody to answer it.
    atModal("frmNewFormDialog", [](QWidget* newForm) {
        atModal("frmBody", [newForm](QWidget* body) {
            QTest::keyClicks(body->findChild<QLineEdit*>("txtTextColor"), "000000");
            atModal("frmNewFormDialog",
                    [](QWidget* again) { again->findChild<QPushButton*>("cmdOK")->click(); });
            // Accepting the body form leads back to the New form, where the steps set up just
            // above press OK and so create the page.
            body->findChild<QPushButton*>("cmdOK")->click();
        });
        newForm->findChild<QPushButton*>("cmdBody")->click();
    });
    trigger("mnuNew");
    DocumentWindow* page = window.host().windows().active();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->textArea().text().contains("<BODY TEXT=#000000>"));
}

}  // namespace
}  // namespace pageloom
