// Find and Replace in the real main window: the shortcuts, the modeless form, the hint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/mainwindow.h"
#include "qt/qthost.h"
#include "qtprinters.h"
#include "state/commonoperations.h"
#include "windowfixture.h"

namespace pageloom {
namespace {

// Drives Find and Replace with key events and button clicks, then reads the outcome from the text
// area's selection and text and from the hint label. The fixture keeps no pointer to the form:
// each use looks it up by object name in the main window, and the lookup gives null while no form
// exists. A test therefore opens a focused document, opens the form with a shortcut and waits for
// it to be visible before typing into its controls. Closing the form leaves its query behind,
// which some tests rely on.
class FindWidgets : public WindowFixture {
  protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test sends keys to a window
    // that never appeared.
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // The form is modeless, so a test that stops at a failed assertion can leave it open; it is
    // closed here in either case.
    void TearDown() override {
        if (QDialog* form = findForm()) form->close();
    }
    // A document whose text area has the keys.
    ScintillaTextArea& focusedDocument(const QString& caption, const QString& text) {
        ScintillaTextArea& area = openWindow(caption, text)->textArea();
        area.setFocus();
        return area;
    }
    QDialog* findForm() { return window.findChild<QDialog*>("frmFind"); }
    // Gives null both without a form and for an unknown name. Most callers use the result
    // unchecked, so they must have opened the form first.
    template <typename W>
    W* in(const char* name) {
        QDialog* form = findForm();
        return form ? form->template findChild<W*>(name) : nullptr;
    }
    QString hint() { return window.findChild<QLabel*>("lblToolTip")->text(); }
    // Opens Find from the text with the keys a user presses and types what into it.
    void findFromText(ScintillaTextArea& area, const QString& what) {
        QTest::keyClick(&area, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return findForm() && findForm()->isVisible(); }));
        ASSERT_TRUE(QTest::qWaitForWindowActive(findForm()));
        // An active form is not enough: the characters go to whichever widget has the focus, so
        // typing waits until that is the Find box.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return QApplication::focusWidget() == in<QLineEdit>("txtFind"); }));
        QTest::keyClicks(QApplication::focusWidget(), what);
    }
};

// Ctrl+Shift+F beside Ctrl+F (Forms), F3 beside Ctrl+F3 (Heading 3): each key pressed in
// the text reaches its own item and no other.
TEST_F(FindWidgets, ShortcutsReachTheirOwnCommandsFromTheText) {
    ScintillaTextArea& area = focusedDocument("keys.html", "text");
    const QStringList names = {"mnuFind", "mnuForms", "mnuFindNext", "mnuH3", "mnuReplace"};
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (const QString& name : names) {
        QAction* a = window.findChild<QAction*>(name);
        ASSERT_NE(a, nullptr) << qPrintable(name);
        a->disconnect(&window);  // only the delivery of the key is under test
        // A QSignalSpy cannot be copied, so the list holds shared pointers. The spy is not the
        // main window, so the disconnect above does not silence it.
        spies << std::make_shared<QSignalSpy>(a, &QAction::triggered);
    }
    const QList<std::pair<QKeyCombination, QString>> keys = {
        {Qt::CTRL | Qt::SHIFT | Qt::Key_F, "mnuFind"}, {Qt::CTRL | Qt::Key_F, "mnuForms"},
        {QKeyCombination(Qt::Key_F3), "mnuFindNext"},  {Qt::CTRL | Qt::Key_F3, "mnuH3"},
        {Qt::CTRL | Qt::Key_H, "mnuReplace"},
    };
    for (const auto& [key, expected] : keys) {
        SCOPED_TRACE(expected.toStdString());
        // Cleared for each key, so the counts belong to that key alone: after Ctrl+F they must
        // read 0, 1, 0, 0, 0 in the order of the names.
        for (auto& spy : spies) spy->clear();
        QTest::keyClick(&area, key.key(), key.keyboardModifiers());
        for (int i = 0; i < names.size(); ++i)
            EXPECT_EQ(spies[i]->count(), names[i] == expected ? 1 : 0) << qPrintable(names[i]);
    }
    // A key that also reached the editor as typing would show up here.
    EXPECT_EQ(area.text(), "text");
}

