// The logic of frmForms: the hub that opens one builder per piece of an HTML form.
#pragma once

#include "dialogs/htmlformsnippet.h"
#include "host/dialog.h"
#include "host/host.h"

namespace pageloom {

class HtmlFormHubDialog : public Dialog {
  public:
    // Every piece a builder makes goes to insert, at once.
    HtmlFormHubDialog(Host& host, HtmlFormSnippetSink insert);

    QString formName() const override { return QStringLiteral("frmForms"); }

    // The five buttons: each shows its builder modally, made afresh.
    void formTag();     // cmdAttribute, frmFormAttribute
    void input();       // cmdInput, frmFormInput
    void textArea();    // cmdTextArea, frmFormTextArea
    void select();      // cmdSelect, frmFormSelect
    void optionItem();  // cmdCaption, frmFormOption
    // OK and Cancel only close; what the builders inserted stays.
    void ok() { finish(true); }
    void cancel() { finish(false); }

  private:
    template <typename Builder>
    void show();

    Host& m_host;
    HtmlFormSnippetSink m_insert;
};

}  // namespace pageloom
