// The Qt form of frmNewFormDialog.
#include "ui/newdocumentform.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets.h"

namespace pageloom {

// Builds a window with two text boxes and three buttons and passes what the user does in it to a
// NewDocumentDialog. Typing, the Enter key and clicks go out through small lambdas, and refresh()
// brings the texts back from the dialog object. The boxes only show the comment and title; the
// logic holds the values that count.
NewDocumentForm::NewDocumentForm(NewDocumentDialog& logic, QWidget* parent)
    : FormBase(logic, parent), m_logic(logic) {
    setWindowTitle(QStringLiteral("Create a New File "));
    auto* layout = new QVBoxLayout(this);
    m_comment = namedLineEdit("txtComment");
    m_title = namedLineEdit("txtTitle");
    layout->addWidget(groupBox("Comment of the home page", m_comment));
    layout->addWidget(groupBox("Title of the home page", m_title));
    auto* buttons = new QHBoxLayout;
    QPushButton* body = namedButton("cmdBody", "Body");
    QPushButton* ok = namedButton("cmdOK", "OK");
    QPushButton* cancel = namedButton("cmdCancel", "Cancel");
    buttons->addWidget(body);
    // The stretch takes up the spare width, so Body stays at the left edge while OK and Cancel sit
    // at the right.
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    setMinimumWidth(380);

    onEdited(m_comment, [this](const QString& t) { m_logic.commentChanged(t); });
    onEdited(m_title, [this](const QString& t) { m_logic.titleChanged(t); });
    onEnter(m_comment, [this] { m_logic.enterPressed(); });
    onEnter(m_title, [this] { m_logic.enterPressed(); });
    onClicked(body, [this] { m_logic.body(); });
    onClicked(ok, [this] { m_logic.ok(); });
    onClicked(cancel, [this] { m_logic.cancel(); });
}

void NewDocumentForm::refresh() {
    // QLineEdit::setText() moves the cursor to the end, so a plain write here would disturb
    // someone typing in the middle of the text.
    setIfDifferent(m_comment, m_logic.comment());
    setIfDifferent(m_title, m_logic.title());
}

}  // namespace pageloom