TEST_F(FindWidgets, FindFormIsModelessAndReportsInTheHint) {
    ScintillaTextArea& area = focusedDocument("a.html", "one two one");
    // Offsets 4 to 6 hold "two", which the form must take over as its query when it opens.
    area.setSelStart(4);
    area.setSelLength(3);
    QTest::keyClick(&area, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_NE(findForm(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return findForm()->isVisible(); }));
    EXPECT_FALSE(findForm()->isModal());
    EXPECT_EQ(findForm()->windowTitle(), "Find");
    EXPECT_EQ(in<QLineEdit>("txtFind")->text(), "two");
    EXPECT_FALSE(in<QLineEdit>("txtReplace")->isVisible());
    EXPECT_FALSE(in<QPushButton>("cmdReplaceAll")->isVisible());

    QLineEdit* what = in<QLineEdit>("txtFind");
    what->selectAll();
    QTest::keyClicks(what, "one");
    // The search goes on from the selected "two" at 4, so it reaches the "one" at 8 and not the
    // one at 0.
    in<QPushButton>("cmdFindNext")->click();
    EXPECT_EQ(area.selStart(), 8);
    EXPECT_EQ(area.selLength(), 3);
    // This click turns wrapping off: with the match at 8 being the last, the next search must
    // report failure instead of going round to 0.
    in<QCheckBox>("chkWrap")->click();
    in<QPushButton>("cmdFindNext")->click();
    EXPECT_EQ(hint(), "\"one\" was not found.");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // no message box
    // Backwards from 8 the match at 0 is found, and a successful search must also clear the old
    // message.
    in<QPushButton>("cmdFindPrevious")->click();
    EXPECT_EQ(area.selStart(), 0);
    EXPECT_EQ(hint(), "");

    what->selectAll();
    QTest::keyClick(what, Qt::Key_Backspace);
    EXPECT_FALSE(in<QPushButton>("cmdFindNext")->isEnabled());
}

TEST_F(FindWidgets, ReplaceAllFromTheFormIsOneUndoInTheActiveDocument) {
    ScintillaTextArea& first = focusedDocument("a.html", "x x");
    QTest::keyClick(&first, Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return findForm() && findForm()->isVisible(); }));
    EXPECT_EQ(findForm()->windowTitle(), "Replace");
    ASSERT_TRUE(in<QLineEdit>("txtReplace")->isVisible());
    QTest::keyClicks(in<QLineEdit>("txtFind"), "x");
    // The key code and its text are passed separately, so the box receives the character é itself.
    QTest::sendKeyEvent(QTest::Click, in<QLineEdit>("txtReplace"), Qt::Key_Eacute,
                        QString::fromUtf8("é"), Qt::NoModifier);

    // Another document becomes active while the form stays open: it acts there.
    ScintillaTextArea& second = focusedDocument("b.html", "<x>x</x>\r\nx");
    // Replace All acts on the active document, so the click has to wait until the host reports the
    // second one as active.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return window.host().windows().active() &&
               &window.host().windows().active()->textArea() == &second;
    }));
    in<QPushButton>("cmdReplaceAll")->click();
    // Four matches: the x in the opening tag, the one between the tags, the one in the closing tag
    // and the one on the second line.
    EXPECT_EQ(second.text(), QString::fromUtf8("<é>é</é>\r\né"));
    EXPECT_EQ(first.text(), "x x");
    EXPECT_EQ(hint(), "Replaced 4 matches.");
    EXPECT_EQ(window.findChild<QLabel*>("lblSaveStatus")->text(), "Unsaved");
    QAction* undo = window.findChild<QAction*>("mnuUndo");
    EXPECT_EQ(undo->text(), "Undo");
    // One trigger must bring back all four, after which the same menu item offers Redo.
    undo->trigger();
    EXPECT_EQ(second.text(), "<x>x</x>\r\nx");
    EXPECT_EQ(undo->text(), "Redo");

    // Closed, the query stays for F3.
    in<QPushButton>("cmdClose")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !findForm() || !findForm()->isVisible(); }));
    // From offset 0 the first x of "<x>" is at 1, so F3 must select one character there.
    second.setSelStart(0);
    second.setFocus();
    QTest::keyClick(&second, Qt::Key_F3);
    EXPECT_EQ(second.selStart(), 1);
    EXPECT_EQ(second.selLength(), 1);
}

