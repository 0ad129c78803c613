// The real main window: start-up state, menus, toolbar, status strip, hints, Window menu.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/clock.h"
#include "app/mainwindow.h"
#include "app/toolbar.h"
#include "qt/qthost.h"
#include "qtprinters.h"
#include "state/commonoperations.h"
#include "windowfixture.h"

namespace pageloom {
namespace {

// Checks the real main window by finding its actions, labels, buttons and combo boxes by object
// name and comparing them with literal texts, counts and positions. The base fixture supplies the
// window, its directory and openWindow; the two helpers here only shorten the lookups. Tests that
// read positions or move the pointer first show the window and wait until it is exposed, while
// those on menus and start-up state read the objects without showing it. The clock test needs no
// window, as it passes fixed times to the two clock functions.
class MainWindowTest : public WindowFixture {
  protected:
    QAction* action(const char* name) { return window.findChild<QAction*>(name); }
    QLabel* label(const char* name) { return window.findChild<QLabel*>(name); }
};

// Captions with their ampersands and shortcuts, in menu order; "-" is a separator.
TEST_F(MainWindowTest, MenusHoldEveryItemInOrder) {
    // Four of the eleven rows, such as mnuFontSize, name menus that are not on the menu bar. They
    // are found in the same way as the others, because findChild searches all levels below the
    // window.
    const QList<std::pair<const char*, QStringList>> menus = {
        {"mnuFile",
         {"&New\tCtrl+N", "&Open\tCtrl+O", "&Close\tCtrl+W", "-", "&Save\tCtrl+S",
          "Save &As...\tCtrl+A", "-", "Page Set&up...", "&Print...\tCtrl+P", "Print Pre&view...",
          "-", "E&xit"}},
        {"mnuEdit",
         {"&Undo\tCtrl+Z", "Select &All", "-", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V",
          "-", "&Delete\tCtrl+D", "-", "&Find...\tCtrl+Shift+F", "Find &Next\tF3",
          "&Replace...\tCtrl+H"}},
        {"mnuInsert",
         {"&Comments", "Ti&tles", "&Heading", "-", "&List\tCtrl+L", "&Forms\tCtrl+F",
          "&Table\tCtrl+T", "Lin&k\tCtrl+K", "&Image\tCtrl+I", "-", "&All Tags",
          "&Special Character"}},
        {"mnuHeader",
         {"H1\tCtrl+F1", "H2\tCtrl+F2", "H3\tCtrl+F3", "H4\tCtrl+F4", "H5\tCtrl+F5",
          "H6\tCtrl+F6"}},
        {"mnuFormat",
         {"&Body Color", "&Horizon Line", "Line &Break", "&Center", "&Under LIne",
          "Character &Format", "Font &Size", "&Other Element"}},
        {"mnuCharFormat",
         {"&Bold", "&Italic", "&Emphasis", "&Stronger Emphasis", "&Courier", "&Sample Text",
          "&Definition of a term", "Cit&ation", "&Typewriter font"}},
        {"mnuFontSize",
         {"Size &1", "Size &2", "Size &3", "Size &4", "Size &5", "Size &6", "Size &7"}},
        {"mnuOtherElement", {"&Address", "Block &Quote", "&Blink", "&Wrap", "&Not Wrap"}},
        {"mnuSpecial",
         {"&Publish Document", "&Browse Home page", "-", "&Configuration", "-", "Check &Markup\tF7",
          "Pre&view Page\tF12"}},
        {"mnuWindow",
         {"&Cascade\tShift+F5", "&Tile\tShift+F4", "&Arrange Icons", "-", "Close &All"}},
        {"mnuHelp", {"&Contents", "-", "&About Pageloom"}},
    };
    QStringList bar;
    for (QAction* a : window.menuBar()->actions()) bar << a->text();
    EXPECT_EQ(
        bar, QStringList({"&File", "&Edit", "&Insert", "&Format", "&Special", "&Window", "&Help"}));
    for (const auto& [name, items] : menus) {
        SCOPED_TRACE(name);
        QMenu* menu = window.findChild<QMenu*>(name);
        ASSERT_NE(menu, nullptr);
        QStringList seen;
        for (QAction* a : menu->actions()) {
            // actions() returns hidden actions too, so entries with this prefix have to be skipped
            // or they would add rows that the table does not hold.
            if (a->objectName().startsWith("mnuFileArray")) continue;
            QString text = a->isSeparator() ? "-" : a->text();
            // toString() gives the portable form by default, so the expected "Ctrl+N" does not
            // change with the platform or its language. An action "&New" with that shortcut
            // becomes "&New", a tab and "Ctrl+N".
            if (!a->shortcut().isEmpty()) text += "\t" + a->shortcut().toString();
            seen << text;
        }
        EXPECT_EQ(seen, items);
    }
}

TEST_F(MainWindowTest, StartUpState) {
    EXPECT_EQ(window.windowTitle(), "Pageloom");
    EXPECT_EQ(window.objectName(), "frmPageloom");
    // The names come from the registry, so a command added to that list is covered here without a
    // change to the test. Each name must also belong to an action of the window.
    for (const QString& name : window.registry().documentCommands()) {
        QAction* a = window.findChild<QAction*>(name);
        ASSERT_NE(a, nullptr) << name.toStdString();
        EXPECT_FALSE(a->isEnabled()) << name.toStdString();
    }
    for (const char* name : {"mnuNew", "mnuOpen", "mnuExit", "mnuConfig", "mnuCascade", "mnuTile",
                             "mnuIcons", "mnuContents", "mnuAbout"})
        EXPECT_TRUE(action(name)->isEnabled()) << name;
    // The separator exists from the start and is only hidden, so its presence and its visibility
    // are checked apart.
    QAction* separator = action("mnuFileArray0");
    ASSERT_NE(separator, nullptr);
    EXPECT_FALSE(separator->isVisible());

    auto* format = window.findChild<QComboBox*>("cboFormat");
    auto* size = window.findChild<QComboBox*>("cboFontSize");
    ASSERT_TRUE(format && size);
    EXPECT_EQ(format->currentText(), "Font Format");
    EXPECT_EQ(format->count(), 12);
    EXPECT_EQ(format->itemText(11), "Definition<DFN>");
    EXPECT_FALSE(format->isEditable());
    EXPECT_EQ(size->currentText(), "Size");
    // The samples fix the order without listing every entry: a caption at the front and three runs
    // of seven would make 1 + 3 x 7 = 22, which agrees with "+1" at index 8 and "-7" at the last
    // index, 21.
    EXPECT_EQ(size->count(), 22);
    EXPECT_EQ(size->itemText(8), "+1");
    EXPECT_EQ(size->itemText(21), "-7");
    EXPECT_TRUE(size->isEditable());
    // Compared as QDir objects, since two spellings of one directory, for example with and without
    // a trailing slash, are equal there but differ as strings.
    EXPECT_EQ(QDir(window.host().currentDirectory()), QDir(dir.path()));
    EXPECT_TRUE(label("lblToolTip")->text().isEmpty());
    // Only the two leading spaces can be expected here, as the rest depends on when the test runs.
    // The Clock test checks the whole text with fixed times.
    EXPECT_TRUE(label("lblTime")->text().startsWith("  "));
}

TEST_F(MainWindowTest, ToolbarHasBothRowsOfButtonsInOrder) {
    QStringList names;
    for (const ToolbarButton& b : toolbarButtons()) names << b.name;
    // kTopRowEnd names the last button of the top row, so its index plus one is the length of that
    // row. An unknown name gives -1 + 1 = 0 and stops at the first assertion; the second one
    // demands that a bottom row is left.
    const qsizetype topRow = names.indexOf(kTopRowEnd) + 1;
    ASSERT_GT(topRow, 0);
    ASSERT_LT(topRow, names.size());
    QStringList shown;
    for (QToolButton* b : window.findChildren<QToolButton*>())
        if (b->objectName().startsWith("img")) shown << b->objectName();
    // Both lists must agree in order as well as content, so the buttons have to be children in the
    // same order as the toolbar table.
    EXPECT_EQ(shown, names);
    // Starting at -1 lets the first button of a row sit at x = 0 and still pass the "greater than"
    // check.
    int lastTopX = -1;
    int bottomX = -1;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int topY = window.findChild<QToolButton*>("imgNew")->y();
    for (int i = 0; i < names.size(); ++i) {
        auto* b = window.findChild<QToolButton*>(names[i]);
        ASSERT_NE(b, nullptr) << names[i].toStdString();
        EXPECT_FALSE(b->icon().isNull()) << names[i].toStdString();
        // x() and y() are relative to a widget's parent, so these comparisons mean something only
        // while the buttons share one parent. Top row buttons must have equal y; those of the
        // second row need only lie below it.
        if (i < topRow) {
            EXPECT_EQ(b->y(), topY);
            EXPECT_GT(b->x(), lastTopX);
            lastTopX = b->x();
        } else {
            EXPECT_GT(b->y(), topY);
            EXPECT_GT(b->x(), bottomX);
            bottomX = b->x();
        }
    }
    // The second row, combo boxes included, fits the start-up width.
    auto* hr = window.findChild<QToolButton*>("imgHR");
    // mapTo turns the right edge of the button into window coordinates, so it can be compared with
    // the window's width however deeply the button is nested.
    EXPECT_LE(hr->mapTo(&window, QPoint(hr->width(), 0)).x(), window.width());
}

TEST_F(MainWindowTest, HintsFollowThePointer) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QLabel* hint = label("lblToolTip");
    const QList<std::pair<const char*, const char*>> cases = {
        {"imgSave", "Saving current active file."},
        {"imgH5", "Inseat a Heading 5."},
        {"imgBody", "Edit body colour such as Text color, active link color etc."},
        {"imgHR", "Insert a horizontal rule line."},
    };
    for (const auto& [name, text] : cases) {
        // Without a position, mouseMove goes to the centre of the widget.
        QTest::mouseMove(window.findChild<QToolButton*>(name));
        EXPECT_EQ(hint->text(), text) << name;
    }
    // Into a document's text: the hint stays.
    MdiDocumentWindow* doc = openWindow("a.html");
    // Puts a known hint in the label first, so that the next check can tell a hint that was kept
    // from one that was never set.
    QTest::mouseMove(window.findChild<QToolButton*>("imgSave"));
    QTest::mouseMove(&doc->textArea(), QPoint(20, 20));
    EXPECT_EQ(hint->text(), "Saving current active file.");
    // The strip between buttons, and the status strip, empty it.
    QWidget* strip = window.findChild<QWidget*>("Picture1");
    QTest::mouseMove(strip, QPoint(strip->width() - 5, strip->height() / 2));
    EXPECT_EQ(hint->text(), "");
    // Fills the label again, so that the empty text found after the move to Picture2 is due to
    // that move and not to the earlier one over the strip.
    QTest::mouseMove(window.findChild<QToolButton*>("imgCut"));
    EXPECT_EQ(hint->text(), "Cutting selected text to the Clipboard.");
    QTest::mouseMove(window.findChild<QWidget*>("Picture2"), QPoint(2, 2));
    EXPECT_EQ(hint->text(), "");
    // A document window's own surface (its title bar), not its text, empties it too.
    QTest::mouseMove(window.findChild<QToolButton*>("imgCut"));
    QTest::mouseMove(doc, QPoint(doc->width() / 2, 4));
    EXPECT_EQ(hint->text(), "");
}

TEST(Clock, TextForAFixedTime) {
    // The default locale applies to the whole process, so it also stays in force for tests that
    // run after this one.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(clockText(QDateTime(QDate(2004, 3, 7), QTime(9, 5))), "  09:05  7/3/04");
    // Seconds are dropped and not rounded: 23:59:59 still reads 23:59. Hours and minutes have two
    // digits, while day and month have no leading zero.
    EXPECT_EQ(clockText(QDateTime(QDate(2026, 12, 20), QTime(23, 59, 59))), "  23:59  20/12/26");
    EXPECT_EQ(msToNextMinute(QDateTime(QDate(2026, 1, 1), QTime(10, 0, 59, 500))), 500);
    // On an exact minute the result is a full 60000 and not 0, which would make a timer set to it
    // fire at once.
    EXPECT_EQ(msToNextMinute(QDateTime(QDate(2026, 1, 1), QTime(10, 0))), 60000);
}

TEST_F(MainWindowTest, TileStacksThreeFullWidthWindows) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    openWindow("a");
    openWindow("b");
    openWindow("c");
    window.run("mnuTile");
    QMdiArea& mdi = window.mdiArea();
    const int width = mdi.viewport()->width();
    const QList<DocumentWindow*> all = window.host().windows().all();
    ASSERT_EQ(all.size(), 3);
    int nextTop = 0;
    for (DocumentWindow* d : all) {
        // The cast is unchecked and relies on the real host holding only MdiDocumentWindow
        // objects.
        auto* w = static_cast<MdiDocumentWindow*>(d);
        EXPECT_EQ(w->x(), 0);
        EXPECT_EQ(w->width(), width);
        // Each window must begin exactly where the one before it ended, so the stack has no gaps
        // or overlaps and follows the order of all().
        EXPECT_EQ(w->y(), nextTop);
        // The one pixel of slack allows for rounding: with a viewport 500 high, 500 / 3 is 166,
        // and 165 is still accepted.
        EXPECT_GE(w->height(), mdi.viewport()->height() / 3 - 1);
        nextTop = w->y() + w->height();
    }
}

