// The Qt form of frmConfig.
#include "ui/configform.h"

#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets.h"

namespace pageloom {

ConfigForm::ConfigForm(ConfigDialog& logic, QWidget* parent)
    : FormBase(logic, parent), m_logic(logic) {
    setWindowTitle(QStringLiteral("Configuration"));
    auto* layout = new QVBoxLayout(this);

    m_name = new QPlainTextEdit;
    m_name->setObjectName(QStringLiteral("txtName"));
    m_name->setTabChangesFocus(true);
    m_name->setFixedHeight(QFontMetrics(m_name->font()).lineSpacing() * 2 + 12);
    m_name->installEventFilter(this);
    m_company = namedLineEdit("txtCompany");
    m_email = namedLineEdit("txtEmail");
    m_browser = namedLineEdit("txtBrowser");

    auto* person = new QGroupBox(QStringLiteral("Personal Information"));
    auto* personRows = new QFormLayout(person);
    personRows->addRow(QStringLiteral("Your Name :"), m_name);
    personRows->addRow(QStringLiteral("Company :"), m_company);
    personRows->addRow(QStringLiteral("E-Mail :"), m_email);
    layout->addWidget(person);

    auto* system = new QGroupBox(QStringLiteral("System Configuration"));
    auto* systemRow = new QHBoxLayout(system);
    QPushButton* browse = namedButton("cmdBrowser", QStringLiteral("Browse"));
    systemRow->addWidget(new QLabel(QStringLiteral("Browser :")));
    systemRow->addWidget(m_browser, 1);
    systemRow->addWidget(browse);
    layout->addWidget(system);

    auto* buttons = new QHBoxLayout;
    QPushButton* ok = namedButton("cmdOK", QStringLiteral("OK"));
    QPushButton* cancel = namedButton("cmdCancel", QStringLiteral("Cancel"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    connect(m_name, &QPlainTextEdit::textChanged, this, [this] {
        handle([&] { m_logic.nameChanged(m_name->toPlainText()); });
    });
    connect(m_company, &QLineEdit::textEdited, this,
            [this](const QString& t) { handle([&] { m_logic.companyChanged(t); }); });
    connect(m_email, &QLineEdit::textEdited, this,
            [this](const QString& t) { handle([&] { m_logic.emailChanged(t); }); });
    connect(m_browser, &QLineEdit::textEdited, this,
            [this](const QString& t) { handle([&] { m_logic.browserChanged(t); }); });
    for (QLineEdit* box : {m_company, m_email, m_browser})
        onEnter(box, [this] { m_logic.enterPressed(); });
    connect(browse, &QPushButton::clicked, this, [this] { handle([&] { m_logic.browse(); }); });
    connect(ok, &QPushButton::clicked, this, [this] { handle([&] { m_logic.ok(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { handle([&] { m_logic.cancel(); }); });
}

bool ConfigForm::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the multi-line name box is OK too, not a new line.
    if (watched == m_name && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            handle([&] { m_logic.enterPressed(); });
            return true;
        }
    }
    return FormBase::eventFilter(watched, event);
}

void ConfigForm::refresh() {
    if (m_name->toPlainText() != m_logic.name()) m_name->setPlainText(m_logic.name());
    setIfDifferent(m_company, m_logic.company());
    setIfDifferent(m_email, m_logic.email());
    setIfDifferent(m_browser, m_logic.browser());
}

}  // namespace pageloom
