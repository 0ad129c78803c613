// The Qt form of frmForms, the hub of the HTML-form builder.
#include "ui/htmlformhubform.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets.h"

namespace pageloom {

// Wires five piece buttons and the two closing ones to the logic. There is no refresh() here: the
// form shows fixed captions and no state, so the base's empty one is enough.
HtmlFormHubForm::HtmlFormHubForm(HtmlFormHubDialog& logic, QWidget* parent)
    : FormBase(logic, parent), m_logic(logic) {
    setWindowTitle(QStringLiteral("Forms"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Ties a button's object name and caption to the member function it runs, so one loop can
    // build and connect them all.
    struct Piece {
        const char* button;
        const char* caption;
        void (HtmlFormHubDialog::*open)();
    };
    // The order of the entries is the order of the buttons from top to bottom.
    static const Piece kPieces[] = {
        {"cmdAttribute", "Forms", &HtmlFormHubDialog::formTag},
        {"cmdInput", "Input", &HtmlFormHubDialog::input},
        {"cmdTextArea", "Text Area", &HtmlFormHubDialog::textArea},
        {"cmdSelect", "Select", &HtmlFormHubDialog::select},
        {"cmdCaption", "Option Item", &HtmlFormHubDialog::optionItem},
    };
    auto* method = new QGroupBox(QStringLiteral("Method"));
    auto* pieces = new QVBoxLayout(method);
    for (const Piece& p : kPieces) {
        QPushButton* button = namedButton(p.button, QString::fromLatin1(p.caption));
        button->setMinimumWidth(150);
        pieces->addWidget(button);
        // Copied so that the lambda keeps the member pointer itself. A click on cmdInput, for
        // example, calls m_logic.input() inside handle(), which then closes the form if the logic
        // is done.
        const auto open = p.open;
        connect(button, &QPushButton::clicked, this,
                [this, open] { handle([&] { (m_logic.*open)(); }); });
    }
    layout->addWidget(method);

    auto* buttons = new QHBoxLayout;
    QPushButton* ok = namedButton("cmdOK", QStringLiteral("OK"));
    QPushButton* cancel = namedButton("cmdCancel", QStringLiteral("Cancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    onClicked(ok, [this] { m_logic.ok(); });
    onClicked(cancel, [this] { m_logic.cancel(); });
}

}  // namespace pageloom