TEST_F(MainWindowTest, WindowMenuListsOpenDocumentsAndActivatesTheChosenOne) {
    MdiDocumentWindow* first = openWindow("first.html");
    openWindow("second.html");
    QMenu* menu = window.findChild<QMenu*>("mnuWindow");
    // Stands in for opening the menu: the slots connected to the signal run now, without a popup
    // on the screen.
    emit menu->aboutToShow();
    QAction* pick = nullptr;
    QStringList listed;
    for (QAction* a : menu->actions())
        if (a->text().contains(".html")) {
            listed << a->text();
            // The window opened first is chosen, not the latest one, so that triggering its entry
            // has to change the active window.
            if (a->text().contains("first")) pick = a;
        }
    EXPECT_EQ(listed, QStringList({"&1 first.html", "&2 second.html"}));
    ASSERT_NE(pick, nullptr);
    pick->trigger();
    EXPECT_EQ(window.host().windows().active(), first);
}

TEST_F(MainWindowTest, CloseBoxOfAnUnchangedWindowClosesIt) {
    MdiDocumentWindow* w = openWindow("x.html");
    w->close();
    // Events are processed until the window has left the list, since closing may not be complete
    // when close() returns. The checks after it make sense only once that has happened.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.host().windows().all().isEmpty(); }));
    EXPECT_EQ(window.state().openCount(), 0);
    EXPECT_FALSE(action("mnuSave")->isEnabled());
}

}  // namespace
}  // namespace pageloom
