// The Qt form of frmPagePreview: the active document drawn by QTextBrowser.
#pragma once

#include <QPointer>

#include "dialogs/pagepreviewdialog.h"
#include "ui/formbase.h"

class QTextBrowser;
class QTimer;
class QUrl;

namespace pageloom {

class MdiDocumentWindow;
class MdiDocumentWindows;

class PagePreviewForm : public FormBase {
    Q_OBJECT
  public:
    PagePreviewForm(PagePreviewDialog& logic, MdiDocumentWindows& windows, QWidget* parent);

    QTextBrowser& browser() { return *m_browser; }
    // Draws the active document now.
    void refreshNow();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void follow(MdiDocumentWindow* window);
    void linkClicked(const QUrl& url);
    // Shows html with its relative names resolved in folder; the same page keeps its place.
    void showPage(const QString& html, const QString& folder, const QString& page);

    PagePreviewDialog& m_logic;
    MdiDocumentWindows& m_windows;
    QTextBrowser* m_browser;
    // One single-shot timer, started again by every change: nothing wakes while idle.
    QTimer* m_refresh;
    QPointer<MdiDocumentWindow> m_followed;
    QString m_shownPage;  // the window or file shown, so a redraw of it keeps the scroll
    QString m_folder;
};

}  // namespace pageloom
