// The Qt form of frmTable, the hub of the table builder.
#include "ui/tableform.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets.h"

namespace pageloom {

// Builds a column of buttons, each of which calls one method of a TableDialog, with an OK button
// below. The buttons come from a local table, so adding one takes a new row there and a method to
// call. It keeps no values on screen, so it has nothing of its own to refresh.
TableForm::TableForm(TableDialog& logic, QWidget* parent)
    : FormBase(logic, parent), m_logic(logic) {
    setWindowTitle(QStringLiteral("Table"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // One button: its object name, its caption and the TableDialog method a click calls, which
    // must take no arguments and return nothing.
    struct Piece {
        const char* name;
        const char* caption;
        void (TableDialog::*event)();
    };
    const Piece pieces[] = {
        {"cmdAttribute", "Table", &TableDialog::attribute},
        {"cmdCaption", "Caption", &TableDialog::caption},
        {"cmdRow", "Table Rows", &TableDialog::row},
        {"cmdHeading", "Table Heading Cell", &TableDialog::heading},
        {"cmdData", "Table Data Cell", &TableDialog::data},
    };
    auto* frame = new QGroupBox(QStringLiteral("Table"));
    auto* buttons = new QVBoxLayout(frame);
    for (const Piece& p : pieces) {
        QPushButton* button = namedButton(p.name, QString::fromLatin1(p.caption));
        button->setMinimumWidth(160);
        buttons->addWidget(button);
        // The method pointer is copied into the lambda because the table is local and is gone by
        // the time a button can be clicked.
        connect(button, &QPushButton::clicked, this,
                [this, event = p.event] { handle([&] { (m_logic.*event)(); }); });
    }
    layout->addWidget(frame);
    QPushButton* ok = namedButton("cmdOK", QStringLiteral("OK"));
    layout->addWidget(ok);
    onClicked(ok, [this] { m_logic.ok(); });
}

}  // namespace pageloom
