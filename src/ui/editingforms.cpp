// The forms of the editing commands and element dialogs.
#include "ui/formlists.h"

namespace pageloom {

void registerEditingForms() {}

}  // namespace pageloom
