// The platform operations the editor relies on, behind one interface.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "host/dialog.h"
#include "host/documentwindows.h"
#include "host/printer.h"

namespace pageloom {

// Message box styles: the icon and the buttons.
enum class MessageStyle {
    Ok,                  // no icon, OK
    Stop,                // stop icon, OK
    Warning,             // warning icon, OK
    QuestionYesNo,       // question icon, Yes and No
    WarningYesNoCancel,  // warning icon, Yes, No and Cancel
    WarningYesNo,        // warning icon, Yes and No
};

// The button a message box was closed with; Escape and the close box give Cancel where
// there is a choice to decline (a Yes/No box too: neither was chosen), otherwise Ok.
enum class Answer { Ok, Cancel, Yes, No };

inline const QString kApplicationTitle = QStringLiteral("Pageloom");

struct FileFilter {
    QString label;    // shown as it stands
    QString pattern;  // what the entry lists: "*.html; *.htm", "*.*" is every file
};

struct FileDialogRequest {
    QList<FileFilter> filters;
    int filterIndex = 1;  // 1-based, as selected when the dialog opens
    QString fileName;     // filled in when the dialog opens
    QString folder;       // where the dialog starts; empty for the host's choice
};

struct PrintRequest {
    int fromPage = 0;
    int toPage = 0;
    int copies = 1;
};

enum class MousePointer { Default, Hourglass };

class Host {
  public:
    virtual ~Host() = default;

    // An empty title shows the application title. The prompt is shown as plain text.
    virtual Answer messageBox(const QString& prompt, MessageStyle style,
                              const QString& title = {}) = 0;
    // The text typed, empty on cancel.
    virtual QString inputBox(const QString& prompt, const QString& title) = 0;
    // The chosen full path, nothing on cancel.
    virtual std::optional<QString> openFileDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFileDialog(const FileDialogRequest& request) = 0;
    // A colour value with red in the low byte; nothing on cancel.
    virtual std::optional<quint32> colourDialog() = 0;
    virtual std::optional<PrintRequest> printDialog(const PrintRequest& preset) = 0;

    // Shows the dialog modally and returns when it is done (or hidden).
    virtual void showDialog(Dialog& dialog) = 0;
    // Shows the dialog without blocking; brings it to the front when already shown.
    virtual void showModeless(Dialog& dialog) = 0;
    // True while the modeless dialog's form is on screen.
    virtual bool isShown(const Dialog& dialog) const = 0;

    virtual void clipboardClear() = 0;
    virtual void clipboardSetText(const QString& text) = 0;
    virtual QString clipboardText() const = 0;
    virtual bool clipboardHasText() const = 0;

    // Starts a program with its arguments, never through a shell; false when it cannot start.
    virtual bool startProcess(const QString& program, const QStringList& arguments) = 0;
    virtual QDateTime now() const = 0;
    // The folder of the executable when writable, otherwise the per-user data folder.
    virtual QString programDirectory() const = 0;
    // The per-user folder for the program's own data, where the crash journal is kept;
    // empty when there is none.
    virtual QString dataDirectory() const = 0;
    // The folder of the executable, writable or not: a settings file there is read when
    // the program's directory (the per-user folder) has none.
    virtual QString executableDirectory() const { return programDirectory(); }
    virtual QString currentDirectory() const = 0;
    virtual bool setCurrentDirectory(const QString& path) = 0;
    // Ends the process after the current event.
    virtual void quit() = 0;

    virtual DocumentWindows& windows() = 0;

    // Tools
    // Opens a file with the desktop's own viewer for its type; false when none could.
    virtual bool openWithDesktop(const QString& path) = 0;
    // Folders that may hold the program's read-only files, in the order they are
    // searched: beside the executable first, then the installed data folders.
    virtual QStringList dataDirectories() const = 0;

    // Printing
    // The one printer of the run; the print dialog works on it and keeps its choices.
    virtual Printer& printer() = 0;
    // The pointer over the active document window.
    virtual void setMousePointer(MousePointer pointer) = 0;
    // Shows the pages that draw lays out on the printer it is given, modally; a print
    // from the preview draws again on the real printer.
    virtual void printPreview(const std::function<void(Printer&)>& draw) = 0;
    // Today as month-day-year with hyphens: "03-07-2004".
    QString dateText() const { return now().date().toString(QStringLiteral("MM-dd-yyyy")); }
    // A whole number by a picture of digit places: '0' always shows a digit, '#' only
    // when the number has one there; digits beyond the picture are never cut.
    static QString formatNumber(qint64 value, const QString& picture);
};

}  // namespace pageloom
