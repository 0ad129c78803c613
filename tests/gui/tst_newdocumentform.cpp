// The New-file and About forms bound to their logic, and typing into a real document.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/mainwindow.h"
#include "dialogs/newdocumentdialog.h"
#include "qt/qthost.h"
#include "qtprinters.h"
#include "scriptedhost.h"
#include "state/commonoperations.h"
#include "ui/aboutform.h"
#include "ui/newdocumentform.h"

namespace pageloom {
namespace {

// Sends input to the New-file and About forms and checks that it arrives in the logic objects
// behind them, and that finishing a dialog both marks its logic as done and hides the form. The
// second fixture sends keys to the text area of a real main window instead, to check the save
// status, the undo record and whether a key goes to the text or to a menu. Its tests need the
// document that SetUp creates and registers, and they set text, selection and focus through
// typeInto before pressing keys.
class NewDocumentFormTest : public ::testing::Test {
  protected:
    NewDocumentFormTest() : host(dir.path()), logic(host), form(logic, nullptr) {}
    template <typename W>
    W* child(const char* name) {
        W* w = form.findChild<W*>(name);
        // EXPECT is used because the ASSERT macros work only in functions that return void. The
        // missing name is thus recorded before the caller uses the pointer.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Members are built in the order of declaration: host needs the path of dir, logic needs host,
    // and form needs logic. They are destroyed in reverse, so the form goes before the logic it is
    // bound to.
    QTemporaryDir dir;
    EditorState state;
    ScriptedHost host;
    NewDocumentDialog logic;
    NewDocumentForm form;
};

TEST_F(NewDocumentFormTest, FormShowsItsControls) {
    // The space at the end is part of the expected title.
    EXPECT_EQ(form.windowTitle(), "Create a New File ");
    EXPECT_EQ(form.objectName(), "frmNewFormDialog");
    EXPECT_EQ(child<QPushButton>("cmdBody")->text(), "Body");
    EXPECT_EQ(child<QPushButton>("cmdOK")->text(), "OK");
    EXPECT_EQ(child<QPushButton>("cmdCancel")->text(), "Cancel");
}

TEST_F(NewDocumentFormTest, TypingFollowsAndEnterInTheCommentBoxActsAsOk) {
    form.show();
    QTest::keyClicks(child<QLineEdit>("txtTitle"), "My page");
    QTest::keyClicks(child<QLineEdit>("txtComment"), "note");
    // Both texts are read before Return is pressed, so the form has to pass them on while they are
    // typed and not only when it is accepted.
    EXPECT_EQ(logic.title(), "My page");
    EXPECT_EQ(logic.comment(), "note");
    QTest::keyClick(child<QLineEdit>("txtComment"), Qt::Key_Return);
    EXPECT_TRUE(logic.accepted());
    EXPECT_FALSE(form.isVisible());
}

TEST_F(NewDocumentFormTest, CancelAndTheCloseBoxCancel) {
    form.show();
    child<QPushButton>("cmdCancel")->click();
    EXPECT_TRUE(logic.isDone());
    EXPECT_FALSE(logic.accepted());
    EXPECT_FALSE(form.isVisible());

    // The first dialog is already done, so the close box needs a fresh pair of logic and form to
    // show that it sets that state by itself.
    NewDocumentDialog again(host);
    NewDocumentForm second(again, nullptr);
    second.show();
    second.close();
    EXPECT_TRUE(again.isDone());
    EXPECT_FALSE(again.accepted());
}

TEST(AboutForm, ShowsTheTitleAndClosesOnAClick) {
    AboutDialog logic;
    AboutForm form(logic, nullptr);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QLabel* title = form.findChild<QLabel*>("lblTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Pageloom");
    // The click goes to the form itself, near its top left corner, and not to a button.
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(logic.isDone());
    EXPECT_FALSE(form.isVisible());
}

// The real main window, shown, with one open document holding text.
class TypingInTheRealWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        window.show();
        // A failure here returns with doc still null; GoogleTest then skips the test body, so no
        // test runs without a document.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        doc = window.host().windows().create();
        doc->setCaption("keys.html");
        // A document has two sides, a window in the host and an entry in the editor state. Both
        // are given the same name here, and render() follows once both exist.
        registerWindow(window.state(), "keys.html", SaveStatus::Saved);
        window.render();
    }
    // Puts the text in the document with the given selection and the focus on it.
    ScintillaTextArea& typeInto(const QString& text, qsizetype start, qsizetype length) {
        ScintillaTextArea& area = doc->textArea();
        area.setText(text);
        // The start is set before the length, which counts from it: 4 and 3 in "one two" select
        // "two".
        area.setSelStart(start);
        area.setSelLength(length);
        area.setFocus();
        return area;
    }

