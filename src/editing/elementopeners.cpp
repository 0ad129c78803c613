// The commands that open the Body dialog and the special-character palette.
#include "editing/elementopeners.h"

#include "dialogs/bodydialog.h"
#include "dialogs/specialchardialog.h"
#include "editing/undo.h"

namespace pageloom {

void openBodyDialog(EditorState& state, Host& host) {
    captureUndo(state, host);
    BodyDialog dialog(host);
    host.showDialog(dialog);
    if (dialog.accepted())
        insertSnippet(state, host, QStringLiteral("<BODY") + dialog.attributes() + QLatin1Char('>'));
}

void openSpecialCharacters(EditorState& state, Host& host) {
    captureUndo(state, host);
    std::unique_ptr<SpecialCharDialog>& palette = state.specialCharDialog;
    if (palette) {
        palette->reopen();
    } else {
        palette = std::make_unique<SpecialCharDialog>();
        state.undo.insertedText.clear();
        state.undo.insertedLength = 0;
        palette->load();
    }
    host.showDialog(*palette);
    if (!palette->accepted()) {
        // Closed with its close box (or never answered): unloaded, loaded afresh next time.
        palette.reset();
        return;
    }
    insertSnippet(state, host, palette->insertion(), std::nullopt, Recording::Keep);
}

}  // namespace pageloom
