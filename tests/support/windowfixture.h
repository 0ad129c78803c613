// A fixture with the real main window over a temporary program folder, for widget tests.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "app/mainwindow.h"
#include "host/qt/qthost.h"
#include "state/commonoperations.h"

namespace pageloom {

class WindowFixture : public ::testing::Test {
protected:
    WindowFixture() : window(dir.path()) {}

    // Opens a saved document window with the caption and text, as Open would.
    MdiDocumentWindow* openWindow(const QString& caption, const QString& text = {}) {
        MdiDocumentWindow* w = window.host().windows().create();
        w->setCaption(caption);
        w->textArea().setText(text);
        registerWindow(window.state(), caption, SaveStatus::Saved);
        window.render();
        return w;
    }
    // The same with the text's start and length selected.
    ScintillaTextArea& openDocument(const QString& text, qsizetype start = 0, qsizetype length = 0,
                                    const QString& caption = QStringLiteral("doc.html")) {
        ScintillaTextArea& area = openWindow(caption, text)->textArea();
        select(area, start, length);
        return area;
    }
    static void select(TextArea& area, qsizetype start, qsizetype length) {
        area.setSelStart(start);
        area.setSelLength(length);
    }
    void trigger(const QString& name) {
        QAction* a = window.findChild<QAction*>(name);
        ASSERT_NE(a, nullptr) << qPrintable(name);
        a->trigger();
    }
    void click(const QString& name) {
        QToolButton* b = window.findChild<QToolButton*>(name);
        ASSERT_NE(b, nullptr) << qPrintable(name);
        b->click();
    }
    // Plays the user at the modal form once it is up (by its objectName); a form that never
    // comes fails the test, and a wrong one is closed so nothing hangs.
    static void atModal(const QString& form, std::function<void(QWidget*)> act, int tries = 200) {
        QTimer::singleShot(10, [form, act, tries] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal->objectName() == form) return act(modal);
            if (tries > 0) return atModal(form, act, tries - 1);
            ADD_FAILURE() << "no modal " << qPrintable(form);
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        });
    }

    QTemporaryDir dir;
    MainWindow window;
};

}  // namespace pageloom
