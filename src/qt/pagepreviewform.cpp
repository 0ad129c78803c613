// The Qt form of frmPagePreview: the active document drawn by QTextBrowser.
#include "qt/pagepreviewform.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "qt/mdidocumentwindows.h"
#include "tools/markupcheck.h"
#include "ui/widgets.h"

namespace pageloom {

namespace {

// Shown pages are read whole; a page larger than this is not one to preview.
constexpr qint64 kLargestShownPage = 16 << 20;

// A link to a local page is read as the browser would: UTF-8 when it is, else Latin-1.
QString readPage(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestShownPage) return {};
    const QByteArray bytes = file.readAll();
    QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() != bytes) text = QString::fromLatin1(bytes);
    return text;
}

}  // namespace

PagePreviewForm::PagePreviewForm(PagePreviewDialog& logic, MdiDocumentWindows& windows,
                                 QWidget* parent)
    : FormBase(logic, parent), m_logic(logic), m_windows(windows) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint);
    setWindowTitle(QStringLiteral("Preview Page"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_browser = new QTextBrowser;
    m_browser->setObjectName(QStringLiteral("txtPreview"));
    m_browser->setOpenLinks(false);
    layout->addWidget(m_browser);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &PagePreviewForm::linkClicked);

    m_refresh = new QTimer(this);
    m_refresh->setSingleShot(true);
    m_refresh->setTimerType(Qt::PreciseTimer);  // never early: the wait is the promise
    m_refresh->setInterval(PagePreviewDialog::kRefreshDelayMs);
    connect(m_refresh, &QTimer::timeout, this, &PagePreviewForm::refreshNow);
    connect(&m_windows, &MdiDocumentWindows::textEdited, this, [this](MdiDocumentWindow* w) {
        if (w == m_followed) m_refresh->start();
    });
    if (QMdiArea* area = parent ? parent->findChild<QMdiArea*>() : nullptr)
        connect(area, &QMdiArea::subWindowActivated, this,
                [this](QMdiSubWindow*) { follow(m_windows.active()); });
    resize(twipsToPixels(7200, this), twipsToPixels(6000, this, Qt::Vertical));
}

void PagePreviewForm::showEvent(QShowEvent* event) {
    // Resizable, unlike the other forms: the base would fix the size.
    runRefresh();
    follow(m_windows.active());
    QDialog::showEvent(event);
}

void PagePreviewForm::follow(MdiDocumentWindow* window) {
    // Focus moving to this window leaves no document active; the last one stays shown.
    if (!window && m_followed) return;
    if (window == m_followed && !m_shownPage.isEmpty()) return;
    m_followed = window;
    refreshNow();
}

void PagePreviewForm::refreshNow() {
    m_refresh->stop();
    if (!m_followed) {
        showPage(QString(), QString(), QString());
        return;
    }
    const QString page = QStringLiteral("window:%1").arg(m_followed->id());
    showPage(m_followed->textArea().text(), documentFolder(*m_followed), page);
}

void PagePreviewForm::showPage(const QString& html, const QString& folder, const QString& page) {
    QScrollBar* down = m_browser->verticalScrollBar();
    QScrollBar* across = m_browser->horizontalScrollBar();
    const bool same = page == m_shownPage;
    const int top = same ? down->value() : 0;
    const int left = same ? across->value() : 0;
    m_shownPage = page;
    m_folder = folder;
    // Relative images resolve in the page's folder; a page never saved has none.
    m_browser->document()->setBaseUrl(
        folder.isEmpty() ? QUrl() : QUrl::fromLocalFile(folder + QLatin1Char('/')));
    m_browser->setHtml(html);
    // Laid out whole now, so that the scroll bars reach the place kept.
    m_browser->document()->documentLayout()->documentSize();
    down->setValue(top);
    across->setValue(left);
}

void PagePreviewForm::linkClicked(const QUrl& url) {
    const QString href = url.toString();
    if (href.startsWith(QLatin1Char('#'))) return m_browser->scrollToAnchor(href.mid(1));
    const std::optional<QString> page = m_logic.linkClicked(href, m_folder);
    emit handled();
    if (!page) return;
    const QString fileName = *page;
    showPage(readPage(fileName), QFileInfo(fileName).absolutePath(),
             QStringLiteral("file:") + fileName);
}

}  // namespace pageloom
