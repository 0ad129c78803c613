// The tag commands: wraps, fixed inserts, Comments and the two toolbar format boxes.
#include <gtest/gtest.h>

#include "app/commandregistry.h"
#include "editorfixture.h"

namespace pageloom {
namespace {

// Runs the tag commands by name through the command registry and checks text, caret, undo record
// and save status. document() puts the selection between "ab " and " cd", so a snippet starts at
// position 3. The toolbar boxes pass their item index and text in a ControlEvent. The font size
// box can work in two steps: Change keeps the opening tag with the selection in pendingFontSize,
// and Enter inserts that with its closing tag.
class TagCommands : public EditorFixture {
  protected:
    void run(const QString& name, const ControlEvent& e = {}) {
        // Makes a command name that the registry turns down fail under that name. ASSERT leaves
        // only this helper, not the test that called it.
        ASSERT_TRUE(commandRegistry().run(name, state, host, e)) << qPrintable(name);
    }
    // A fresh state and one document holding before + selection + after.
    FakeWindow& document(const QString& selection) {
        EditorState fresh;
        std::swap(state, fresh);
        while (host.windows().count()) host.windows().destroy(host.windows().at(0));
        FakeWindow& w = openWindow("doc", "ab " + selection + " cd");
        w.textArea().setSelStart(3);
        w.textArea().setSelLength(selection.size());
        // The reference holds until the next call, which destroys this window.
        return w;
    }
};

struct Expected {
    QString snippet;  // with "sel" selected
    qsizetype caret;  // within the snippet
    QString emptySnippet;
    qsizetype emptyCaret;
};

// Every wrap: the tag pair; the caret stands just before the closing tag.
Expected wrapped(const QString& open, const QString& close) {
    // For "<B>" and "</B>" this gives "<B>sel</B>" with the caret at 6, and "<B></B>" with the
    // caret at 3.
    return {open + "sel" + close, open.size() + 3, open + close, open.size()};
}

TEST_F(TagCommands, EveryWrapAndFixedInsert) {
    const QString br = "\r\n";
    // Names that share a row must act alike. The two line break commands have separate rows
    // because they differ: imgLineBreak keeps the selection in front of its tag and ends the line,
    // while mnuLineBreak replaces the selection with the bare tag. The three list commands replace
    // the selection too, so both of their snippets are the same.
    const QList<std::pair<QStringList, Expected>> cases = {
        {{"imgH1", "mnuH1"}, wrapped("<H1>", "</H1>")},
        {{"imgH2", "mnuH2"}, wrapped("<H2>", "</H2>")},
        {{"imgH3", "mnuH3"}, wrapped("<H3>", "</H3>")},
        {{"imgH4", "mnuH4"}, wrapped("<H4>", "</H4>")},
        {{"imgH5", "mnuH5"}, wrapped("<H5>", "</H5>")},
        {{"imgH6", "mnuH6"}, wrapped("<H6>", "</H6>")},
        {{"imgBold", "mnuBold"}, wrapped("<B>", "</B>")},
        {{"imgItalic", "mnuItalic"}, wrapped("<I>", "</I>")},
        {{"imgUnderLine", "mnuUnderLine"}, wrapped("<U>", "</U>")},
        {{"imgCenter", "mnuCenter"}, wrapped("<CENTER>", "</CENTER>")},
        {{"mnuEmphasis"}, wrapped("<EM>", "</EM>")},
        {{"mnuStronger"}, wrapped("<STRONG>", "</STRONG>")},
        {{"mnuCode"}, wrapped("<CODE>", "</CODE>")},
        {{"mnuSample"}, wrapped("<SAMP>", "</SAMP>")},
        {{"mnuDefinition"}, wrapped("<DFN>", "</DFN>")},
        {{"mnuCite"}, wrapped("<CITE>", "</CITE>")},
        {{"mnuTypeWriter"}, wrapped("<TT>", "</TT>")},
        {{"mnuSize1"}, wrapped("<FONT SIZE=1>", "</FONT>")},
        {{"mnuSize2"}, wrapped("<FONT SIZE=2>", "</FONT>")},
        {{"mnuSize3"}, wrapped("<FONT SIZE=3>", "</FONT>")},
        {{"mnuSize4"}, wrapped("<FONT SIZE=4>", "</FONT>")},
        {{"mnuSize5"}, wrapped("<FONT SIZE=5>", "</FONT>")},
        {{"mnuSize6"}, wrapped("<FONT SIZE=6>", "</FONT>")},
        {{"mnuSize7"}, wrapped("<FONT SIZE=7>", "</FONT>")},
        {{"mnuAddress"}, wrapped("<ADDRESS>", "</ADDRESS>")},
        {{"mnuBlockQuote"}, wrapped("<BLOCKQUOTE>", "</BLOCKQUOTE>")},
        {{"mnuBlink"}, wrapped("<BLINK>", "</BLINK>")},
        {{"mnuNotWrap"}, wrapped("<NOBR>", "</NOBR>")},
        {{"mnuTitle"}, wrapped("<TITLE>", "</TITLE>")},
        {{"imgParagraph"}, {"<P>sel" + br, 8, "<P>" + br, 5}},
        {{"imgHR"}, {"<HR>sel" + br, 9, "<HR>" + br, 6}},
        {{"imgLineBreak"}, {"sel<BR>" + br, 9, "<BR>" + br, 6}},
        {{"mnuLineBreak"}, {"<BR>", 4, "<BR>", 4}},
        {{"imgLI"}, {"   <LI>sel", 10, "   <LI>", 7}},
        {{"mnuWrap"}, {"<WBR>sel", 8, "<WBR>", 5}},
        {{"imgNumberList"},
         {"<OL>" + br + "   <LI>" + br + "</OL>" + br, 13,
          "<OL>" + br + "   <LI>" + br + "</OL>" + br, 13}},
        {{"imgBulletList"},
         {"<UL>" + br + "   <LI>" + br + "</UL>" + br, 13,
          "<UL>" + br + "   <LI>" + br + "</UL>" + br, 13}},
        {{"imgDefinitionList"},
         {"<DL>" + br + "<DT>" + br + "   <DD>" + br + "</DL>" + br, 19,
          "<DL>" + br + "<DT>" + br + "   <DD>" + br + "</DL>" + br, 19}},
    };
    int wraps = 0;
    for (const auto& [names, e] : cases) {
        for (const QString& name : names) {
            // Counts names, not rows: ten wraps have two names and nineteen have one, 39 in all.
            if (e.snippet.contains("sel</")) ++wraps;
            // The empty string stands for a bare caret, where a wrap leaves the caret between its
            // tags.
            for (const QString& selection : {QStringLiteral("sel"), QString()}) {
                SCOPED_TRACE(qPrintable(name + (selection.isEmpty() ? " empty" : " sel")));
                FakeWindow& w = document(selection);
                run(name);
                const QString snippet = selection.isEmpty() ? e.emptySnippet : e.snippet;
                EXPECT_EQ(w.textArea().text(), "ab " + snippet + " cd");
                EXPECT_EQ(w.textArea().selStart(),
                          3 + (selection.isEmpty() ? e.emptyCaret : e.caret));
                EXPECT_EQ(w.textArea().selLength(), 0);
                EXPECT_EQ(state.undo.replacedText, selection);
                EXPECT_EQ(state.undo.replacedStart, 3);
                EXPECT_EQ(state.undo.insertedText, snippet);
                EXPECT_EQ(state.undo.insertedLength, snippet.size());
                // The caption loses its "&" once there is a change to take back.
                EXPECT_EQ(undoCaption(state.undo.direction), "Undo");
                EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Unsaved);
                run("mnuUndo");
                EXPECT_EQ(w.textArea().text(), "ab " + selection + " cd");
            }
        }
    }
    // Keeps a wrap from dropping out of the list above unnoticed.
    EXPECT_EQ(wraps, 39);
}

TEST_F(TagCommands, ToolbarCommandsDoNothingWithoutADocument) {
    // A dialog opener that ignored the guard would meet no scripted step and fail here.
    for (const CommandRow& row : commandRegistry().rows()) {
        // Commands that need no document would really run here, so they are left out.
        if (row.needs != NeedsDocument::Yes) continue;
        for (const QString& id : {row.id, row.twin}) {
            if (!id.startsWith("img") && !id.startsWith("cbo")) continue;
            SCOPED_TRACE(qPrintable(id));
            // The event carries both an index and a text, so a box command that got past the guard
            // would have something to insert. The registry is called directly because the result
            // it returns is not judged here.
            commandRegistry().run(id, state, host, {5, "6"});
        }
    }
    EXPECT_EQ(undoCaption(state.undo.direction), "&Undo");
    // The size box must not keep a pending tag either when no document is open.
    EXPECT_TRUE(state.pendingFontSize.isEmpty());
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(TagCommands, CommentsTakeTheSelectionOrAsk) {
    FakeWindow& w = document("note");
    run("mnuComments");
    EXPECT_EQ(w.textArea().text(), "ab <!-- note--> cd");
    // The caret goes behind the comment: 3 + 12.
    EXPECT_EQ(w.textArea().selStart(), 15);
    // A selection supplies the words, so nobody is asked.
    EXPECT_TRUE(host.inputPrompts.isEmpty());

    FakeWindow& asked = document("");
    host.answerInput("typed words");
    run("mnuComments");
    EXPECT_EQ(asked.textArea().text(), "ab <!-- typed words--> cd");
    EXPECT_EQ(host.inputPrompts, QStringList{"Enter your document comments here:"});
    EXPECT_EQ(state.undo.insertedText, "<!-- typed words-->");
}

TEST_F(TagCommands, CommentsWithAnEmptyAnswerChangeNothing) {
    FakeWindow& w = document("");
    host.answerInput("");
    run("mnuComments");
    // The two spaces are the ones that stood around the empty selection.
    EXPECT_EQ(w.textArea().text(), "ab  cd");
    EXPECT_EQ(undoCaption(state.undo.direction), "&Undo");
    EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Saved);
}

TEST_F(TagCommands, FontFormatListWrapsWithItsItem) {
    const QList<std::pair<QString, QString>> pairs = {
        {"<B>", "</B>"},           {"<I>", "</I>"},       {"<EM>", "</EM>"},
        {"<STRONG>", "</STRONG>"}, {"<CODE>", "</CODE>"}, {"<CITE>", "</CITE>"},
        {"<TT>", "</TT>"},         {"<KBD>", "</KBD>"},   {"<SAMP>", "</SAMP>"},
        {"<VAR>", "</VAR>"},       {"<DFN>", "</DFN>"},
    };
    for (int i = 0; i < pairs.size(); ++i) {
        SCOPED_TRACE(i + 1);
        FakeWindow& w = document("sel");
        // Item 0 is the placeholder, so pair i belongs to item i + 1.
        run("cboFormat", {i + 1, {}});
        const auto& [open, close] = pairs[i];
        EXPECT_EQ(w.textArea().text(), "ab " + open + "sel" + close + " cd");
        EXPECT_EQ(w.textArea().selStart(), 3 + open.size() + 3);
    }
}

TEST_F(TagCommands, FontFormatPlaceholderLeavesACaretAndUndoChangesNothing) {
    FakeWindow& w = document("sel");
    // The placeholder has no tags but still goes through as a change: the selection is recorded as
    // replaced, the caret drops to its start and the document is marked.
    run("cboFormat", {0, "Font Format"});
    EXPECT_EQ(w.textArea().text(), "ab sel cd");
    EXPECT_EQ(w.textArea().selStart(), 3);
    EXPECT_EQ(w.textArea().selLength(), 0);
    EXPECT_EQ(state.undo.replacedText, "sel");
    EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Unsaved);
    run("mnuUndo");
    EXPECT_EQ(w.textArea().text(), "ab sel cd");
}

