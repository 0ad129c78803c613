// The main window frmPageloom: menus, toolbar strip, document frame and status strip.
#include "app/mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSessionManager>
#include <QSettings>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>
#include <cstdio>

#include "app/clock.h"
#include "app/deferredstyleicons.h"
#include "app/firstframe.h"
#include "app/toolbar.h"
#include "core/commandids.h"
#include "documents/closedocument.h"
#include "documents/exiteditor.h"
#include "documents/filechanges.h"
#include "documents/journal.h"
#include "documents/opendocument.h"
#include "editing/editcommands.h"
#include "editing/tagcompletion.h"
#include "editing/typing.h"
#include "qt/qthost.h"
#include "state/commonoperations.h"
#include "ui/formbase.h"
#include "ui/widgets.h"

namespace pageloom {

namespace {

const QColor kGrey(192, 192, 192);

// Named, so that a profiler can split the run at the first frame.
[[gnu::noinline]] void reportFirstFrame() {
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
}

// The per-user configuration: the window's place and the last folder. The settings file
// of the program's folder keeps only what it always held.
QSettings userSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pageloom"),
                     QStringLiteral("view"));
}

// Whether closing the window would ask: a slot with its caption reads "Unsaved".
bool hasUnsavedSlot(const EditorState& state, const QString& caption) {
    for (int n = 1; n <= state.openCount(); ++n)
        if (state.documents.slot(n).caption == caption &&
            state.documents.slot(n).saveStatus == SaveStatus::Unsaved)
            return true;
    return false;
}

}  // namespace

