// The forms of the file commands and settings.
#include "ui/formlists.h"

namespace pageloom {

void registerFileForms() {}

}  // namespace pageloom