TEST_F(TagCommands, FontSizePickWrapsUnlessPlaceholder) {
    FakeWindow& w = document("sel");
    // Unlike the placeholder of the format box, this one records nothing and keeps the selection,
    // which the next pick then wraps.
    run("cboFontSize", {0, "Size"});
    EXPECT_EQ(w.textArea().text(), "ab sel cd");
    EXPECT_EQ(undoCaption(state.undo.direction), "&Undo");
    run("cboFontSize", {9, "+2"});
    EXPECT_EQ(w.textArea().text(), "ab <FONT SIZE=+2>sel</FONT> cd");
    // The opening tag is 14 characters long and "sel" is 3; the caret stands before the closing
    // tag.
    EXPECT_EQ(w.textArea().selStart(), 3 + 14 + 3);
}

TEST_F(TagCommands, FontSizeEnterInsertsWhatTheLastChangeKept) {
    FakeWindow& w = document("sel");
    // Index -1 goes with text that is typed, not picked from the list. The second Change replaces
    // what the first one kept.
    run("cboFontSize.Change", {-1, ""});
    run("cboFontSize.Change", {-1, "6"});
    EXPECT_EQ(state.pendingFontSize, "<FONT SIZE=6>sel");
    EXPECT_EQ(w.textArea().text(), "ab sel cd");
    // Change already records the selection for undo, although the text is untouched until Enter.
    EXPECT_EQ(state.undo.replacedText, "sel");
    run("cboFontSize.Enter");
    EXPECT_EQ(w.textArea().text(), "ab <FONT SIZE=6>sel</FONT> cd");
    EXPECT_EQ(w.textArea().selStart(), 3 + 13 + 3);
    EXPECT_EQ(state.undo.insertedText, "<FONT SIZE=6>sel</FONT>");
    // A single undo takes back both tags, even though the insert took several events.
    run("mnuUndo");
    EXPECT_EQ(w.textArea().text(), "ab sel cd");
}

}  // namespace
}  // namespace pageloom
