// The forms of the file commands and settings.
#include "ui/configform.h"
#include "ui/formlists.h"

namespace pageloom {

void registerFileForms() { bind<ConfigForm, ConfigDialog>(QStringLiteral("frmConfig")); }

}  // namespace pageloom
