// The running editor: its bus name, one per display, and the files later starts hand it.
#include <gtest/gtest.h>

#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>

#include "app/editorinstance.h"
#include "windowfixture.h"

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

class HandedFiles : public WindowFixture {
  protected:
    QString page(const QString& name) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<P>" + name.toUtf8() + "</P>");
        return path;
    }
};

// The command under a question goes on with the active window once it is answered (a
// save on close writes the active window's text): a file opened meanwhile would be it.
TEST_F(HandedFiles, WaitWhileAQuestionIsOpen) {
    window.show();
    window.openFiles({page("a.html")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.state().openCount() == 1; }, 10000));

    QMessageBox question(QMessageBox::Question, "Save changes", "?",
                         QMessageBox::Yes | QMessageBox::No, &window);
    int openWhileAsked = -1;
    QTimer::singleShot(0, &question, [&] {
        window.openFiles({page("b.html")});
        openWhileAsked = window.state().openCount();
        question.reject();
    });
    question.exec();
    EXPECT_EQ(openWhileAsked, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.state().openCount() == 2; }, 10000));
    EXPECT_EQ(window.state().documents.slot(2).caption, dir.filePath("b.html"));
}

}  // namespace
}  // namespace pageloom
