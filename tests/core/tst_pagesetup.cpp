// Page setup: the working margins and orientation, the preview geometry, OK, Cancel, Print.
#include "dialogs/pagesetupdialog.h"
#include "editorfixture.h"
#include "printing/printcommands.h"

namespace pageloom {
namespace {

// Drives PageSetupDialog through clicks and margin edits and compares the paper and document
// rectangles it computes for the preview. The geometry tests work on a dialog alone, each sequence
// starting from the same start-up values. The other tests open it through openPageSetup with a
// scripted user, and check what reaches state.print: OK stores the working values, Cancel drops
// them, and Print uses the stored ones. Rectangles are written as left, top, width, height.
constexpr PreviewRect kPortrait{360, 600, 1600, 2000};
// Width and height are the portrait ones swapped, but left and top are separate values and must be
// changed on their own.
constexpr PreviewRect kLandscape{200, 840, 2000, 1600};

PageSetupDialog startUp() { return PageSetupDialog(PageMargins{}, PaperOrientation::Portrait, {}); }

// Geometry after a sequence of events from the start-up values (20, 20, 25, 25, portrait).
TEST(PreviewGeometry, EachEventRecomputesOnlyItsOwnValues) {
    // One event and the two rectangles expected right after it; "what" only labels a failure.
    struct Step {
        const char* what;
        std::function<void(PageSetupDialog&)> event;
        PreviewRect paper;
        PreviewRect document;
    };
    using D = PageSetupDialog;
    // Each margin unit is 8 twips on the preview, plus 5 from the paper's edge: left 20 gives 165,
    // top 25 gives 205. The size is the paper less both margins and an inset. On opening and for
    // left or top edits the inset is 10 (1600 - 160 - 160 - 10 = 1270); for right or bottom edits
    // and orientation clicks it is 25 (1255). When a click finds no room, the size falls back to
    // the paper less 15, as in 1600 - 15 = 1585.
    const std::vector<std::vector<Step>> sequences = {
        {{"opening", [](D&) {}, kPortrait, {165, 205, 1270, 1590}},
         {"portrait click", [](D& d) { d.portraitClicked(); }, kPortrait, {165, 205, 1255, 1575}}},
        {{"landscape click",
          [](D& d) { d.landscapeClicked(); },
          kLandscape,
          {165, 205, 1655, 1175}}},
        // Emptying the left box: margin 0, 5 twips from the paper's edge, inset 10.
        {{"left emptied",
          [](D& d) { d.marginChanged(D::Left, ""); },
          kPortrait,
          {5, 205, 1430, 1590}},
         {"left 30",
          [](D& d) { d.marginChanged(D::Left, "30"); },
          kPortrait,
          {245, 205, 1190, 1590}}},
        {{"right 10",
          [](D& d) { d.marginChanged(D::Right, "10"); },
          kPortrait,
          {165, 205, 1335, 1590}}},
        {{"top 0", [](D& d) { d.marginChanged(D::Top, "0"); }, kPortrait, {165, 5, 1270, 1790}}},
        {{"bottom 50",
          [](D& d) { d.marginChanged(D::Bottom, "50"); },
          kPortrait,
          {165, 205, 1270, 1375}}},
        // Margins larger than the paper leave the rectangle as it was, then fall back.
        {{"left 999",
          [](D& d) { d.marginChanged(D::Left, "999"); },
          kPortrait,
          {165, 205, 1270, 1590}},
         {"portrait click", [](D& d) { d.portraitClicked(); }, kPortrait, {7997, 205, 1585, 1575}}},
        {{"right 999",
          [](D& d) { d.marginChanged(D::Right, "999"); },
          kPortrait,
          {165, 205, 1270, 1590}}},
        {{"top 999",
          [](D& d) { d.marginChanged(D::Top, "999"); },
          kPortrait,
          {165, 205, 1270, 1590}},
         {"landscape click",
          [](D& d) { d.landscapeClicked(); },
          kLandscape,
          {165, 7997, 1655, 1585}}},
        {{"bottom 999",
          [](D& d) { d.marginChanged(D::Bottom, "999"); },
          kPortrait,
          {165, 205, 1270, 1590}}},
    };
    for (const std::vector<Step>& steps : sequences) {
        // A new dialog for each sequence, but one for all its steps: "left 30" has to recover from
        // the emptied box before it.
        PageSetupDialog dialog = startUp();
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            s.event(dialog);
            EXPECT_EQ(dialog.paper(), s.paper);
            const PreviewRect& r = dialog.document();
            EXPECT_EQ(r, s.document) << r.left << " " << r.top << " " << r.width << " " << r.height;
        }
    }
}

TEST(PreviewGeometry, OpeningFallsBackWhenTheMarginsExceedThePaper) {
    // The margins are given as left, right, top, bottom, so here one margin in each direction is
    // too large.
    const PageSetupDialog dialog(PageMargins{999, 20, 25, 999}, PaperOrientation::Landscape, {});
    EXPECT_EQ(dialog.paper(), kLandscape);
    // Left is 999 * 8 + 5 = 7997. Both sizes fall back to the landscape paper less 15: 2000 - 15
    // and 1600 - 15.
    EXPECT_EQ(dialog.document(), (PreviewRect{7997, 205, 1985, 1585}));
    EXPECT_EQ(dialog.marginText(PageSetupDialog::Left), "999");
}

TEST(PreviewGeometry, MarginBoxesTakeDigitsOnlyAndEmptyIsZero) {
    // acceptsCharacter judges single typed characters; marginChanged must cope by itself with
    // whole texts such as a paste.
    for (QChar c : QStringLiteral("0123456789")) EXPECT_TRUE(PageSetupDialog::acceptsCharacter(c));
    for (QChar c : QStringLiteral("a-.+ ,"))
        EXPECT_FALSE(PageSetupDialog::acceptsCharacter(c)) << int(c.unicode());
    PageSetupDialog dialog = startUp();
    dialog.marginChanged(PageSetupDialog::Top, "");
    EXPECT_EQ(dialog.margins().top, 0);
    dialog.marginChanged(PageSetupDialog::Top, "1x");  // a paste that is no number
    // The leading 1 is not taken: the text counts as a number whole or not at all.
    EXPECT_EQ(dialog.margins().top, 0);
    dialog.marginChanged(PageSetupDialog::Bottom, "007");
    EXPECT_EQ(dialog.margins().bottom, 7);
}

using PageSetup = EditorFixture;

TEST_F(PageSetup, OpensWithTheStoredSettingsAndOkStoresTheWorkingOnes) {
    openWindow("page.html", "text");
    // The script is queued here and runs when openPageSetup shows the dialog, so these
    // expectations are checked during that call.
    host.runDialog<PageSetupDialog>([](PageSetupDialog& d) {
        EXPECT_EQ(d.marginText(PageSetupDialog::Left), "20");
        EXPECT_EQ(d.marginText(PageSetupDialog::Right), "20");
        EXPECT_EQ(d.marginText(PageSetupDialog::Top), "25");
        EXPECT_EQ(d.marginText(PageSetupDialog::Bottom), "25");
        EXPECT_EQ(d.orientation(), PaperOrientation::Portrait);
        d.marginChanged(PageSetupDialog::Left, "12");
        d.marginChanged(PageSetupDialog::Bottom, "");
        d.landscapeClicked();
        d.ok();
    });
    openPageSetup(state, host);
    EXPECT_EQ(state.print.leftMargin, 12);
    EXPECT_EQ(state.print.rightMargin, 20);
    EXPECT_EQ(state.print.topMargin, 25);
    // The emptied box is stored as 0, not as the 25 it held before.
    EXPECT_EQ(state.print.bottomMargin, 0);
    EXPECT_EQ(state.print.orientation, PrintOrientation::Landscape);

    // A second opening shows that the dialog is filled from the stored settings: the bottom box
    // now reads "0", not blank.
    host.runDialog<PageSetupDialog>([](PageSetupDialog& d) {
        EXPECT_EQ(d.orientation(), PaperOrientation::Landscape);
        EXPECT_EQ(d.paper(), kLandscape);
        EXPECT_EQ(d.marginText(PageSetupDialog::Bottom), "0");
        d.cancel();
    });
    openPageSetup(state, host);
}

TEST_F(PageSetup, CancelChangesNothingAndOkUnchangedKeepsTheValues) {
    // Both kinds of change, a margin and the orientation, are made before Cancel, since OK stores
    // both.
    host.runDialog<PageSetupDialog>([](PageSetupDialog& d) {
        d.marginChanged(PageSetupDialog::Top, "5");
        d.landscapeClicked();
        d.cancel();
    });
    openPageSetup(state, host);
    EXPECT_EQ(state.print.topMargin, 25);
    EXPECT_EQ(state.print.orientation, PrintOrientation::Portrait);

    // OK without an edit must write back what was loaded; it also shows that nothing from the
    // cancelled dialog survived.
    host.runDialog<PageSetupDialog>([](PageSetupDialog& d) { d.ok(); });
    openPageSetup(state, host);
    EXPECT_EQ(state.print.orientation, PrintOrientation::Portrait);
    EXPECT_EQ(state.print.leftMargin, 20);
}

TEST_F(PageSetup, PrintUsesTheConfirmedMarginsAndKeepsTheDialogOpen) {
    // Eighty characters are more than one printed line holds, so the length of the first piece
    // reveals which margins were used.
    openWindow("page.html", QString(80, 'p'));
    host.runDialog<PageSetupDialog>([this](PageSetupDialog& d) {
        d.marginChanged(PageSetupDialog::Left, "0");
        d.landscapeClicked();
        // Print reads the settings in state.print and not the edits above. With the working left
        // margin of 0, a line would hold (11520 - 1000) / 144 = 73 characters instead of 66.
        d.print();
        EXPECT_FALSE(d.isDone());
        EXPECT_EQ(d.margins().left, 0);  // the working values stay
        d.cancel();
    });
    openPageSetup(state, host);
    ASSERT_EQ(host.recorder.documents.size(), 1);
    const PrintedDocument& doc = host.recorder.last();
    // Left margin 20 (1000 twips) and 66 characters: the confirmed values; and the
    // printer's orientation untouched.
    ASSERT_GE(doc.size(), 6);
    // Texts 0 to 3 are the header: date, caption, page number and an empty line. Text 4 is the
    // first piece of the document and text 5 the remaining 14 characters, hence at least six.
    EXPECT_EQ(doc[4].x, 1000);
    EXPECT_EQ(doc[4].text.size(), 66);
    EXPECT_EQ(host.recorder.orientation(), PaperOrientation::Portrait);
}

}  // namespace
}  // namespace pageloom
