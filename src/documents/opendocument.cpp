// Open and the recent-file entries: reading a file into a new document window.
#include "documents/opendocument.h"

#include <QDir>
#include <QFileInfo>

#include "core/markup.h"
#include "documents/filechanges.h"
#include "files/documentfile.h"
#include "state/commonoperations.h"
#include "state/recentfiles.h"

namespace pageloom {

namespace {

// True (after the message) when no slot is free for another window.
bool refuseSixteenthWindow(EditorState& state, Host& host) {
    if (!state.documents.isFull()) return false;
    host.messageBox(QStringLiteral("Maximum multi open files for this program is 15.") +
                        kLineBreak +
                        QStringLiteral("please close some files and re-open this file again !"),
                    MessageStyle::Warning, QStringLiteral("Maixmum open file"));
    return true;
}

void showDocument(EditorState& state, Host& host, const QString& caption, const DocumentRead& read,
                  SaveStatus status) {
    const DecodedText& content = read.content;
    state.activeMarker = ActiveMarker::Active;
    DocumentWindow& window = *host.windows().create();
    window.setCaption(caption);
    window.setEncoding(content.encoding);
    window.textArea().setText(content.text);
    window.textArea().setSelStart(0);
    rememberFile(state, window, read.stamp);
    registerWindow(state, caption, status);
    rememberRecentFile(state, host);
}

}  // namespace

FileDialogRequest openFileRequest() {
    return {{{QStringLiteral("All Files (*.*)"), QStringLiteral("*.*")},
             {QStringLiteral("HTML Files (*.html, *.htm)"), QStringLiteral("*.html; *.htm")},
             {QStringLiteral("Text File (*.txt)"), QStringLiteral("*.txt")},
             {QStringLiteral("Publish File (*.pub)"), QStringLiteral("*.txt")}},
            2,
            {},
            {}};
}

QString dialogStartFolder(EditorState& state, Host& host) {
    // An untitled caption names no folder of its own.
    const QString caption = QDir::fromNativeSeparators(activeCaption(host));
    if (!caption.isEmpty() && QDir::isAbsolutePath(caption)) {
        const QString folder = QFileInfo(caption).absolutePath();
        if (QFileInfo(folder).isDir()) return QDir::toNativeSeparators(folder);
    }
    if (!state.lastFolder.isEmpty() && QFileInfo(state.lastFolder).isDir()) return state.lastFolder;
    return {};
}

void rememberFolder(EditorState& state, const QString& chosenFile) {
    state.lastFolder =
        QDir::toNativeSeparators(QFileInfo(QDir::fromNativeSeparators(chosenFile)).absolutePath());
}

namespace {

void reportMissing(Host& host, const QString& path) {
    host.messageBox(kQuoteMark + path + kQuoteMark + QStringLiteral(" is not found !"),
                    MessageStyle::Stop, QStringLiteral("Open Error"));
}

// Open from its size test on, for a file already chosen. The dialog lets a typed name of
// no file go silently; a name given from outside is reported as missing.
void openChosenFile(EditorState& state, Host& host, const QString& chosen, bool reportIfMissing) {
    // One read judges the file: what it is, its size, then its content.
    const DocumentRead read = readDocumentFile(chosen, kLargestOpenedFile);
    switch (read.status) {
        case ReadStatus::Read:
            break;
        case ReadStatus::Missing:
            if (reportIfMissing) reportMissing(host, chosen);
            return;
        case ReadStatus::TooBig:
            host.messageBox(
                QStringLiteral("This file is too big for this editor,") + kLineBreak +
                    QStringLiteral("please use an other editor program to create Web page !"),
                MessageStyle::Warning);
            return;
        case ReadStatus::NotRegular:
        case ReadStatus::Unreadable:
            host.messageBox(QStringLiteral("This file is not a HTML text file !"),
                            MessageStyle::Stop, QStringLiteral("Open Error"));
            return;
    }
    showDocument(state, host, chosen, read, SaveStatus::Saved);
    state.view.saveStatus.reset();
}

}  // namespace

void openDocument(EditorState& state, Host& host) {
    if (refuseSixteenthWindow(state, host)) return;
    FileDialogRequest request = openFileRequest();
    request.folder = dialogStartFolder(state, host);
    const std::optional<QString> chosen = host.openFileDialog(request);
    if (!chosen) return;
    rememberFolder(state, *chosen);
    openChosenFile(state, host, *chosen, false);
}

void openNamedFiles(EditorState& state, Host& host, const QStringList& paths) {
    for (const QString& path : paths) {
        // The limit is told once; the files after it stay closed.
        if (refuseSixteenthWindow(state, host)) return;
        openChosenFile(state, host, path, true);
    }
}

void openRecentFile(EditorState& state, Host& host, int n) {
    if (n < 1 || n > state.recentCount()) return;
    // Like Open, a sixteenth window is refused before anything changes.
    if (refuseSixteenthWindow(state, host)) return;
    RecentEntry& entry = state.recent.entries[n - 1];
    entry.checked = true;
    const QString path = entry.path.trimmed();
    // No size limit here, but only a regular file, read up to its own size.
    const DocumentRead read = readDocumentFile(path, kNoSizeLimit);
    if (read.status != ReadStatus::Read) {
        reportMissing(host, path);
        return;
    }
    // Counted as unsaved from the start; the save-status label stays as it was.
    showDocument(state, host, path, read, SaveStatus::Unsaved);
}

}  // namespace pageloom
