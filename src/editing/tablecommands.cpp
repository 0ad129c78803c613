// The opener of the table builder: the hub and the snippets of its four sub-dialogs.
#include "editing/tablecommands.h"

#include "dialogs/headdatadialog.h"
#include "dialogs/tableattributedialog.h"
#include "dialogs/tablecaptiondialog.h"
#include "dialogs/tabledialog.h"
#include "dialogs/tablerowdialog.h"
#include "editing/undo.h"
#include "state/commonoperations.h"

namespace pageloom {

namespace {

void insertPiece(EditorState& state, Host& host, const TableSnippet& snippet) {
    insertSnippet(state, host, snippet.text,
                  snippet.caretBack ? std::optional<qsizetype>(snippet.caretBack) : std::nullopt,
                  Recording::Keep);
}

// A sub-dialog shown over the hub; its snippet goes in when it closes with OK.
template <typename D>
void runPiece(EditorState& state, Host& host, D& dialog) {
    host.showDialog(dialog);
    if (dialog.accepted() && dialog.snippet()) insertPiece(state, host, *dialog.snippet());
}

void insertCell(EditorState& state, Host& host, const QString& cell) {
    insertPiece(state, host, {kListIndent + cell + kLineBreak, 0});
}

void openPiece(EditorState& state, Host& host, TablePiece piece, CellKind kind) {
    switch (piece) {
        case TablePiece::Attributes: {
            TableAttributeDialog dialog;
            return runPiece(state, host, dialog);
        }
        case TablePiece::Caption: {
            TextArea* area = activeTextArea(host);
            TableCaptionDialog dialog(host, area ? area->selText() : QString());
            return runPiece(state, host, dialog);
        }
        case TablePiece::Row: {
            TableRowDialog dialog;
            return runPiece(state, host, dialog);
        }
        case TablePiece::Cell: {
            HeadDataDialog dialog(kind,
                                  [&](const QString& cell) { insertCell(state, host, cell); });
            host.showDialog(dialog);
            if (dialog.accepted() && dialog.cell()) insertCell(state, host, *dialog.cell());
            return;
        }
    }
}

}  // namespace

void openTable(EditorState& state, Host& host) {
    captureUndo(state, host);
    state.undo.insertedText.clear();
    state.undo.insertedLength = 0;
    TableDialog hub([&](TablePiece piece, CellKind kind) { openPiece(state, host, piece, kind); });
    host.showDialog(hub);
}

}  // namespace pageloom
