// The tag catalogue: its eight lists, the first selected entry, and the kept catalogue.
#include <gtest/gtest.h>

#include "dialogs/tagsdialog.h"
#include "editing/rulecommands.h"
#include "editing/undo.h"
#include "editorfixture.h"

namespace pageloom {
namespace {

// Checks the tag catalogue on three levels: the fixed categories, the dialog alone, and
// openTagCatalogue on an open document. A category click fills the list, and a list click ends the
// showing with the topmost selected entry, which replaces the document's selection as one undoable
// change. The dialog lives on in state.dialogs.tags between showings with its list and selection,
// until the close box unloads it. Tests that call show twice depend on that.
class Catalogue : public EditorFixture {
  protected:
    void show(std::function<void(TagsDialog&)> script) {
        // Queued first, because openTagCatalogue runs the script before it returns.
        host.runDialog<TagsDialog>(std::move(script));
        openTagCatalogue(state, host);
    }
    static int category(const char* button) {
        const QList<TagCategory>& all = tagCategories();
        // Cases name their category by its button, so they do not depend on its index; a name that
        // is not found is reported as a failure.
        for (int i = 0; i < all.size(); ++i)
            if (QLatin1String(all[i].name) == QLatin1String(button)) return i;
        ADD_FAILURE() << button;
        return -1;
    }
};

TEST(TagCategories, ButtonsHeadersAndEntriesInOrder) {
    struct Expected {
        const char* name;
        const char* caption;
        const char* header;
        qsizetype count;
        const char* first;
        const char* last;
    };
    // The order matters as well as the content, since categoryClicked takes the index into this
    // list.
    const Expected expected[] = {
        {"cmdStructure", "Structure", "[Structure Tags]", 9, "<!--->", "<NEXTID>"},
        {"cmdHeading", "Heading / Title", "[Heading Tags]", 7, "<H1></H1>", "<TITLE></TITLE>"},
        {"cmdList", "List", "[List tags]", 8, "<OL></OL>", "<DD></DD>"},
        {"cmdFormat", "Charater Format", "[Format Tags]", 11, "<B></B>", "<CITE></CITE>"},
        {"cmdForms", "Forms", "[Forms Tags]", 5, "<FORM></FORM>", "<OPTION>"},
        {"cmdTable", "Tables", "[Table Tags]", 5, "<TABLE></TABLE>", "<TD></TD>"},
        {"cmdAttribute", "Attributes", "[Attributes Tags]", 40, "BGCOLOR=", "SCROLLING="},
        {"cmdOthers", "Other Elements", "[Other Tags]", 16, "<P></P>", "<NOFRAMES></NOFRAMES>"},
    };
    const QList<TagCategory>& all = tagCategories();
    // The loop below indexes eight categories, so a different count has to stop the test here.
    ASSERT_EQ(all.size(), 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_STREQ(all[i].name, expected[i].name);
        EXPECT_STREQ(all[i].caption, expected[i].caption);
        EXPECT_STREQ(all[i].header, expected[i].header);
        // Stops on a wrong count, because first() and last() need a list that is not empty.
        ASSERT_EQ(all[i].entries.size(), expected[i].count);
        EXPECT_EQ(all[i].entries.first(), expected[i].first);
        EXPECT_EQ(all[i].entries.last(), expected[i].last);
    }
    // Spot checks inside the long lists. mid() gives an empty list when the position is past the
    // end, so a short list fails the comparison and is not read out of range.
    EXPECT_EQ(all[6].entries.mid(17, 1), QStringList{"COMPACT"});
    EXPECT_EQ(all[6].entries.mid(34, 3), (QStringList{"MULTIPLE", "CELLSPACING=", "CELLPADDING="}));
    EXPECT_EQ(all[7].entries.mid(9, 1), QStringList{"<WBR>"});
}

TEST(TagsDialog, ACategoryFillsTheListUnderItsHeader) {
    TagsDialog d;
    // Until a category is clicked, the header is a placeholder and the list has no rows.
    EXPECT_EQ(d.header(), "[tag]");
    EXPECT_TRUE(d.entries().isEmpty());
    d.categoryClicked(5);
    EXPECT_EQ(d.header(), "[Table Tags]");
    EXPECT_EQ(d.entries(), tagCategories()[5].entries);
    d.categoryClicked(1);
    EXPECT_EQ(d.header(), "[Heading Tags]");
    // The second click replaces the five table entries: 7 rows, not 12.
    EXPECT_EQ(d.entries().size(), 7);
    EXPECT_FALSE(d.isDone());
}

TEST_F(Catalogue, APickReplacesTheSelectionWithTheFirstSelectedEntry) {
    struct Case {
        const char* button;
        QList<int> rows;  // as the list reports them
        QString inserted;
    };
    const QList<Case> cases = {
        {"cmdFormat", {0}, "<B></B>"},   {"cmdAttribute", {17}, "COMPACT"},
        {"cmdAttribute", {7}, "NAME="},  {"cmdOthers", {3}, "<BR>"},
        {"cmdStructure", {0}, "<!--->"}, {"cmdTable", {4, 2}, "<TR></TR>"},  // nearest the top wins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inserted.toStdString());
        EditorState fresh;
        // The swap also drops the kept dialog, so each case begins with a newly loaded catalogue.
        std::swap(state, fresh);
        while (host.windows().count()) host.windows().destroy(host.windows().at(0));
        openWindow("doc", "a bold b");
        activeArea().setSelStart(2);
        activeArea().setSelLength(4);
        show([&](TagsDialog& d) {
            d.categoryClicked(category(c.button));
            // For rows {4, 2} the lower index counts, not the one reported first, so row 2 gives
            // "<TR></TR>".
            d.listClicked(c.rows);
        });
        EXPECT_EQ(activeArea().text(), "a " + c.inserted + " b");
        // The caret goes behind the whole entry, even for a pair: after "<B></B>" it stands at 2 +
        // 7 = 9, not between the tags.
        EXPECT_EQ(activeArea().selStart(), 2 + c.inserted.size());
        EXPECT_EQ(state.undo.replacedText, "bold");
        EXPECT_EQ(state.undo.insertedText, c.inserted);
        EXPECT_EQ(state.undo.insertedLength, c.inserted.size());
        EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Unsaved);
        undoOrRedo(state, host);
        EXPECT_EQ(activeArea().text(), "a bold b");
    }
}

TEST_F(Catalogue, AClickInTheEmptyListClosesItAndInsertsNothing) {
    openWindow("doc", "text");
    // No category was clicked, so there is no row to report; the click still has to end the
    // showing.
    show([](TagsDialog& d) { d.listClicked({}); });
    EXPECT_EQ(activeArea().text(), "text");
    EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Saved);
    ASSERT_NE(state.dialogs.tags, nullptr);  // hidden, still loaded
}

