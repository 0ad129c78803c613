// The opener of the table builder: the hub and the snippets of its four sub-dialogs.
#include "editing/tablecommands.h"

#include "core/markup.h"
#include "dialogs/headdatadialog.h"
#include "dialogs/tableattributedialog.h"
#include "dialogs/tablecaptiondialog.h"
#include "dialogs/tabledialog.h"
#include "dialogs/tablerowdialog.h"
#include "editing/undo.h"
#include "state/commonoperations.h"

namespace pageloom {

namespace {

// Each piece of the builder passes through here, which sets the flag openTable reads once the hub
// has closed. Recording::Keep leaves the record openTable took, so several pieces share one
// capture.
void insertPiece(EditorState& state, Host& host, const TableSnippet& snippet, bool& inserted) {
    inserted = true;
    // A caretBack of 0 is passed as no value, and the caret then stays after the snippet.
    insertSnippet(state, host, snippet.text,
                  snippet.caretBack ? std::optional<qsizetype>(snippet.caretBack) : std::nullopt,
                  Recording::Keep);
}

// A sub-dialog shown over the hub; its snippet goes in when it closes with OK.
template <typename D>
void runPiece(EditorState& state, Host& host, D& dialog, bool& inserted) {
    // The result is read after showDialog returns. An accepted dialog without a snippet inserts
    // nothing and leaves the flag alone.
    host.showDialog(dialog);
    if (dialog.accepted() && dialog.snippet())
        insertPiece(state, host, *dialog.snippet(), inserted);
}

// Puts the cell on an indented line of its own. The caret ends after the line break, so a
// following cell starts on the next line.
void insertCell(EditorState& state, Host& host, const QString& cell, bool& inserted) {
    insertPiece(state, host, {kListIndent + cell + kLineBreak, 0}, inserted);
}

// Called back by the hub while it is still showing. The dialogs are locals, so each opening starts
// with a fresh one.
void openPiece(EditorState& state, Host& host, TablePiece piece, CellKind kind, bool& inserted) {
    switch (piece) {
        case TablePiece::Attributes: {
            TableAttributeDialog dialog;
            return runPiece(state, host, dialog, inserted);
        }
        case TablePiece::Caption: {
            TextArea* area = activeTextArea(host);
            // The piece will replace the selection, so the selected text is handed to the dialog
            // first. Without a text area it gets an empty string.
            TableCaptionDialog dialog(host, area ? area->selText() : QString());
            return runPiece(state, host, dialog, inserted);
        }
        case TablePiece::Row: {
            TableRowDialog dialog;
            return runPiece(state, host, dialog, inserted);
        }
        case TablePiece::Cell: {
            // Next inserts through the callback while the dialog stays open, and OK delivers its
            // cell after closing: Next twice, then OK, can put in three cells.
            HeadDataDialog dialog(
                kind, [&](const QString& cell) { insertCell(state, host, cell, inserted); });
            host.showDialog(dialog);
            if (dialog.accepted() && dialog.cell())
                insertCell(state, host, *dialog.cell(), inserted);
            return;
        }
    }
}

}  // namespace

void openTable(EditorState& state, Host& host) {
    // Must run before the hub shows, because the pieces inserted with Keep capture nothing
    // themselves.
    captureUndo(state, host);
    state.undo.insertedText.clear();
    state.undo.insertedLength = 0;
    bool inserted = false;
    TableDialog hub(
        [&](TablePiece piece, CellKind kind) { openPiece(state, host, piece, kind, inserted); });
    host.showDialog(hub);
    // With nothing built, Undo must not put the untouched selection in a second time.
    if (!inserted) recordNoChange(state);
}

}  // namespace pageloom
