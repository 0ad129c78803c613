// The File menu's commands and their toolbar twins.
#include "documents/filecommands.h"

#include "documents/closedocument.h"
#include "documents/exiteditor.h"
#include "documents/newdocument.h"

namespace pageloom {

void registerFileCommands(CommandTable& table) {
    table["mnuNew"] = table["imgNew"] = plain(newDocument);
    table["mnuClose"] = plain([](EditorState& s, Host& h) { closeDocument(s, h); });
    table["mnuExit"] = table["imgExit"] = plain([](EditorState& s, Host& h) { exitEditor(s, h); });
}

}  // namespace pageloom
