// Small builders for the widgets the forms share.
#pragma once

#include <QList>
#include <QString>
#include <Qt>

class QBoxLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

#include "ui/twips.h"

namespace pageloom {

QLineEdit* namedLineEdit(const char* objectName);
// A push button that never acts as the dialog's default: Enter belongs to the text boxes.
QPushButton* namedButton(const char* objectName, const QString& caption);
QLabel* namedLabel(const char* objectName, const QString& caption);
// A form's row of buttons pushed to the right, or column pushed to the top.
QBoxLayout* buttonRow(Qt::Orientation orientation, const QList<QPushButton*>& buttons);
// A group box holding one widget, or more when given a layout-less container.
QGroupBox* groupBox(const QString& caption, QWidget* content);
// A length given in twips (1440 to the inch) in pixels at the screen's logical density:
// 15 twips to the pixel at 96 dots per inch.
int twipsToPixels(int twips, const QWidget* widget, Qt::Orientation along = Qt::Horizontal);
// Writes the text only when it differs, so the caret does not jump while typing.
void setIfDifferent(QLineEdit* box, const QString& text);

}  // namespace pageloom
