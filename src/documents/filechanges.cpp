// Files changed by another program: the checks when a window becomes active and before a
// save writes, and reloading a document from its file.
#include "documents/filechanges.h"

#include <QFileInfo>
#include <algorithm>

#include "core/markup.h"
#include "documents/journal.h"
#include "documents/savedocument.h"
#include "files/documentfile.h"

namespace pageloom {

namespace {

const QString kTitle = QStringLiteral("File changed on disk");
const QString kUnreadableTitle = QStringLiteral("File cannot be read");

std::optional<int> slotOf(const EditorState& state, const DocumentWindow& window) {
    return state.documents.findSlot(window.caption());
}

bool isUnsaved(const EditorState& state, const DocumentWindow& window) {
    const std::optional<int> n = slotOf(state, window);
    return n && state.documents.slot(*n).saveStatus == SaveStatus::Unsaved;
}

void setStatus(EditorState& state, const DocumentWindow& window, SaveStatus status) {
    if (const std::optional<int> n = slotOf(state, window)) {
        state.documents.slot(*n).saveStatus = status;
        state.view.saveStatus = status;
    }
}

// Yes overwrites, No reloads, Cancel leaves both the file and the window as they are.
Answer askOverwriteOrReload(Host& host, const DocumentWindow& window, bool unsaved) {
    QString text = kQuoteMark + window.caption() + kQuoteMark +
                   QStringLiteral(" has been changed by another program");
    if (unsaved) text += QStringLiteral(", and this window has changes of its own");
    text += QStringLiteral(
        ".\r\rDo you want to overwrite the other program's version with the "
        "text in this window ?\r\rYes overwrites the file. No reloads the file");
    text += unsaved ? QStringLiteral(", and the changes in this window are lost.")
                    : QStringLiteral(".");
    text += QStringLiteral(" Cancel does neither.");
    return host.messageBox(text, MessageStyle::WarningYesNoCancel, kTitle);
}

// A line and a column in UTF-16 units; lines end at CR LF, CR or LF.
struct LineColumn {
    qsizetype line = 0;
    qsizetype column = 0;
};

bool isLineEnd(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

// The start of the line after the one starting at from, or -1 at the last line.
qsizetype nextLineStart(const QString& text, qsizetype from) {
    for (qsizetype i = from; i < text.size(); ++i) {
        if (!isLineEnd(text[i])) continue;
        if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        return i + 1;
    }
    return -1;
}

LineColumn lineColumnOf(const QString& text, qsizetype position) {
    LineColumn at;
    qsizetype start = 0;
    for (;;) {
        const qsizetype next = nextLineStart(text, start);
        if (next < 0 || next > position) break;
        start = next;
        ++at.line;
    }
    at.column = position - start;
    return at;
}

// The position of a line and column in another text: the last line when the text is
// shorter, the line's end when the line is.
qsizetype positionOf(const QString& text, LineColumn at) {
    qsizetype start = 0;
    for (qsizetype line = 0; line < at.line; ++line) {
        const qsizetype next = nextLineStart(text, start);
        if (next < 0) break;
        start = next;
    }
    qsizetype end = start;
    while (end < text.size() && !isLineEnd(text[end])) ++end;
    return std::min(start + at.column, end);
}

// Puts the new text in, keeping the caret's line and column and the top line.
void replaceKeepingPlace(TextArea& area, const QString& text) {
    const LineColumn caret = lineColumnOf(area.text(), area.selStart());
    const qsizetype top = area.topLine();
    area.setText(text);
    area.setSelStart(positionOf(text, caret));
    area.setTopLine(std::min(top, lineColumnOf(text, text.size()).line));
}

bool reload(EditorState& state, Host& host, DocumentWindow& window) {
    // Only a regular file, read up to its own size, as a recent entry is.
    const DocumentRead read = readDocumentFile(documentPath(window), kNoSizeLimit);
    if (read.status != ReadStatus::Read) {
        host.messageBox(QStringLiteral("This file is not a HTML text file !"), MessageStyle::Stop,
                        QStringLiteral("Open Error"));
        return false;
    }
    window.setEncoding(read.content.encoding);
    replaceKeepingPlace(window.textArea(), read.content.text);
    rememberFile(state, window, read.stamp);
    setStatus(state, window, SaveStatus::Saved);
    forgetJournalEntry(state, window.id());
    return true;
}

}  // namespace

QString documentPath(const DocumentWindow& window) {
    return QFileInfo(window.caption()).absoluteFilePath();
}

void rememberFile(EditorState& state, const DocumentWindow& window, const FileStamp& stamp) {
    state.knownFiles[window.id()] = {stamp, true, {}};
}

void rememberNoFile(EditorState& state, const DocumentWindow& window) {
    state.knownFiles[window.id()] = {absentFile(), false, {}};
}

void forgetFile(EditorState& state, quint64 windowId) { state.knownFiles.remove(windowId); }

void checkActiveOnDisk(EditorState& state, Host& host) {
    DocumentWindow* window = host.windows().active();
    if (!window) return;
    const auto known = state.knownFiles.constFind(window->id());
    // A file under the name of a window that never met one is not this window's business
    // until Save.
    if (known == state.knownFiles.constEnd() || !known->readOrWritten) return;
    const FileStamp stamp = known->stamp;
    QByteArray onDisk;
    switch (compareWithDisk(documentPath(*window), stamp, true, &onDisk)) {
        case DiskState::Unchanged:
        case DiskState::Unreadable:
            return;  // Save says so; nothing to offer here
        case DiskState::Gone:
            host.messageBox(
                kQuoteMark + window->caption() + kQuoteMark +
                    QStringLiteral(" is no longer on disk: another program has moved "
                                   "or deleted it.\r\rThe text stays in this window, "
                                   "marked \"Unsaved\"; save it to write the file again."),
                MessageStyle::Warning, kTitle);
            // Asked once; a file that comes back later counts as changed.
            state.knownFiles[window->id()] = {absentFile(), true, {}};
            setStatus(state, *window, SaveStatus::Unsaved);
            return;
        case DiskState::Changed:
            break;
    }
    if (!onDisk.isEmpty() && onDisk == known->declinedHash) return;
    if (isUnsaved(state, *window)) {
        switch (askOverwriteOrReload(host, *window, true)) {
            case Answer::Yes:
                if (writeDocument(state, host, *window) == SaveOutcome::Failed) showSaveError(host);
                return;
            case Answer::No:
                reload(state, host, *window);
                return;
            default:
                state.knownFiles[window->id()].declinedHash = onDisk;
                return;
        }
    }
    const Answer answer = host.messageBox(
        kQuoteMark + window->caption() + kQuoteMark +
            QStringLiteral(" has been changed by another program.\r\rDo you want to reload it ?"),
        MessageStyle::QuestionYesNo, kTitle);
    if (answer == Answer::Yes)
        reload(state, host, *window);
    else
        state.knownFiles[window->id()].declinedHash = onDisk;
}

WriteClearance clearToWrite(EditorState& state, Host& host, DocumentWindow& window) {
    const auto known = state.knownFiles.constFind(window.id());
    if (known == state.knownFiles.constEnd()) return WriteClearance::Write;
    const QString path = documentPath(window);
    if (!known->readOrWritten) {
        if (!QFileInfo::exists(path)) return WriteClearance::Write;
        return host.messageBox(kQuoteMark + path + kQuoteMark +
                                   QStringLiteral(" already existing.\r\rReplace existing file ?"),
                               MessageStyle::QuestionYesNo) == Answer::Yes
                   ? WriteClearance::Write
                   : WriteClearance::Cancelled;
    }
    QByteArray onDisk;
    // Never trust size and time here: an overwrite cannot be taken back.
    switch (compareWithDisk(path, known->stamp, false, &onDisk)) {
        case DiskState::Changed:
            break;
        case DiskState::Unreadable:
            return host.messageBox(kQuoteMark + window.caption() + kQuoteMark +
                                       QStringLiteral(" cannot be read, so Pageloom cannot tell "
                                                      "whether another program has changed "
                                                      "it.\r\rDo you want to overwrite it with "
                                                      "the text in this window ?"),
                                   MessageStyle::WarningYesNo, kUnreadableTitle) == Answer::Yes
                       ? WriteClearance::Write
                       : WriteClearance::Cancelled;
        default:
            return WriteClearance::Write;
    }
    switch (askOverwriteOrReload(host, window, isUnsaved(state, window))) {
        case Answer::Yes:
            return WriteClearance::Write;
        case Answer::No:
            return reload(state, host, window) ? WriteClearance::Reloaded
                                               : WriteClearance::Cancelled;
        default:
            state.knownFiles[window.id()].declinedHash = onDisk;
            return WriteClearance::Cancelled;
    }
}

}  // namespace pageloom
