// Every control of the real main window runs a command, and the registry refuses bad rows.
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTemporaryDir>
#include <QToolButton>

#include "app/commandregistry.h"
#include "app/mainwindow.h"

namespace pageloom {
namespace {

// Walks the widgets that were really built and looks each one up by object name, so a control
// added without a row, or with a row that runs nothing, fails here under its own name.
TEST(CommandRegistry, EveryMenuItemAndToolbarButtonHasACommand) {
    QTemporaryDir dir;
    MainWindow window(dir.path());
    const CommandRegistry& registry = window.registry();
    EXPECT_TRUE(registry.errors().isEmpty()) << qPrintable(registry.errors().join("; "));

    QStringList controls;
    for (QAction* a : window.menuBar()->findChildren<QAction*>()) {
        // Actions that open a submenu, separators and actions without a name run no command, so
        // they need no row.
        if (a->menu() || a->isSeparator() || a->objectName().isEmpty()) continue;
        controls << a->objectName();
    }
    for (QToolButton* b : window.findChildren<QToolButton*>())
        if (b->objectName().startsWith("img")) controls << b->objectName();
    // A lower bound, so that a walk that finds nothing cannot pass by checking an empty list.
    ASSERT_GE(controls.size(), 90) << "the walk found the menus and the toolbar";

    for (const QString& id : controls) {
        SCOPED_TRACE(qPrintable(id));
        const CommandRow* row = registry.find(id);
        // Stops the test here, as the row is dereferenced next.
        ASSERT_NE(row, nullptr) << "no row";
        EXPECT_TRUE(row->run) << "no command";
    }
}

TEST(CommandRegistry, BadRowsAreReported) {
    // Does nothing; it only gives a row a command, so that a missing one is not what gets
    // reported.
    const auto run = [](EditorState&, Host&, const ControlEvent&) {};
    const QList<MenuRow> menus = {{"mnuFile", "&File", NeedsDocument::No}};
    const struct {
        const char* name;
        QList<CommandRow> rows;
        // A flat list in which a Menu line opens a menu and an End line closes it. It is empty
        // where the rows are toolbar buttons only.
        QList<MenuLine> layout;
    } cases[] = {
        {"RepeatedId",
         {{"mnuNew", "&New", {}, {}, NeedsDocument::No, run},
          {"mnuNew", "&Open", {}, {}, NeedsDocument::No, run}},
         {{MenuLine::Menu, "mnuFile"}, {MenuLine::Item, "mnuNew"}, {MenuLine::End, {}}}},
        {"TwinOfAnotherRow",
         {{"mnuNew", "&New", {}, "imgNew", NeedsDocument::No, run},
          {"imgNew", {}, {}, {}, NeedsDocument::No, run}},
         {{MenuLine::Menu, "mnuFile"}, {MenuLine::Item, "mnuNew"}, {MenuLine::End, {}}}},
        {"ItemWithoutRow",
         {},
         {{MenuLine::Menu, "mnuFile"}, {MenuLine::Item, "mnuGone"}, {MenuLine::End, {}}}},
        {"CaptionWithoutPlace",
         {{"mnuNew", "&New", {}, {}, NeedsDocument::No, run}},
         {{MenuLine::Menu, "mnuFile"}, {MenuLine::End, {}}}},
        {"MenuLeftOpen",
         {{"mnuNew", "&New", {}, {}, NeedsDocument::No, run}},
         {{MenuLine::Menu, "mnuFile"}, {MenuLine::Item, "mnuNew"}}},
        {"TwinWithoutSlot",
         {{"mnuNew", "&New", {}, "imgNew", NeedsDocument::No, run}},
         {{MenuLine::Menu, "mnuFile"}, {MenuLine::Item, "mnuNew"}, {MenuLine::End, {}}}},
        {"MenuItemWithSlotButNoTwin",
         {{"mnuNew", "&New", {}, {}, NeedsDocument::No, run, 1, "a"}},
         {{MenuLine::Menu, "mnuFile"}, {MenuLine::Item, "mnuNew"}, {MenuLine::End, {}}}},
        {"SlotTwice",
         {{"imgNew", {}, {}, {}, NeedsDocument::No, run, 1, "a"},
          {"imgOpen", {}, {}, {}, NeedsDocument::No, run, 1, "b"}},
         {}},
        {"SlotsLeaveAGap",
         {{"imgNew", {}, {}, {}, NeedsDocument::No, run, 1, "a"},
          {"imgOpen", {}, {}, {}, NeedsDocument::No, run, 3, "b"}},
         {}},
        {"SnippetAndRun",
         {{"imgHR", {}, {}, {}, NeedsDocument::No, run, 0, {}, &tagSnippet(Markup::Rule)}},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Checks that something is reported, not what. A new case should therefore differ from a
        // valid table in the one point it is named for.
        EXPECT_FALSE(CommandRegistry(c.rows, menus, c.layout).errors().isEmpty());
    }
    // The counterpart to the bad rows: a valid table must report nothing. The rows stand in
    // reverse slot order, 2 before 1, so that sorting by slot shows in the toolbar.
    const CommandRegistry good(
        {{"mnuNew", "&New", {}, "imgNew", NeedsDocument::No, run, 2, "a"},
         {"imgHR", {}, {}, {}, NeedsDocument::No, {}, 1, "b", &tagSnippet(Markup::Rule)}},
        menus, {{MenuLine::Menu, "mnuFile"}, {MenuLine::Item, "mnuNew"}, {MenuLine::End, {}}});
    EXPECT_TRUE(good.errors().isEmpty()) << qPrintable(good.errors().join("; "));
    // A twin has no row of its own: its id leads to the row of the menu item, so both controls run
    // one command.
    EXPECT_EQ(good.find("imgNew"), good.find("mnuNew"));
    // The toolbar goes by slot, the button of a row with a twin is the twin, and a
    // snippet row runs.
    const QList<const CommandRow*> toolbar = good.toolbar();
    ASSERT_EQ(toolbar.size(), 2);
    EXPECT_EQ(toolbar[0]->button(), "imgHR");
    EXPECT_EQ(toolbar[1]->button(), "imgNew");
    // This row was given an empty run and a snippet, so the registry itself has made the command
    // that inserts the snippet.
    EXPECT_TRUE(toolbar[0]->run);
}

}  // namespace
}  // namespace pageloom
