// The forms of the editing commands and element dialogs.
#include "ui/bodyform.h"
#include "ui/checkmarkupform.h"
#include "ui/findform.h"
#include "ui/formlists.h"
#include "ui/specialcharform.h"

namespace pageloom {

void registerEditingForms() {
    bind<BodyForm, BodyDialog>(QStringLiteral("frmBody"));
    bind<SpecialCharForm, SpecialCharDialog>(SpecialCharDialog::name());
    bind<FindForm, FindDialog>(FindDialog::name());
    bind<CheckMarkupForm, CheckMarkupDialog>(CheckMarkupDialog::name());
}

}  // namespace pageloom
