// The forms of the horizontal rule, the tag catalogue and the table builder.
#include "ui/formlists.h"
#include "ui/headdataform.h"
#include "ui/ruleform.h"
#include "ui/tableattributeform.h"
#include "ui/tablecaptionform.h"
#include "ui/tableform.h"
#include "ui/tablerowform.h"
#include "ui/tagsform.h"

namespace pageloom {

void registerTableForms() {
    bind<RuleForm, RuleDialog>(RuleDialog::name());
    bind<TagsForm, TagsDialog>(TagsDialog::name());
    bind<TableForm, TableDialog>(TableDialog::name());
    bind<TableAttributeForm, TableAttributeDialog>(TableAttributeDialog::name());
    bind<TableCaptionForm, TableCaptionDialog>(TableCaptionDialog::name());
    bind<TableRowForm, TableRowDialog>(TableRowDialog::name());
    bind<HeadDataForm, HeadDataDialog>(HeadDataDialog::name());
}

}  // namespace pageloom
