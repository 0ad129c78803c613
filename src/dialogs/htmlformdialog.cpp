// The logic of frmForms: the hub that opens one builder per piece of an HTML form.
#include "dialogs/htmlformdialog.h"

#include "dialogs/forminputdialog.h"
#include "dialogs/formoptiondialog.h"
#include "dialogs/formselectdialog.h"
#include "dialogs/formtagdialog.h"
#include "dialogs/formtextareadialog.h"

namespace pageloom {

HtmlFormDialog::HtmlFormDialog(Host& host, FormSnippetSink insert)
    : m_host(host), m_insert(std::move(insert)) {}

template <typename Builder>
void HtmlFormDialog::show() {
    Builder builder(m_host, m_insert);
    m_host.showDialog(builder);
}

void HtmlFormDialog::formTag() { show<FormTagDialog>(); }
void HtmlFormDialog::input() { show<FormInputDialog>(); }
void HtmlFormDialog::textArea() { show<FormTextAreaDialog>(); }
void HtmlFormDialog::select() { show<FormSelectDialog>(); }
void HtmlFormDialog::optionItem() { show<FormOptionDialog>(); }

}  // namespace pageloom