TEST_F(Catalogue, OkMarksUnsavedAndLeavesTheText) {
    openWindow("doc", "text");
    activeArea().setSelLength(2);
    show([](TagsDialog& d) {
        d.categoryClicked(0);
        d.ok();
    });
    EXPECT_EQ(activeArea().text(), "text");
    // OK inserts nothing and yet marks the document, unlike the click in the empty list.
    EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Unsaved);
    EXPECT_NE(state.dialogs.tags, nullptr);
}

TEST_F(Catalogue, AfterAPickTheNextShowingHasTheSameListAndSelection) {
    openWindow("doc");
    show([](TagsDialog& d) {
        d.categoryClicked(2);
        d.listClicked({4});
    });
    // Kept only to compare addresses later, to show that the second showing uses the same object.
    const TagsDialog* kept = state.dialogs.tags.get();
    show([](TagsDialog& d) {
        // The finished mark and the pick are reset for each showing, while header, entries and
        // selected rows stay. A pick left over would be inserted again.
        EXPECT_FALSE(d.isDone());
        EXPECT_EQ(d.header(), "[List tags]");
        EXPECT_EQ(d.entries().size(), 8);
        EXPECT_EQ(d.selectedRows(), QList<int>{4});
        EXPECT_FALSE(d.pick());
        d.listClicked({1, 4});  // <UL></UL> added with Ctrl
    });
    EXPECT_EQ(state.dialogs.tags.get(), kept);
    // The first pick left the caret behind "<LI></LI>", so the second follows it. Row 1 wins over
    // row 4, which is still selected.
    EXPECT_EQ(activeArea().text(), "<LI></LI><UL></UL>");
}

TEST_F(Catalogue, TheCloseBoxUnloadsItAndInsertsNothing) {
    openWindow("doc", "text");
    show([](TagsDialog& d) {
        d.categoryClicked(3);
        d.closeBox();
    });
    EXPECT_EQ(state.dialogs.tags, nullptr);
    EXPECT_EQ(activeArea().text(), "text");
    EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Saved);
    show([](TagsDialog& d) {
        // The dialog was loaded anew, so the category chosen before the close box is forgotten.
        EXPECT_EQ(d.header(), "[tag]");
        EXPECT_TRUE(d.entries().isEmpty());
        d.ok();
    });
}

}  // namespace
}  // namespace pageloom
