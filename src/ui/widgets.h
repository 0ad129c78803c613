// Small builders for the widgets the forms share.
#pragma once

#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace pageloom {

QLineEdit* namedLineEdit(const char* objectName);
// A push button that never acts as the dialog's default: Enter belongs to the text boxes.
QPushButton* namedButton(const char* objectName, const QString& caption);
QLabel* namedLabel(const char* objectName, const QString& caption);
// A group box holding one widget, or more when given a layout-less container.
QGroupBox* groupBox(const QString& caption, QWidget* content);
// Writes the text only when it differs, so the caret does not jump while typing.
void setIfDifferent(QLineEdit* box, const QString& text);

}  // namespace pageloom
