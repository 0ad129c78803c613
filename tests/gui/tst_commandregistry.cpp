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

// Controls whose command is still to be built: each entry goes once its command lands,
// and a wired control still named here fails the test, so the list only shrinks.
const QSet<QString> kNotYetWired = {
};

TEST(CommandRegistry, EveryMenuItemAndToolbarButtonHasACommand) {
    QTemporaryDir dir;
    MainWindow window(dir.path());
    const CommandRegistry& registry = window.registry();
    EXPECT_TRUE(registry.errors().isEmpty()) << qPrintable(registry.errors().join("; "));

    QStringList controls;
    for (QAction* a : window.menuBar()->findChildren<QAction*>()) {
        if (a->menu() || a->isSeparator() || a->objectName().isEmpty()) continue;
        controls << a->objectName();
    }
    for (QToolButton* b : window.findChildren<QToolButton*>())
        if (b->objectName().startsWith("img")) controls << b->objectName();
    ASSERT_GE(controls.size(), 90) << "the walk found the menus and the toolbar";

    for (const QString& id : controls) {
        SCOPED_TRACE(qPrintable(id));
        const CommandRow* row = registry.find(id);
        ASSERT_NE(row, nullptr) << "no row";
        if (kNotYetWired.contains(id))
            EXPECT_FALSE(row->run) << "wired now: take it off the not-yet-wired list";
        else
            EXPECT_TRUE(row->run) << "no command";
    }
    for (const QString& id : kNotYetWired) EXPECT_TRUE(controls.contains(id)) << qPrintable(id);
}

TEST(CommandRegistry, BadRowsAreReported) {
    const auto run = [](EditorState&, Host&, const ControlEvent&) {};
    const QList<MenuRow> menus = {{"mnuFile", "&File", NeedsDocument::No}};
    const struct {
        const char* name;
        QList<CommandRow> rows;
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(CommandRegistry(c.rows, menus, c.layout).errors().isEmpty());
    }
    const CommandRegistry good({{"mnuNew", "&New", {}, "imgNew", NeedsDocument::No, run}}, menus,
                               {{MenuLine::Menu, "mnuFile"}, {MenuLine::Item, "mnuNew"}, {MenuLine::End, {}}});
    EXPECT_TRUE(good.errors().isEmpty());
    EXPECT_EQ(good.find("imgNew"), good.find("mnuNew"));
}

}  // namespace
}  // namespace pageloom
