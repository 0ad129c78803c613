// A fixture with the real main window over a temporary program folder, for widget tests.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <type_traits>

#include "app/mainwindow.h"
#include "qt/qthost.h"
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
        ASSERT_TRUE(a->isEnabled()) << qPrintable(name);
        a->trigger();
    }
    void click(const QString& name) {
        QToolButton* b = window.findChild<QToolButton*>(name);
        ASSERT_NE(b, nullptr) << qPrintable(name);
        b->click();
    }
    // Clicks the toolbar button of that name, else triggers the menu item.
    void activate(const QString& name) {
        if (window.findChild<QToolButton*>(name))
            click(name);
        else
            trigger(name);
    }
    // Plays the user at the next modal window once it is up: a form by its objectName, a
    // message box by its text, or any window of the class W when the name is empty. One that
    // never comes within about 20 s (a loaded machine is slow to show one) fails the test,
    // and a wrong one is closed so nothing hangs.
    template <typename W = QWidget>
    static void atModal(const QString& name, std::function<void(std::type_identity_t<W>*)> act,
                        int tries = 2000) {
        QTimer::singleShot(10, [name, act, tries] {
            QWidget* modal = QApplication::activeModalWidget();
            W* typed = qobject_cast<W*>(modal);
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (typed &&
                (name.isEmpty() || modal->objectName() == name || (box && box->text() == name)))
                return act(typed);
            if (tries > 0) return atModal<W>(name, act, tries - 1);
            ADD_FAILURE() << "no modal " << qPrintable(name);
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        });
    }

    QTemporaryDir dir;
    MainWindow window;
};

}  // namespace pageloom
