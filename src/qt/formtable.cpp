// Which Qt form shows which dialog: the one table of the program's forms.
#include "qt/formtable.h"

#include <typeindex>
#include <unordered_map>

#include "qt/pagepreviewform.h"
#include "ui/aboutform.h"
#include "ui/bodyform.h"
#include "ui/checkmarkupform.h"
#include "ui/configform.h"
#include "ui/findform.h"
#include "ui/headdataform.h"
#include "ui/htmlformhubform.h"
#include "ui/htmlforminputform.h"
#include "ui/htmlformoptionform.h"
#include "ui/htmlformselectform.h"
#include "ui/htmlformtagform.h"
#include "ui/htmlformtextareaform.h"
#include "ui/imagesform.h"
#include "ui/linksform.h"
#include "ui/listform.h"
#include "ui/newdocumentform.h"
#include "ui/pagesetupform.h"
#include "ui/ruleform.h"
#include "ui/specialcharform.h"
#include "ui/tableattributeform.h"
#include "ui/tablecaptionform.h"
#include "ui/tableform.h"
#include "ui/tablerowform.h"
#include "ui/tagsform.h"

namespace pageloom {

namespace {

using Factory = std::unique_ptr<FormBase> (*)(Dialog&, QWidget*, MdiDocumentWindows*);
using Row = std::pair<std::type_index, Factory>;

// Form shows the dialogs of type Logic. The table is keyed by the dialog's own type, so the
// cast below always names the object's real class.
template <typename Logic, typename Form>
Row row() {
    // The lambda below relies on both bases: it reaches Logic by a static_cast down from Dialog,
    // and it hands the new Form over as a FormBase.
    static_assert(std::is_base_of_v<Dialog, Logic> && std::is_base_of_v<FormBase, Form>);
    // Logic and Form are fixed by the template, so the lambda captures nothing and converts to the
    // plain function pointer Factory. The windows argument goes unused here but keeps the
    // signature shared with the preview's row.
    return {typeid(Logic), [](Dialog& logic, QWidget* parent, MdiDocumentWindows*) {
                return std::unique_ptr<FormBase>(new Form(static_cast<Logic&>(logic), parent));
            }};
}

const std::unordered_map<std::type_index, Factory>& table() {
    // A new dialog needs its row here, or createForm stops the program when asked for it. The
    // order of rows does not matter, since they are looked up by type.
    static const Row rows[] = {
        row<AboutDialog, AboutForm>(),
        row<BodyDialog, BodyForm>(),
        row<CheckMarkupDialog, CheckMarkupForm>(),
        row<ConfigDialog, ConfigForm>(),
        row<FindDialog, FindForm>(),
        row<HtmlFormInputDialog, HtmlFormInputForm>(),
        row<HtmlFormOptionDialog, HtmlFormOptionForm>(),
        row<HtmlFormSelectDialog, HtmlFormSelectForm>(),
        row<HtmlFormTagDialog, HtmlFormTagForm>(),
        row<HtmlFormTextAreaDialog, HtmlFormTextAreaForm>(),
        row<HeadDataDialog, HeadDataForm>(),
        row<HtmlFormHubDialog, HtmlFormHubForm>(),
        row<ImagesDialog, ImagesForm>(),
        row<LinksDialog, LinksForm>(),
        row<ListDialog, ListForm>(),
        row<NewDocumentDialog, NewDocumentForm>(),
        row<PageSetupDialog, PageSetupForm>(),
        row<RuleDialog, RuleForm>(),
        row<SpecialCharDialog, SpecialCharForm>(),
        row<TableAttributeDialog, TableAttributeForm>(),
        row<TableCaptionDialog, TableCaptionForm>(),
        row<TableDialog, TableForm>(),
        row<TableRowDialog, TableRowForm>(),
        row<TagsDialog, TagsForm>(),
        // The preview follows the host's document windows.
        {typeid(PagePreviewDialog),
         [](Dialog& logic, QWidget* parent, MdiDocumentWindows* windows) {
             // createForm lets windows default to null, and the form takes it by reference, so it
             // is checked before the dereference below.
             if (!windows) qFatal("the page preview needs the document windows");
             // The form keeps references to both the dialog and the windows, so both must outlive
             // it.
             return std::unique_ptr<FormBase>(
                 new PagePreviewForm(static_cast<PagePreviewDialog&>(logic), *windows, parent));
         }},
    };
    // Built once, on the first call, and after rows, which it reads.
    static const std::unordered_map<std::type_index, Factory> forms = [] {
        std::unordered_map<std::type_index, Factory> map;
        // insert keeps the earlier entry when a type is listed twice and reports false; unchecked,
        // the second row would be silently dropped.
        for (const Row& r : rows)
            if (!map.insert(r).second) qFatal("two forms for %s", r.first.name());
        return map;
    }();
    return forms;
}

}  // namespace

std::unique_ptr<FormBase> createForm(Dialog& logic, QWidget* parent, MdiDocumentWindows* windows) {
    // typeid of the reference gives the object's own class, so an AboutDialog passed as Dialog&
    // finds the AboutDialog row. The match is exact: a class derived from a listed dialog needs a
    // row of its own.
    const auto it = table().find(typeid(logic));
    if (it == table().end()) qFatal("no form for %s", qPrintable(logic.formName()));
    return it->second(logic, parent, windows);
}

}  // namespace pageloom
