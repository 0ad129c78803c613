// Tag and attribute completion: what is offered where, and choosing as one undoable change.
#include <gtest/gtest.h>

#include "editing/tagcompletion.h"
#include "editing/undo.h"
#include "editorfixture.h"

namespace pageloom {
namespace {

struct OfferCase {
    const char* before;  // the text up to the caret
    QStringList entries;
    qsizetype prefixLength;
};

TEST(TagCompletion, OffersByWhereTheCaretStands) {
    const QList<OfferCase> cases = {
        // "<" and a letter: the known tag names, either case typed, uppercase offered.
        {"<P>Text <BL", {"BLINK", "BLOCKQUOTE"}, 2},
        {"<p>text <bl", {"BLINK", "BLOCKQUOTE"}, 2},
        {"<TEXTA", {"TEXTAREA"}, 5},
        {"<KB", {"KBD"}, 2},
        {"<U", {"U", "UL"}, 1},  // U only from the tag commands
        {"<", {}, 0},            // no letter yet
        {"<1", {}, 0},
        {"<ZQ", {}, 0},
        // After a tag name and a space: what the dialogs write for that tag.
        {"<A ", {"HREF=", "NAME=", "TITLE="}, 0},
        {"<IMG SRC=\"x.gif\" AL", {"ALT=", "ALIGN="}, 2},
        {"<hr n", {"NOSHADE"}, 1},
        {"<A href=\"x\" ", {"NAME=", "TITLE="}, 0},  // what the tag has is not offered again
        {"<HR NOSHADE SIZE=2 ", {"WIDTH=", "ALIGN="}, 0},
        {"<IMG SRC=\"a b", {}, 0},  // inside a quoted value
        {"<IMG SRC=x", {}, 0},
        {"<B ", {}, 0},  // no attributes written for B
        // "</": the innermost open element's end tag.
        {"<HTML><BODY><B>bold</", {"</B>"}, 2},
        {"<HTML><BODY><B>bold</B><BR><IMG SRC=x></", {"</BODY>"}, 2},
        {"<UL>\r\n   <LI>one\r\n</UL>\r\n<p>x<!-- <EM> --></", {"</P>"}, 2},
        {"<CENTER><B>x</CENTER></", {}, 0},  // everything inside was closed too
        {"<TABLE><TR><TD>x</T", {"</TD>"}, 3},
        {"<TABLE><TR><TD>x</B", {}, 0},
        // Plain text, a finished tag, a comment: nothing.
        {"Some plain words", {}, 0},
        {"<B>plain", {}, 0},
        {"<!-- note", {}, 0},
        {"", {}, 0},
    };
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.before);
        const CompletionOffer offer = completionBefore(QString::fromLatin1(c.before));
        EXPECT_EQ(offer.entries, c.entries);
        if (!c.entries.isEmpty()) {
            EXPECT_EQ(offer.prefixLength, c.prefixLength);
        }
    }
}

TEST(TagCompletion, TagNamesAreTheCataloguesAndTheTagCommands) {
    const QStringList& names = completionTagNames();
    for (const char* name : {"HTML", "H1", "TITLE", "DFN", "FRAMESET", "OPTION", "U", "VAR"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(names.contains(QStringLiteral("!--")));
    QStringList sorted = names;
    sorted.sort();
    EXPECT_EQ(names, sorted);
    EXPECT_EQ(sorted.removeDuplicates(), 0);
}

class CompletionChoice : public EditorFixture {};

TEST_F(CompletionChoice, ReplacesThePrefixAsOneChangeThatOneUndoTakesBack) {
    FakeWindow& w = openWindow(QStringLiteral("doc.html"), QStringLiteral("x <bl y"));
    w.textArea().setSelStart(5);
    completeWith(state, host, QStringLiteral("BLOCKQUOTE"));
    EXPECT_EQ(w.textArea().text(), QStringLiteral("x <BLOCKQUOTE y"));
    EXPECT_EQ(w.textArea().selStart(), 13);
    EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Unsaved);
    EXPECT_EQ(undoCaption(state.undo.direction), QStringLiteral("Undo"));
    undoOrRedo(state, host);
    EXPECT_EQ(w.textArea().text(), QStringLiteral("x <bl y"));
    undoOrRedo(state, host);
    EXPECT_EQ(w.textArea().text(), QStringLiteral("x <BLOCKQUOTE y"));
}

TEST_F(CompletionChoice, AnEntryNoLongerOfferedChangesNothing) {
    FakeWindow& w = openWindow(QStringLiteral("doc.html"), QStringLiteral("<B>x"));
    w.textArea().setSelStart(4);
    completeWith(state, host, QStringLiteral("</B>"));  // "</" is not typed
    EXPECT_EQ(w.textArea().text(), QStringLiteral("<B>x"));
    EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Saved);
}

}  // namespace
}  // namespace pageloom
