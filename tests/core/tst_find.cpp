// Find and Replace over the active document: the dialog's actions, F3, Undo after a replace.
#include <gtest/gtest.h>

#include "app/commandregistry.h"
#include "dialogs/finddialog.h"
#include "editing/findcommands.h"
#include "editorfixture.h"

namespace pageloom {
namespace {

// Runs the search commands by name through the command registry and calls the dialog's handlers,
// then reads the selection, the text, the hint, the save status and the undo record. One dialog
// lives in state.dialogs.find and is reused; it holds the query, while the document searched is
// whichever is active at the moment of the action. A window has to be open before openWith, since
// without a document no dialog is created. Offsets count from 0, and a CR LF takes two places.
class Find : public EditorFixture {
  protected:
    // ASSERT_TRUE needs a function returning void and leaves this function alone, not the calling
    // test, so tests that go on to use the dialog check it themselves.
    void run(const QString& name) {
        ASSERT_TRUE(commandRegistry().run(name, state, host)) << qPrintable(name);
    }
    // A length of 0 places just the caret.
    void select(qsizetype start, qsizetype length) {
        activeArea().setSelStart(start);
        activeArea().setSelLength(length);
    }
    // Opens the dialog as the menu does and types the query into it.
    FindDialog& openWith(const QString& what, const QString& replacement = {},
                         const char* command = "mnuReplace") {
        // A second call in the same test finds the dialog already there, so both boxes are typed
        // anew below, including an empty replacement.
        run(command);
        EXPECT_NE(state.dialogs.find, nullptr);
        FindDialog& d = *state.dialogs.find;
        d.findTextChanged(what);
        d.replacementChanged(replacement);
        return d;
    }
    // The pair is start and length, not start and end.
    std::pair<qsizetype, qsizetype> selection() {
        return {activeArea().selStart(), activeArea().selLength()};
    }
    using Sel = std::pair<qsizetype, qsizetype>;
};

TEST_F(Find, OneModelessDialogTakesAOneLineSelection) {
    openWindow("a.html", "one two\r\nthree");
    // "one two" has its second word at offset 4, three characters long.
    select(4, 3);
    run("mnuFind");
    ASSERT_NE(state.dialogs.find, nullptr);
    FindDialog* dialog = state.dialogs.find.get();
    EXPECT_TRUE(host.isShown(*dialog));
    EXPECT_EQ(dialog->query().text, "two");
    EXPECT_EQ(dialog->mode(), FindMode::Find);
    EXPECT_EQ(dialog->title(), "Find");
    EXPECT_TRUE(dialog->query().wrap);  // on until the user turns it off

    select(4, 6);  // across the line break: kept out of the box
    run("mnuReplace");
    // The pointer stays the same: asking for Replace switches the mode and title of the open
    // dialog instead of adding another.
    EXPECT_EQ(state.dialogs.find.get(), dialog);
    EXPECT_EQ(dialog->query().text, "two");
    EXPECT_EQ(dialog->mode(), FindMode::Replace);
    EXPECT_EQ(dialog->title(), "Replace");
}

// The word stands at 4 and 12. A forward search starts behind the selection and a backward one
// before it, so repeated calls step from match to match instead of finding the selected one again.
TEST_F(Find, FindsForwardsAndBackwardsAndWraps) {
    openWindow("a.html", "one two one two");
    FindDialog& d = openWith("two");
    d.findNext();
    EXPECT_EQ(selection(), Sel(4, 3));
    // A plain hit leaves the hint empty; it is filled when the search wraps or fails.
    EXPECT_EQ(state.view.hint, "");
    d.findNext();
    EXPECT_EQ(selection(), Sel(12, 3));
    d.findPrevious();
    EXPECT_EQ(selection(), Sel(4, 3));
    d.findPrevious();  // nothing above: round from the end
    EXPECT_EQ(selection(), Sel(12, 3));
    EXPECT_EQ(state.view.hint, "Passed the top of the document; went on from the end.");
    d.findNext();
    EXPECT_EQ(selection(), Sel(4, 3));
    EXPECT_EQ(state.view.hint, "Passed the end of the document; went on from the top.");

    // Without wrapping, the first call goes from 4 to 12 and the second finds nothing, keeps the
    // selection at 12 and reports through the hint, not through a message box.
    d.wrapChanged(false);
    d.findNext();
    d.findNext();  // the last one is selected: nothing after it
    EXPECT_EQ(selection(), Sel(12, 3));
    EXPECT_EQ(state.view.hint, "\"two\" was not found.");
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Saved);
}

// In "CATS Cat scat cat" the candidates are CATS at 0, Cat at 5, the end of scat at 10 and cat at
// 14. Matching case drops the first two, whole words drop the first and third, and both together
// leave 14.
TEST_F(Find, MatchCaseAndWholeWordNarrowTheMatch) {
    struct Case {
        const char* name;
        bool matchCase;
        bool wholeWord;
        Sel expected;
    };
    const QList<Case> cases = {
        {"AnyCaseAnyPart", false, false, {0, 3}},
        {"MatchCase", true, false, {10, 3}},
        {"WholeWord", false, true, {5, 3}},
        {"Both", true, true, {14, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorState fresh;
        // Swapping in an empty state gives each case a new dialog without the boxes ticked
        // earlier. The host is not renewed, so its windows pile up, and the newest one is active.
        std::swap(state, fresh);
        openWindow(c.name, "CATS Cat scat cat");
        FindDialog& d = openWith("cat");
        d.matchCaseChanged(c.matchCase);
        d.wholeWordChanged(c.wholeWord);
        d.findNext();
        EXPECT_EQ(selection(), c.expected);
    }
}

TEST_F(Find, ReplaceChangesAMatchedSelectionThenFindsTheNext) {
    openWindow("a.html", "cat Cat cat");
    FindDialog& d = openWith("cat", "dog");
    d.replace();  // the caret is no match: it only finds the first
    EXPECT_EQ(activeArea().text(), "cat Cat cat");
    EXPECT_EQ(selection(), Sel(0, 3));
    EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Saved);

    // Now the selection is a match, so it becomes "dog" and the search goes on to "Cat" at 4, as
    // case does not count yet.
    d.replace();
    EXPECT_EQ(activeArea().text(), "dog Cat cat");
    EXPECT_EQ(selection(), Sel(4, 3));
    EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Unsaved);
    EXPECT_EQ(undoCaption(state.undo.direction), "Undo");
    // The undo record holds the old text and its offset, which is what is needed to put it back.
    EXPECT_EQ(state.undo.replacedText, "cat");
    EXPECT_EQ(state.undo.replacedStart, 0);

    d.matchCaseChanged(true);  // "Cat" selected no longer matches: left alone
    // A selection that does not match turns replace into a plain find, which goes on to the "cat"
    // at 8.
    d.replace();
    EXPECT_EQ(activeArea().text(), "dog Cat cat");
    EXPECT_EQ(selection(), Sel(8, 3));

    d.replace();  // the last one; the search wraps but finds none left
    EXPECT_EQ(activeArea().text(), "dog Cat dog");
    EXPECT_EQ(state.view.hint, "\"cat\" was not found.");

    // Single replacements are separate changes: undo brings back the one at 8, while the first
    // "dog" stays.
    run("mnuUndo");
    EXPECT_EQ(activeArea().text(), "dog Cat cat");
}

TEST_F(Find, ReplaceAllIsOneChangeThatOneUndoTakesBack) {
    // As a whole word, "b" matches in the four tags and at the very end, which makes five; the one
    // inside "bold" does not count.
    const QString original = "<b>bold</b>\r\n<B>Bold</B> b";
    openWindow("a.html", original);
    // The caret stands behind the first match, yet that one is replaced too: Replace All covers
    // the text from the top, not from the caret.
    select(2, 0);
    FindDialog& d = openWith("b", "strong");
    d.wholeWordChanged(true);
    d.replaceAll();
    const QString replaced = "<strong>bold</strong>\r\n<strong>Bold</strong> strong";
    EXPECT_EQ(activeArea().text(), replaced);
    EXPECT_EQ(state.view.hint, "Replaced 5 matches.");
    EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Unsaved);
    // The record is one stretch from the first match at offset 1 to the last. Since the last match
    // ends the text, the stretch is everything but the first "<".
    EXPECT_EQ(state.undo.replacedStart, 1);  // from the first match to the last
    EXPECT_EQ(state.undo.replacedText, original.mid(1));

