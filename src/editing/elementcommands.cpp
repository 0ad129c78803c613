// The Link, Image and List commands: each opens its element dialog and applies its result.
#include "editing/elementcommands.h"

#include "dialogs/imagesdialog.h"
#include "dialogs/linksdialog.h"
#include "dialogs/listdialog.h"
#include "editing/undo.h"
#include "state/commonoperations.h"

namespace pageloom {

namespace {

const QString kLinkEnd = QStringLiteral("</A>");

}  // namespace

void openLinkDialog(EditorState& state, Host& host) {
    TextArea* area = activeTextArea(host);
    if (!state.isActive() || !area) return;
    captureUndo(state, host);
    LinksDialog dialog(host, {area->selText(), {}});
    host.showDialog(dialog);
    const auto& link = dialog.result();
    if (!link) return;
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
    output.insertFrame = [&](const QString& frame, qsizetype caretBack) {
        insertSnippet(state, host, frame, caretBack, Recording::Keep);
    };
    output.insertItem = [&](const QString& item) {
        insertSnippet(state, host, item, std::nullopt, Recording::Keep);
    };
    ListDialog dialog(host, std::move(output));
    host.showDialog(dialog);
}

}  // namespace pageloom
