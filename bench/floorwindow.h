// The floor our start-up is measured against: the least window that shows what ours shows
// at start, a main window with an MDI area holding one Scintilla that highlights HTML
// and holds the texts our first frame draws.
#pragma once

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

inline std::unique_ptr<QMainWindow> floorWindow() {
    auto window = std::make_unique<QMainWindow>();
    auto* mdi = new QMdiArea;
    window->setCentralWidget(mdi);
    auto* text = new QsciScintilla;
    text->setLexer(new QsciLexerHTML(text));
    // The menu titles, the two boxes and the clock.
    text->setText(
        QStringLiteral("File Edit Insert Format Special Window Help\n"
                       "Font Format\nSize\n  09:05  7/3/04\n"));
    mdi->addSubWindow(text)->show();
    window->resize(640, 453);
    return window;
}
