// The Scintilla text area: the TextArea rules, the key hook and the keys it must not own.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "qt/scintillatextarea.h"
#include "textareacontract.h"

namespace pageloom {
namespace {

// Passes a factory and not an area, so that the shared checks can start from a new one.
TEST(ScintillaTextArea, MeetsTheTextAreaContract) {
    checkTextAreaContract([] { return std::make_unique<ScintillaTextArea>(); });
}

// What an assistive technology reads counts characters (a character outside the BMP is
// one), as QScintilla's own interface did, now through the text area's line index.
TEST(ScintillaTextArea, AssistiveTechnologiesReadCharacterOffsets) {
    // The area counts UTF-16 units and the accessible interface characters, and the emoji is two
    // units but one character. So offsets behind it differ by one: a is unit 5 and character 4, CR
    // is unit 3 and character 2.
    ScintillaTextArea area;
    area.setText(QString::fromUtf8("é😀\r\nab"));  // é 😀 CR LF a b
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&area);
    ASSERT_NE(accessible, nullptr);
    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_EQ(text->characterCount(), 6);
    EXPECT_EQ(text->text(1, 2), QString::fromUtf8("😀"));
    EXPECT_EQ(text->text(4, 6), "ab");
    area.setSelStart(5);
    EXPECT_EQ(text->cursorPosition(), 4);
    // A bare caret is no selection.
    EXPECT_EQ(text->selectionCount(), 0);
    text->setSelection(0, 1, 6);
    EXPECT_EQ(area.selText(), QString::fromUtf8("😀\r\nab"));
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(1, 6));
    text->setCursorPosition(2);
    EXPECT_EQ(area.selStart(), 3);
    EXPECT_EQ(text->text(0, 99), QString::fromUtf8("é😀\r\nab"));  // an end past the text
}

TEST(ScintillaTextArea, TextKeepsEveryByte) {
    ScintillaTextArea area;
    // Put together from QChars, because a C string literal would end at the NUL. The mark at the
    // front, the NUL, the lone CR and LF beside a CR LF pair, and the characters beyond ASCII must
    // come back unchanged, with the length counted in UTF-16 units: 10 here.
    const QString text =
        QString(QChar(0xFEFF)) + "a" + QChar(0) + "\r\n\rb\n" + QString::fromUtf8("ÿ€");
    area.setText(text);
    EXPECT_EQ(area.text(), text);
    EXPECT_EQ(area.length(), text.size());
}

// Each key reaches the hook once with what it does; nothing reaches the text behind it.
TEST(ScintillaTextArea, KeysGoThroughTheHook) {
    // The key, its modifiers and keyText make the event; kind and text are what the hook must
    // report. Enter, Backspace and Delete report an empty text.
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QString keyText;
        TypedKey::Kind kind;
        QString text;
    };
    const QList<Case> cases = {
        {"Letter", Qt::Key_A, Qt::NoModifier, "a", TypedKey::Text, "a"},
        {"ShiftLetter", Qt::Key_A, Qt::ShiftModifier, "A", TypedKey::Text, "A"},
        {"Euro", Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("€"), TypedKey::Text,
         QString::fromUtf8("€")},
        {"Enter", Qt::Key_Return, Qt::NoModifier, "\r", TypedKey::Enter, ""},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", TypedKey::Backspace, ""},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", TypedKey::Delete, ""},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", TypedKey::Text, "\t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScintillaTextArea area;
        area.setText("abc");
        QList<TypedKey> seen;
        QObject::connect(&area, &ScintillaTextArea::keyTyped,
                         [&](const TypedKey& k) { seen << k; });
        // Built by hand so that the text can be given apart from the key, as for the euro, which
        // has no key code here.
        QKeyEvent press(QEvent::KeyPress, c.key, c.mods, c.keyText);
        QApplication::sendEvent(&area, &press);
        // Stops here if the count is wrong, as seen[0] is read next.
        ASSERT_EQ(seen.size(), 1);
        EXPECT_EQ(seen[0].kind, c.kind);
        EXPECT_EQ(seen[0].text, c.text);
        // The area only reports the key; changing the text is left to whoever listens.
        EXPECT_EQ(area.text(), "abc");
    }
}

// Scintilla's own editing keys are gone: they would change the text unrecorded.
TEST(ScintillaTextArea, ScintillaEditingKeysChangeNothing) {
    const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
        {Qt::Key_D, Qt::ControlModifier},
        {Qt::Key_L, Qt::ControlModifier},
        {Qt::Key_T, Qt::ControlModifier},
        {Qt::Key_U, Qt::ControlModifier},
        {Qt::Key_Z, Qt::ControlModifier},
        {Qt::Key_Y, Qt::ControlModifier},
        {Qt::Key_Backspace, Qt::ControlModifier},
        {Qt::Key_Delete, Qt::ControlModifier},
        {Qt::Key_Delete, Qt::ShiftModifier},
        {Qt::Key_Insert, Qt::ShiftModifier},
        {Qt::Key_V, Qt::ControlModifier},
        {Qt::Key_X, Qt::ControlModifier},
        {Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier},
    };
    ScintillaTextArea area;
    area.setText("one\r\ntwo\r\n");
    // Selects "two" (5 is behind "one" and its CR LF), so that cut, delete and change of case
    // would have something to act on.
    area.setSelStart(5);
    area.setSelLength(3);
    int unexpected = 0;
    int hooked = 0;
    QObject::connect(&area, &ScintillaTextArea::changedBehind, [&] { ++unexpected; });
    QObject::connect(&area, &ScintillaTextArea::keyTyped, [&](const TypedKey&) { ++hooked; });
    for (const auto& [key, mods] : keys) QTest::keyClick(&area, key, mods);
    QTest::keyClick(&area, Qt::Key_Insert);  // overtype stays off
    EXPECT_EQ(area.text(), "one\r\ntwo\r\n");
    EXPECT_EQ(unexpected, 0);
    EXPECT_EQ(hooked, 0);
}

TEST(ScintillaTextArea, ChangesBehindTheCommandsAreReported) {
    ScintillaTextArea area;
    area.setText("abc");
    int unexpected = 0;
    QObject::connect(&area, &ScintillaTextArea::changedBehind, [&] { ++unexpected; });
    // Setting text through the area's own method counts as expected; a message sent straight to
    // Scintilla does not and is reported once.
    area.setSelText("x");
    EXPECT_EQ(unexpected, 0);
    // The types of 0UL and the cast pick the overload that takes a position and a C string.
    area.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, 0UL, static_cast<const char*>("z"));
    EXPECT_EQ(unexpected, 1);
}

}  // namespace
}  // namespace pageloom
