// The small operations nearly every command calls.
#include "state/commonoperations.h"

#include "core/markup.h"

namespace pageloom {

// Ties the open windows to the document table, the active marker and the menu state, so commands
// need not update each on their own. A window and its slot are matched by caption alone, so the
// two must carry the same text.
QString activeCaption(Host& host) {
    DocumentWindow* w = host.windows().active();
    return w ? w->caption() : QString();
}

TextArea* activeTextArea(Host& host) {
    DocumentWindow* w = host.windows().active();
    return w ? &w->textArea() : nullptr;
}

void markActiveUnsaved(EditorState& state, Host& host) {
    DocumentWindow* w = host.windows().active();
    if (!w) return;
    // A caption without a slot leaves both the slot and the status label as they were.
    if (auto n = state.documents.findSlot(w->caption())) {
        state.documents.slot(*n).saveStatus = SaveStatus::Unsaved;
        state.view.saveStatus = SaveStatus::Unsaved;
    }
}

void enableDocumentCommands(EditorState& state) {
    state.view.documentCommandsEnabled = true;
    // An item missing from this map counts as enabled, so emptying it leaves the group flag alone
    // to decide.
    state.view.enabled.clear();
}

void disableDocumentCommands(EditorState& state) {
    state.view.documentCommandsEnabled = false;
    state.view.enabled.clear();
}

void showInternalError(Host& host) {
    host.messageBox(QStringLiteral("Some error occured for this program !") + kLineBreak +
                        QStringLiteral("Please report this error to the vendor !"),
                    MessageStyle::Stop, QStringLiteral("Error"));
}

void registerWindow(EditorState& state, const QString& caption, SaveStatus status) {
    state.documents.addSlot(caption, status);
    state.activeMarker = ActiveMarker::Active;
    // Counted after the add, so only going from 0 to 1 resets the menu items; a second window
    // keeps those set one by one.
    if (state.openCount() == 1) enableDocumentCommands(state);
}

void unregisterWindow(EditorState& state, const QString& caption) {
    state.documents.removeSlot(caption);
    if (state.openCount() == 0) {
        state.activeMarker = ActiveMarker::None;
        disableDocumentCommands(state);
    }
}

QString replaceExistingFileQuestion(const QString& path) {
    return kQuoteMark + path + kQuoteMark +
           QStringLiteral(" already existing.\r\rReplace existing file ?");
}

}  // namespace pageloom
