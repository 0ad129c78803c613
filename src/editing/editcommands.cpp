// The Edit menu: Cut, Copy, Paste and Delete through the clipboard, and its enabling.
#include "editing/editcommands.h"

#include "core/commandids.h"
#include "editing/undo.h"
#include "state/commonoperations.h"

namespace pageloom {

namespace {

// Cut, Copy, Paste and Delete follow one pattern: find the active text area, capture the undo
// state, then change the text through insertSnippet, where an empty snippet removes the selection.
// Which items are enabled is kept in state.view.enabled under these names; editMenuOpened
// recomputes it, and Cut and Copy switch themselves off in between.
const QString kUndo = QString::fromLatin1(ids::mnuUndo);
const QString kCut = QString::fromLatin1(ids::mnuCut);
const QString kCopy = QString::fromLatin1(ids::mnuCopy);
const QString kPaste = QString::fromLatin1(ids::mnuPaste);
const QString kDelete = QString::fromLatin1(ids::mnuDelete);

// Clears the clipboard, puts the selection on it and disables Cut and Copy until the
// Edit menu is opened again.
void putSelectionOnClipboard(EditorState& state, Host& host, TextArea& area) {
    // An empty selection would clear the clipboard too; editMenuOpened keeps Cut and Copy disabled
    // in that case.
    host.clipboardClear();
    host.clipboardSetText(area.selText());
    state.view.enabled[kCut] = false;
    state.view.enabled[kCopy] = false;
}

}  // namespace

void cutSelection(EditorState& state, Host& host) {
    TextArea* area = activeTextArea(host);
    if (!area) return;
    // Captured first, while the selected text is still in the document.
    captureUndo(state, host);
    putSelectionOnClipboard(state, host, *area);
    insertSnippet(state, host, {});
}

void copySelection(EditorState& state, Host& host) {
    TextArea* area = activeTextArea(host);
    if (!area) return;
    captureUndo(state, host);
    putSelectionOnClipboard(state, host, *area);
    // The capture above is followed by no insertion, so the record is told that nothing changed.
    recordNoChange(state);
}

void pasteClipboard(EditorState& state, Host& host) {
    if (!activeTextArea(host)) return;
    captureUndo(state, host);
    insertSnippet(state, host, host.clipboardText());
}

void deleteSelection(EditorState& state, Host& host) {
    if (!activeTextArea(host)) return;
    captureUndo(state, host);
    insertSnippet(state, host, {});
}

void selectAllText(EditorState&, Host& host) {
    TextArea* area = activeTextArea(host);
    if (!area) return;
    area->setSelStart(0);
    area->setSelLength(area->length());
}

void editMenuOpened(EditorState& state, Host& host) {
    auto& enabled = state.view.enabled;
    TextArea* area = activeTextArea(host);
    if (state.openCount() == 0 || !area) {
        // With no document to act on, the five items go off together and the clipboard is not
        // consulted.
        for (const QString& item : {kUndo, kCut, kCopy, kPaste, kDelete}) enabled[item] = false;
        return;
    }
    const bool selected = area->selLength() > 0;
    enabled[kCut] = selected;
    enabled[kCopy] = selected;
    enabled[kDelete] = selected;
    if (!selected) enabled[kPaste] = false;
    // Text on the clipboard enables Paste with or without a selection, since pasting at a bare
    // caret is valid.
    if (host.clipboardHasText()) enabled[kPaste] = true;
    enabled[kUndo] = true;
}

bool editItemEnabledNow(EditorState& state, Host& host, const QString& item) {
    // This refreshes the stored state of the whole menu, not just of the item asked about.
    editMenuOpened(state, host);
    return state.view.isEnabled(item);
}

}  // namespace pageloom
