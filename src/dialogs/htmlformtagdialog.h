// The logic of frmFormAttribute: the FORM tag with its action, method and encoding.
#pragma once

#include <QStringList>

#include "dialogs/htmlformsnippet.h"
#include "host/dialog.h"
#include "host/host.h"

namespace pageloom {

inline const QString kFormActionMissing = QStringLiteral("You must enter the Action !");

class HtmlFormTagDialog : public Dialog {
  public:
    HtmlFormTagDialog(Host& host, HtmlFormSnippetSink insert);

    QString formName() const override { return QStringLiteral("frmFormAttribute"); }

    const QString& action() const { return m_action; }    // txtAction
    const QString& method() const { return m_method; }    // "GET" or "POST"
    const QString& enctype() const { return m_enctype; }  // cboEnctype's text
    bool getChosen() const { return m_method == QLatin1String("GET"); }
    // cboEnctype's list.
    static const QStringList& enctypeItems();

    void actionChanged(const QString& text) { m_action = text; }
    void getClicked() { m_method = QStringLiteral("GET"); }
    void postClicked() { m_method = QStringLiteral("POST"); }
    // A change of the combo's text or a pick from its list.
    void enctypeChanged(const QString& text) { m_enctype = text; }
    void enterPressed() { ok(); }
    // Refuses an empty action with a message; otherwise closes and inserts the form with
    // the caret on the empty line inside it.
    void ok();
    void cancel() { finish(false); }

    // The markup for these values: start tag, an empty line, end tag.
    static HtmlFormSnippet snippet(const QString& action, const QString& method,
                                   const QString& enctype);

  private:
    Host& m_host;
    HtmlFormSnippetSink m_insert;
    QString m_action;
    QString m_method = QStringLiteral("POST");
    QString m_enctype;
};

}  // namespace pageloom
