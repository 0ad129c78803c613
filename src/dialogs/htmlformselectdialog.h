// The logic of frmFormSelect: a SELECT list with its name, size and multiple choice.
#pragma once

#include <QStringList>

#include "dialogs/htmlformsnippet.h"
#include "host/dialog.h"
#include "host/host.h"

namespace pageloom {

inline const QString kSelectNameMissing = QStringLiteral("You must give a name for select field !");

class HtmlFormSelectDialog : public Dialog {
  public:
    HtmlFormSelectDialog(Host& host, HtmlFormSnippetSink insert);

    QString formName() const override { return QStringLiteral("frmFormSelect"); }

    // The three lines of the "Description :" frame.
    static const QStringList& description();

    const QString& name() const { return m_name; }  // txtName
    const QString& size() const { return m_size; }  // txtSize
    bool multiple() const { return m_multiple; }    // chkMultiple

    void nameChanged(const QString& text) { m_name = text; }
    void sizeChanged(const QString& text) { m_size = text; }
    void multipleClicked(bool checked) { m_multiple = checked; }
    void enterPressed() { ok(); }
    // Refuses an empty name with a message; otherwise closes and inserts the list with the
    // caret on the empty line inside it.
    void ok();
    void cancel() { finish(false); }

    static HtmlFormSnippet snippet(const QString& name, const QString& size, bool multiple);

  private:
    Host& m_host;
    HtmlFormSnippetSink m_insert;
    QString m_name;
    QString m_size;
    bool m_multiple = false;
};

}  // namespace pageloom
