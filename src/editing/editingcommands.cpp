// The Edit, Insert and Format commands and their toolbar twins.
#include "editing/editingcommands.h"

#include "dialogs/bodydialog.h"
#include "dialogs/specialchardialog.h"
#include "editing/editcommands.h"
#include "editing/elementcommands.h"
#include "editing/striptags.h"
#include "editing/tagcommands.h"
#include "editing/undo.h"
#include "state/commonoperations.h"

namespace pageloom {

namespace {

// imgBody and mnuBodyColor: the Body dialog in insert mode.
void openBodyDialog(EditorState& state, Host& host) {
    captureUndo(state, host);
    state.bodyForNewDocument = false;
    BodyDialog dialog(state, host);
    host.showDialog(dialog);
}

}  // namespace

// Fills the table that maps control and menu names to handlers. Where a toolbar button and a menu
// item share an action, the button's entry is usually wrapped in guarded and the menu's is not.
// Names are plain strings, so an entry has to match its control's name exactly.
void registerEditingCommands(CommandTable& table) {
    table["mnuUndo"] = plain(undoOrRedo);
    table["mnuEdit.Open"] = plain(editMenuOpened);
    table["mnuCut"] = plain(cutSelection);
    table["imgCut"] = guarded(plain(cutSelection));
    table["mnuCopy"] = plain(copySelection);
    // Unlike mnuCopy, the toolbar button also marks the active document unsaved after copying.
    table["imgCopy"] = guarded(plain([](EditorState& s, Host& h) {
        copySelection(s, h);
        markActiveUnsaved(s, h);
    }));
    table["mnuPaste"] = plain(pasteClipboard);
    table["imgPaste"] = guarded(plain(pasteClipboard));
    table["mnuDelete"] = plain(deleteSelection);

    for (const TagCommand& c : tagCommands()) {
        // Copied out so that the handler owns its snippet; the handler stays in the table long
        // after the loop variable is gone.
        const TagSnippet snippet = c.snippet;
        const Command apply = plain([snippet](EditorState& s, Host& h) {
            applyTagSnippet(s, h, snippet);
        });
        // A tag command may have a button, a menu item or both, and an empty name means there is
        // none to register.
        if (!c.toolbar.isEmpty()) table[c.toolbar] = guarded(apply);
        if (!c.menu.isEmpty()) table[c.menu] = apply;
    }
    table["mnuComments"] = plain(insertComment);
    table["cboFormat"] = guarded([](EditorState& s, Host& h, const ControlEvent& e) {
        applyFontFormat(s, h, e.index);
    });
    // The size box has three entries: a picked size and a typed text both arrive in e.text, while
    // a key press arrives in e.index. None of them is guarded.
    table["cboFontSize"] = [](EditorState& s, Host& h, const ControlEvent& e) {
        fontSizePicked(s, h, e.text);
    };
    table["cboFontSize.Change"] = [](EditorState& s, Host& h, const ControlEvent& e) {
        fontSizeTyped(s, h, e.text);
    };
    table["cboFontSize.KeyPress"] = [](EditorState& s, Host& h, const ControlEvent& e) {
        fontSizeKey(s, h, e.index);
    };

    table["imgUnTags"] = guarded(plain(untagSelection));
    table["imgCharacter"] = guarded(plain(openSpecialCharacters));
    // The menu item for special characters is guarded as well, unlike the other dialog menu items
    // here.
    table["mnuCharEntities"] = guarded(plain(openSpecialCharacters));
    table["imgBody"] = guarded(plain(openBodyDialog));
    table["mnuBodyColor"] = plain(openBodyDialog);
    table["imgLinks"] = guarded(plain(openLinkDialog));
    table["mnuLink"] = plain(openLinkDialog);
    table["imgImage"] = guarded(plain(openImageDialog));
    table["mnuImage"] = plain(openImageDialog);
    table["imgListing"] = guarded(plain(openListDialog));
    table["mnuList"] = plain(openListDialog);
}

}  // namespace pageloom
