// The document windows as MDI children of the main window.
#include "qt/mdidocumentwindows.h"

#include <QCloseEvent>
#include <QDir>
#include <QMenu>
#include <QStyle>

namespace pageloom {

MdiDocumentWindow::MdiDocumentWindow(quint64 id, QString baseDirectory)
    : m_id(id), m_base(std::move(baseDirectory)), m_area(new ScintillaTextArea) {
    setObjectName(QStringLiteral("frmTemplate"));
    // Makes the text area a child of this window, which then deletes it.
    setWidget(m_area);
    // A close that is accepted also deletes the window; closeEvent decides which ones are.
    setAttribute(Qt::WA_DeleteOnClose);
    // Without tracking, Qt sends mouse moves only while a button is held, and plain hovering would
    // go unnoticed in event().
    setMouseTracking(true);
    // The system menu's own keys (Ctrl+F4 closes) would shadow the menu bar's
    // shortcuts: Ctrl+F4 is Heading 4 here.
    if (QMenu* menu = systemMenu())
        for (QAction* action : menu->actions()) action->setShortcuts({});
}

// m_caption keeps the text as given; only the title is escaped. "a[*].html" becomes the title
// "a[*][*].html[*]", whose last mark is the modified one.
void MdiDocumentWindow::setCaption(const QString& caption) {
    m_caption = caption;
    // "[*]" in a caption would be read as the mark: doubled, Qt shows it as written.
    setWindowTitle(QString(caption).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")) +
                   QStringLiteral("[*]"));
}

// The flag must be set before close(), because closeEvent reads it and would otherwise refuse and
// ask again. Qt deletes the window later, from the event loop, so it still exists on return.
void MdiDocumentWindow::destroyWindow() {
    m_destroying = true;
    close();
}

void MdiDocumentWindow::closeEvent(QCloseEvent* event) {
    if (m_destroying) return QMdiSubWindow::closeEvent(event);
    event->ignore();
    emit closeRequested(this);
}

bool MdiDocumentWindow::event(QEvent* event) {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::HoverMove)
        emit surfaceHovered();
    return QMdiSubWindow::event(event);
}

MdiDocumentWindow* MdiDocumentWindows::create() {
    // Ids start at 1 and are not reused, so the preview can tell pages apart by them. The base
    // directory is the current one at this moment; later changes of directory do not reach the
    // window.
    auto* window = new MdiDocumentWindow(m_nextId++, QDir::currentPath());
    // The pointer is copied now: a menu set after this call does not reach windows already made.
    window->textArea().contextMenu = contextMenu;
    connect(&window->textArea(), &ScintillaTextArea::keyTyped, this, &MdiDocumentWindows::keyTyped);
    connect(&window->textArea(), &ScintillaTextArea::changedBehind, this,
            &MdiDocumentWindows::changedBehind);
    connect(&window->textArea(), &ScintillaTextArea::textEdited, this,
            [this, window] { emit textEdited(window); });
    connect(&window->textArea(), &ScintillaTextArea::completionChosen, this,
            &MdiDocumentWindows::completionChosen);
    connect(window, &MdiDocumentWindow::closeRequested, this, &MdiDocumentWindows::closeRequested);
    connect(window, &MdiDocumentWindow::surfaceHovered, this, &MdiDocumentWindows::surfaceHovered);
    m_area.addSubWindow(window);
    m_windows << window;
    // The program's icon, not the toolkit's logo, in the window's corner.
    if (const QIcon icon = m_area.window()->windowIcon(); !icon.isNull())
        window->setWindowIcon(icon);
    // Multiplied before dividing, as 3 / 4 alone is 0 in integers. A viewport of 800 by 600 gives
    // a window of 600 by 450.
    const QSize size(m_area.viewport()->width() * 3 / 4, m_area.viewport()->height() * 3 / 4);
    window->setGeometry(QRect(placeFor(size), size));
    window->show();
    m_area.setActiveSubWindow(window);
    window->textArea().setFocus();
    return window;
}

// Each call moves m_nextPlace on, so call it once per window. With a step of 20, an area of 800 by
// 600 and windows of 600 by 450, the places run from (0,0) to (140,140); at (160,160) the bottom
// would pass 600, so the ninth window starts again at (0,0).
QPoint MdiDocumentWindows::placeFor(const QSize& size) {
    const QRect area = m_area.viewport()->rect();
    QPoint place = m_nextPlace;
    if (!area.contains(QRect(place, size))) place = area.topLeft();
    const int step =
        std::max(m_area.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &m_area), 16);
    m_nextPlace = place + QPoint(step, step);
    return place;
}

MdiDocumentWindow* MdiDocumentWindows::active() const {
    // currentSubWindow, not activeSubWindow: the latter is null while a dialog has focus.
    auto* window = qobject_cast<MdiDocumentWindow*>(m_area.currentSubWindow());
    // A closed window lives on until Qt deletes it and must not be taken for the active document
    // meanwhile.
    if (window && !window->isBeingDestroyed()) return window;
    return nullptr;
}

void MdiDocumentWindows::destroy(DocumentWindow* window) {
    // The cast is unchecked: window must be one that create() made.
    auto* mdi = static_cast<MdiDocumentWindow*>(window);
    m_windows.removeOne(mdi);
    // Read before the close, while the order is intact. The latest activated window comes last, so
    // with this one removed, last() is the one used before it.
    QList<QMdiSubWindow*> history = m_area.subWindowList(QMdiArea::ActivationHistoryOrder);
    history.removeOne(mdi);
    mdi->destroyWindow();
    if (!history.isEmpty()) {
        m_area.setActiveSubWindow(history.last());
        if (history.last()->widget()) history.last()->widget()->setFocus();
    }
}

QList<DocumentWindow*> MdiDocumentWindows::all() const {
    QList<DocumentWindow*> list;
    for (MdiDocumentWindow* w : m_windows) list << w;
    return list;
}

void MdiDocumentWindows::cascade() { m_area.cascadeSubWindows(); }

void MdiDocumentWindows::tile() {
    // One above the other, each as wide as the client area.
    QList<QMdiSubWindow*> shown;
    for (MdiDocumentWindow* w : m_windows)
        if (!w->isMinimized()) shown << w;
    // Also keeps the division below from dividing by zero.
    if (shown.isEmpty()) return;
    const QRect area = m_area.viewport()->rect();
    // Rounded down: three windows in 500 pixels get 166 each, leaving 2 free at the bottom.
    const int height = area.height() / int(shown.size());
    for (int i = 0; i < shown.size(); ++i) {
        // A maximised window has to be restored before it can take its strip.
        shown[i]->showNormal();
        shown[i]->setGeometry(0, i * height, area.width(), height);
    }
}

void MdiDocumentWindows::arrangeIcons() {
    // Minimised windows in a row along the bottom edge, left to right.
    const QRect area = m_area.viewport()->rect();
    int x = 0;
    // bottom() is the last pixel row, hence the + 1 below: in an area 600 high it is 599, and a
    // window 30 high goes to y 570, filling 570 to 599.
    int y = area.bottom();
    for (MdiDocumentWindow* w : m_windows) {
        if (!w->isMinimized()) continue;
        const QSize size = w->size();
        // Starts a new row above when the window would pass the right edge. The x > 0 test lets
        // one wider than the area stay at the start of its row.
        if (x > 0 && x + size.width() > area.width()) {
            x = 0;
            y -= size.height();
        }
        w->move(x, y - size.height() + 1);
        x += size.width();
    }
}

}  // namespace pageloom
