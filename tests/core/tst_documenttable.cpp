// The table of open documents and the operations around it.
#include <gtest/gtest.h>

#include "app/commandregistry.h"
#include "editorfixture.h"
#include "memorytextarea.h"
#include "textareacontract.h"

namespace pageloom {
namespace {

// Checks the table of open documents by itself, then the operations that keep it in step with the
// windows, the view and the document commands. Slots count from 1 in the order of opening, and
// removing one closes the gap. Captions may repeat, and a lookup by caption stops at the first,
// which also decides the slot that markActiveUnsaved changes. Opening the first document and
// closing the last switch the document commands as a group. Closing a window in these tests takes
// two steps: destroy it in the host, then unregister its caption from the state.
TEST(DocumentTable, CloseInTheMiddleMovesLaterSlotsDown) {
    DocumentTable table;
    table.addSlot("P", SaveStatus::Saved);
    table.addSlot("Q", SaveStatus::Unsaved);
    table.addSlot("R", SaveStatus::Saved);
    EXPECT_TRUE(table.removeSlot("Q"));
    ASSERT_EQ(table.openCount(), 2);
    EXPECT_EQ(table.slot(1).caption, "P");
    EXPECT_EQ(table.slot(2).caption, "R");
    // The status has to move along with the caption: slot 2 held Q's Unsaved before, and would
    // still show it if the captions alone had moved.
    EXPECT_EQ(table.slot(2).saveStatus, SaveStatus::Saved);
    // A caption that is not in the table gives false and leaves the count as it was.
    EXPECT_FALSE(table.removeSlot("Q"));
    EXPECT_EQ(table.openCount(), 2);
}

// Captions are compared whole and with case, so "A.html" is slot 2 and "a.htm" gives no slot,
// although it begins like the others.
TEST(DocumentTable, LookupsTakeTheFirstExactCaption) {
    DocumentTable table;
    table.addSlot("a.html", SaveStatus::Saved);
    table.addSlot("A.html", SaveStatus::Saved);
    table.addSlot("a.html", SaveStatus::Saved);
    EXPECT_EQ(table.findSlot("a.html"), 1);
    EXPECT_EQ(table.findSlot("A.html"), 2);
    EXPECT_EQ(table.findSlot("a.htm"), std::nullopt);
    // Removal takes the first match as well: a, A, a becomes A, a. Had the last one gone, slot 1
    // would still be "a.html".
    table.removeSlot("a.html");
    EXPECT_EQ(table.slot(1).caption, "A.html");
    EXPECT_EQ(table.slot(2).caption, "a.html");
}

TEST(DocumentTable, FullAtFifteen) {
    DocumentTable table;
    // Captions "0" to "13" make fourteen slots, one short of the limit; "last" is the fifteenth
    // and fills the table.
    for (int i = 0; i < 14; ++i) table.addSlot(QString::number(i), SaveStatus::Saved);
    EXPECT_FALSE(table.isFull());
    table.addSlot("last", SaveStatus::Saved);
    EXPECT_TRUE(table.isFull());
}

using CommonOperations = EditorFixture;

// Q is closed between P and R, so R's slot moves from 3 to 2. A slot number remembered from the
// opening of R would now be wrong; the mark has to follow the active window's caption.
TEST_F(CommonOperations, MarkActiveUnsavedMarksTheActiveWindowsSlot) {
    openWindow("P");
    openWindow("Q");
    FakeWindow& r = openWindow("R");
    host.windows().activate(host.windows().at(1));
    host.windows().destroy(host.windows().active());
    unregisterWindow(state, "Q");
    // Activated explicitly, so the result does not depend on which window the host picks after a
    // destroy.
    host.windows().activate(&r);
    markActiveUnsaved(state, host);
    EXPECT_EQ(state.documents.slot(2).caption, "R");
    EXPECT_EQ(state.documents.slot(2).saveStatus, SaveStatus::Unsaved);
    EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Saved);
    EXPECT_EQ(state.view.saveStatus, SaveStatus::Unsaved);
    // Again on an unsaved document: the label is set again, nothing toggles.
    state.view.saveStatus.reset();
    markActiveUnsaved(state, host);
    EXPECT_EQ(state.view.saveStatus, SaveStatus::Unsaved);
    EXPECT_EQ(state.documents.slot(2).saveStatus, SaveStatus::Unsaved);
}

// The second window is the active one, but both share a caption and the slot is looked up by it,
// so slot 1 gets the mark and slot 2 stays Saved.
TEST_F(CommonOperations, SameFileTwiceMarksTheFirstSlot) {
    openWindow("same");
    openWindow("same");
    markActiveUnsaved(state, host);
    EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Unsaved);
    EXPECT_EQ(state.documents.slot(2).saveStatus, SaveStatus::Saved);
}

