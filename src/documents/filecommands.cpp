// The File menu's commands and their toolbar twins, the settings and the recent files.
#include "documents/filecommands.h"

#include "dialogs/configdialog.h"
#include "documents/closedocument.h"
#include "documents/exiteditor.h"
#include "documents/newdocument.h"
#include "documents/opendocument.h"
#include "documents/savedocument.h"
#include "state/recentfiles.h"
#include "state/settingsfile.h"

namespace pageloom {

void registerFileCommands(CommandTable& table) {
    table["frmPageloom.Load"] = plain(readSettingsFile);
    // One insertion per statement: a QHash reference dies when the next insertion rehashes.
    table["mnuNew"] = plain(newDocument);
    table["imgNew"] = plain(newDocument);
    table["mnuOpen"] = plain(openDocument);
    table["imgOpen"] = plain(openDocument);
    table["mnuClose"] = plain([](EditorState& s, Host& h) { closeDocument(s, h); });
    table["mnuSave"] = plain(saveDocument);
    table["imgSave"] = guarded(plain(saveDocument));
    table["mnuSaveAs"] = plain(saveDocumentAs);
    const Command exit = plain([](EditorState& s, Host& h) { exitEditor(s, h); });
    table["mnuExit"] = exit;
    table["imgExit"] = exit;
    table["mnuConfig"] = plain(showConfiguration);
    for (int n = 1; n <= kRecentCapacity; ++n)
        table[QStringLiteral("mnuFileArray%1").arg(n)] = [](EditorState& s, Host& h,
                                                             const ControlEvent& e) {
            openRecentFile(s, h, e.index);
        };
}

}  // namespace pageloom
