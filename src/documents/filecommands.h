// The File menu's commands and their toolbar twins.
#pragma once

#include "state/commands.h"

namespace pageloom {

void registerFileCommands(CommandTable& table);

}  // namespace pageloom
