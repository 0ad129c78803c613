// The one process-wide record of the editor.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "core/settings.h"
#include "core/textencoding.h"
#include "files/filestamp.h"
#include "state/documenttable.h"

namespace pageloom {

class CheckMarkupDialog;
class ConfigDialog;
class FindDialog;
class JournalFolder;
class PagePreviewDialog;
class RuleDialog;
class SpecialCharDialog;
class TagsDialog;

// Whether a document window is open: the guard of the toolbar's document commands.
enum class ActiveMarker { None, Active };

// What the next click of mnuUndo does. StartUp is the state before anything was
// recorded: its caption is the designed "&Undo" and, not being "Undo", it redoes.
enum class UndoDirection { StartUp, Undo, Redo };

// The caption of mnuUndo for a direction: "&Undo", "Undo" or "Redo".
QString undoCaption(UndoDirection direction);

// The one undo record, shared by all documents.
struct UndoRecord {
    QString replacedText;
    qsizetype replacedStart = 0;
    QString insertedText;
    qsizetype insertedLength = 0;
    qsizetype caretAfterInsert = 0;
    // The document window the record was taken in; 0 for none (the start-up record).
    quint64 windowId = 0;
    UndoDirection direction = UndoDirection::StartUp;
};

// One recent file: the path it stands for and whether it was chosen in this run.
struct RecentEntry {
    QString path;
    bool checked = false;
};

// The caption of item n (from 1) of the recent list: "&n path".
QString recentCaption(int n, const RecentEntry& entry);

// The recent files at the end of the File menu.
struct RecentFiles {
    QList<RecentEntry> entries;  // item n is entries[n - 1]
    // The separator above them: shown once the settings file had a list, or one was added.
    bool separatorVisible = false;

    int count() const { return int(entries.size()); }
};

enum class PrintOrientation { Portrait, Landscape };

// The page setup, kept for the run: margins in millimetres.
struct PrintSetup {
    int leftMargin = 20;
    int rightMargin = 20;
    int topMargin = 25;
    int bottomMargin = 25;
    PrintOrientation orientation = PrintOrientation::Portrait;
    // The last page the print dialog asked for.
    int toPage = 0;
};

// Dialogs that are hidden rather than unloaded between showings; empty until first shown.
struct KeptDialogs {
    KeptDialogs();
    ~KeptDialogs();
    KeptDialogs(KeptDialogs&&) noexcept;
    KeptDialogs& operator=(KeptDialogs&&) noexcept;

    std::unique_ptr<ConfigDialog> config;
    std::unique_ptr<SpecialCharDialog> specialChar;
    // The horizontal rule and the tag catalogue: hidden after OK, kept until unloaded.
    std::unique_ptr<RuleDialog> rule;
    std::unique_ptr<TagsDialog> tags;
    // Find and Replace: hidden when closed, so Find Next goes on with its query.
    std::unique_ptr<FindDialog> find;
    // The markup check's messages, kept so that a new check refills the window shown.
    std::unique_ptr<CheckMarkupDialog> checkMarkup;
    // The page preview window's logic, kept while the window may be shown.
    std::unique_ptr<PagePreviewDialog> pagePreview;
};

// What the main window shows beyond the documents; app/ renders it after each command.
struct MainWindowView {
    // The menu items that need an open document, as one group.
    bool documentCommandsEnabled = false;
    // Items whose state is set one by one (the Edit menu's), by objectName; missing means
    // enabled. An item of the group is shown enabled only when the group is too.
    QHash<QString, bool> enabled;
    QString hint;                          // lblToolTip
    std::optional<SaveStatus> saveStatus;  // lblSaveStatus; empty when nothing is shown
    QString time;                          // lblTime

    bool isEnabled(const QString& item) const { return enabled.value(item, true); }
};

// What a document window last read from or wrote to its file.
struct KnownFile {
    FileStamp stamp;
    // False for a window never read from or written to a file (a new page, a published
    // copy): a file under its name is not its own, so activation never compares it.
    bool readOrWritten = true;
    // The content on disk the user chose to keep out of the window; not asked about again
    // when the window becomes active (Save still asks).
    QByteArray declinedHash;
};

// The crash journal of this instance.
struct JournalState {
    std::unique_ptr<JournalFolder> folder;  // none when the data folder cannot be written
    // Per window id: a hash of what its entry holds now.
    QHash<quint64, size_t> written;
    bool failureShown = false;  // the status strip told once that it cannot be written
};

struct EditorState {
    EditorState();
    ~EditorState();
    EditorState(EditorState&&) noexcept;
    EditorState& operator=(EditorState&&) noexcept;

    DocumentTable documents;
    ActiveMarker activeMarker = ActiveMarker::None;
    UndoRecord undo;

    PrintSetup print;

    Settings settings;
    // How pageloom.ini was read, and so how it is written back.
    TextEncoding settingsEncoding = TextEncoding::Utf8;

    // The start tag and selection the last Change of cboFontSize kept for its Enter.
    QString pendingFontSize;

    KeptDialogs dialogs;
    RecentFiles recent;
    MainWindowView view;

    // Per window id; a window without one has never been read from or written to a file.
    QHash<quint64, KnownFile> knownFiles;
    JournalState journal;
    // The folder of the file last chosen in Open or Save As; kept per user across runs.
    QString lastFolder;

    int openCount() const { return documents.openCount(); }
    int recentCount() const { return recent.count(); }
    bool isActive() const { return activeMarker == ActiveMarker::Active; }
};

}  // namespace pageloom
