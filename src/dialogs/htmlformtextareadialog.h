// The logic of frmFormTextArea: a TEXTAREA with its name, rows and columns.
#pragma once

#include "dialogs/htmlformsnippet.h"
#include "host/dialog.h"
#include "host/host.h"

namespace pageloom {

inline const QString kTextAreaNameMissing =
    QStringLiteral("You must enter the name for the text area !");
inline const QString kTextAreaRowsMissing =
    QStringLiteral("You must enter number of rows for this text area !");
inline const QString kTextAreaColumnsMissing =
    QStringLiteral("You must enter number of columns for this text area !");

class HtmlFormTextAreaDialog : public Dialog {
  public:
    HtmlFormTextAreaDialog(Host& host, HtmlFormSnippetSink insert);

    QString formName() const override { return QStringLiteral("frmFormTextArea"); }

    const QString& name() const { return m_name; }        // txtName
    const QString& rows() const { return m_rows; }        // txtRow
    const QString& columns() const { return m_columns; }  // txtColumn

    void nameChanged(const QString& text) { m_name = text; }
    void rowsChanged(const QString& text) { m_rows = text; }
    void columnsChanged(const QString& text) { m_columns = text; }
    void enterPressed() { ok(); }
    // Asks for the first of name, rows and columns that is empty; otherwise inserts the
    // text area and a line break, then closes.
    void ok();
    void cancel() { finish(false); }

    static QString line(const QString& name, const QString& rows, const QString& columns);

  private:
    Host& m_host;
    HtmlFormSnippetSink m_insert;
    QString m_name;
    QString m_rows;
    QString m_columns;
};

}  // namespace pageloom
