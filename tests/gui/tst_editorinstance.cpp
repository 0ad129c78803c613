// The bus name of the running editor: one per display, whatever way the display is named.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "app/editorinstance.h"

namespace pageloom {
namespace {

TEST(EditorInstance, OneValidBusNamePerDisplay) {
    const struct {
        const char *platform, *display, *sameAs;
    } cases[] = {
        {"xcb", ":0", nullptr},
        {"xcb", ":0.0", ":0"},
        {"xcb", ":0.1", ":0"},
        {"xcb", ":1", nullptr},
        {"xcb", ":10", nullptr},
        {"xcb", "localhost:10.0", nullptr},
        {"wayland", "wayland-0", nullptr},
        {"wayland", "wayland-1", nullptr},
        {"offscreen", "", nullptr},
    };
    // Elements of letters, digits and "_", none starting with a digit.
    const QRegularExpression valid(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)+$"));
    QStringList distinct;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display);
        const QString name = editorServiceName(c.platform, c.display);
        EXPECT_TRUE(valid.match(name).hasMatch()) << qPrintable(name);
        EXPECT_TRUE(name.startsWith("org.pageloom.Pageloom.")) << qPrintable(name);
        if (c.sameAs) {
            EXPECT_EQ(name, editorServiceName(c.platform, c.sameAs));
        } else {
            EXPECT_FALSE(distinct.contains(name)) << qPrintable(name);
            distinct << name;
        }
    }
}

}  // namespace
}  // namespace pageloom
