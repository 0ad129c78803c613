// The Qt form of frmTableCaption.
#include "ui/tablecaptionform.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/widgets.h"

namespace pageloom {

// Builds a window with a caption text box and a choice between top and bottom, and connects it to
// a TableCaptionDialog. Typing, Enter and clicks are passed to the logic as they happen. refresh()
// writes the caption back and checks the button that matches the logic's choice.
TableCaptionForm::TableCaptionForm(TableCaptionDialog& logic, QWidget* parent)
    : FormBase(logic, parent), m_logic(logic) {
    setWindowTitle(QStringLiteral("Caption for Table"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* frame = new QGroupBox(QStringLiteral("Attributes"));
    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(new QLabel(QStringLiteral("Type text for the caption on the table:")));
    m_caption = namedLineEdit("txtCaption");
    m_caption->setMinimumWidth(280);
    inner->addWidget(m_caption);
    auto* align = new QHBoxLayout;
    align->addWidget(new QLabel(QStringLiteral("Align :")));
    m_top = new QRadioButton(QStringLiteral("Top"));
    m_top->setObjectName(QStringLiteral("optTop"));
    m_bottom = new QRadioButton(QStringLiteral("Bottom"));
    m_bottom->setObjectName(QStringLiteral("optBottom"));
    // The group makes the two buttons exclude each other and belongs to the form; it does not own
    // the buttons, which get their parent when their row joins the frame's layout.
    auto* group = new QButtonGroup(this);
    group->addButton(m_top);
    group->addButton(m_bottom);
    align->addWidget(m_top);
    align->addWidget(m_bottom);
    // Takes up the rest of the row, so the two choices stay together beside the label.
    align->addStretch();
    inner->addLayout(align);
    layout->addWidget(frame);

    QPushButton* ok = namedButton("cmdOK", QStringLiteral("OK"));
    QPushButton* cancel = namedButton("cmdCancel", QStringLiteral("Cancel"));
    layout->addLayout(buttonRow(Qt::Horizontal, {ok, cancel}));

    onEdited(m_caption, [this](const QString& t) { m_logic.captionChanged(t); });
    onEnter(m_caption, [this] { m_logic.enterPressed(); });
    // Only a click reports a choice; the setChecked() in refresh() does not send clicked, so
    // showing the state does not count as choosing it.
    connect(m_top, &QRadioButton::clicked, this, [this] { handle([&] { m_logic.topClicked(); }); });
    connect(m_bottom, &QRadioButton::clicked, this,
            [this] { handle([&] { m_logic.bottomClicked(); }); });
    onClicked(ok, [this] { m_logic.ok(); });
    onClicked(cancel, [this] { m_logic.cancel(); });
}

// A single flag decides between the buttons: when bottomChosen() is false, Top is checked, so the
// form never shows both or neither after a refresh.
void TableCaptionForm::refresh() {
    setIfDifferent(m_caption, m_logic.caption());
    (m_logic.bottomChosen() ? m_bottom : m_top)->setChecked(true);
}

}  // namespace pageloom
