// The Qt form of frmImages.
#include "ui/imagesform.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/historycombo.h"
#include "ui/widgets.h"

namespace pageloom {

namespace {

// Edits the attributes of an image: its source, alternative text, alignment, map flag and format
// values. The plain text boxes come from small tables that tie a logic field to a widget name and
// a label, and m_fields keeps each box under its field number. User input goes to ImagesDialog,
// and refresh() copies the logic's state back, walking the same field numbers. A field therefore
// needs a table entry before refresh() can show it.
struct FieldControl {
    ImagesDialog::Field field;
    const char* box;
    const char* label;
};

// Kept apart from the format table because this box stands in the upper frame, beside the Links
// button.
const FieldControl kAltControl = {ImagesDialog::Alt, "txtAlt", "ALT="};

// The frame "Image Formating", in two columns of three.
const FieldControl kFormatControls[] = {
    {ImagesDialog::Width, "txtWidth", "Width"},     {ImagesDialog::Vspace, "txtVspace", "VSpace"},
    {ImagesDialog::Height, "txtHeight", "Height"},  {ImagesDialog::Hspace, "txtHspace", "HSpace"},
    {ImagesDialog::Border, "txtBorder", "BORDER="}, {ImagesDialog::Lowsrc, "txtLowsrc", "LOWSRC="},
};

}  // namespace

// The logic is kept by reference and used by the connections below, so it must outlive the form.
ImagesForm::ImagesForm(ImagesDialog& logic, QWidget* parent)
    : FormBase(logic, parent), m_logic(logic) {
    setWindowTitle(QStringLiteral("Images"));
    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_source = namedCombo("cboSrc");
    // The window cannot be stretched, so the box asks for room for 30 characters from the start.
    m_source->setMinimumContentsLength(30);
    m_align = namedCombo("cboAlign", imageAlignments());
    m_ismap = new QCheckBox(QStringLiteral("ISMAP"));
    m_ismap->setObjectName(QStringLiteral("chkIsmap"));
    QPushButton* remove = namedButton("cmdRemove", QStringLiteral("Remove"));
    QPushButton* links = namedButton("cmdLinks", QStringLiteral("Links"));

    // Makes the box for one table entry, files it under its field and connects it; the caller only
    // has to place it in a layout.
    auto bindField = [this](const FieldControl& c) {
        QLineEdit* box = namedLineEdit(c.box);
        // The field's value is the index, so the values must run from 0 to kFields - 1.
        m_fields[size_t(c.field)] = box;
        // A copy for the inner lambda, which runs long after this call and its parameter c are
        // gone.
        const ImagesDialog::Field field = c.field;
        connect(box, &QLineEdit::textEdited, this, [this, field](const QString& t) {
            handle([&] { m_logic.fieldChanged(field, t); });
        });
        onEnter(box, [this] { m_logic.enterPressed(); });
        return box;
    };

    auto* attributesFrame = new QGroupBox(QStringLiteral("Attributes of Images"));
    auto* attributes = new QGridLayout(attributesFrame);
    attributes->addWidget(labelFor(QStringLiteral("SRC="), m_source), 0, 0);
    // Spans columns 1 to 3, which leaves column 4 to the Remove and Links buttons.
    attributes->addWidget(m_source, 0, 1, 1, 3);
    attributes->addWidget(remove, 0, 4);
    QLineEdit* alt = bindField(kAltControl);
    attributes->addWidget(labelFor(QString::fromLatin1(kAltControl.label), alt), 1, 0);
    attributes->addWidget(alt, 1, 1, 1, 3);
    attributes->addWidget(links, 1, 4);
    attributes->addWidget(labelFor(QStringLiteral("ALIGN="), m_align), 2, 0);
    attributes->addWidget(m_align, 2, 1);
    attributes->addWidget(m_ismap, 2, 3);
    // The empty column between ALIGN and ISMAP takes the spare width and keeps the two apart.
    attributes->setColumnStretch(2, 1);

    auto* formatFrame = new QGroupBox(QStringLiteral("Image Formating"));
    auto* format = new QGridLayout(formatFrame);
    int i = 0;
    for (const FieldControl& c : kFormatControls) {
        // Entries fill the grid row by row, two to a row, each taking a label column and a box
        // column. Entry 3, HSpace, gets row 3 / 2 = 1 and column (3 % 2) * 2 = 2, with its box in
        // column 3.
        const int row = i / 2;
        const int column = (i % 2) * 2;
        QLineEdit* box = bindField(c);
        format->addWidget(labelFor(QString::fromLatin1(c.label), box), row, column);
        // LOWSRC gets twice the width of the other format boxes.
        box->setMinimumWidth(c.field == ImagesDialog::Lowsrc ? 140 : 70);
        format->addWidget(box, row, column + 1);
        ++i;
    }

    auto* frames = new QVBoxLayout;
    frames->addWidget(attributesFrame);
    frames->addWidget(formatFrame);
    layout->addLayout(frames);

    QPushButton* ok = namedButton("cmdOK", QStringLiteral("OK"));
    QPushButton* clear = namedButton("cmdClear", QStringLiteral("Clear"));
    QPushButton* cancel = namedButton("cmdCancel", QStringLiteral("Cancel"));
    layout->addLayout(buttonRow(Qt::Vertical, {ok, clear, cancel}));

    // Tab goes through the boxes as they are read, then the buttons.
    QWidget* order[] = {m_source,
                        m_fields[ImagesDialog::Alt],
                        m_align,
                        m_ismap,
                        m_fields[ImagesDialog::Width],
                        m_fields[ImagesDialog::Vspace],
                        m_fields[ImagesDialog::Height],
                        m_fields[ImagesDialog::Hspace],
                        m_fields[ImagesDialog::Border],
                        m_fields[ImagesDialog::Lowsrc],
                        ok,
                        clear,
                        cancel,
                        remove,
                        links};
    // Links each widget to the one before it, 14 pairs for the 15 widgets. Qt needs both widgets
    // of a pair in the same window, so this comes after the layouts have taken them in.
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    onEdited(m_source, [this](const QString& t) { m_logic.sourceChanged(t); });
    // A picked source is passed as its index, so the logic has to look it up in the same list that
    // refresh() gave the box.
    onPicked(m_source, [this](int index) { m_logic.sourcePicked(index); });
    onEdited(m_align, [this](const QString& t) { m_logic.alignChanged(t); });
    // A picked alignment is passed as text, through the same method as a typed one.
    connect(m_align, &QComboBox::activated, this, [this](int index) {
        const QString text = m_align->itemText(index);
        handle([&] { m_logic.alignChanged(text); });
    });
    onEnter(m_source, [this] { m_logic.enterPressed(); });
    onEnter(m_align, [this] { m_logic.enterPressed(); });
    connect(m_ismap, &QCheckBox::clicked, this,
            [this](bool checked) { handle([&] { m_logic.ismapClicked(checked); }); });
    onClicked(remove, [this] { m_logic.remove(); });
    onClicked(links, [this] { m_logic.links(); });
    onClicked(ok, [this] { m_logic.ok(); });
    onClicked(clear, [this] { m_logic.clear(); });
    onClicked(cancel, [this] { m_logic.cancel(); });
}

// Shows the logic's state in the widgets. The source list is dealt with before the source text,
// because refilling a combo box can change the text in its edit line.
void ImagesForm::refresh() {
    refillIfChanged(m_source, m_logic.sourceItems(), m_logic.sourceItemsRevision());
    setEditTextIfDifferent(m_source, m_logic.source());
    setEditTextIfDifferent(m_align, m_logic.alignBox());
    // setChecked does not emit clicked, so this does not call ismapClicked.
    m_ismap->setChecked(m_logic.ismapBox());
    // Visits every field number, so each slot of m_fields must have been set by bindField.
    for (int f = 0; f < ImagesDialog::kFields; ++f)
        setIfDifferent(m_fields[size_t(f)], m_logic.field(ImagesDialog::Field(f)));
}

}  // namespace pageloom