// Written out on its own, in the order the group is set, so a slip in the command table shows.
// Print Preview joins the thirty: it shows the active document's pages; Select All,
// Check Markup and Preview Page work on the active document too.
TEST(DocumentCommands, AreTheMenuEntriesThatNeedADocument) {
    const QStringList expected = {
        "mnuClose",        "mnuSave",         "mnuSaveAs",      "mnuPageSetup",    "mnuPrint",
        "mnuPrintPreview", "mnuUndo",         "mnuSelectAll",   "mnuCopy",         "mnuCut",
        "mnuPaste",        "mnuDelete",       "mnuBodyColor",   "mnuComments",     "mnuTitle",
        "mnuHeader",       "mnuList",         "mnuForms",       "mnuTable",        "mnuLink",
        "mnuImage",        "mnuCharEntities", "mnuRuleLine",    "mnuUnderLine",    "mnuLineBreak",
        "mnuCenter",       "mnuFontSize",     "mnuCharFormat",  "mnuOtherElement", "mnuAllTags",
        "mnuPublish",      "mnuBrowse",       "mnuCheckMarkup", "mnuPreviewPage",
    };
    // Both lists are sorted before they are compared, so the order in the registry does not
    // matter, while a missing, extra or doubled name still fails.
    QStringList actual = commandRegistry().documentCommands();
    QStringList sortedExpected = expected;
    actual.sort();
    sortedExpected.sort();
    EXPECT_EQ(actual, sortedExpected);
    EXPECT_TRUE(commandRegistry().errors().isEmpty())
        << qPrintable(commandRegistry().errors().join("; "));
}

TEST_F(CommonOperations, FirstWindowEnablesAndLastClosedDisablesTheDocumentCommands) {
    EXPECT_FALSE(state.view.documentCommandsEnabled);
    openWindow("one");
    EXPECT_EQ(state.activeMarker, ActiveMarker::Active);
    EXPECT_TRUE(state.view.documentCommandsEnabled);
    // One entry is switched off by hand as a probe: if opening "two" enabled the group again, this
    // entry would come back on.
    state.view.enabled["mnuCut"] = false;  // as after a Copy
    openWindow("two");
    EXPECT_FALSE(state.view.isEnabled("mnuCut"));  // only the first window enables
    // With "one" still open the group stays as it is; it is the count reaching zero that clears
    // the marker and disables the commands.
    unregisterWindow(state, "two");
    unregisterWindow(state, "one");
    EXPECT_EQ(state.activeMarker, ActiveMarker::None);
    EXPECT_FALSE(state.view.documentCommandsEnabled);
    // Going from none to one again sets the whole group, which wipes out the single entry switched
    // off earlier.
    openWindow("three");
    EXPECT_TRUE(state.view.isEnabled("mnuCut"));  // the group's state again
}

TEST_F(CommonOperations, InternalErrorMessage) {
    // The answer is queued first because the host takes it from its script when the message is
    // shown.
    host.answerMessage(Answer::Ok);
    showInternalError(host);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].text,
              "Some error occured for this program !\r\nPlease report this error to the vendor !");
    EXPECT_EQ(host.messages[0].style, MessageStyle::Stop);
    EXPECT_EQ(host.messages[0].title, "Error");
}

// The contract is handed a factory instead of one object, so its checks can start from a new,
// empty area whenever they need one.
TEST(MemoryTextArea, MeetsTheTextAreaContract) {
    checkTextAreaContract([] { return std::make_unique<MemoryTextArea>(); });
}

}  // namespace
}  // namespace pageloom
