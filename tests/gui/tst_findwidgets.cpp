// Find and Replace in the real main window: the shortcuts, the modeless form, the hint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/mainwindow.h"
#include "host/qt/qthost.h"
#include "qtprinters.h"
#include "state/commonoperations.h"
#include "windowfixture.h"

namespace pageloom {
namespace {

class FindWidgets : public WindowFixture {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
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
    template <typename W>
    W* in(const char* name) {
        QDialog* form = findForm();
        return form ? form->template findChild<W*>(name) : nullptr;
    }
    QString hint() { return window.findChild<QLabel*>("lblToolTip")->text(); }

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
        spies << std::make_shared<QSignalSpy>(a, &QAction::triggered);
    }
    const QList<std::pair<QKeyCombination, QString>> keys = {
        {Qt::CTRL | Qt::SHIFT | Qt::Key_F, "mnuFind"},
        {Qt::CTRL | Qt::Key_F, "mnuForms"},
        {QKeyCombination(Qt::Key_F3), "mnuFindNext"},
        {Qt::CTRL | Qt::Key_F3, "mnuH3"},
        {Qt::CTRL | Qt::Key_H, "mnuReplace"},
    };
    for (const auto& [key, expected] : keys) {
        SCOPED_TRACE(expected.toStdString());
        for (auto& spy : spies) spy->clear();
        QTest::keyClick(&area, key.key(), key.keyboardModifiers());
        for (int i = 0; i < names.size(); ++i)
            EXPECT_EQ(spies[i]->count(), names[i] == expected ? 1 : 0) << qPrintable(names[i]);
    }
    EXPECT_EQ(area.text(), "text");
}

TEST_F(FindWidgets, FindFormIsModelessAndReportsInTheHint) {
    ScintillaTextArea& area = focusedDocument("a.html", "one two one");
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
    in<QPushButton>("cmdFindNext")->click();
    EXPECT_EQ(area.selStart(), 8);
    EXPECT_EQ(area.selLength(), 3);
    in<QCheckBox>("chkWrap")->click();
    in<QPushButton>("cmdFindNext")->click();
    EXPECT_EQ(hint(), "\"one\" was not found.");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // no message box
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
    QTest::sendKeyEvent(QTest::Click, in<QLineEdit>("txtReplace"), Qt::Key_Eacute,
                        QString::fromUtf8("é"), Qt::NoModifier);

    // Another document becomes active while the form stays open: it acts there.
    ScintillaTextArea& second = focusedDocument("b.html", "<x>x</x>\r\nx");
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return window.host().windows().active() &&
               &window.host().windows().active()->textArea() == &second;
    }));
    in<QPushButton>("cmdReplaceAll")->click();
    EXPECT_EQ(second.text(), QString::fromUtf8("<é>é</é>\r\né"));
    EXPECT_EQ(first.text(), "x x");
    EXPECT_EQ(hint(), "Replaced 4 matches.");
    EXPECT_EQ(window.findChild<QLabel*>("lblSaveStatus")->text(), "Unsaved");
    QAction* undo = window.findChild<QAction*>("mnuUndo");
    EXPECT_EQ(undo->text(), "Undo");
    undo->trigger();
    EXPECT_EQ(second.text(), "<x>x</x>\r\nx");
    EXPECT_EQ(undo->text(), "Redo");

    // Closed, the query stays for F3.
    in<QPushButton>("cmdClose")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !findForm() || !findForm()->isVisible(); }));
    second.setSelStart(0);
    second.setFocus();
    QTest::keyClick(&second, Qt::Key_F3);
    EXPECT_EQ(second.selStart(), 1);
    EXPECT_EQ(second.selLength(), 1);
}

}  // namespace
}  // namespace pageloom
