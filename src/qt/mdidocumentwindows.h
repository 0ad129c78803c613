// The document windows as MDI children of the main window.
#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>

#include "host/documentwindows.h"
#include "qt/scintillatextarea.h"

namespace pageloom {

class MdiDocumentWindow : public QMdiSubWindow, public DocumentWindow {
    Q_OBJECT
  public:
    MdiDocumentWindow(quint64 id, QString baseDirectory);

    QString caption() const override { return m_caption; }
    // The title is the caption with Qt's modified mark after it.
    void setCaption(const QString& caption) override;
    ScintillaTextArea& textArea() override { return *m_area; }
    QString baseDirectory() const override { return m_base; }
    TextEncoding encoding() const override { return m_encoding; }
    void setEncoding(TextEncoding encoding) override { m_encoding = encoding; }
    quint64 id() const override { return m_id; }

    // Closes the window for good; until then a close only asks (closeRequested).
    void destroyWindow();
    bool isBeingDestroyed() const { return m_destroying; }

  signals:
    // The user closes the window; it closes only through destroyWindow().
    void closeRequested(MdiDocumentWindow* window);
    // The pointer moves over the frame or title bar.
    void surfaceHovered();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    quint64 m_id;
    QString m_caption;
    QString m_base;
    ScintillaTextArea* m_area;
    TextEncoding m_encoding = TextEncoding::Utf8;
    bool m_destroying = false;
};

// Passes on the signals of every window it makes.
class MdiDocumentWindows : public QObject, public DocumentWindows {
    Q_OBJECT
  public:
    explicit MdiDocumentWindows(QMdiArea& area) : m_area(area) {}

    MdiDocumentWindow* create() override;
    MdiDocumentWindow* active() const override;
    void destroy(DocumentWindow* window) override;
    QList<DocumentWindow*> all() const override;
    void cascade() override;
    void tile() override;
    void arrangeIcons() override;

    // Offered on a right click in every window made.
    QMenu* contextMenu = nullptr;

  signals:
    void keyTyped(const TypedKey& key);
    void changedBehind();
    // The text of a window changed, by whatever way.
    void textEdited(MdiDocumentWindow* window);
    void closeRequested(MdiDocumentWindow* window);
    void surfaceHovered();
    void completionChosen(const QString& entry);

  private:
    // Where the next window goes: whole inside the area, one title bar down and right of
    // the last, and back at the top-left when the next step would leave the area.
    QPoint placeFor(const QSize& size);

    QMdiArea& m_area;
    QList<MdiDocumentWindow*> m_windows;
    quint64 m_nextId = 1;
    QPoint m_nextPlace;
};

}  // namespace pageloom
