// The logic of frmConfig: the person's details and the browser, the one modeless dialog.
#include "dialogs/configdialog.h"

namespace pageloom {

// Edits copies of the settings, so typing changes nothing outside until ok writes all four back.
// browse is the exception, storing a chosen path at once, and both then call the taken callback.
ConfigDialog::ConfigDialog(Settings& settings, Host& host, std::function<void()> taken)
    : m_settings(settings),
      m_host(host),
      m_taken(std::move(taken)),
      m_name(settings.name),
      m_company(settings.company),
      m_email(settings.email),
      m_browser(settings.browserPath) {}

void ConfigDialog::ok() {
    m_settings = {m_name, m_company, m_email, m_browser};
    finish(true);
    if (m_taken) m_taken();
}

void ConfigDialog::browse() {
    const std::optional<QString> chosen = m_host.openFileDialog(browserFileRequest(m_browser));
    // Cancelling and an empty name both keep the current path.
    if (!chosen || chosen->isEmpty()) return;
    m_browser = *chosen;
    // Only the path is written; edits in the other boxes still wait for ok, and a later cancel
    // does not undo it.
    m_settings.browserPath = *chosen;
    if (m_taken) m_taken();
}

FileDialogRequest browserFileRequest(const QString& fileName) {
    return {{{QStringLiteral("Execute File(.exe)"), QStringLiteral("*.exe")},
             {QStringLiteral("All File(*.*)"), QStringLiteral("*.*")}},
            1,
            fileName,
            {}};
}

}  // namespace pageloom
