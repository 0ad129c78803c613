// The Edit, Insert and Format commands and their toolbar twins.
#include "editing/editingcommands.h"

namespace pageloom {

void registerEditingCommands(CommandTable&) {}

}  // namespace pageloom