    run("mnuUndo");
    EXPECT_EQ(activeArea().text(), original);
    EXPECT_EQ(undoCaption(state.undo.direction), "Redo");
    // A second undo acts as redo and restores all five replacements in one step.
    run("mnuUndo");
    EXPECT_EQ(activeArea().text(), replaced);
}

// The search resumes behind the inserted text. If it looked into the new "aa" it would keep
// finding "a" there and never finish.
TEST_F(Find, ReplaceAllDoesNotReplaceInsideItsOwnReplacements) {
    openWindow("a.html", "a-a");
    FindDialog& d = openWith("a", "aa");
    d.replaceAll();
    EXPECT_EQ(activeArea().text(), "aa-aa");
    EXPECT_EQ(state.view.hint, "Replaced 2 matches.");
}

// The file Save would write (with its final CR LF, in the window's encoding) against the
// largest file Open takes: a text grown past it is said in the same hint.
TEST_F(Find, ReplaceAllSaysWhenTheTextGrowsPastWhatOpenTakes) {
    struct Case {
        const char* name;
        qsizetype matches;
        QString tail;
        QString replacement;
        TextEncoding encoding;
        qint64 writtenBytes;  // 0: not said
    };
    const QString e = QString::fromUtf8("\u00e9");
    // The sizes are counted with the final CR LF. 31998 times "ab" is 63996 bytes, so one "c"
    // gives 63999, just allowed, and two give 64000. The accented letter takes two bytes in UTF-8,
    // so 32000 of them make 64002, but one byte in Windows-1252, which makes 32002.
    const QList<Case> cases = {
        {"AtTheLimit", 31998, "c", "ab", TextEncoding::Utf8, 0},
        {"OneByteOver", 31998, "cc", "ab", TextEncoding::Utf8, 64000},
        {"CountedInUtf8", 32000, "", e, TextEncoding::Utf8, 64002},
        {"CountedInTheWindowsEncoding", 32000, "", e, TextEncoding::Windows1252, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeWindow& w = openWindow("a.html", QString(c.matches, QLatin1Char('a')) + c.tail);
        // Set before replaceAll, because the size in the hint is worked out in the window's
        // encoding at that point.
        w.setEncoding(c.encoding);
        FindDialog& d = openWith("a", c.replacement);
        d.replaceAll();
        QString hint = QStringLiteral("Replaced %1 matches.").arg(c.matches);
        if (c.writtenBytes)
            hint += QStringLiteral(
                        " The document is now %1 bytes; Open takes files of up to "
                        "63999 bytes.")
                        .arg(c.writtenBytes);
        EXPECT_EQ(state.view.hint, hint);
    }
}

// A failed Replace All must leave no trace besides the hint: the selection stays, the document
// stays Saved, and the undo direction is still StartUp, so there is nothing to take back.
TEST_F(Find, ReplaceAllWithoutAMatchChangesNothing) {
    openWindow("a.html", "abc");
    select(1, 1);
    FindDialog& d = openWith("x", "y");
    d.replaceAll();
    EXPECT_EQ(activeArea().text(), "abc");
    EXPECT_EQ(selection(), Sel(1, 1));
    EXPECT_EQ(state.view.hint, "\"x\" was not found.");
    EXPECT_EQ(state.undo.direction, UndoDirection::StartUp);
    EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Saved);
}