MainWindow::MainWindow(const QString& programDirectory) : m_registry(commandRegistry()) {
    setObjectName(QStringLiteral("frmPageloom"));
    setWindowTitle(QStringLiteral("Pageloom"));
    deferRarelyShownStyleIcons();
    // The SVG icon engine is loaded, and the question asked, with the window on screen:
    // start-up is felt.
    afterFirstFrame(*this, [this] {
        setWindowIcon(QIcon(QStringLiteral(":/pageloom.svg")));
        for (QMdiSubWindow* w : m_mdi->subWindowList()) w->setWindowIcon(windowIcon());
        offerRecovery(m_state, *m_host);
        render();
        m_readyForFiles = true;
        openWaitingFiles();
    });

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_toolbar = new ToolbarStrip;
    m_mdi = new QMdiArea;
    m_mdi->setBackground(kGrey);
    m_mdi->setMouseTracking(true);
    m_mdi->viewport()->setMouseTracking(true);
    m_mdi->viewport()->installEventFilter(this);
    auto* status = new QWidget;
    status->setObjectName(QStringLiteral("Picture2"));
    buildStatusStrip(status);
    layout->addWidget(m_toolbar);
    layout->addWidget(m_mdi, 1);
    layout->addWidget(status);
    setCentralWidget(central);

    QPalette grey = palette();
    grey.setColor(QPalette::Window, kGrey);
    m_toolbar->setPalette(grey);
    status->setPalette(grey);
    status->setAutoFillBackground(true);

    m_host = std::make_unique<QtHost>(*this, *m_mdi, programDirectory);
    m_host->modelessChanged = [this] { render(); };
    MdiDocumentWindows& windows = m_host->windows();
    connect(&windows, &MdiDocumentWindows::keyTyped, this, [this](const TypedKey& key) {
        typeKey(m_state, *m_host, key);
        offerCompletion();
        render();
    });
    connect(&windows, &MdiDocumentWindows::completionChosen, this, [this](const QString& entry) {
        completeWith(m_state, *m_host, entry);
        render();
    });
    connect(&windows, &MdiDocumentWindows::changedBehind, this, [this] {
        markActiveUnsaved(m_state, *m_host);
        render();
    });
    connect(&windows, &MdiDocumentWindows::closeRequested, this, &MainWindow::closeRequested);
    connect(&windows, &MdiDocumentWindows::surfaceHovered, this, [this] {
        m_state.view.hint.clear();
        m_hintLabel->clear();
    });

    m_menus = buildMenus(*menuBar(), m_registry);
    wireMenus();
    windows.contextMenu = buildContextMenu();
    wireToolbar();

    m_clock = new QTimer(this);
    m_clock->setSingleShot(true);
    m_clock->setTimerType(Qt::CoarseTimer);
    connect(m_clock, &QTimer::timeout, this, &MainWindow::tickClock);
    // The timer stands still while the machine sleeps and knows nothing of a changed
    // system clock: coming to the front reads the wall clock again.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive) tickClock();
    });

    // Armed by a change, never running while nothing changes: an idle editor sleeps.
    m_journalTimer = new QTimer(this);
    m_journalTimer->setSingleShot(true);
    m_journalTimer->setInterval(3000);
    connect(m_journalTimer, &QTimer::timeout, this, [this] {
        writeJournal(m_state, *m_host);
        // A failed write says so there; a full render would arm the timer again.
        if (m_hintLabel->text() != m_state.view.hint) m_hintLabel->setText(m_state.view.hint);
    });

    connect(m_mdi, &QMdiArea::subWindowActivated, this, &MainWindow::activeWindowChanged);
    m_host->quitting = [this] { keepWindowPlace(); };
    // Queued: a window made active inside a command is checked after the command.
    connect(
        m_mdi, &QMdiArea::subWindowActivated, this,
        [this](QMdiSubWindow* w) {
            if (w) checkFileOnDisk();
        },
        Qt::QueuedConnection);
    connect(
        qApp, &QGuiApplication::applicationStateChanged, this,
        [this](Qt::ApplicationState s) {
            if (s == Qt::ApplicationActive) checkFileOnDisk();
        },
        Qt::QueuedConnection);

    // The session ending is one more way of closing the main window: it runs Exit.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        // Without a chance to ask, the unsaved text at least outlives the session.
        if (!manager.allowsInteraction()) writeJournal(m_state, *m_host);
        if (m_exiting || !manager.allowsInteraction()) return;
        m_exiting = true;
        const bool ended = exitEditor(m_state, *m_host);
        m_exiting = false;
        manager.release();
        render();
        if (!ended) manager.cancel();
    });

    m_filesRetry = new QTimer(this);
    m_filesRetry->setSingleShot(true);
    m_filesRetry->setInterval(200);
    connect(m_filesRetry, &QTimer::timeout, this, &MainWindow::openWaitingFiles);

    startUp();
}

MainWindow::~MainWindow() {
    // The frame's windows go after the host: their last activations reach no one.
    disconnect(m_mdi, nullptr, this, nullptr);
}

void MainWindow::buildStatusStrip(QWidget* strip) {
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(2);
    auto label = [&](const char* name, int width) {
        auto* l = new QLabel;
        l->setObjectName(QString::fromLatin1(name));
        l->setTextFormat(Qt::PlainText);  // the hints show tags such as "<P>"
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setFixedWidth(twipsToPixels(width, this));
        l->setMouseTracking(true);
        l->installEventFilter(this);
        row->addWidget(l);
        return l;
    };
    m_hintLabel = label("lblToolTip", 6750);
    m_saveLabel = label("lblSaveStatus", 1095);
    m_saveLabel->setAlignment(Qt::AlignCenter);
    m_timeLabel = label("lblTime", 1335);
    // The clock's narrow label holds its widest text whole: a smaller face if need be.
    const QString widest = clockText(QDateTime(QDate(2004, 12, 28), QTime(20, 58)));
    QFont font = m_timeLabel->font();
    const int room = m_timeLabel->width() - 2 * m_timeLabel->frameWidth() - 2;
    // Widths grow with the size: one measure gives the size to try, so few faces load.
    const int wide = QFontMetrics(font).horizontalAdvance(widest);
    if (wide > room) {
        font.setPointSizeF(std::max(6.0, std::floor(2 * font.pointSizeF() * room / wide) / 2));
        while (QFontMetrics(font).horizontalAdvance(widest) > room && font.pointSizeF() > 6)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        m_timeLabel->setFont(font);
    }
    row->addStretch();
    strip->setMouseTracking(true);
    strip->installEventFilter(this);
    strip->setFixedHeight(
        std::max(twipsToPixels(450, this, Qt::Vertical), m_timeLabel->sizeHint().height() + 4));
}

