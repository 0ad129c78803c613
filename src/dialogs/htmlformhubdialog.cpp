// The logic of frmForms: the hub that opens one builder per piece of an HTML form.
#include "dialogs/htmlformhubdialog.h"

#include "dialogs/htmlforminputdialog.h"
#include "dialogs/htmlformoptiondialog.h"
#include "dialogs/htmlformselectdialog.h"
#include "dialogs/htmlformtagdialog.h"
#include "dialogs/htmlformtextareadialog.h"

namespace pageloom {

HtmlFormHubDialog::HtmlFormHubDialog(Host& host, HtmlFormSnippetSink insert)
    : m_host(host), m_insert(std::move(insert)) {}

template <typename Builder>
void HtmlFormHubDialog::show() {
    Builder builder(m_host, m_insert);
    m_host.showDialog(builder);
}

void HtmlFormHubDialog::formTag() { show<HtmlFormTagDialog>(); }
void HtmlFormHubDialog::input() { show<HtmlFormInputDialog>(); }
void HtmlFormHubDialog::textArea() { show<HtmlFormTextAreaDialog>(); }
void HtmlFormHubDialog::select() { show<HtmlFormSelectDialog>(); }
void HtmlFormHubDialog::optionItem() { show<HtmlFormOptionDialog>(); }

}  // namespace pageloom
