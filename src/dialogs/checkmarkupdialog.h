// The logic of frmCheckMarkup: the modeless list of the messages of a markup check.
#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "host/dialog.h"

namespace pageloom {

class CheckMarkupDialog : public Dialog {
  public:
    // One message as the list shows it.
    struct Row {
        QString line;
        QString column;
        QString level;
        QString text;
    };
    // Carries out the choice of the message at index; the dialog knows nothing of the
    // document the messages are about.
    using Chooser = std::function<void(int index)>;

    QString formName() const override { return QStringLiteral("frmCheckMarkup"); }

    // A new check's result: the rows, the line under them, and what a choice does.
    void show(QList<Row> rows, QString summary, Chooser chooser) {
        m_rows = std::move(rows);
        m_summary = std::move(summary);
        m_chooser = std::move(chooser);
        reopen();
    }
    const QList<Row>& rows() const { return m_rows; }
    const QString& summary() const { return m_summary; }

    // Enter or a double-click on a message.
    void choose(int index) {
        if (index >= 0 && index < m_rows.size() && m_chooser) m_chooser(index);
    }
    // Escape, cmdClose and the close box.
    void close() { finish(false); }
    void closeBox() override { close(); }

  private:
    QList<Row> m_rows;
    QString m_summary;
    Chooser m_chooser;
};

}  // namespace pageloom
