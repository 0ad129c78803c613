// Save and Save As: writing the active document to its file or to a new name.
#include "documents/savedocument.h"

#include <QFileInfo>

#include "core/markup.h"
#include "documents/filechanges.h"
#include "documents/journal.h"
#include "documents/opendocument.h"
#include "files/documentfile.h"
#include "state/commonoperations.h"
#include "state/recentfiles.h"

namespace pageloom {

// Save and Save As both end in writeDocument, which has writeWindow settle the encoding and write
// the file, then brings the slot, the status label, the journal and the recent files into line
// with the outcome. A window and its slot are tied together by the caption, so the two have to
// change together. Messages about a failed write are left to the commands, which tell Failed apart
// from Declined.
SaveOutcome writeDocument(EditorState& state, Host& host, DocumentWindow& window,
                          std::optional<int> slot) {
    if (!slot) slot = state.documents.findSlot(window.caption());
    // Without a slot there is nowhere to keep the status, so the call fails before the file is
    // touched.
    if (!slot) return SaveOutcome::Failed;
    FileStamp stamp;
    const SaveOutcome outcome = writeWindow(host, window, window.caption(), &stamp);
    const bool written = outcome == SaveOutcome::Written;
    // A failed write must never read "Saved", or the next close would ask nothing.
    const SaveStatus status = written ? SaveStatus::Saved : SaveStatus::Unsaved;
    state.documents.slot(*slot).saveStatus = status;
    state.view.saveStatus = status;
    // Failed and Declined both stop here, so the journal entry survives and neither the stamp nor
    // the recent files change.
    if (!written) return outcome;
    rememberFile(state, window, stamp);
    forgetJournalEntry(state, window.id());
    rememberRecentFile(state, host);
    return outcome;
}

SaveOutcome writeWindow(Host& host, DocumentWindow& window, const QString& path, FileStamp* stamp) {
    TextEncoding encoding = window.encoding();
    // The question comes before the file is opened for writing, so a No leaves the disk alone.
    if (!fitsOwnEncoding(window)) {
        // Re-encoding changes every non-ASCII byte of the file: only with the user's word.
        if (host.messageBox(kQuoteMark + window.caption() + kQuoteMark +
                                QStringLiteral(" holds characters that its file's encoding "
                                               "cannot store.\r\rSave it as UTF-8 ? Every "
                                               "non-ASCII character in it is then written in "
                                               "UTF-8."),
                            MessageStyle::QuestionYesNo) != Answer::Yes)
            return SaveOutcome::Declined;
        // Only the encoding of this write is switched; window.encoding() is not set here.
        encoding = TextEncoding::Utf8;
    }
    return writeDocumentFile(path, window, encoding, stamp) ? SaveOutcome::Written
                                                            : SaveOutcome::Failed;
}

FileDialogRequest saveFileRequest(const QString& fileName) {
    return {{{QStringLiteral("All File (*.*)"), QStringLiteral("*.*")},
             {QStringLiteral("HTML File (*.html, *.htm)"), QStringLiteral("*.html; *.htm")},
             {QStringLiteral("Publish File (*.pub)"), QStringLiteral("*.pub")}},
            2,
            fileName,
            {}};
}

void saveDocument(EditorState& state, Host& host) {
    DocumentWindow* window = host.windows().active();
    const std::optional<int> slot =
        window ? state.documents.findSlot(window->caption()) : std::nullopt;
    // No active window and a window whose caption matches no slot are reported alike.
    if (!slot) {
        showInternalError(host);
        return;
    }
    // Has to come before the write, since afterwards another program's changes would already be
    // gone.
    if (clearToWrite(state, host, *window) != WriteClearance::Write) return;
    // A Declined outcome shows no message, because the user has just answered the question that
    // caused it.
    if (writeDocument(state, host, *window, slot) == SaveOutcome::Failed) showSaveError(host);
}

void saveDocumentAs(EditorState& state, Host& host) {
    DocumentWindow* window = host.windows().active();
    if (!window) return;
    const QString caption = window->caption();
    // The slot is looked up while the window still has its old caption; after the rename below the
    // new name would not find it.
    const std::optional<int> slot = state.documents.findSlot(caption);
    if (!slot) return;
    FileDialogRequest request = saveFileRequest(caption);
    request.folder = dialogStartFolder(state, host);
    const std::optional<QString> chosen = host.saveFileDialog(request);
    if (!chosen || chosen->isEmpty()) return;
    // The folder is remembered before the replace question, so it stays remembered even when the
    // answer is No.
    rememberFolder(state, *chosen);
    const QString name = *chosen;
    if (QFileInfo::exists(name) && host.messageBox(replaceExistingFileQuestion(name),
                                                   MessageStyle::QuestionYesNo) != Answer::Yes)
        return;
    // The new name stays even when the write fails.
    window->setCaption(name);
    // Later calls find the slot by the window's caption, so both must carry the same name.
    state.documents.slot(*slot).caption = name;
    // The slot is passed on because a lookup by the new name would return the first slot with that
    // caption, which could belong to another window already using it.
    if (writeDocument(state, host, *window, slot) == SaveOutcome::Failed)
        host.messageBox(QStringLiteral("Some error occurs when saveing the file(") + kQuoteMark +
                            name + kQuoteMark + QStringLiteral(")!!\r") +
                            QStringLiteral("please report to program vendor for this problem !"),
                        MessageStyle::Stop, QStringLiteral("Save Error"));
}

void showSaveError(Host& host) {
    host.messageBox(QStringLiteral("Save Error for this program!!"), MessageStyle::Stop,
                    QStringLiteral("Save error"));
}

}  // namespace pageloom