// Whichever way the next match is found from the Find window, the match is selected and
// the window no longer covers it.
TEST_F(FindWidgets, FindWindowKeysWorkAndTheWindowMovesOffTheMatch) {
    QString text;
    for (int line = 0; line < 30; ++line)
        text += (line == 8 || line == 16 ? QStringLiteral("some needle here")
                                         : QStringLiteral("filler")) +
                QStringLiteral("\r\n");
    const qsizetype first = text.indexOf("needle");
    const qsizetype second = text.indexOf("needle", first + 1);
    const qsizetype between = text.indexOf("filler", first);
    struct Case {
        const char* name;
        std::function<void()> act;
        qsizetype expected;
    };
    const QList<Case> cases = {
        {"F3", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3); }, second},
        {"ShiftF3",
         [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3, Qt::ShiftModifier); },
         first},
        {"FindNextButton", [this] { in<QPushButton>("cmdFindNext")->click(); }, second},
    };
    ScintillaTextArea& area = focusedDocument("long.html", text);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Where the match will show, with the Find window put right over it.
        area.setSelStart(c.expected);
        area.setSelLength(6);
        // The match is selected beforehand only to learn where it is drawn; the caret then moves
        // between the two matches, so that the search has to find it again.
        const QRect match = area.selectionOnScreen();
        ASSERT_FALSE(match.isEmpty());
        area.setSelStart(between);
        area.setFocus();
        // Only the first round types the query. Later rounds type nothing and depend on the form
        // still holding "needle".
        findFromText(area, c.name == std::string("F3") ? "needle" : "");
        QDialog* form = findForm();
        // Moves the form by the distance between the two centres, which puts the middle of its
        // frame on the match.
        form->move(form->pos() + match.center() - form->frameGeometry().center());
        ASSERT_TRUE(form->frameGeometry().intersects(match));

        c.act();
        EXPECT_EQ(area.selStart(), c.expected);
        EXPECT_EQ(area.selLength(), 6);
        EXPECT_FALSE(form->frameGeometry().intersects(area.selectionOnScreen()));
        EXPECT_TRUE(form->frameGeometry().intersects(window.frameGeometry()));  // still in sight
        in<QPushButton>("cmdClose")->click();
        // The next round presses its shortcut in the text, so the main window must be active again
        // first.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
}

// A pasted query longer than a line edit's default limit is kept whole: cut short, it
// would match, and replace, a part of what was meant.
TEST_F(FindWidgets, ALongPastedQueryIsKeptWhole) {
    // A line edit holds 32767 characters by default. A query cut to that length would match twice
    // here, once inside the run of 40000 and once as the tail after C; the whole query matches
    // once.
    const QString run(40000, QLatin1Char('b'));
    ScintillaTextArea& area = focusedDocument("long.html", "A" + run + "C" + run.left(32767));
    QTest::keyClick(&area, Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return findForm() && findForm()->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitForWindowActive(findForm()));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QApplication::focusWidget() == in<QLineEdit>("txtFind"); }));
    QGuiApplication::clipboard()->setText(run);
    // Checked before pasting, so that a short query can only come from the box and not from the
    // clipboard.
    ASSERT_EQ(QGuiApplication::clipboard()->text().size(), run.size());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(in<QLineEdit>("txtFind")->text().size(), run.size());
    QTest::keyClicks(in<QLineEdit>("txtReplace"), "R");
    in<QPushButton>("cmdReplaceAll")->click();
    // Compared as a bool so that a failure prints the length and not tens of thousands of
    // characters.
    EXPECT_TRUE(area.text() == "ARC" + run.left(32767)) << area.text().size() << " characters";
    EXPECT_EQ(hint(), "Replaced 1 match.");
}

}  // namespace
}  // namespace pageloom
