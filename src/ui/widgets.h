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
// A push button that never acts as the dialog's default (Enter in a text box belongs to the
// box); Enter on the button itself presses it.
QPushButton* namedButton(const char* objectName, const QString& caption);
QLabel* namedLabel(const char* objectName, const QString& caption);
// A label that names the box beside it: a screen reader announces the box by it.
QLabel* labelFor(const QString& caption, QWidget* box);
// A form's row of buttons pushed to the right, or column pushed to the top.
QBoxLayout* buttonRow(Qt::Orientation orientation, const QList<QPushButton*>& buttons);
// A group box holding one widget, or more when given a layout-less container.
QGroupBox* groupBox(const QString& caption, QWidget* content);
// A length given in twips (1440 to the inch) in pixels at the screen's logical density:
// 15 twips to the pixel at 96 dots per inch.
int twipsToPixels(int twips, const QWidget* widget, Qt::Orientation along = Qt::Horizontal);
// The height left inside a window whose whole height, title bar and border included, is
// given in twips: the window manager's frame is the window's own once shown, otherwise that
// of the window it belongs to.
int clientHeightFromTwips(int twips, const QWidget* window);
// Writes the text only when it differs, so the caret does not jump while typing.
void setIfDifferent(QLineEdit* box, const QString& text);

}  // namespace pageloom
