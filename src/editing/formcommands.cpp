// The Forms command (imgForms, mnuForms): the HTML-form builder over the active document.
#include "editing/formcommands.h"

#include "dialogs/htmlformhubdialog.h"
#include "editing/undo.h"
#include "state/commonoperations.h"

namespace pageloom {

void insertFormSnippet(EditorState& state, Host& host, const HtmlFormSnippet& piece) {
    insertSnippet(state, host, piece.text, std::nullopt, Recording::Keep);
    // Moved here, not by insertSnippet, so that the record stays as the hub left it.
    if (TextArea* area = activeTextArea(host); area && piece.caretBack > 0)
        area->setSelStart(area->selStart() - piece.caretBack);
}

void openHtmlForms(EditorState& state, Host& host) {
    captureUndo(state, host);
    state.undo.insertedText.clear();
    state.undo.insertedLength = 0;
    bool inserted = false;
    HtmlFormHubDialog hub(host, [&](const HtmlFormSnippet& piece) {
        insertFormSnippet(state, host, piece);
        inserted = true;
    });
    host.showDialog(hub);
    // With nothing built, Undo must not put the untouched selection in a second time.
    if (!inserted) recordNoChange(state);
}

}  // namespace pageloom
