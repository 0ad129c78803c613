// The Qt form of frmPageSetup.
#include "ui/pagesetupform.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "ui/widgets.h"

namespace pageloom {

namespace {

// Room for both papers: landscape reaches 2200 across, portrait 2600 down.
constexpr int kPreviewWidth = 2400;
// Leaves 200 twips below the 2600 that portrait needs, just as the width leaves 200 beside
// landscape's 2200.
constexpr int kPreviewHeight = 2800;

// Converts a twip rectangle side by side: top and height ask for the vertical scale, because a
// screen's two resolutions can differ.
QRect pixels(const PreviewRect& r, const QWidget* w) {
    return {twipsToPixels(r.left, w), twipsToPixels(r.top, w, Qt::Vertical),
            twipsToPixels(r.width, w), twipsToPixels(r.height, w, Qt::Vertical)};
}

// The object name of one margin's text box and the caption beside it, where & marks the Alt
// shortcut letter.
struct MarginControls {
    const char* box;
    const char* label;
};

// By margin, as the dialog's logic counts them.
const MarginControls kMarginControls[PageSetupDialog::kMargins] = {
    {"txtLeft", "&Left:"}, {"txtRight", "&Right"}, {"txtTop", "&Top"}, {"txtBottom", "&Bottom"}};

}  // namespace

// Creates the controls and connects them to the logic, but gives the paper and document no
// position; refresh() does that from the rectangles the logic works out.
PageSetupForm::PageSetupForm(PageSetupDialog& logic, QWidget* parent)
    : FormBase(logic, parent), m_logic(logic) {
    setWindowTitle(QStringLiteral("Page Setup"));
    // Starting from the current palette changes the Window colour alone. Child widgets inherit the
    // grey unless they set their own background.
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);
    setAutoFillBackground(true);

    auto* layout = new QHBoxLayout(this);
    // Ties the window to the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* left = new QVBoxLayout;
    // The two radio buttons share this plain widget as parent, which is enough for Qt to make them
    // exclude each other without a button group.
    auto* orientation = new QWidget;
    auto* orientationLayout = new QVBoxLayout(orientation);
    orientationLayout->setContentsMargins(0, 0, 0, 0);
    m_portrait = new QRadioButton(QStringLiteral("Portrait"));
    m_portrait->setObjectName(QStringLiteral("optPortrait"));
    m_landscape = new QRadioButton(QStringLiteral("Landscape"));
    m_landscape->setObjectName(QStringLiteral("optLandscape"));
    orientationLayout->addWidget(m_portrait);
    orientationLayout->addWidget(m_landscape);
    left->addWidget(groupBox(QStringLiteral("Oreintation"), orientation));