    // The window is given this directory's path when it is built, so dir has to stay declared
    // before it.
    QTemporaryDir dir;
    MainWindow window{dir.path()};
    MdiDocumentWindow* doc = nullptr;
};

TEST_F(TypingInTheRealWindow, MarksUnsavedAndRecordsTheKey) {
    // The caret stands between a and b. Typing gives "axyb", Return adds a line break, Backspace
    // removes it again, and Delete takes the b, which leaves "axy".
    typeInto("ab", 1, 0);
    QTest::keyClicks(&doc->textArea(), "xy");
    QTest::keyClick(&doc->textArea(), Qt::Key_Return);
    QTest::keyClick(&doc->textArea(), Qt::Key_Backspace);
    QTest::keyClick(&doc->textArea(), Qt::Key_Delete);
    EXPECT_EQ(doc->textArea().text(), "axy");
    EXPECT_EQ(window.state().documents.slot(1).saveStatus, SaveStatus::Unsaved);
    EXPECT_EQ(window.findChild<QLabel*>("lblSaveStatus")->text(), "Unsaved");
    EXPECT_EQ(window.findChild<QAction*>("mnuUndo")->text(), "Undo");
    EXPECT_EQ(window.state().undo.replacedText, "b");  // Delete took the b
    // The record describes the last key only: Delete acted at offset 3, just after a, x and y.
    EXPECT_EQ(window.state().undo.replacedStart, 3);
}

// Scintilla claims its own key bindings first; the menus' shortcuts must reach the menus.
TEST_F(TypingInTheRealWindow, MenuShortcutsWinOverTheTextArea) {
    ScintillaTextArea& area = typeInto("one two", 4, 3);
    QTest::keyClick(&area, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(area.text(), "one <H1>two</H1>");
    QTest::keyClick(&area, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(area.text(), "one two");
    // Ctrl+F4 is also the document window's own close key; the heading must win.
    area.setSelStart(4);
    area.setSelLength(3);
    QTest::keyClick(&area, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(area.text(), "one <H4>two</H4>");
    // Had the key gone to the document window, it would have closed and the list would be empty.
    EXPECT_EQ(window.host().windows().all().size(), 1);
    QTest::keyClick(&area, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(area.text(), "one two");
    // Ctrl+D duplicates the selection in Scintilla's default bindings, so a text of " two" shows
    // that the menu's Delete received the key.
    area.setSelStart(0);
    area.setSelLength(3);
    QTest::keyClick(&area, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(area.text(), " two");
}

// Every menu shortcut pressed in a document's text reaches its own menu item, and only it.
TEST_F(TypingInTheRealWindow, EveryMenuShortcutReachesItsItem) {
    typeInto("text", 0, 4);  // Cut and Copy stay enabled
    QList<QAction*> withKeys;
    for (QAction* a : window.findChildren<QAction*>())
        if (!a->shortcut().isEmpty() && !a->objectName().isEmpty()) {
            // Cuts only the connections that lead to the window. With them in place the commands
            // would run, changing the text or opening dialogs, and the two checks at the end of
            // the test could not hold.
            a->disconnect(&window);  // only the shortcut's delivery is under test
            withKeys << a;
        }
    QStringList named;
    for (QAction* a : withKeys) named << a->objectName();
    QStringList rowsWithKeys;
    for (const CommandRow& row : window.registry().rows())
        if (!row.shortcut.isEmpty()) rowsWithKeys << row.id;
    // The two lists are gathered in different orders, so both are sorted. Their equality shows
    // that no row with a shortcut lacks an action and that no other named action has a key.
    named.sort();
    rowsWithKeys.sort();
    ASSERT_EQ(named, rowsWithKeys);
    for (QAction* a : withKeys) {
        SCOPED_TRACE(a->objectName().toStdString());
        // Index 0 is valid because actions with an empty shortcut were left out above.
        const QKeyCombination key = a->shortcut()[0];
        // The Edit items that enable themselves take their keys through a window shortcut.
        if (auto* own = window.findChild<QShortcut*>(a->objectName() + "Key")) {
            // The shortcut has its own connection to the window, so it is cut as well, and the spy
            // watches the shortcut in place of the action.
            own->disconnect(&window);
            QSignalSpy spy(own, &QShortcut::activated);
            QTest::keyClick(&doc->textArea(), key.key(), key.keyboardModifiers());
            EXPECT_EQ(spy.count(), 1);
            continue;
        }
        QSignalSpy spy(a, &QAction::triggered);
        QTest::keyClick(&doc->textArea(), key.key(), key.keyboardModifiers());
        // Qt does not emit triggered when two shortcuts in reach claim the same key, so a count of
        // 1 also rules out such a clash.
        EXPECT_EQ(spy.count(), 1);
    }
    // All of the text was selected, so a key that the text area had taken as typing or cutting
    // would show up here.
    EXPECT_EQ(doc->textArea().text(), "text");
    EXPECT_EQ(window.host().windows().all().size(), 1);
}

}  // namespace
}  // namespace pageloom
