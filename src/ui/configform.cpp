// The Qt form of frmConfig.
#include "ui/configform.h"

#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "ui/widgets.h"

namespace pageloom {

namespace {

// Laying out text costs the multi-line box time that grows with the square of a line's
// length: a value from a hand-edited settings file could hold the dialog for minutes.
// Longer values are shown cut, and stay whole in the dialog unless the user edits them.
constexpr qsizetype kShownLength = 8192;

QString shownPart(const QString& value) {
    if (value.size() <= kShownLength) return value;
    qsizetype cut = kShownLength;
    if (value[cut - 1].isHighSurrogate()) --cut;
    return value.left(cut) + QChar(0x2026);
}

}  // namespace

ConfigForm::ConfigForm(ConfigDialog& logic, QWidget* parent)
    : FormBase(logic, parent), m_logic(logic) {
    setWindowTitle(QStringLiteral("Configuration"));
    auto* layout = new QVBoxLayout(this);

    m_name = new QPlainTextEdit;
    m_name->setObjectName(QStringLiteral("txtName"));
    m_name->setTabChangesFocus(true);
    m_name->setFixedHeight(QFontMetrics(m_name->font()).lineSpacing() * 2 + 12);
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
    systemRow->addWidget(labelFor(QStringLiteral("Browser :"), m_browser));
    // Named by its own label, not by the frame's caption.
    m_browser->setAccessibleName(QStringLiteral("Browser"));
    systemRow->addWidget(m_browser, 1);
    systemRow->addWidget(browse);
    layout->addWidget(system);

    QPushButton* ok = namedButton("cmdOK", QStringLiteral("OK"));
    QPushButton* cancel = namedButton("cmdCancel", QStringLiteral("Cancel"));
    layout->addLayout(buttonRow(Qt::Horizontal, {ok, cancel}));
    setMinimumWidth(420);

    // What the user edits is what the value becomes, shown part and all.
    connect(m_name, &QPlainTextEdit::textChanged, this, [this] {
        handle([&] {
            m_shown[0] = m_name->toPlainText();
            m_logic.nameChanged(*m_shown[0]);
        });
    });
    auto edits = [this](QLineEdit* box, int index,
                        std::function<void(ConfigDialog&, const QString&)> changed) {
        connect(box, &QLineEdit::textEdited, this, [this, index, changed](const QString& t) {
            handle([&] {
                m_shown[index] = t;
                changed(m_logic, t);
            });
        });
    };
    edits(m_company, 1, [](ConfigDialog& d, const QString& t) { d.companyChanged(t); });
    edits(m_email, 2, [](ConfigDialog& d, const QString& t) { d.emailChanged(t); });
    edits(m_browser, 3, [](ConfigDialog& d, const QString& t) { d.browserChanged(t); });
    // Enter in the multi-line name box is OK too, not a new line.
    for (QWidget* box : std::initializer_list<QWidget*>{m_name, m_company, m_email, m_browser})
        onEnter(box, [this] { m_logic.enterPressed(); });
    onClicked(browse, [this] { m_logic.browse(); });
    onClicked(ok, [this] { m_logic.ok(); });
    onClicked(cancel, [this] { m_logic.cancel(); });
}

void ConfigForm::refresh() {
    // A box is set only when the value it stands for changed, so a cut value that the
    // user is editing is not put back under the caret.
    if (!m_shown[0] || *m_shown[0] != m_logic.name()) {
        m_shown[0] = m_logic.name();
        m_name->setPlainText(shownPart(m_logic.name()));
    }
    QLineEdit* boxes[] = {nullptr, m_company, m_email, m_browser};
    const QString* values[] = {nullptr, &m_logic.company(), &m_logic.email(), &m_logic.browser()};
    for (int i = 1; i < 4; ++i) {
        if (m_shown[i] && *m_shown[i] == *values[i]) continue;
        m_shown[i] = *values[i];
        setIfDifferent(boxes[i], shownPart(*values[i]));
    }
}

}  // namespace pageloom
