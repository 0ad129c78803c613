// The Qt form of frmFormTextArea, the TEXTAREA field.
#include "ui/htmlformtextareaform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets.h"

namespace pageloom {

// Edits the name, rows and columns of a TEXTAREA through three alike text boxes. A table drives
// their creation: each entry ties a widget name and label to the form member that keeps the box
// and the logic method that takes its text. refresh() uses those members to show the logic's
// values again.
HtmlFormTextAreaForm::HtmlFormTextAreaForm(HtmlFormTextAreaDialog& logic, QWidget* parent)
    : FormBase(logic, parent), m_logic(logic) {
    using Logic = HtmlFormTextAreaDialog;
    setWindowTitle(QStringLiteral("TextArea of Forms"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    layout->addWidget(
        groupBox(QStringLiteral("Description :"),
                 new QLabel(QStringLiteral("Indicates a multiline text entry widget."))));

    auto* attributes = new QGroupBox(QStringLiteral("Attribute :"));
    auto* grid = new QGridLayout(attributes);
    // Being local to a member function, this struct and its table can name the form's private
    // members.
    struct Box {
        const char* name;
        const char* label;
        QLineEdit* HtmlFormTextAreaForm::*member;
        void (Logic::*changed)(const QString&);
    };
    static const Box kBoxes[] = {
        {"txtName", "Name =", &HtmlFormTextAreaForm::m_name, &Logic::nameChanged},
        {"txtRow", "Row =", &HtmlFormTextAreaForm::m_rows, &Logic::rowsChanged},
        {"txtColumn", "Column =", &HtmlFormTextAreaForm::m_columns, &Logic::columnsChanged},
    };
    int row = 0;
    for (const Box& b : kBoxes) {
        QLineEdit* box = namedLineEdit(b.name);
        box->setMinimumWidth(200);
        // Stores the box in the member the entry points to, such as m_rows for txtRow; refresh()
        // relies on each of the three being set.
        this->*b.member = box;
        auto* label = new QLabel(QString::fromLatin1(b.label));
        label->setBuddy(box);
        grid->addWidget(label, row, 0);
        // The row moves on only after the box is placed: txtRow has its label at 1, 0 and its box
        // at 1, 1, then row becomes 2.
        grid->addWidget(box, row++, 1);
        // Copied so that the lambda keeps the method pointer itself and needs nothing from the
        // loop when it runs later.
        const auto changed = b.changed;
        connect(box, &QLineEdit::textEdited, this,
                [this, changed](const QString& t) { handle([&] { (m_logic.*changed)(t); }); });
        onEnter(box, [this] { m_logic.enterPressed(); });
    }
    layout->addWidget(attributes);

    QPushButton* ok = namedButton("cmdOK", QStringLiteral("OK"));
    QPushButton* cancel = namedButton("cmdCancel", QStringLiteral("Cancel"));
    layout->addLayout(buttonRow(Qt::Horizontal, {ok, cancel}));
    onClicked(ok, [this] { m_logic.ok(); });
    onClicked(cancel, [this] { m_logic.cancel(); });
}

void HtmlFormTextAreaForm::refresh() {
    setIfDifferent(m_name, m_logic.name());
    setIfDifferent(m_rows, m_logic.rows());
    setIfDifferent(m_columns, m_logic.columns());
}

}  // namespace pageloom
