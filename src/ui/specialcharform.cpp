// The Qt form of frmSpecialChar.
#include "ui/specialcharform.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets.h"

namespace pageloom {

namespace {

// Lays out clickable characters in two framed grids from the table charPlaces() gives, and reports
// each click to the SpecialCharDialog by the place's name. Ordinary places become push buttons,
// kept in m_buttons so that refresh() can set their captions. A picture place becomes a label with
// a drawn ampersand, whose clicks arrive through eventFilter(). This size is shared by the picture
// and the buttons so the grid stays even.
const QSize kPlace(30, 28);

// Image1's picture: an ampersand on a raised face, the same size as the buttons.
QPixmap ampersandPicture(const QWidget& owner) {
    const qreal ratio = owner.devicePixelRatioF();
    // The pixmap is made in device pixels and then told its ratio, so painting can go on in 30 by
    // 28 units. At a ratio of 2 it holds 60 by 56 pixels and stays sharp.
    QPixmap picture(kPlace * ratio);
    picture.setDevicePixelRatio(ratio);
    const QPalette palette = owner.palette();
    // A new pixmap has undefined contents, so it must be filled before anything is drawn.
    picture.fill(palette.color(QPalette::Button));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face(QPointF(0, 0), QSizeF(kPlace));
    // Light lines at the top and left with dark ones at the bottom and right make the face look
    // raised.
    p.setPen(palette.color(QPalette::Light));
    p.drawLine(face.topLeft(), face.topRight());
    p.drawLine(face.topLeft(), face.bottomLeft());
    p.setPen(palette.color(QPalette::Dark));
    // The face ends at y = 28 but its last row is 27, so the line moves up by one to stay inside
    // the picture; the right-hand line moves left likewise.
    p.drawLine(face.bottomLeft() + QPointF(0, -1), face.bottomRight() + QPointF(-1, -1));
    p.drawLine(face.topRight() + QPointF(-1, 0), face.bottomRight() + QPointF(-1, -1));
    QFont font(QStringLiteral("serif"));
    font.setPixelSize(22);
    font.setBold(true);
    font.setItalic(true);
    p.setFont(font);
    p.setPen(QColor(128, 0, 0));
    // QPainter draws a single & as it is unless asked to show mnemonics, so it needs no doubling
    // here.
    p.drawText(face, Qt::AlignCenter, QStringLiteral("&"));
    return picture;
}

}  // namespace

SpecialCharForm::SpecialCharForm(SpecialCharDialog& logic, QWidget* parent)
    : FormBase(logic, parent), m_logic(logic) {
    setWindowTitle(QStringLiteral("Special Character"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    QFont symbolFont(QStringLiteral("MS Sans Serif"));
    symbolFont.setPointSize(12);

    // place.frame indexes this array directly, so it must be 0 or 1 and follow the order of the
    // titles.
    QGridLayout* grids[2];
    const char* titles[2] = {"Special Symbol", "Special Character"};
    for (int f = 0; f < 2; ++f) {
        auto* frame = new QGroupBox(QString::fromLatin1(titles[f]));
        grids[f] = new QGridLayout(frame);
        grids[f]->setSpacing(2);
        layout->addWidget(frame);
    }
    for (const CharPlace& place : charPlaces()) {
        const QString name = QString::fromLatin1(place.name);
        QWidget* widget;
        if (place.isPicture()) {
            auto* picture = new QLabel;
            picture->setObjectName(name);
            picture->setPixmap(ampersandPicture(*this));
            picture->setCursor(Qt::PointingHandCursor);
            // QLabel has no clicked signal, so the form watches the label's events itself.
            picture->installEventFilter(this);
            widget = picture;
        } else {
            // The button starts without a caption; refresh() asks the logic for it by name.
            QPushButton* button = namedButton(place.name, {});
            if (place.frame == CharPlace::Symbol) button->setFont(symbolFont);
            // Tab can still reach the button, but clicking it does not take the keyboard focus.
            button->setFocusPolicy(Qt::TabFocus);
            connect(button, &QPushButton::clicked, this,
                    [this, name] { handle([&] { m_logic.click(name); }); });
            // The picture is left out of this map, so refresh() does not touch it.
            m_buttons.insert(name, button);
            widget = button;
        }
        widget->setFixedSize(kPlace);
        // The table counts rows and columns from 1 and the grid from 0, so row 1, column 1 goes to
        // cell 0, 0.
        grids[place.frame]->addWidget(widget, place.row - 1, place.column - 1);
    }
}

// Goes through the buttons by name and writes a caption only where it has changed, which avoids
// needless repaints.
void SpecialCharForm::refresh() {
    for (auto it = m_buttons.constBegin(); it != m_buttons.constEnd(); ++it)
        if (it.value()->text() != m_logic.caption(it.key()))
            it.value()->setText(m_logic.caption(it.key()));
}

// Turns a left-button release on a watched object into a click under that object's name, so the
// label's object name must be the name the logic knows. Returning true ends the event there; other
// events go on to the base class.
bool SpecialCharForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const QString name = watched->objectName();
        handle([&] { m_logic.click(name); });
        return true;
    }
    return FormBase::eventFilter(watched, event);
}

}  // namespace pageloom