void MainWindow::startUp() {
    resize(twipsToPixels(9600, this), twipsToPixels(6800, this, Qt::Vertical));
    move(0, 0);
    restoreWindowPlace();
    disableDocumentCommands(m_state);
    m_host->setCurrentDirectory(m_host->programDirectory());
    m_state.recent.separatorVisible = false;
    run(QString::fromLatin1(ids::startUpEvent));
    startJournal(m_state, *m_host);
    tickClock();
    render();
}

void MainWindow::setJournalDelay(int ms) { m_journalTimer->setInterval(ms); }

void MainWindow::writeJournalAndLetGo() {
    m_journalTimer->stop();
    writeJournal(m_state, *m_host);
    releaseJournal(m_state);
}

void MainWindow::openFiles(const QStringList& paths) {
    m_waitingFiles << paths;
    openWaitingFiles();
}

void MainWindow::openWaitingFiles() {
    if (m_waitingFiles.isEmpty() || !m_readyForFiles) return;
    if (QApplication::activeModalWidget() || m_exiting || m_checkingDisk) {
        m_filesRetry->start();
        return;
    }
    openNamedFiles(m_state, *m_host, std::exchange(m_waitingFiles, {}));
    render();
}

void MainWindow::checkFileOnDisk() {
    // The questions' own focus changes activate windows again.
    if (m_checkingDisk || m_exiting) return;
    m_checkingDisk = true;
    checkActiveOnDisk(m_state, *m_host);
    m_checkingDisk = false;
    render();
}

void MainWindow::wireMenus() {
    for (auto it = m_menus.actions.constBegin(); it != m_menus.actions.constEnd(); ++it) {
        const QString name = it.key();
        if (m_menus.menus.contains(name)) continue;
        connect(it.value(), &QAction::triggered, this, [this, name] { run(name); });
    }
    for (auto it = m_menus.menus.constBegin(); it != m_menus.menus.constEnd(); ++it) {
        const QString open = it.key() + QStringLiteral(".Open");
        if (m_registry.find(open))
            connect(it.value(), &QMenu::aboutToShow, this, [this, open] { run(open); });
    }
    // A disabled item's shortcut is dead, but these items enable themselves when they
    // run: their keys live in shortcuts of the window, the menu keeps showing them.
    for (const QString& id : m_registry.selfEnablingItems()) {
        QAction* item = m_menus.actions.value(id);
        if (!item || item->shortcut().isEmpty()) continue;
        item->setShortcutContext(Qt::WidgetShortcut);
        auto* key = new QShortcut(item->shortcut(), this);
        key->setObjectName(id + QStringLiteral("Key"));
        key->setEnabled(false);
        connect(key, &QShortcut::activated, this, [this, id] { run(id); });
        m_editShortcuts << key;
    }
    QMenu* file = m_menus.menus.value(QString::fromLatin1(ids::mnuFile));
    m_recentSeparator = file->addSeparator();
    m_recentSeparator->setObjectName(QString::fromLatin1(ids::mnuFileArray0));
    m_recentSeparator->setVisible(false);
    connect(m_menus.menus.value(QString::fromLatin1(ids::mnuWindow)), &QMenu::aboutToShow, this,
            &MainWindow::fillWindowMenu);
}

