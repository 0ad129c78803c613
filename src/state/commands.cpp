// The table from control events to the commands they run.
#include "state/commands.h"

#include "documents/filecommands.h"
#include "editing/editingcommands.h"

namespace pageloom {

void registerAllCommands(CommandTable& table) {
    registerFileCommands(table);
    registerEditingCommands(table);
}

}  // namespace pageloom
