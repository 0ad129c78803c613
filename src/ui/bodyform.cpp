// The Qt form of frmBody.
#include "ui/bodyform.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets.h"

namespace pageloom {

namespace {

// Edits a page's background image and colours beside a preview of them. A target number ties
// together a label in the preview, a colour box and a row of kTargets, and both widget arrays are
// indexed by it. What the user does is passed to the BodyDialog logic, which holds the values, and
// refresh() copies them back into the widgets. The labels and the preview frame have no click
// signal, so they report through eventFilter().
QString cssColour(quint32 value) {
    // Red sits in the low byte, then green, then blue: 0x0080FF gives 255, 128 and 0, so
    // "#ff8000". Higher bits are dropped.
    return QColor(int(value & 0xFF), int(value >> 8 & 0xFF), int(value >> 16 & 0xFF)).name();
}

// label and box are the widgets' object names, caption the label's text. A row's place in kTargets
// is its target number, so rows cannot be reordered on their own.
struct TargetControls {
    const char* label;
    const char* caption;
    const char* box;
};

// By target number, as the dialog's logic counts them.
const TargetControls kTargets[BodyDialog::kTargets] = {
    {"lblBackGround", "BACK GROUND", "txtBackColor"},
    {"lblText", "TEXT COLOR", "txtTextColor"},
    {"lblLink", "LINK COLOR", "txtLinkColor"},
    {"lblActiveLink", "ACTIVE LINK", "txtAlinkColor"},
    {"lblFollowLink", "FOLLOW LINK", "txtVlinkColor"},
};

// Top to bottom in the preview, and the colour boxes beside them.
constexpr int kRows[] = {BodyDialog::Text, BodyDialog::Link, BodyDialog::ActiveLink,
                         BodyDialog::FollowLink, BodyDialog::Background};

}  // namespace

BodyForm::BodyForm(BodyDialog& logic, QWidget* parent) : FormBase(logic, parent), m_logic(logic) {
    setWindowTitle(QStringLiteral("Body of documents"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* imageFrame = new QWidget;
    auto* imageLayout = new QVBoxLayout(imageFrame);
    imageLayout->setContentsMargins(0, 0, 0, 0);
    imageLayout->addWidget(
        new QLabel(QStringLiteral("The name or URL for an image to tile on the page background:")));
    m_image = new QComboBox;
    m_image->setObjectName(QStringLiteral("cboBackGroundImage"));
    m_image->setEditable(true);
    // Enter must not add the typed text to the list: refresh() compares item counts with the logic
    // and would then miss an item.
    m_image->setInsertPolicy(QComboBox::NoInsert);
    m_image->setCompleter(nullptr);
    imageLayout->addWidget(m_image);
    layout->addWidget(groupBox(QStringLiteral("BackGround Image "), imageFrame));

    auto* middle = new QGridLayout;
    middle->setHorizontalSpacing(10);
    m_preview = new QFrame;
    m_preview->setObjectName(QStringLiteral("pctBackgroundColor"));
    m_preview->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_preview->setAutoFillBackground(true);
    m_preview->installEventFilter(this);
    auto* previewLayout = new QVBoxLayout(m_preview);
    previewLayout->setContentsMargins(12, 8, 12, 8);
    previewLayout->setSpacing(6);
    auto* boxes = new QVBoxLayout;
    // The same top margin and spacing as in the preview, with the label height set below, keep
    // each box level with its label.
    boxes->setContentsMargins(0, 8, 0, 8);
    boxes->setSpacing(6);
    for (int target : kRows) {
        const TargetControls& c = kTargets[target];
        QLabel* label = namedLabel(c.label, QString::fromLatin1(c.caption));
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(120);
        // Reachable by Tab too: Space chooses the label as a click does, Enter as a
        // double-click does.
        label->setFocusPolicy(Qt::StrongFocus);
        label->installEventFilter(this);
        QLineEdit* box = namedLineEdit(c.box);
        box->setFixedWidth(90);
        label->setFixedHeight(box->sizeHint().height());
        previewLayout->addWidget(label);
        boxes->addWidget(box);
        m_labels[size_t(target)] = label;
        m_boxes[size_t(target)] = box;
        // textEdited comes from the user's typing only, so refresh() can set the box without the
        // text coming back as a change.
        connect(box, &QLineEdit::textEdited, this, [this, target](const QString& t) {
            handle([&] { m_logic.colourChanged(target, t); });
        });
        onEnter(box, [this] { m_logic.enterPressed(); });
    }
    middle->addWidget(new QLabel(QStringLiteral("RGB:")), 0, 1);
    middle->addWidget(m_preview, 1, 0);
    middle->addLayout(boxes, 1, 1);

    auto* buttons = new QVBoxLayout;
    QPushButton* colour = namedButton("cmdColour", QStringLiteral("Color"));
    QPushButton* ok = namedButton("cmdOK", QStringLiteral("OK"));
    QPushButton* cancel = namedButton("cmdCancel", QStringLiteral("Cancel"));
    buttons->addSpacing(8);
    buttons->addWidget(colour);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addSpacing(8);
    middle->addLayout(buttons, 1, 2);
    layout->addLayout(middle);

    // Tab reads the preview row by row, each label before its colour box, then the buttons.
    QList<QWidget*> order{m_image};
    for (int target : kRows) order << m_labels[size_t(target)] << m_boxes[size_t(target)];
    order << colour << ok << cancel;
    // Each call places one widget after the one before it, so the pairs must run front to back.
    // With five rows there are 1 + 10 + 3 = 14 widgets and 13 calls.
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    onEdited(m_image, [this](const QString& t) { m_logic.imageChanged(t); });
    connect(m_image, &QComboBox::activated, this, [this](int index) {
        const QString text = m_image->itemText(index);
        handle([&] { m_logic.imagePicked(text); });
    });
    onEnter(m_image, [this] { m_logic.enterPressed(); });
    onClicked(colour, [this] { m_logic.pickColour(); });
    onClicked(ok, [this] { m_logic.ok(); });
    onClicked(cancel, [this] { m_logic.cancel(); });
}

void BodyForm::refresh() {
    // Only missing items are appended, which relies on the logic's list growing at its end: with 3
    // shown and 5 in the logic, items 3 and 4 are added.
    while (m_image->count() < m_logic.imageItems().size())
        m_image->addItem(m_logic.imageItems()[m_image->count()]);
    // Set after the items, since the first item added to an empty combo box also becomes its text.
    setIfDifferent(m_image->lineEdit(), m_logic.image());
    QPalette preview = m_preview->palette();
    preview.setColor(QPalette::Window, QColor(cssColour(m_logic.previewColour())));
    preview.setColor(QPalette::WindowText, Qt::darkGray);
    m_preview->setPalette(preview);
    for (int t = 0; t < BodyDialog::kTargets; ++t) {
        // The border is one pixel wide even when transparent, so a label does not shift when its
        // border appears.
        m_labels[size_t(t)]->setStyleSheet(
            QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid %3; }"
                           " QLabel:focus { border-style: %4; border-color: %5; }")
                .arg(cssColour(m_logic.labelBackground(t)), cssColour(m_logic.labelForeground(t)),
                     m_logic.labelBordered(t) ? QStringLiteral("black")
                                              : QStringLiteral("transparent"),
                     // The focus shows as a dotted frame unless the solid one is there.
                     m_logic.labelBordered(t) ? QStringLiteral("solid") : QStringLiteral("dotted"),
                     m_logic.labelBordered(t) ? QStringLiteral("black")
                                              : cssColour(m_logic.labelForeground(t))));
        setIfDifferent(m_boxes[size_t(t)], m_logic.colour(t));
    }
}

// True means the event ends here, so Enter on a label does not go on to the dialog, where it could
// press a default button. Unhandled events go to the base.
bool BodyForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool twice = key == Qt::Key_Return || key == Qt::Key_Enter;
        for (int t = 0; t < BodyDialog::kTargets; ++t) {
            if (watched != m_labels[size_t(t)] || (!twice && key != Qt::Key_Space)) continue;
            handle([&] { twice ? m_logic.labelDoubleClicked(t) : m_logic.labelClicked(t); });
            return true;
        }
    }
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool twice = event->type() == QEvent::MouseButtonDblClick;
    // The type is tested first, as only a mouse event may be cast. A double-click reaches this
    // twice, as a press and then as MouseButtonDblClick, so the logic gets the single click before
    // the double one.
    if ((press || twice) && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == m_preview) {
            handle([&] { twice ? m_logic.previewDoubleClicked() : m_logic.previewClicked(); });
            return true;
        }
        for (int t = 0; t < BodyDialog::kTargets; ++t) {
            if (watched != m_labels[size_t(t)]) continue;
            handle([&] { twice ? m_logic.labelDoubleClicked(t) : m_logic.labelClicked(t); });
            return true;
        }
    }
    return FormBase::eventFilter(watched, event);
}

}  // namespace pageloom
