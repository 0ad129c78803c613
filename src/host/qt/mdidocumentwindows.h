// The document windows as MDI children of the main window.
#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>

#include "host/documentwindows.h"
#include "host/qt/scintillatextarea.h"

namespace pageloom {

// Puts a document's window into Qt's MDI area while the commands deal only with the DocumentWindow
// interface. Each window is both the subwindow and the document, and its caption is the window
// title itself. The collection hands windows out under their concrete type, so Qt-side code needs
// no cast. Events travel outwards through std::function hooks, which are empty until assigned, and
// calling an empty one throws.
class MdiDocumentWindow : public QMdiSubWindow, public DocumentWindow {
    Q_OBJECT
public:
    MdiDocumentWindow(quint64 id, QString baseDirectory);

    QString caption() const override { return windowTitle(); }
    void setCaption(const QString& caption) override { setWindowTitle(caption); }
    ScintillaTextArea& textArea() override { return *m_area; }
    QString baseDirectory() const override { return m_base; }
    TextEncoding encoding() const override { return m_encoding; }
    // Only records the encoding; the text in the control is not converted.
    void setEncoding(TextEncoding encoding) override { m_encoding = encoding; }
    quint64 id() const override { return m_id; }

    // Asked when the user closes the window; it closes only through destroy().
    std::function<void(MdiDocumentWindow&)> closeRequested;
    std::function<void()> surfaceHovered;
    bool destroying = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    quint64 m_id;
    QString m_base;
    // Has no initialiser, so the constructor must set it before textArea() dereferences it.
    ScintillaTextArea* m_area;
    TextEncoding m_encoding = TextEncoding::Utf8;
};

class MdiDocumentWindows : public DocumentWindows {
public:
    explicit MdiDocumentWindows(QMdiArea& area) : m_area(area) {}

    MdiDocumentWindow* create() override;
    MdiDocumentWindow* active() const override;
    void destroy(DocumentWindow* window) override;
    QList<DocumentWindow*> all() const override;
    void cascade() override;
    void tile() override;
    void arrangeIcons() override;

    // Set by the main window; passed on to every window made.
    std::function<void(const TypedKey&)> keyHook;
    std::function<void()> unexpectedChange;
    std::function<void(MdiDocumentWindow&)> closeRequested;
    std::function<void()> surfaceHovered;
    QMenu* contextMenu = nullptr;

private:
    // Held by reference, so the area must outlive this object.
    QMdiArea& m_area;
    QList<MdiDocumentWindow*> m_windows;
    quint64 m_nextId = 1;
};

}  // namespace pageloom
