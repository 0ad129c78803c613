// The Qt form of frmAboutPageloom.
#include "ui/aboutform.h"

#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace pageloom {

// Draws the About box as one centred column of icon, title and text, with the title taken from the
// dialog's logic. A mouse press anywhere on the form goes to that logic, which decides what
// follows.
AboutForm::AboutForm(AboutDialog& logic, QWidget* parent)
    : FormBase(logic, parent), m_logic(logic) {
    setWindowTitle(QStringLiteral("About Pageloom"));
    auto* layout = new QVBoxLayout(this);
    auto* icon = new QLabel;
    icon->setPixmap(QIcon(QStringLiteral(":/pageloom.svg")).pixmap(64, 64));
    icon->setAlignment(Qt::AlignCenter);
    auto* title = new QLabel(m_logic.title());
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setTextFormat(Qt::PlainText);
    QFont font = title->font();
    // Twice the label's own size, so the title follows the default font: 9 points become 18.
    font.setPointSizeF(font.pointSizeF() * 2);
    font.setBold(true);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);
    auto* line =
        new QLabel(QStringLiteral("An editor for the HTML source of web pages.\n"
                                  "Version 1.0"));
    line->setAlignment(Qt::AlignCenter);
    layout->addWidget(icon);
    layout->addWidget(title);
    layout->addWidget(line);
    // A press on a label passes through to the form, so mousePressEvent() sees it wherever it
    // falls.
    for (QLabel* l : {icon, title, line}) l->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->setContentsMargins(40, 24, 40, 24);
}

void AboutForm::mousePressEvent(QMouseEvent* event) {
    event->accept();
    handle([this] { m_logic.clicked(); });
}

}  // namespace pageloom
