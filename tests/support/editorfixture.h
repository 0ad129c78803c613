// A fixture with an editor state after start-up and a scripted host over a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "qtprinters.h"
#include "scriptedhost.h"
#include "state/commonoperations.h"
#include "state/editorstate.h"

namespace pageloom {

class EditorFixture : public ::testing::Test {
  protected:
    EditorFixture() : host(dir.path()) {
        previousDirectory = QDir::currentPath();
        QDir::setCurrent(dir.path());
        disableDocumentCommands(state);
    }
    ~EditorFixture() override { QDir::setCurrent(previousDirectory); }
    void TearDown() override { EXPECT_EQ(host.pendingSteps(), 0u) << "steps left unused"; }

    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    // Opens a window with the given caption and text, as Open would.
    FakeWindow& openWindow(const QString& caption, const QString& text = {},
                           SaveStatus status = SaveStatus::Saved) {
        FakeWindow* w = host.windows().create();
        w->setCaption(caption);
        w->textArea().setText(text);
        registerWindow(state, caption, status);
        return *w;
    }
    TextArea& activeArea() { return host.windows().active()->textArea(); }

    QTemporaryDir dir;
    QString previousDirectory;
    ScriptedHost host;
    EditorState state;
};

QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);

}  // namespace pageloom
