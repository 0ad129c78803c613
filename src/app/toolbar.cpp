// The toolbar strip: two rows of picture buttons and the two format boxes.
#include "app/toolbar.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/commandregistry.h"
#include "app/pictures/replaypicture.h"
#include "app/toolbaricons.h"
#include "editing/formatlists.h"
#include "ui/widgets.h"

namespace pageloom {

namespace {

// The closed box is narrow; its open list shows every item whole, measured when first
// opened rather than at start-up.
class FormatBox final : public QComboBox {
  public:
    void showPopup() override {
        if (!m_fitted) {
            m_fitted = true;
            int widest = 0;
            for (int i = 0; i < count(); ++i)
                widest = std::max(widest, view()->fontMetrics().horizontalAdvance(itemText(i)));
            view()->setMinimumWidth(widest + 2 * view()->frameWidth() + 16 +
                                    style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        }
        QComboBox::showPopup();
    }

  private:
    bool m_fitted = false;
};

// A picture button of one fixed face: laying it out needs no measuring.
class FaceButton final : public QToolButton {
  public:
    explicit FaceButton(const QSize& face) : m_face(face) { setFixedSize(face); }
    QSize sizeHint() const override { return m_face; }
    QSize minimumSizeHint() const override { return m_face; }

  private:
    QSize m_face;
};

QFrame* line(QFrame::Shape shape) {
    auto* frame = new QFrame;
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setMouseTracking(true);  // the strip under it empties the hint
    return frame;
}

}  // namespace

const QList<ToolbarButton>& toolbarButtons() {
    static const QList<ToolbarButton> buttons = [] {
        QList<ToolbarButton> list;
        for (const CommandRow* row : commandRegistry().toolbar())
            list << ToolbarButton{row->button(), row->hint};
        return list;
    }();
    return buttons;
}

QString hintText(int hintCode) {
    if (hintCode < 1 || hintCode > toolbarButtons().size()) return {};
    return toolbarButtons()[hintCode - 1].hint;
}

ToolbarStrip::ToolbarStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Picture1"));
    setMouseTracking(true);
    setAutoFillBackground(true);
    auto* strip = new QVBoxLayout(this);
    strip->setContentsMargins(2, 0, 2, 2);
    strip->setSpacing(1);
    auto* top = new QHBoxLayout;
    auto* bottom = new QHBoxLayout;
    for (QHBoxLayout* row : {top, bottom}) {
        row->setSpacing(1);
        row->setContentsMargins(0, 0, 0, 0);
    }
    strip->addWidget(line(QFrame::HLine));
    strip->addLayout(top);
    strip->addWidget(line(QFrame::HLine));
    strip->addLayout(bottom);

    // The items go in at once, before the size box gets its line edit: item by item,
    // each would be announced, and shown in the line edit, on its own.
    QStringList formats;
    for (const FontFormat& f : fontFormats()) formats << QString::fromUtf8(f.item);
    m_format = new FormatBox;
    m_format->setObjectName(QString::fromLatin1(ids::cboFormat));
    m_format->addItems(formats);
    m_format->setCurrentIndex(0);
    m_size = new QComboBox;
    m_size->setObjectName(QString::fromLatin1(ids::cboFontSize));
    m_size->addItems(fontSizes());
    m_size->setEditable(true);
    m_size->setInsertPolicy(QComboBox::NoInsert);
    m_size->setCurrentIndex(0);
    // Both boxes and the sixteen buttons share one 640-pixel row; with their widths
    // fixed, nothing needs their items measured for a size hint.
    for (QComboBox* box : {m_format, m_size}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(0);
    }
    m_format->setFixedWidth(106);
    m_size->setFixedWidth(52);
    m_format->setFocusPolicy(Qt::ClickFocus);
    m_size->setFocusPolicy(Qt::ClickFocus);
    bottom->addWidget(m_format);
    bottom->addWidget(m_size);

    const auto& buttons = toolbarButtons();
    QHBoxLayout* row = top;
    for (int i = 0; i < buttons.size(); ++i) {
        auto* button = new FaceButton(toolbarButtonFace(logicalDpiX(), logicalDpiY()));
        const QString& name = buttons[i].name;
        button->setObjectName(name);
        button->setIcon(toolbarIcon(name));
        button->setIconSize(toolbarPictureSize(logicalDpiX(), logicalDpiY()));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setProperty("hintCode", i + 1);
        button->installEventFilter(this);
        connect(button, &QToolButton::clicked, this, [this, name] { emit clicked(name); });
        row->addWidget(button);
        if (name == QLatin1String(ids::imgPaste)) row->addWidget(line(QFrame::VLine));
        if (name == QLatin1String(kTopRowEnd)) {
            row->addWidget(line(QFrame::VLine));
            row = bottom;
        }
    }
    top->addStretch();
    bottom->addStretch();
    setFixedHeight(twipsToPixels(1215, this, Qt::Vertical));
}

bool ToolbarStrip::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
        emit hovered(watched->property("hintCode").toInt());
    return QWidget::eventFilter(watched, event);
}

void ToolbarStrip::mouseMoveEvent(QMouseEvent* event) {
    emit hovered(0);
    QWidget::mouseMoveEvent(event);
}

}  // namespace pageloom