void MainWindow::wireToolbar() {
    for (const ToolbarButton& b : toolbarButtons()) {
        const QString& name = b.name;
        const CommandRow* row = m_registry.find(name);
        // What a screen reader says: the menu twin's caption, else what the hint names.
        QString spoken =
            row && row->twin == name ? QString(row->caption).remove(QLatin1Char('&')) : QString();
        const QString& hint = b.hint;
        if (spoken.isEmpty()) spoken = hint.endsWith(QLatin1Char('.')) ? hint.chopped(1) : hint;
        if (auto* button = m_toolbar->findChild<QToolButton*>(name)) {
            button->setAccessibleName(spoken);
            button->setAccessibleDescription(hint);
            // The hint as a tip too; escaped, or Qt would read "<P>" in it as markup.
            button->setToolTip(QStringLiteral("<p style='white-space:pre'>") +
                               hint.toHtmlEscaped() + QStringLiteral("</p>"));
        }
    }
    connect(m_toolbar, &ToolbarStrip::clicked, this, [this](const QString& name) { run(name); });
    connect(m_toolbar, &ToolbarStrip::hovered, this, &MainWindow::showHint);
    QComboBox* format = m_toolbar->formatBox();
    connect(format, &QComboBox::activated, this, [this](int index) {
        run(QString::fromLatin1(ids::cboFormat), {index, m_toolbar->formatBox()->currentText()});
        focusActiveText();
    });
    QComboBox* size = m_toolbar->sizeBox();
    connect(size, &QComboBox::activated, this, [this](int index) {
        run(QString::fromLatin1(ids::cboFontSize), {index, m_toolbar->sizeBox()->currentText()});
        focusActiveText();
    });
    connect(size->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        run(QString::fromLatin1(ids::fontSizeChangeEvent), {-1, text});
    });
    // A typed key goes to the box, which hands it to its line edit itself; a key sent to
    // the line edit alone (input methods, tools) reaches it directly.
    size->installEventFilter(this);
    size->lineEdit()->installEventFilter(this);
}

void MainWindow::fillWindowMenu() {
    QMenu* menu = m_menus.menus.value(QString::fromLatin1(ids::mnuWindow));
    for (QAction* a : m_windowListActions) {
        menu->removeAction(a);
        a->deleteLater();
    }
    m_windowListActions.clear();
    const QList<DocumentWindow*> windows = m_host->windows().all();
    if (windows.isEmpty()) return;
    m_windowListActions << menu->addSeparator();
    DocumentWindow* active = m_host->windows().active();
    int n = 1;
    for (DocumentWindow* w : windows) {
        QAction* a = menu->addAction(QStringLiteral("&%1 %2").arg(n++).arg(w->caption()));
        a->setCheckable(true);
        a->setChecked(w == active);
        auto* sub = static_cast<MdiDocumentWindow*>(w);
        connect(a, &QAction::triggered, this, [this, sub] { m_mdi->setActiveSubWindow(sub); });
        m_windowListActions << a;
    }
}

void MainWindow::run(const QString& event, const ControlEvent& data) {
    if (!m_registry.run(event, m_state, *m_host, data))
        qWarning("no command for %s", qPrintable(event));
    m_host->keepFindOffSelection();  // F3 from the document
    render();
}

