// The forms of the HTML-form builder: the hub and its five builders.
#include "ui/forminputform.h"
#include "ui/formlists.h"
#include "ui/formoptionform.h"
#include "ui/formselectform.h"
#include "ui/formtagform.h"
#include "ui/formtextareaform.h"
#include "ui/htmlformform.h"

namespace pageloom {

void registerFormBuilderForms() {
    bind<HtmlFormForm, HtmlFormDialog>(HtmlFormDialog::formId());
    bind<FormTagForm, FormTagDialog>(FormTagDialog::formId());
    bind<FormInputForm, FormInputDialog>(FormInputDialog::formId());
    bind<FormSelectForm, FormSelectDialog>(FormSelectDialog::formId());
    bind<FormOptionForm, FormOptionDialog>(FormOptionDialog::formId());
    bind<FormTextAreaForm, FormTextAreaDialog>(FormTextAreaDialog::formId());
}

}  // namespace pageloom
