// The Qt form of frmHR.
#include "ui/ruleform.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/widgets.h"

namespace pageloom {

namespace {

// Builds a window for the size, width and alignment of a horizontal rule and ties it to a
// RuleDialog. Size and width each have a text box and a percent or pixel choice; edits and clicks
// go to the logic, and refresh() shows what the logic then holds. Alignment goes through
// OptionButtons, whose button index is passed to alignmentClicked() and comes back from
// shownAlignment().
QRadioButton* option(const char* name, const QString& caption) {
    auto* button = new QRadioButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

RuleForm::RuleForm(RuleDialog& logic, QWidget* parent) : FormBase(logic, parent), m_logic(logic) {
    setWindowTitle(QStringLiteral("Horizonal Line"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The drawn sample of a rule.
    auto* sample = new QFrame;
    // No pointer to this line is kept, so it looks the same whatever size and width are entered.
    sample->setFrameShape(QFrame::HLine);
    sample->setFrameShadow(QFrame::Sunken);
    sample->setLineWidth(2);
    sample->setMidLineWidth(1);
    sample->setMinimumHeight(24);
    layout->addWidget(groupBox(QStringLiteral("Horizonal rule line"), sample));

    auto* attributes = new QGroupBox(QStringLiteral("Attributes"));
    auto* grid = new QGridLayout(attributes);
    m_size = namedLineEdit("txtSize");
    m_width = namedLineEdit("txtWidth");
    m_sizePercent = option("optSizePercent", QStringLiteral("%"));
    m_sizePixel = option("optSizePixel", QStringLiteral("Pixel"));
    m_widthPercent = option("optWidthPercent", QStringLiteral("%"));
    m_widthPixel = option("optWidthPixel", QStringLiteral("Pixel"));
    // The option buttons end up under one parent, where Qt would treat them as a single exclusive
    // set. A group for each pair lets the size be in percent while the width is in pixels.
    for (auto [percent, pixel] :
         {std::pair{m_sizePercent, m_sizePixel}, std::pair{m_widthPercent, m_widthPixel}}) {
        auto* group = new QButtonGroup(this);
        group->addButton(percent);
        group->addButton(pixel);
    }
    grid->addWidget(labelFor(QStringLiteral("Size :"), m_size), 0, 0);
    grid->addWidget(m_size, 0, 1);
    grid->addWidget(m_sizePercent, 0, 2);
    grid->addWidget(m_sizePixel, 0, 3);
    grid->addWidget(labelFor(QStringLiteral("Width :"), m_width), 1, 0);
    grid->addWidget(m_width, 1, 1);
    grid->addWidget(m_widthPercent, 1, 2);
    grid->addWidget(m_widthPixel, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Align :")), 2, 0);
    auto* align = new QHBoxLayout;
    // The index handed to the lambda is the position in kAlignments, so the order of that table
    // must match what alignmentClicked() expects.
    m_alignment = std::make_unique<OptionButtons>(
        RuleDialog::kAlignments, align, this,
        [this](int i) { handle([&] { m_logic.alignmentClicked(i); }); });
    // Joining the grid also gives the alignment buttons their parent widget. The row starts in
    // column 1 and spans three columns, under the text boxes and the unit choices.
    grid->addLayout(align, 2, 1, 1, 3);
    layout->addWidget(attributes);

    QPushButton* ok = namedButton("cmdOK", QStringLiteral("OK"));
    QPushButton* cancel = namedButton("cmdCancel", QStringLiteral("Cancel"));
    layout->addLayout(buttonRow(Qt::Horizontal, {ok, cancel}));

    onEdited(m_size, [this](const QString& t) { m_logic.sizeChanged(t); });
    onEdited(m_width, [this](const QString& t) { m_logic.widthChanged(t); });
    onEnter(m_size, [this] { m_logic.enterPressed(); });
    onEnter(m_width, [this] { m_logic.enterPressed(); });
    // Reacting to clicked keeps refresh() quiet: its setChecked() calls change the buttons without
    // telling the logic that the unit was chosen again.
    connect(m_sizePercent, &QRadioButton::clicked, this,
            [this] { handle([&] { m_logic.sizePercent(); }); });
    connect(m_sizePixel, &QRadioButton::clicked, this,
            [this] { handle([&] { m_logic.sizePixel(); }); });
    connect(m_widthPercent, &QRadioButton::clicked, this,
            [this] { handle([&] { m_logic.widthPercent(); }); });
    connect(m_widthPixel, &QRadioButton::clicked, this,
            [this] { handle([&] { m_logic.widthPixel(); }); });
    onClicked(ok, [this] { m_logic.ok(); });
    onClicked(cancel, [this] { m_logic.cancel(); });
}

// Destroying m_alignment frees only the helper object, which holds plain pointers. Its buttons and
// button group belong to Qt parents and go with the form's children, so nothing is deleted twice.
RuleForm::~RuleForm() = default;

// Checking one button of a pair is enough, as its group clears the other: when sizeInPercent() is
// true, "%" is checked and "Pixel" goes off.
void RuleForm::refresh() {
    setIfDifferent(m_size, m_logic.size());
    setIfDifferent(m_width, m_logic.width());
    (m_logic.sizeInPercent() ? m_sizePercent : m_sizePixel)->setChecked(true);
    (m_logic.widthInPercent() ? m_widthPercent : m_widthPixel)->setChecked(true);
    // An index outside the table leaves the alignment buttons as they were, since an exclusive
    // group is not cleared here.
    m_alignment->show(m_logic.shownAlignment());
}

}  // namespace pageloom
