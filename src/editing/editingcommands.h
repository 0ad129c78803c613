// The Edit, Insert and Format commands and their toolbar twins.
#pragma once

#include "state/commands.h"

namespace pageloom {

void registerEditingCommands(CommandTable& table);

}  // namespace pageloom
