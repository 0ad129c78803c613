// The table of open documents and the operations around it.
#include <gtest/gtest.h>

#include "editorfixture.h"
#include "memorytextarea.h"
#include "textareacontract.h"

namespace pageloom {
namespace {

TEST(DocumentTable, CloseInTheMiddleMovesLaterSlotsDown) {
    DocumentTable table;
    table.addSlot("P", kSaved);
    table.addSlot("Q", kUnsaved);
    table.addSlot("R", kSaved);
    EXPECT_TRUE(table.removeSlot("Q"));
    ASSERT_EQ(table.openCount(), 2);
    EXPECT_EQ(table.slot(1).caption, "P");
    EXPECT_EQ(table.slot(2).caption, "R");
    EXPECT_EQ(table.slot(2).saveStatus, kSaved);
    EXPECT_FALSE(table.removeSlot("Q"));
    EXPECT_EQ(table.openCount(), 2);
}

TEST(DocumentTable, LookupsTakeTheFirstExactCaption) {
    DocumentTable table;
    table.addSlot("a.html", kSaved);
    table.addSlot("A.html", kSaved);
    table.addSlot("a.html", kSaved);
    EXPECT_EQ(table.findSlot("a.html"), 1);
    EXPECT_EQ(table.findSlot("A.html"), 2);
    EXPECT_EQ(table.findSlot("a.htm"), std::nullopt);
    table.removeSlot("a.html");
    EXPECT_EQ(table.slot(1).caption, "A.html");
    EXPECT_EQ(table.slot(2).caption, "a.html");
}

TEST(DocumentTable, FullAtFifteen) {
    DocumentTable table;
    for (int i = 0; i < 14; ++i) table.addSlot(QString::number(i), kSaved);
    EXPECT_FALSE(table.isFull());
    table.addSlot("last", kSaved);
    EXPECT_TRUE(table.isFull());
}

using CommonOperations = EditorFixture;

TEST_F(CommonOperations, MarkActiveUnsavedMarksTheActiveWindowsSlot) {
    openWindow("P");
    openWindow("Q");
    FakeWindow& r = openWindow("R");
    host.windows().activate(host.windows().at(1));
    host.windows().destroy(host.windows().active());
    unregisterWindow(state, "Q");
    host.windows().activate(&r);
    markActiveUnsaved(state, host);
    EXPECT_EQ(state.documents.slot(2).caption, "R");
    EXPECT_EQ(state.documents.slot(2).saveStatus, kUnsaved);
    EXPECT_EQ(state.documents.slot(1).saveStatus, kSaved);
    EXPECT_EQ(state.view.saveStatus, kUnsaved);
    // Again on an unsaved document: the label is set again, nothing toggles.
    state.view.saveStatus.clear();
    markActiveUnsaved(state, host);
    EXPECT_EQ(state.view.saveStatus, kUnsaved);
    EXPECT_EQ(state.documents.slot(2).saveStatus, kUnsaved);
}

TEST_F(CommonOperations, SameFileTwiceMarksTheFirstSlot) {
    openWindow("same");
    openWindow("same");
    markActiveUnsaved(state, host);
    EXPECT_EQ(state.documents.slot(1).saveStatus, kUnsaved);
    EXPECT_EQ(state.documents.slot(2).saveStatus, kSaved);
}

TEST_F(CommonOperations, FirstWindowEnablesAndLastClosedDisablesTheThirtyCommands) {
    ASSERT_EQ(documentCommands().size(), 30);
    for (const QString& name : documentCommands()) EXPECT_FALSE(state.view.isEnabled(name)) << name.toStdString();
    EXPECT_TRUE(state.view.isEnabled("mnuNew"));
    EXPECT_TRUE(state.view.isEnabled("mnuExit"));
    openWindow("one");
    EXPECT_EQ(state.activeMarker, kActive);
    for (const QString& name : documentCommands()) EXPECT_TRUE(state.view.isEnabled(name)) << name.toStdString();
    unregisterWindow(state, "one");
    EXPECT_TRUE(state.activeMarker.isEmpty());
    for (const QString& name : documentCommands()) EXPECT_FALSE(state.view.isEnabled(name)) << name.toStdString();
}

TEST_F(CommonOperations, InternalErrorMessage) {
    host.answerMessage(Answer::Ok);
    showInternalError(host);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].text,
              "Some error occured for this program !\r\nPlease report this error to the vendor !");
    EXPECT_EQ(host.messages[0].style, MessageStyle::Stop);
    EXPECT_EQ(host.messages[0].title, "Error");
}

TEST(MemoryTextArea, MeetsTheTextAreaContract) {
    checkTextAreaContract([] { return std::make_unique<MemoryTextArea>(); });
}

}  // namespace
}  // namespace pageloom
