// Small builders for the widgets the forms share.
#include "ui/widgets.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace pageloom {

namespace {

// Enter on a focused button presses it, as Space does. The button still never becomes the
// dialog's default, so Enter in a text box acts once, through that box alone.
class FormButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (!event->isAutoRepeat()) click();
            return event->accept();
        }
        QPushButton::keyPressEvent(event);
    }
};

}  // namespace

QLineEdit* namedLineEdit(const char* objectName) {
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(objectName));
    return box;
}

QPushButton* namedButton(const char* objectName, const QString& caption) {
    auto* button = new FormButton(caption);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QLabel* namedLabel(const char* objectName, const QString& caption) {
    auto* label = new QLabel(caption);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* labelFor(const QString& caption, QWidget* box) {
    auto* label = new QLabel(caption);
    label->setTextFormat(Qt::PlainText);
    label->setBuddy(box);
    return label;
}

QGroupBox* groupBox(const QString& caption, QWidget* content) {
    auto* box = new QGroupBox(caption);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(content);
    return box;
}

int twipsToPixels(int twips, const QWidget* widget, Qt::Orientation along) {
    const int dpi = along == Qt::Horizontal ? widget->logicalDpiX() : widget->logicalDpiY();
    return twipsToPixels(twips, dpi);
}

int clientHeightFromTwips(int twips, const QWidget* window) {
    int frame = window->isVisible() ? window->frameGeometry().height() - window->height() : 0;
    if (frame <= 0 && window->parentWidget()) {
        // The owner's title bar and one side border: a main window's lower border may be a
        // thicker handle, which a fixed dialog does not get.
        const QWidget* owner = window->parentWidget()->window();
        const QRect outer = owner->frameGeometry();
        const QRect inner = owner->geometry();
        frame = (inner.top() - outer.top()) + (inner.left() - outer.left());
    }
    return twipsToPixels(twips, window, Qt::Vertical) - std::max(frame, 0);
}

void setIfDifferent(QLineEdit* box, const QString& text) {
    if (box->text() != text) box->setText(text);
}

QBoxLayout* buttonRow(Qt::Orientation orientation, const QList<QPushButton*>& buttons) {
    auto* row = new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight
                                                             : QBoxLayout::TopToBottom);
    if (orientation == Qt::Horizontal) row->addStretch();
    for (QPushButton* button : buttons) row->addWidget(button);
    if (orientation == Qt::Vertical) row->addStretch();
    return row;
}

}  // namespace pageloom
