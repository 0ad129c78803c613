// The logic of frmFormOption: the OPTION items of a selection list, one per line.
#pragma once

#include "dialogs/htmlformsnippet.h"
#include "host/dialog.h"
#include "host/host.h"

namespace pageloom {

inline const QString kOptionMissing = QStringLiteral("You must enter your option !");
inline const QString kOptionMissingTitle = QStringLiteral("Option");

class HtmlFormOptionDialog : public Dialog {
  public:
    HtmlFormOptionDialog(Host& host, HtmlFormSnippetSink insert);

    QString formName() const override { return QStringLiteral("frmFormOption"); }

    const QString& item() const { return m_item; }    // txtOption
    const QString& value() const { return m_value; }  // txtValue

    void itemChanged(const QString& text) { m_item = text; }
    void valueChanged(const QString& text) { m_value = text; }
    void enterPressed() { ok(); }
    // Inserts the item at the start of its line and empties both boxes; an empty item is
    // refused with a message.
    void next();
    // Closes; inserts the item, indented, when there is one.
    void ok();
    void cancel() { finish(false); }

    // Next writes the tag at the line's start, OK indents it by three spaces.
    enum class Indent { None, ListIndent };
    static QString line(const QString& item, const QString& value, Indent indent);

  private:
    Host& m_host;
    HtmlFormSnippetSink m_insert;
    QString m_item;
    QString m_value;
};

}  // namespace pageloom
