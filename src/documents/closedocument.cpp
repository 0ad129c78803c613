// Closing the active document window, with the save question for a changed document.
#include "documents/closedocument.h"

#include "core/markup.h"
#include "documents/filechanges.h"
#include "documents/journal.h"
#include "documents/savedocument.h"
#include "files/documentfile.h"
#include "state/commonoperations.h"

namespace pageloom {

bool closeDocument(EditorState& state, Host& host) {
    DocumentWindow* window = host.windows().active();
    if (!window) return false;
    const QString caption = window->caption();
    for (int n = 1; n <= state.openCount(); ++n) {
        const DocumentSlot& slot = state.documents.slot(n);
        if (slot.saveStatus != SaveStatus::Unsaved || slot.caption != caption) continue;
        const Answer answer = host.messageBox(
            kQuoteMark + caption + kQuoteMark + " has changed !\r\rDo you want to save it ?",
            MessageStyle::WarningYesNoCancel, QStringLiteral("Save changes"));
        if (answer == Answer::Cancel) return false;
        if (answer != Answer::Yes) break;
        // The other program's version is not overwritten unasked; reloaded, the window
        // stays open to show it.
        if (clearToWrite(state, host, *window) != WriteClearance::Write) return false;
        // A declined re-encoding keeps the window, as a failed write does.
        const SaveOutcome outcome = writeWindow(host, *window, caption);
        if (outcome == SaveOutcome::Failed) showSaveError(host);
        if (outcome != SaveOutcome::Written) return false;
    }
    const quint64 id = window->id();
    unregisterWindow(state, caption);
    host.windows().destroy(window);
    forgetJournalEntry(state, id);
    forgetFile(state, id);
    return true;
}

bool closeAllDocuments(EditorState& state, Host& host) {
    for (int k = state.openCount(); k > 0; --k)
        if (!closeDocument(state, host)) return false;
    return true;
}

}  // namespace pageloom
