// The Qt form of frmFormInput, the INPUT fields.
#include "ui/htmlforminputform.h"

#include <QComboBox>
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

// The option has no parent yet; the layout it joins places it in a group box. Radio buttons
// exclude one another within a parent, so the caption's side and the input type stay independent
// choices.
QRadioButton* namedOption(const char* objectName, const QString& caption) {
    auto* option = new QRadioButton(caption);
    option->setObjectName(QString::fromLatin1(objectName));
    return option;
}

// Hidden boxes keep their place, as in a fixed dialog.
void keepPlaceWhenHidden(QWidget* widget) {
    // Changes a copy of the current policy and sets it back, so the widget's stretch behaviour
    // stays as it was.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

}  // namespace

// Builds the form from two lists, the input types and the property boxes, and records the widgets
// in m_types and m_properties. refresh() later walks those records, so a widget left out of them
// would not be updated.
HtmlFormInputForm::HtmlFormInputForm(HtmlFormInputDialog& logic, QWidget* parent)
    : FormBase(logic, parent), m_logic(logic) {
    using Logic = HtmlFormInputDialog;
    setWindowTitle(QStringLiteral("Input of Forms"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* captionGroup = new QGroupBox(QStringLiteral("Caption of the input"));
    auto* captionRow = new QHBoxLayout(captionGroup);
    m_caption = namedLineEdit("txtCaption");
    m_left = namedOption("optCaptionLeft", QStringLiteral("Left"));
    m_right = namedOption("optCaptionRight", QStringLiteral("Right"));
    captionRow->addWidget(m_caption, 1);
    captionRow->addWidget(m_left);
    captionRow->addWidget(m_right);
    layout->addWidget(captionGroup);

    auto* middle = new QHBoxLayout;
    auto* typeGroup = new QGroupBox(QStringLiteral("Type:"));
    auto* typeColumn = new QVBoxLayout(typeGroup);
    for (const InputType& t : inputTypes()) {
        QRadioButton* option = namedOption(t.option, QString::fromLatin1(t.caption));
        typeColumn->addWidget(option);
        // Taken before the option is appended, so it equals the option's index: with two options
        // stored, the third gets 2. refresh() uses the logic's type() as an index into m_types, so
        // the order of inputTypes() must match the type numbers.
        const int type = int(m_types.size());
        m_types << option;
        // A choice, not a click on the type already chosen, empties the boxes.
        connect(option, &QRadioButton::toggled, this, [this, type](bool on) {
            // One change of choice toggles two buttons, the old one off and the new one on; only
            // the second is the event. The toggles made by refresh() are dropped in handle().
            if (on) handle([&] { m_logic.typeChosen(type); });
        });
    }
    middle->addWidget(typeGroup);

    auto* propertyGroup = new QGroupBox(QStringLiteral("Properties :"));
    auto* grid = new QGridLayout(propertyGroup);
    m_align = new QComboBox;
    m_align->setObjectName(QStringLiteral("cboAlign"));
    m_align->setEditable(true);
    m_align->setInsertPolicy(QComboBox::NoInsert);
    m_align->setCompleter(nullptr);
    m_align->addItems(Logic::alignItems());

    // Besides the widget's names, each entry holds the getter that refresh() reads and the setter
    // that typing calls.
    struct Box {
        InputBox box;
        const char* name;
        const char* label;
        const QString& (Logic::*value)() const;
        void (Logic::*changed)(const QString&);
    };
    static const Box kBoxes[] = {
        {NameBox, "txtName", "Name =", &Logic::name, &Logic::nameChanged},
        {SizeBox, "txtSize", "Size =", &Logic::size, &Logic::sizeChanged},
        {ValueBox, "txtValue", "Value =", &Logic::value, &Logic::valueChanged},
        {MaxLengthBox, "txtMaxLenght", "MaxLenght=", &Logic::maxLength, &Logic::maxLengthChanged},
        {SrcBox, "txtSrc", "SRC =", &Logic::source, &Logic::sourceChanged},
    };
    int row = 0;
    for (const Box& b : kBoxes) {
        QLineEdit* box = namedLineEdit(b.name);
        box->setMinimumWidth(200);
        auto* label = new QLabel(QString::fromLatin1(b.label));
        label->setBuddy(box);
        grid->addWidget(label, row, 0);
        // The label and its box share a row; the increment comes with the second of them.
        grid->addWidget(box, row++, 1);
        m_properties << Property{b.box, box, label, b.value};
        const auto changed = b.changed;
        connect(box, &QLineEdit::textEdited, this,
                [this, changed](const QString& t) { handle([&] { (m_logic.*changed)(t); }); });
        onEnter(box, [this] { m_logic.enterPressed(); });
    }
    auto* alignLabel = new QLabel(QStringLiteral("Align ="));
    alignLabel->setBuddy(m_align);
    grid->addWidget(alignLabel, row, 0);
    grid->addWidget(m_align, row, 1);
    m_properties << Property{AlignBox, m_align, alignLabel, &Logic::alignText};
    // Label and box are treated alike, so the grid does not shift when a type hides some of the
    // properties.
    for (const Property& p : m_properties) {
        keepPlaceWhenHidden(p.widget);
        keepPlaceWhenHidden(p.label);
    }
    // Five boxes leave row at 5, which the Align box takes. The empty row 6 gets the spare height
    // and keeps the fields together at the top.
    grid->setRowStretch(row + 1, 1);
    middle->addWidget(propertyGroup, 1);
    layout->addLayout(middle);

    QPushButton* ok = namedButton("cmdOK", QStringLiteral("OK"));
    QPushButton* next = namedButton("cmdNext", QStringLiteral("Next"));
    QPushButton* cancel = namedButton("cmdCancel", QStringLiteral("Cancel"));
    layout->addLayout(buttonRow(Qt::Horizontal, {ok, next, cancel}));

    onEdited(m_caption, [this](const QString& t) { m_logic.captionChanged(t); });
    onEnter(m_caption, [this] { m_logic.enterPressed(); });
    // clicked is not emitted by setChecked(), so refresh() can set the side without raising an
    // event.
    connect(m_left, &QRadioButton::clicked, this,
            [this] { handle([&] { m_logic.captionLeftClicked(); }); });
    connect(m_right, &QRadioButton::clicked, this,
            [this] { handle([&] { m_logic.captionRightClicked(); }); });
    // Picking an item does not emit the line edit's textEdited, so typing and picking each need
    // their own connection.
    onEdited(m_align, [this](const QString& t) { m_logic.alignTyped(t); });
    onPicked(m_align, [this](int index) { m_logic.alignPicked(index); });
    onEnter(m_align, [this] { m_logic.enterPressed(); });
    onClicked(ok, [this] { m_logic.ok(); });
    // Connected directly instead of through onClicked(), because the focus has to move after
    // handle() has run the event and refreshed the boxes.
    connect(next, &QPushButton::clicked, this, [this] {
        // Read before next(), which may empty the name. With the name "age", named is true; if
        // name, caption and source are all empty afterwards, the caption gets the focus. With no
        // name it is false, except for Reset, and the focus stays put.
        const bool named =
            m_logic.type() == HtmlFormInputDialog::Reset || !m_logic.name().isEmpty();
        handle([&] { m_logic.next(); });
        // A field went in and the boxes were emptied: the next field starts with its caption.
        if (named && m_logic.name().isEmpty() && m_logic.captionText().isEmpty() &&
            m_logic.source().isEmpty())
            m_caption->setFocus(Qt::OtherFocusReason);
    });
    onClicked(cancel, [this] { m_logic.cancel(); });
}

// Brings the widgets in line with the logic, including which properties the current type shows and
// enables.
void HtmlFormInputForm::refresh() {
    setIfDifferent(m_caption, m_logic.captionText());
    // Qt ignores setChecked(false) on the checked button of an exclusive set. Going from Left to
    // Right, this line therefore changes nothing, and checking Right on the next one clears Left.
    m_left->setChecked(m_logic.captionSide() == HtmlFormInputDialog::Side::Left);
    m_right->setChecked(m_logic.captionSide() == HtmlFormInputDialog::Side::Right);
    // type() must be a valid index into m_types, as there is no range check.
    m_types[m_logic.type()]->setChecked(true);
    for (const Property& p : m_properties) {
        const QString& text = (m_logic.*p.value)();
        // The Align box is the one property that is not a QLineEdit, so its text goes to the line
        // edit inside the combo box.
        if (auto* box = qobject_cast<QLineEdit*>(p.widget))
            setIfDifferent(box, text);
        else
            setIfDifferent(m_align->lineEdit(), text);
        // Shown and enabled are separate answers of the logic: a property can be visible but
        // greyed out.
        const bool shown = m_logic.isShown(p.box);
        p.widget->setVisible(shown);
        p.label->setVisible(shown);
        p.widget->setEnabled(m_logic.isEnabled(p.box));
        p.label->setEnabled(m_logic.isEnabled(p.box));
    }
}

}  // namespace pageloom
