// The forms of printing.
#include "ui/formlists.h"
#include "ui/pagesetupform.h"

namespace pageloom {

void registerPrintingForms() { bind<PageSetupForm, PageSetupDialog>(PageSetupDialog::name()); }

}  // namespace pageloom
