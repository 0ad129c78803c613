// The element dialogs' commands (links, images, lists, body colours, special characters):
// each opens its dialog and applies its result.
#include "editing/elementcommands.h"

#include "dialogs/bodydialog.h"
#include "dialogs/imagesdialog.h"
#include "dialogs/linksdialog.h"
#include "dialogs/listdialog.h"
#include "dialogs/specialchardialog.h"
#include "editing/undo.h"
#include "state/commonoperations.h"

namespace pageloom {

namespace {

// Each command captures the undo state, shows its dialog and puts the outcome in place of the
// selection through insertSnippet. Link, image and body dialogs live for one call and hand over a
// single result; the list dialog inserts through callbacks while it is open; the special-character
// palette is kept in state between calls. Insertions made with Recording::Keep leave the undo
// record as it was.
const QString kLinkEnd = QStringLiteral("</A>");

}  // namespace

void openLinkDialog(EditorState& state, Host& host) {
    TextArea* area = activeTextArea(host);
    if (!state.isActive() || !area) return;
    captureUndo(state, host);
    LinksDialog dialog(host, {area->selText(), {}});
    host.showDialog(dialog);
    const auto& link = dialog.result();
    // A dialog closed without a result inserts nothing, though the capture has already been made.
    if (!link) return;
    // The caret moves back by the length of the end tag, 4 characters, so after "Home</A>" it
    // stands right behind "Home".
    insertSnippet(state, host, link->openTag + link->caption + kLinkEnd, kLinkEnd.size());
}

void openImageDialog(EditorState& state, Host& host) {
    if (!state.isActive() || !activeTextArea(host)) return;
    captureUndo(state, host);
    ImagesDialog dialog(host);
    host.showDialog(dialog);
    if (const auto& text = dialog.result()) insertSnippet(state, host, *text);
}

void openListDialog(EditorState& state, Host& host) {
    if (!state.isActive() || !activeTextArea(host)) return;
    captureUndo(state, host);
    // Undo right after the dialog puts the selection back and leaves the list.
    state.undo.insertedText.clear();
    state.undo.insertedLength = 0;
    ListOutput output;
    // The callbacks hold references to state and host, which is sound because the dialog using
    // them ends with this call.
    output.insertFrame = [&](const QString& frame, qsizetype caretBack) {
        insertSnippet(state, host, frame, caretBack, Recording::Keep);
    };
    output.insertItem = [&](const QString& item) {
        insertSnippet(state, host, item, std::nullopt, Recording::Keep);
    };
    ListDialog dialog(host, std::move(output));
    host.showDialog(dialog);
}

void openBodyDialog(EditorState& state, Host& host) {
    captureUndo(state, host);
    BodyDialog dialog(host);
    host.showDialog(dialog);
    if (dialog.accepted())
        insertSnippet(state, host,
                      QStringLiteral("<BODY") + dialog.attributes() + QLatin1Char('>'));
}

void openSpecialCharacters(EditorState& state, Host& host) {
    captureUndo(state, host);
    // A reference to the owner kept in state, so the assignment and the reset below change what
    // the next call finds.
    std::unique_ptr<SpecialCharDialog>& palette = state.dialogs.specialChar;
    if (palette) {
        palette->reopen();
    } else {
        palette = std::make_unique<SpecialCharDialog>();
        state.undo.insertedText.clear();
        state.undo.insertedLength = 0;
        palette->load();
    }
    host.showDialog(*palette);
    // After an accepted pick the palette stays in state, and the next call takes the reopen
    // branch.
    if (!palette->accepted()) {
        // Closed with its close box (or never answered): unloaded, loaded afresh next time.
        palette.reset();
        return;
    }
    insertSnippet(state, host, palette->insertion(), std::nullopt, Recording::Keep);
}

}  // namespace pageloom