    auto* margins = new QWidget;
    auto* grid = new QGridLayout(margins);
    grid->setContentsMargins(0, 0, 0, 0);
    // The pattern accepts digits only and also the empty text, so a box can be cleared. A length
    // of 3, for example, would give [0-9]{0,3}. The one validator serves the box of each margin
    // and belongs to the form.
    auto* digits = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(PageSetupDialog::kMarginLength)),
        this);
    for (int m = 0; m < PageSetupDialog::kMargins; ++m) {
        const MarginControls& c = kMarginControls[m];
        QLineEdit* box = namedLineEdit(c.box);
        box->setMaxLength(PageSetupDialog::kMarginLength);
        box->setValidator(digits);
        // The width follows the font: four zeros plus 12 pixels.
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
        auto* label = new QLabel(QString::fromLatin1(c.label));
        // The buddy link makes the caption's Alt shortcut move the focus to this box.
        label->setBuddy(box);
        grid->addWidget(label, m, 0);
        grid->addWidget(box, m, 1);
        m_boxes[size_t(m)] = box;
        // textEdited reports typing but not setText(), so refresh() does not feed its own writes
        // back. The margin number is captured by value because the loop variable is gone when the
        // signal comes; the inner lambda borrows it by reference, so handle() must run it before
        // returning.
        connect(box, &QLineEdit::textEdited, this,
                [this, m](const QString& t) { handle([&] { m_logic.marginChanged(m, t); }); });
    }
    left->addWidget(groupBox(QStringLiteral("Margins(Minmeters)"), margins));
    left->addStretch();
    layout->addLayout(left);

    // The preview places its paper by hand, in the twip geometry of the logic.
    m_preview = new QGroupBox(QStringLiteral("Preview"));
    m_preview->setObjectName(QStringLiteral("framPreview"));
    // With 1440 twips to the inch, a 96 dpi screen has 15 twips to a pixel, which makes the frame
    // about 160 by 187 pixels.
    m_preview->setFixedSize(twipsToPixels(kPreviewWidth, this),
                            twipsToPixels(kPreviewHeight, this, Qt::Vertical));
    m_paper = new QFrame(m_preview);
    m_paper->setObjectName(QStringLiteral("imgWpaper"));
    // The selector names this object because QLabel derives from QFrame; a plain QFrame rule would
    // also reach the document label inside the paper.
    m_paper->setStyleSheet(
        QStringLiteral("QFrame#imgWpaper { background: white; border: 1px solid black; }"));
    // As a child of the paper, the label is placed relative to the paper's corner, so the logic's
    // document rectangle must be in those coordinates.
    m_document = new QLabel(m_paper);
    m_document->setObjectName(QStringLiteral("lblDocument"));
    m_document->setText(kPreviewFiller);
    m_document->setWordWrap(true);
    m_document->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont small(QStringLiteral("Small Fonts"));
    small.setPointSizeF(3);
    m_document->setFont(small);
    m_document->setStyleSheet(QStringLiteral(
        "QLabel#lblDocument { background: white; border: 1px solid black; color: #404040; }"));
    layout->addWidget(m_preview);

    QPushButton* ok = namedButton("cmdOK", QStringLiteral("OK"));
    QPushButton* cancel = namedButton("cmdCancel", QStringLiteral("Cancel"));
    QPushButton* print = namedButton("cmdPrint", QStringLiteral("Print..."));
    QBoxLayout* buttons = buttonRow(Qt::Vertical, {ok, cancel, print});
    // OK is item 0 and Cancel item 1, so index 2 falls just before Print. Adding or reordering
    // buttons means changing this index.
    buttons->insertSpacing(2, 12);  // Print stands apart
    layout->addLayout(buttons);

    // clicked is used and not toggled, which would also fire when refresh() checks a button and
    // again for the button being unchecked.
    connect(m_portrait, &QRadioButton::clicked, this,
            [this] { handle([&] { m_logic.portraitClicked(); }); });
    connect(m_landscape, &QRadioButton::clicked, this,
            [this] { handle([&] { m_logic.landscapeClicked(); }); });
    onClicked(ok, [this] { m_logic.ok(); });
    onClicked(cancel, [this] { m_logic.cancel(); });
    onClicked(print, [this] { m_logic.print(); });
}

// Copies the logic's state into the controls; the paper and the document move together with the
// orientation buttons because they are read in the same pass.
void PageSetupForm::refresh() {
    for (int m = 0; m < PageSetupDialog::kMargins; ++m)
        setIfDifferent(m_boxes[size_t(m)], m_logic.marginText(m));
    const bool landscape = m_logic.orientation() == PaperOrientation::Landscape;
    // Qt ignores an attempt to uncheck the chosen button of an exclusive set. Going to landscape,
    // this call therefore does nothing and the next one, checking Landscape, clears Portrait;
    // going to portrait, this call already does the whole change.
    m_portrait->setChecked(!landscape);
    m_landscape->setChecked(landscape);
    m_paper->setGeometry(pixels(m_logic.paper(), this));
    m_document->setGeometry(pixels(m_logic.document(), this));
}

}  // namespace pageloom
