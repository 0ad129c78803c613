// The openers of the horizontal-rule dialog and the tag catalogue.
#include "editing/rulecommands.h"

#include "core/markup.h"
#include "dialogs/ruledialog.h"
#include "dialogs/tagsdialog.h"
#include "editing/undo.h"
#include "state/commonoperations.h"

namespace pageloom {

void openHorizontalRule(EditorState& state, Host& host) {
    // Taken before the dialog shows, so the capture also runs when the dialog is then cancelled.
    captureUndo(state, host);
    if (state.dialogs.rule)
        state.dialogs.rule->reopen();
    else
        state.dialogs.rule = std::make_unique<RuleDialog>();
    RuleDialog& dialog = *state.dialogs.rule;
    host.showDialog(dialog);
    if (!dialog.accepted() || !dialog.tag()) {
        // This destroys the object that dialog refers to, so the branch must return without
        // touching it again.
        state.dialogs.rule.reset();  // unloaded: the next showing starts afresh
        return;
    }
    TextArea* area = activeTextArea(host);
    if (!area) return;
    // The insertion replaces the selection, so the selected text is put in front of the tag to
    // survive: "abc" and <HR> give abc<HR> and a line break.
    insertSnippet(state, host, area->selText() + *dialog.tag() + kLineBreak);
}

void openTagCatalogue(EditorState& state, Host& host) {
    captureUndo(state, host);
    if (state.dialogs.tags)
        state.dialogs.tags->reshow();
    else
        state.dialogs.tags = std::make_unique<TagsDialog>();
    TagsDialog& dialog = *state.dialogs.tags;
    host.showDialog(dialog);
    if (!dialog.accepted()) {
        state.dialogs.tags.reset();
        return;
    }
    // A pick is tested first and wins over OK. Only a pick changes the text.
    if (dialog.pick())
        insertSnippet(state, host, *dialog.pick());
    else if (dialog.closedByOk())
        markActiveUnsaved(state, host);
}

}  // namespace pageloom