TEST_F(Find, ActsOnWhicheverDocumentIsActive) {
    FakeWindow& first = openWindow("a.html", "x in a");
    FindDialog& d = openWith("x", "y");
    // Opened after the dialog, and now the active window: the next search has to land here,
    // although the dialog was opened over a.html.
    FakeWindow& second = openWindow("b.html", "b has x, x");
    d.findNext();
    EXPECT_EQ(second.textArea().selStart(), 6);
    d.replaceAll();
    EXPECT_EQ(second.textArea().text(), "b has y, y");
    EXPECT_EQ(first.textArea().text(), "x in a");
    EXPECT_EQ(state.documents.slot(2).saveStatus, SaveStatus::Unsaved);
    EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Saved);

    host.windows().activate(&first);
    // F3 uses the query still held by the dialog, now on a.html, where "x" is at 0.
    run("mnuFindNext");
    EXPECT_EQ(first.textArea().selStart(), 0);
    EXPECT_EQ(first.textArea().selLength(), 1);
}

TEST_F(Find, FindNextOpensTheDialogUntilThereIsSomethingToFind) {
    openWindow("a.html", "one two two");
    // No query exists yet, so the command opens the dialog in Find mode instead of searching.
    run("mnuFindNext");
    ASSERT_NE(state.dialogs.find, nullptr);
    EXPECT_TRUE(host.isShown(*state.dialogs.find));
    EXPECT_EQ(state.dialogs.find->mode(), FindMode::Find);

    state.dialogs.find->findTextChanged("two");
    state.dialogs.find->close();  // hidden: its query stays for F3
    // Closing hides the dialog but keeps the object in state.dialogs.find; without it the next F3
    // would have no query and would open the dialog again.
    EXPECT_FALSE(host.isShown(*state.dialogs.find));
    run("mnuFindNext");
    EXPECT_EQ(selection(), Sel(4, 3));
    run("mnuFindNext");
    EXPECT_EQ(selection(), Sel(8, 3));
}

TEST_F(Find, NothingToSearchDoesNothing) {
    run("mnuFind");
    run("mnuReplace");
    run("mnuFindNext");
    EXPECT_EQ(state.dialogs.find, nullptr);  // no document: no dialog

    FakeWindow& w = openWindow("a.html", "abc");
    // An empty query makes both actions return quietly, without even a "not found" hint.
    FindDialog& d = openWith("");
    EXPECT_FALSE(d.canSearch());
    d.findNext();
    d.replaceAll();
    EXPECT_EQ(w.textArea().text(), "abc");
    EXPECT_EQ(state.view.hint, "");

    // A real query is needed here, so that the missing document and not the empty box is what
    // stops the search.
    d.findTextChanged("b");
    host.windows().destroy(&w);
    // Destroying the window does not touch the table, so the slot has to be removed as well for
    // the state to count no open document.
    unregisterWindow(state, "a.html");
    d.findNext();  // the dialog outlived the last document
    EXPECT_EQ(state.view.hint, "No document is open to search.");
}

}  // namespace
}  // namespace pageloom
