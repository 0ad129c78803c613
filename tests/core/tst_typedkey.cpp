// The key hook: what each key records, and that one Undo record restores the text.
#include <gtest/gtest.h>

#include "editing/typing.h"
#include "editorfixture.h"

namespace pageloom {
namespace {

using TypedKeys = EditorFixture;

// Every case gets its own EditorState and window, so the record checked is that of a single key.
TEST_F(TypedKeys, EachKeyRecordsTheChangeItMade) {
    struct Case {
        const char* name;
        QString text;
        qsizetype start, length;
        TypedKey key;
        QString after;
        // Where the change begins, which need not be the caret: Backspace in "abc" with the caret
        // at 2 removes "b" and records 1. For Delete, and for a key typed over a selection, it is
        // the start position itself.
        qsizetype replacedStart;
        QString replaced, inserted;
    };
    const QList<Case> cases = {
        {"Letter", "abc", 1, 0, {TypedKey::Text, "x"}, "axbc", 1, "", "x"},
        {"LetterOverSelection", "a word b", 2, 4, {TypedKey::Text, "X"}, "a X b", 2, "word", "X"},
        {"BeyondLatin1",
         "ab",
         1,
         0,
         {TypedKey::Text, QString::fromUtf8("€")},
         QString::fromUtf8("a€b"),
         1,
         "",
         QString::fromUtf8("€")},
        {"YWithDiaeresis",
         "ab",
         2,
         0,
         {TypedKey::Text, QString::fromUtf8("ÿ")},
         QString::fromUtf8("abÿ"),
         2,
         "",
         QString::fromUtf8("ÿ")},
        {"EnterInsertsCrLf", "ab", 1, 0, {TypedKey::Enter, {}}, "a\r\nb", 1, "", "\r\n"},
        {"EnterOverSelection", "abc", 1, 1, {TypedKey::Enter, {}}, "a\r\nc", 1, "b", "\r\n"},
        {"Backspace", "abc", 2, 0, {TypedKey::Backspace, {}}, "ac", 1, "b", ""},
        {"BackspaceTakesCrLfWhole", "a\r\nb", 3, 0, {TypedKey::Backspace, {}}, "ab", 1, "\r\n", ""},
        {"BackspaceTakesLoneLf", "a\nb", 2, 0, {TypedKey::Backspace, {}}, "ab", 1, "\n", ""},
        {"BackspaceOverSelection", "abcd", 1, 2, {TypedKey::Backspace, {}}, "ad", 1, "bc", ""},
        {"BackspaceTakesSurrogatePair",
         QString::fromUtf8("a😀"),
         3,
         0,
         {TypedKey::Backspace, {}},
         "a",
         1,
         QString::fromUtf8("😀"),
         ""},
        {"Delete", "abc", 0, 0, {TypedKey::Delete, {}}, "bc", 0, "a", ""},
        {"DeleteTakesCrLfWhole", "a\r\nb", 1, 0, {TypedKey::Delete, {}}, "ab", 1, "\r\n", ""},
        {"DeleteOverSelection", "abcd", 1, 2, {TypedKey::Delete, {}}, "ad", 1, "bc", ""},
        {"Tab", "ab", 1, 0, {TypedKey::Text, "\t"}, "a\tb", 1, "", "\t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorState fresh;
        FakeWindow* w = host.windows().create();
        w->setCaption(c.name);
        // Registered as Saved in an empty state, the window takes slot 1, and the Unsaved status
        // found there later is the key's doing.
        registerWindow(fresh, c.name, SaveStatus::Saved);
        w->textArea().setText(c.text);
        w->textArea().setSelStart(c.start);
        w->textArea().setSelLength(c.length);
        typeKey(fresh, host, c.key);
        EXPECT_EQ(w->textArea().text(), c.after);
        EXPECT_EQ(fresh.undo.replacedStart, c.replacedStart);
        EXPECT_EQ(fresh.undo.replacedText, c.replaced);
        EXPECT_EQ(fresh.undo.insertedText, c.inserted);
        // Lengths count UTF-16 units, as QString does, so Enter records 2 and a plain deletion 0.
        // The emoji that Backspace removes is two units as well, which is why its caret starts at
        // 3.
        EXPECT_EQ(fresh.undo.insertedLength, c.inserted.size());
        EXPECT_EQ(fresh.undo.windowId, w->id());
        EXPECT_EQ(undoCaption(fresh.undo.direction), "Undo");
        EXPECT_EQ(fresh.documents.slot(1).saveStatus, SaveStatus::Unsaved);
        EXPECT_EQ(fresh.view.saveStatus, SaveStatus::Unsaved);
        // The record gives back exactly the text before the key.
        TextArea& t = w->textArea();
        // Undo done by hand from the record's fields. For EnterOverSelection, start 1 and length 2
        // select the "\r\n" in "a\r\nc", and putting "b" there gives "abc" again.
        t.setSelStart(fresh.undo.replacedStart);
        t.setSelLength(fresh.undo.insertedLength);
        EXPECT_EQ(t.selText(), fresh.undo.insertedText);
        t.setSelText(fresh.undo.replacedText);
        EXPECT_EQ(t.text(), c.text);
        // The host is shared by all cases, so the window goes before the next one is created.
        host.windows().destroy(w);
    }
}

TEST_F(TypedKeys, KeysThatChangeNothingRecordNothing) {
    openWindow("doc", "ab");
    // A marker in the record: a key that wrote a record of its own, even an empty one, would
    // overwrite it.
    state.undo.replacedText = "kept";
    // Backspace at 0 has nothing before the caret, and Delete at 2 has nothing after it, as "ab"
    // ends there.
    for (auto [key, start] : {std::pair{TypedKey{TypedKey::Backspace, {}}, 0},
                              std::pair{TypedKey{TypedKey::Delete, {}}, 2}}) {
        activeArea().setSelStart(start);
        typeKey(state, host, key);
        EXPECT_EQ(activeArea().text(), "ab");
        EXPECT_EQ(activeArea().selStart(), start);
    }
    EXPECT_EQ(state.undo.replacedText, "kept");
    EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Saved);
    EXPECT_EQ(undoCaption(state.undo.direction), "&Undo");
}

TEST_F(TypedKeys, CaretEndsAfterTheInsertedText) {
    openWindow("doc", "ab");
    activeArea().setSelStart(1);
    // Enter inserts two characters, so the caret goes from 1 to 3. Backspace then takes both as
    // one line break and returns it to 1.
    typeKey(state, host, {TypedKey::Enter, {}});
    EXPECT_EQ(activeArea().selStart(), 3);
    typeKey(state, host, {TypedKey::Backspace, {}});
    EXPECT_EQ(activeArea().selStart(), 1);
}

TEST_F(TypedKeys, LongDocumentsRecordPositionsBeyond16Bits) {
    const QString big(100000, QLatin1Char('x'));
    openWindow("doc", big);
    // A position cut to 16 bits would come out as 90000 - 65536 = 24464. The empty message list
    // shows that the key was taken without a complaint to the user.
    activeArea().setSelStart(90000);
    typeKey(state, host, {TypedKey::Text, "y"});
    EXPECT_EQ(state.undo.replacedStart, 90000);
    EXPECT_TRUE(host.messages.isEmpty());
}

}  // namespace
}  // namespace pageloom
