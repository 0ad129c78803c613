// The logic of frmNewFormDialog: the comment and title of a new page.
#pragma once

#include "host/dialog.h"
#include "host/host.h"

namespace pageloom {

class NewDocumentDialog : public Dialog {
  public:
    // Opening empties the texts and the body attributes.
    explicit NewDocumentDialog(Host& host) : m_host(host) {}

    QString formName() const override { return QStringLiteral("frmNewFormDialog"); }

    const QString& comment() const { return m_comment; }  // txtComment
    const QString& title() const { return m_title; }      // txtTitle
    // What the Body dialog (cmdBody) gave for this page; empty when it was cancelled.
    const QString& bodyAttributes() const { return m_bodyAttributes; }

    void commentChanged(const QString& text) { m_comment = text; }
    void titleChanged(const QString& text) { m_title = text; }
    // Enter in either box acts as OK.
    void enterPressed() { ok(); }
    void body();
    void ok() { finish(true); }
    void cancel() { finish(false); }

  private:
    Host& m_host;
    QString m_comment;
    QString m_title;
    QString m_bodyAttributes;
};

}  // namespace pageloom