void MainWindow::render() {
    const MainWindowView& view = m_state.view;
    const RecentFiles& recent = m_state.recent;
    for (const QString& id : m_registry.documentCommands())
        if (QAction* a = m_menus.actions.value(id))
            a->setEnabled(view.documentCommandsEnabled && view.isEnabled(id));
    for (auto it = view.enabled.constBegin(); it != view.enabled.constEnd(); ++it)
        if (QAction* a = m_menus.actions.value(it.key()))
            a->setEnabled(it.value() && (view.documentCommandsEnabled ||
                                         !m_registry.isDocumentCommand(it.key())));
    for (QShortcut* key : m_editShortcuts) key->setEnabled(view.documentCommandsEnabled);
    if (QAction* undo = m_menus.actions.value(QString::fromLatin1(ids::mnuUndo)))
        undo->setText(undoCaption(m_state.undo.direction));
    // Only on a change: each call redraws the window's title bar, a key's cost twice over.
    for (DocumentWindow* w : m_host->windows().all()) {
        auto* window = static_cast<MdiDocumentWindow*>(w);
        const bool unsaved = hasUnsavedSlot(m_state, w->caption());
        if (window->isWindowModified() != unsaved) window->setWindowModified(unsaved);
    }
    if (m_state.lastFolder != m_keptFolder) {
        m_keptFolder = m_state.lastFolder;
        userSettings().setValue(QStringLiteral("lastFolder"), m_keptFolder);
    }

    m_recentSeparator->setVisible(recent.separatorVisible);
    QMenu* file = m_menus.menus.value(QString::fromLatin1(ids::mnuFile));
    while (m_recentActions.size() < recent.entries.size()) {
        const int n = int(m_recentActions.size()) + 1;
        QAction* a = file->addAction(QString());
        a->setObjectName(ids::recentFileId(n));
        connect(a, &QAction::triggered, this, [this, n] { run(ids::recentFileId(n), {n, {}}); });
        m_recentActions << a;
    }
    for (int i = 0; i < m_recentActions.size(); ++i) {
        const bool used = i < recent.entries.size();
        m_recentActions[i]->setVisible(used);
        if (!used) continue;
        m_recentActions[i]->setText(recentCaption(i + 1, recent.entries[i]));
        // Checkable only once chosen, so unchosen entries show no empty box.
        m_recentActions[i]->setCheckable(recent.entries[i].checked);
        m_recentActions[i]->setChecked(recent.entries[i].checked);
    }
    if (m_hintLabel->text() != view.hint) m_hintLabel->setText(view.hint);
    const QString status = view.saveStatus ? saveStatusText(*view.saveStatus) : QString();
    if (m_saveLabel->text() != status) m_saveLabel->setText(status);
    if (m_timeLabel->text() != view.time) m_timeLabel->setText(view.time);
    if (!m_journalTimer->isActive() && journalMayBeBehind(m_state)) m_journalTimer->start();
}

void MainWindow::focusActiveText() {
    // After a pick in a format box the user goes on typing in the document.
    if (MdiDocumentWindow* w = m_host->windows().active()) w->textArea().setFocus();
}

void MainWindow::showHint(int hintCode) {
    m_state.view.hint = hintText(hintCode);
    if (m_hintLabel->text() != m_state.view.hint) m_hintLabel->setText(m_state.view.hint);
}

void MainWindow::tickClock() {
    // Woken once a minute, at the minute, rather than polling.
    const QDateTime now = m_host->now();
    m_state.view.time = clockText(now);
    m_timeLabel->setText(m_state.view.time);
    m_clock->start(msToNextMinute(now) + 20);
}

QMenu* MainWindow::buildContextMenu() {
    // The Edit menu's own items, so the caption of Undo and every enabling rule are theirs.
    auto* menu = new QMenu(this);
    menu->setObjectName(QString::fromLatin1(ids::mnuTextContext));
    auto item = [this, menu](const char* id) {
        menu->addAction(m_menus.actions.value(QString::fromLatin1(id)));
    };
    item(ids::mnuUndo);
    menu->addSeparator();
    item(ids::mnuCut);
    item(ids::mnuCopy);
    item(ids::mnuPaste);
    item(ids::mnuDelete);
    menu->addSeparator();
    item(ids::mnuSelectAll);
    connect(menu, &QMenu::aboutToShow, this,
            [this] { run(QString::fromLatin1(ids::editMenuOpenEvent)); });
    return menu;
}

void MainWindow::activeWindowChanged(QMdiSubWindow* window) {
    // The label follows the document in front; a window coming back to the front after a
    // dialog changes nothing, and a window still being made has no slot yet.
    if (!window) {
        if (m_host->windows().all().isEmpty()) {
            m_lastActive = nullptr;
            m_state.view.saveStatus.reset();
            render();
        }
        return;
    }
    if (window == m_lastActive) return;
    m_lastActive = window;
    auto* document = qobject_cast<MdiDocumentWindow*>(window);
    if (!document || document->isBeingDestroyed()) return;
    const std::optional<int> slot = m_state.documents.findSlot(document->caption());
    if (!slot) return;
    m_state.view.saveStatus =
        hasUnsavedSlot(m_state, document->caption()) ? SaveStatus::Unsaved : SaveStatus::Saved;
    render();
}

