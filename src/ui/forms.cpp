// The list of every form of the program, by its objectName.
#include "ui/aboutform.h"
#include "ui/formbase.h"
#include "ui/newformform.h"
#include "ui/formlists.h"

namespace pageloom {

void registerAllForms() {
    registerEditingForms();
    registerElementForms();
    registerFileForms();
    registerTableForms();
    registerPrintingForms();
    registerFormBuilderForms();
    bind<NewFormForm, NewFormDialog>(QStringLiteral("frmNewFormDialog"));
    bind<AboutForm, AboutDialog>(QStringLiteral("frmAboutPageloom"));
}

}  // namespace pageloom
