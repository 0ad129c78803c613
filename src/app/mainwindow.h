// The main window frmPageloom: menus, toolbar strip, document frame and status strip.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <memory>

#include "app/commandregistry.h"
#include "app/menus.h"
#include "state/editorstate.h"

class QLabel;
class QMdiSubWindow;
class QMenu;
class QShortcut;
class QMdiArea;
class QTimer;

namespace pageloom {

class QtHost;
class ToolbarStrip;
class MdiDocumentWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // programDirectory replaces the program's own directory (tests use a temporary one).
    explicit MainWindow(const QString& programDirectory = {});
    ~MainWindow() override;

    EditorState& state() { return m_state; }
    QtHost& host() { return *m_host; }
    QMdiArea& mdiArea() { return *m_mdi; }

    // Runs the command of a control event, then shows the state it left.
    void run(const QString& event, const ControlEvent& data = {});
    const CommandRegistry& registry() const { return m_registry; }
    // Puts the view data of EditorState into the widgets.
    void render();

    // How long after a change the crash journal is written.
    void setJournalDelay(int ms);
    // The program is ending at once (a signal): every unsaved document goes into the
    // journal, which is kept for the next start.
    void writeJournalAndLetGo();

    // Files named on the command line or handed over by a later start, opened as if
    // chosen in the Open dialog: once the window is on screen and the recovery question
    // answered, and never under a question or dialog, whose command goes on with the
    // active window afterwards.
    void openFiles(const QStringList& paths);

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void startUp();
    void buildStatusStrip(QWidget* strip);
    void wireMenus();
    void wireToolbar();
    void fillWindowMenu();
    void showHint(int hintCode);
    void focusActiveText();
    void tickClock();
    void closeRequested(MdiDocumentWindow* window);
    void checkFileOnDisk();
    void openWaitingFiles();
    QMenu* buildContextMenu();
    void activeWindowChanged(QMdiSubWindow* window);
    void offerCompletion();
    void restoreWindowPlace();
    void keepWindowPlace();

    EditorState m_state;
    const CommandRegistry& m_registry;
    QMdiArea* m_mdi;
    std::unique_ptr<QtHost> m_host;
    BuiltMenus m_menus;
    QList<QAction*> m_recentActions;  // mnuFileArray items 1 to 4
    QAction* m_recentSeparator = nullptr;
    QList<QAction*> m_windowListActions;
    QList<QShortcut*> m_editShortcuts;
    ToolbarStrip* m_toolbar;
    QLabel* m_hintLabel;
    QLabel* m_saveLabel;
    QLabel* m_timeLabel;
    QTimer* m_clock;
    QTimer* m_journalTimer;
    QMdiSubWindow* m_lastActive = nullptr;
    QString m_keptFolder;  // lastFolder as the per-user configuration holds it
    bool m_exiting = false;
    bool m_checkingDisk = false;
    bool m_readyForFiles = false;
    QStringList m_waitingFiles;
    QTimer* m_filesRetry = nullptr;
};

// For timing start-up from outside: with PAGELOOM_QUIT_AFTER_FIRST_FRAME set, prints
// "shown" once the window's first frame is out, then ends the run as Exit would.
void quitAfterFirstFrameIfAsked(MainWindow& window);

}  // namespace pageloom