void MainWindow::offerCompletion() {
    MdiDocumentWindow* window = m_host->windows().active();
    if (!window) return;
    ScintillaTextArea& area = window->textArea();
    const CompletionOffer offer = completionAt(area);
    if (offer.entries.isEmpty())
        area.hideCompletion();
    else
        area.showCompletion(offer.entries);
}

void MainWindow::restoreWindowPlace() {
    QSettings kept = userSettings();
    m_keptFolder = kept.value(QStringLiteral("lastFolder")).toString();
    m_state.lastFolder = m_keptFolder;
    const QRect place = kept.value(QStringLiteral("window/geometry")).toRect();
    if (!place.isValid()) return;
    QRect shown = place;
    bool fits = false;
    for (const QScreen* screen : QGuiApplication::screens())
        fits = fits || screen->availableGeometry().contains(place);
    if (!fits) {
        // Off every screen now (a screen gone, a smaller one): centred on the primary one.
        const QRect primary = QGuiApplication::primaryScreen()->availableGeometry();
        shown.setSize(place.size().boundedTo(primary.size()));
        shown.moveCenter(primary.center());
    }
    setGeometry(shown);
    if (kept.value(QStringLiteral("window/maximized")).toBool())
        setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::keepWindowPlace() {
    QSettings kept = userSettings();
    // The place it comes back to from maximised, and whether it was.
    kept.setValue(QStringLiteral("window/geometry"), normalGeometry());
    kept.setValue(QStringLiteral("window/maximized"), isMaximized());
    kept.setValue(QStringLiteral("lastFolder"), m_state.lastFolder);
}

void MainWindow::closeRequested(MdiDocumentWindow* window) {
    m_mdi->setActiveSubWindow(window);
    closeDocument(m_state, *m_host);
    render();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (m_exiting) return;
    m_exiting = true;
    run(QString::fromLatin1(ids::mnuExit));
    m_exiting = false;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    QComboBox* size = m_toolbar->sizeBox();
    const bool sizeBox = watched == size || watched == size->lineEdit();
    if (event->type() == QEvent::MouseMove && !sizeBox) {
        showHint(0);
    } else if (event->type() == QEvent::KeyPress && sizeBox) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            const QString text = size->currentText();
            run(QString::fromLatin1(ids::fontSizeEnterEvent), {-1, text});
            // A box that loses the focus holding an item's text, other than the current one,
            // reports it as picked: that would put the markup in a second time.
            const int item = size->findText(text);
            if (item >= 0 && item != size->currentIndex()) size->setCurrentIndex(item);
            focusActiveText();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void quitAfterFirstFrameIfAsked(MainWindow& window) {
    if (!qEnvironmentVariableIsSet("PAGELOOM_QUIT_AFTER_FIRST_FRAME")) return;
    // On the application, it sees the expose before the window's own watcher does: the
    // report comes before the work kept for the first frame, the end after it.
    class Reporter final : public QObject {
      public:
        explicit Reporter(MainWindow& window) : QObject(&window), m_window(window) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Expose && watched == m_window.windowHandle() &&
                m_window.windowHandle()->isExposed()) {
                qApp->removeEventFilter(this);
                QTimer::singleShot(0, this, [this] {
                    reportFirstFrame();
                    QTimer::singleShot(0, this, [this] {
                        endJournal(m_window.state());
                        QCoreApplication::exit(0);  // quit() would ask the windows to close
                    });
                });
            }
            return false;
        }

      private:
        MainWindow& m_window;
    };
    qApp->installEventFilter(new Reporter(window));
}

}  // namespace pageloom
