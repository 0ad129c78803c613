// The openers of the horizontal-rule dialog and the tag catalogue.
#include "editing/rulecommands.h"

#include "dialogs/ruledialog.h"
#include "dialogs/tagsdialog.h"
#include "editing/undo.h"
#include "state/commonoperations.h"

namespace pageloom {

void openHorizontalRule(EditorState& state, Host& host) {
    captureUndo(state, host);
    if (state.ruleDialog)
        state.ruleDialog->reopen();
    else
        state.ruleDialog = std::make_unique<RuleDialog>();
    RuleDialog& dialog = *state.ruleDialog;
    host.showDialog(dialog);
    if (!dialog.accepted() || !dialog.tag()) {
        state.ruleDialog.reset();  // unloaded: the next showing starts afresh
        return;
    }
    TextArea* area = activeTextArea(host);
    if (!area) return;
    insertSnippet(state, host, area->selText() + *dialog.tag() + kLineBreak);
}

void openTagCatalogue(EditorState& state, Host& host) {
    captureUndo(state, host);
    if (state.tagsDialog)
        state.tagsDialog->reshow();
    else
        state.tagsDialog = std::make_unique<TagsDialog>();
    TagsDialog& dialog = *state.tagsDialog;
    host.showDialog(dialog);
    if (!dialog.accepted()) {
        state.tagsDialog.reset();
        return;
    }
    if (dialog.pick())
        insertSnippet(state, host, *dialog.pick());
    else if (dialog.closedByOk())
        markActiveUnsaved(state, host);
}

}  // namespace pageloom
