// The one process-wide record of the editor.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <memory>

#include "host/dialog.h"
#include "files/textcodec.h"
#include "host/documentwindows.h"
#include "state/documenttable.h"

namespace pageloom {

inline const QString kQuoteMark = QStringLiteral("\"");
inline const QString kHashMark = QStringLiteral("#");
inline const QString kListIndent = QStringLiteral("   ");
inline const QString kActive = QStringLiteral("Active");

// The one undo record, shared by all documents.
struct UndoRecord {
    QString replacedText;
    qsizetype replacedStart = 0;
    QString insertedText;
    qsizetype insertedLength = 0;
    qsizetype caretAfterInsert = 0;
    // The document window the record was taken in; 0 for none (the start-up record).
    quint64 windowId = 0;
};

struct Settings {
    QString name;
    QString company;
    QString email;
    QString browserPath;
};

struct RecentEntry {
    QString caption;  // "&n path"
    bool checked = false;
};

// What the main window shows beyond the documents; app/ renders it after each command.
struct MainWindowView {
    QHash<QString, bool> enabled;  // menu items by objectName; missing means enabled
    QString undoCaption = QStringLiteral("&Undo");
    bool recentSeparatorVisible = false;
    QList<RecentEntry> recentEntries;  // item n is recentEntries[n - 1]
    QString hint;                      // lblToolTip
    QString saveStatus;                // lblSaveStatus
    QString time;                      // lblTime

    bool isEnabled(const QString& item) const { return enabled.value(item, true); }
};

struct EditorState {
    EditorState();
    ~EditorState();

    DocumentTable documents;
    QString activeMarker;
    UndoRecord undo;

    int leftMargin = 20;
    int rightMargin = 20;
    int topMargin = 25;
    int bottomMargin = 25;
    QString printOrientation;
    int printToPage = 0;

    Settings settings;
    // How pageloom.ini was read, and so how it is written back.
    TextEncoding settingsEncoding = TextEncoding::Utf8;
    int hintCode = 0;

    // Hand-over fields between dialogs and their openers.
    QString bodyAttributes;
    bool bodyForNewDocument = false;
    QString pendingFontSize;
    QString cellKind;

    // Dialogs that are hidden rather than unloaded, kept by their objectName.
    QHash<QString, std::shared_ptr<Dialog>> keptDialogs;

    MainWindowView view;

    int openCount() const { return documents.openCount(); }
    int recentCount() const { return int(view.recentEntries.size()); }
    bool isActive() const { return activeMarker == kActive; }
};

}  // namespace pageloom
