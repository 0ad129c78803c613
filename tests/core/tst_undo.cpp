// Undo and Redo of the one record, and the Edit menu's commands and enabling.
#include <gtest/gtest.h>

#include "app/commandregistry.h"
#include "editing/typing.h"
#include "editing/undo.h"
#include "editorfixture.h"

namespace pageloom {
namespace {

// Commands run by control name through the registry, on the fixture's state and host, so these
// tests cover the lookup as well as the edit itself.
class Undo : public EditorFixture {
  protected:
    void run(const QString& name, const ControlEvent& e = {}) {
        // A failed ASSERT leaves only this helper. The test that called it goes on, and its later
        // checks may fail as a result.
        ASSERT_TRUE(commandRegistry().run(name, state, host, e)) << qPrintable(name);
    }
    void select(qsizetype start, qsizetype length) {
        activeArea().setSelStart(start);
        activeArea().setSelLength(length);
    }
    // Slots count from 1 in the order the windows were opened, so the default is the first window
    // of a test.
    SaveStatus status(int slot = 1) { return state.documents.slot(slot).saveStatus; }
};

// Each change, then Undo, then Redo: text, caret and caption after every step.
TEST_F(Undo, UndoAndRedoOfEachKindOfChange) {
    // The two carets differ only for Wrap. The change leaves the caret after the word, inside the
    // tags, at 2 + 3 + 4 = 9. Redo inserts the whole "<B>word</B>" as one text and ends after it,
    // at 13.
    struct Case {
        const char* name;
        std::function<void()> change;
        QString changed;
        qsizetype caretAfterChange;
        qsizetype caretAfterRedo;
    };
    const QList<Case> cases = {
        {"Wrap", [this] { run("mnuBold"); }, "a <B>word</B> b", 9, 13},
        {"TypingOverSelection",
         [this] {
             typeKey(state, host, {TypedKey::Text, "X"});
         },
         "a X b", 3, 3},
        {"Cut", [this] { run("mnuCut"); }, "a  b", 2, 2},
        {"Paste",
         [this] {
             host.clipboardSetText("clip");
             run("mnuPaste");
         },
         "a clip b", 6, 6},
        {"Delete", [this] { run("mnuDelete"); }, "a  b", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorState fresh;
        // The helpers and the lambdas above work on the fixture's own state, so the fresh one is
        // swapped into it instead of being passed along.
        std::swap(state, fresh);
        FakeWindow& w = openWindow(c.name, "a word b");
        // Each change starts from the selected "word", so one expected replacedText and one caret
        // after Undo serve for all cases.
        select(2, 4);
        c.change();
        EXPECT_EQ(w.textArea().text(), c.changed);
        EXPECT_EQ(w.textArea().selStart(), c.caretAfterChange);
        EXPECT_EQ(undoCaption(state.undo.direction), "Undo");
        EXPECT_EQ(state.undo.replacedText, "word");

        run("mnuUndo");
        EXPECT_EQ(w.textArea().text(), "a word b");
        EXPECT_EQ(w.textArea().selStart(), 6);  // after the restored word
        EXPECT_EQ(undoCaption(state.undo.direction), "Redo");

        // The same command now redoes, since the direction has turned to Redo. Afterwards it must
        // be back at Undo, ready for another round.
        run("mnuUndo");
        EXPECT_EQ(w.textArea().text(), c.changed);
        EXPECT_EQ(w.textArea().selStart(), c.caretAfterRedo);
        EXPECT_EQ(undoCaption(state.undo.direction), "Undo");
        EXPECT_EQ(status(), SaveStatus::Unsaved);
        host.windows().destroy(&w);
    }
}

TEST_F(Undo, CutPutsTheWordOnTheClipboardAndUndoBringsItBack) {
    openWindow("doc", "one two three");
    select(4, 3);
    // Cutting leaves no selection, so Cut and Copy are disabled at once, without waiting for the
    // Edit menu to open.
    run("imgCut");
    EXPECT_EQ(host.clipboardText(), "two");
    EXPECT_FALSE(state.view.isEnabled("mnuCut"));
    EXPECT_FALSE(state.view.isEnabled("mnuCopy"));
    // Undo takes the word from the record and not from the clipboard, which keeps its content.
    run("mnuUndo");
    EXPECT_EQ(activeArea().text(), "one two three");
    EXPECT_EQ(host.clipboardText(), "two");
}

TEST_F(Undo, StartUpRecordChangesNoText) {
    openWindow("doc", "hello");
    activeArea().setSelStart(3);
    EXPECT_EQ(undoCaption(state.undo.direction), "&Undo");
    run("mnuUndo");  // the designed caption counts as Redo
    EXPECT_EQ(activeArea().text(), "hello");
    EXPECT_EQ(status(), SaveStatus::Unsaved);
    EXPECT_EQ(undoCaption(state.undo.direction), "Undo");
    // The empty record still goes through both directions: the first run marked the document
    // Unsaved, and this one moves the caret from 3 to 0, with the text unchanged each time.
    run("mnuUndo");
    EXPECT_EQ(activeArea().text(), "hello");
    EXPECT_EQ(activeArea().selStart(), 0);
    EXPECT_EQ(undoCaption(state.undo.direction), "Redo");
}

TEST_F(Undo, UndoAndRedoLeaveAnotherWindowAlone) {
    FakeWindow& a = openWindow("a.html", "alpha beta");
    select(0, 5);
    run("mnuBold");
    // B holds just what the record would match, for Undo and for Redo.
    FakeWindow& b = openWindow("b.html");
    // For Undo, B holds the inserted text at the recorded start, 0. For Redo, it holds the
    // replaced text "alpha" right before the caret at 5. Only the window the record belongs to can
    // tell B from A.
    const QList<std::tuple<UndoDirection, QString, qsizetype>> cases = {
        {UndoDirection::Undo, "<B>alpha</B> beta", 0}, {UndoDirection::Redo, "alpha beta", 5}};
    for (const auto& [direction, text, caret] : cases) {
        const QString caption = undoCaption(direction);
        SCOPED_TRACE(qPrintable(caption));
        b.textArea().setText(text);
        b.textArea().setSelStart(caret);
        // The direction is set by hand, so each way is tried without a real undo first. A refused
        // command must leave it as it was.
        state.undo.direction = direction;
        run("mnuUndo");
        EXPECT_EQ(b.textArea().text(), text);
        EXPECT_EQ(undoCaption(state.undo.direction), caption);
        EXPECT_EQ(status(2), SaveStatus::Saved);
    }
    // A still holds the bold text, so the record has to be set back to Undo after the loop ended
    // on Redo. With A active again, the same record works.
    state.undo.direction = UndoDirection::Undo;
    host.windows().activate(&a);
    run("mnuUndo");
    EXPECT_EQ(a.textArea().text(), "alpha beta");
}

TEST_F(Undo, UndoAndRedoRefuseTextChangedUnderThem) {
    openWindow("doc", "say word now");
    select(4, 4);
    run("mnuBold");  // say <B>word</B> now
    // A change the record did not see: the inserted text is gone from its place.
    select(4, 3);
    activeArea().setSelText("");
    const QString before = activeArea().text();
    run("mnuUndo");
    EXPECT_EQ(activeArea().text(), before);
    EXPECT_EQ(undoCaption(state.undo.direction), "Undo");

    // Redo needs the restored text right before the caret.
    activeArea().setText("say <B>word</B> now");
    run("mnuUndo");
    ASSERT_EQ(activeArea().text(), "say word now");
    // "say word now" is 12 long, so the four characters before the caret are " now", where Redo
    // looks for "word".
    activeArea().setSelStart(12);  // after "now", not after "word"
    run("mnuUndo");
    EXPECT_EQ(activeArea().text(), "say word now");
    EXPECT_EQ(undoCaption(state.undo.direction), "Redo");
}

TEST_F(Undo, RedoNearTheStartClampsAtZero) {
    openWindow("doc", "word rest");
    select(0, 4);
    run("mnuItalic");
    run("mnuUndo");
    ASSERT_EQ(activeArea().text(), "word rest");
    // Redo looks for the word at the caret less its length, here 2 - 4 = -2. Clamped to 0, it
    // finds "word" there and goes ahead.
    activeArea().setSelStart(2);  // nearer the start than the word is long
    run("mnuUndo");
    EXPECT_EQ(activeArea().text(), "<I>word</I> rest");
}

TEST_F(Undo, UndoAfterCopyChangesNoText) {
    for (const char* copy : {"mnuCopy", "imgCopy"}) {
        SCOPED_TRACE(copy);
        EditorState fresh;
        std::swap(state, fresh);
        FakeWindow& w = openWindow(copy, "a word b");
        select(2, 4);
        run(copy);
        EXPECT_EQ(host.clipboardText(), "word");
        EXPECT_FALSE(state.view.isEnabled("mnuCut"));
        EXPECT_FALSE(state.view.isEnabled("mnuCopy"));
        // Only the toolbar Copy marks the document.
        EXPECT_EQ(status(), QString(copy) == "imgCopy" ? SaveStatus::Unsaved : SaveStatus::Saved);
        // Run twice, so that a direction turned by the first run is tried too. In neither may the
        // copied word be removed or doubled.
        run("mnuUndo");
        EXPECT_EQ(w.textArea().text(), "a word b");
        run("mnuUndo");
        EXPECT_EQ(w.textArea().text(), "a word b");
        host.windows().destroy(&w);
    }
}

TEST_F(Undo, PasteWithEmptyClipboardDeletesTheSelection) {
    openWindow("doc", "a word b");
    select(2, 4);
    // Paste replaces the selection by the clipboard text. When that is empty, nothing is inserted
    // and the change is recorded as a plain deletion.
    run("imgPaste");
    EXPECT_EQ(activeArea().text(), "a  b");
    EXPECT_EQ(state.undo.insertedLength, 0);
}

TEST_F(Undo, EditMenuEnablesItsItemsWhenOpened) {
    struct Case {
        const char* name;
        // pasteBefore is the state of Paste before the menu opens. It matters when there is a
        // selection but no clipboard text: Paste then stays as it was, which is why that case
        // comes twice.
        bool document, selection, clipboard, pasteBefore;
        bool undo, cut, copy, paste, del;
    };
    const QList<Case> cases = {
        {"NoDocument", false, false, true, true, false, false, false, false, false},
        {"CaretAndClipboardText", true, false, true, false, true, false, false, true, false},
        {"CaretNoClipboard", true, false, false, true, true, false, false, false, false},
        {"SelectionNoClipboardKeepsPasteOff", true, true, false, false, true, true, true, false,
         true},
        {"SelectionNoClipboardKeepsPasteOn", true, true, false, true, true, true, true, true, true},
        {"SelectionAndClipboard", true, true, true, false, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorState fresh;
        std::swap(state, fresh);
        while (host.windows().count()) host.windows().destroy(host.windows().at(0));
        if (c.document) openWindow("doc", "some text");
        if (c.selection) select(0, 4);
        host.clipboardClear();
        if (c.clipboard) host.clipboardSetText("x");
        state.view.enabled["mnuPaste"] = c.pasteBefore;
        run("mnuEdit.Open");
        const MainWindowView& v = state.view;
        EXPECT_EQ(v.isEnabled("mnuUndo"), c.undo);
        EXPECT_EQ(v.isEnabled("mnuCut"), c.cut);
        EXPECT_EQ(v.isEnabled("mnuCopy"), c.copy);
        EXPECT_EQ(v.isEnabled("mnuPaste"), c.paste);
        EXPECT_EQ(v.isEnabled("mnuDelete"), c.del);
    }
}

TEST_F(Undo, ToolbarEditButtonsNeedAnOpenDocument) {
    host.clipboardSetText("kept");
    // Without a document the commands are still found and run, but must touch neither the
    // clipboard nor the start-up record.
    for (const char* name : {"imgCut", "imgCopy", "imgPaste"}) run(name);
    EXPECT_EQ(host.clipboardText(), "kept");
    EXPECT_EQ(undoCaption(state.undo.direction), "&Undo");
}

TEST_F(Undo, PositionsBeyond16BitsUndo) {
    const QString big = QString(70000, 'x') + "word" + QString(100, 'y');
    openWindow("doc", big);
    // Beyond 65535, the largest 16-bit position: cut to 16 bits, 70000 would become 4464 and Undo
    // would look in the wrong place.
    select(70000, 4);
    run("mnuBold");
    EXPECT_EQ(state.undo.replacedStart, 70000);
    run("mnuUndo");
    EXPECT_EQ(activeArea().text(), big);
}

}  // namespace
}  // namespace pageloom
