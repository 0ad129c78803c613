// Small builders for the widgets the forms share.
#include "ui/widgets.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace pageloom {

QLineEdit* namedLineEdit(const char* objectName) {
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(objectName));
    return box;
}

QPushButton* namedButton(const char* objectName, const QString& caption) {
    auto* button = new QPushButton(caption);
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
