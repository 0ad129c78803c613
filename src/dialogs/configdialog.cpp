// The logic of frmConfig: the person's details and the browser, the one modeless dialog.
#include "dialogs/configdialog.h"

namespace pageloom {

ConfigDialog::ConfigDialog(EditorState& state, Host& host)
    : m_state(state),
      m_host(host),
      m_name(state.settings.name),
      m_company(state.settings.company),
      m_email(state.settings.email),
      m_browser(state.settings.browserPath) {}

void ConfigDialog::keyPressed(int code) {
    if (code == 13) ok();
}

void ConfigDialog::ok() {
    m_state.settings = {m_name, m_company, m_email, m_browser};
    finish(true);
}

void ConfigDialog::browse() {
    const std::optional<QString> chosen = m_host.openFileDialog(browserFileRequest(m_browser));
    if (!chosen || chosen->isEmpty()) return;
    m_browser = *chosen;
    m_state.settings.browserPath = *chosen;
}

FileDialogRequest browserFileRequest(const QString& fileName) {
    return {{{QStringLiteral("Execute File(.exe)"), QStringLiteral("*.exe")},
             {QStringLiteral("All File(*.*)"), QStringLiteral("*.*")}},
            1,
            fileName};
}

void showConfiguration(EditorState& state, Host& host) {
    std::shared_ptr<Dialog>& kept = state.keptDialogs[QStringLiteral("frmConfig")];
    if (kept && host.isShown(*kept)) {
        host.showModeless(*kept);  // to the front
        return;
    }
    kept = std::make_shared<ConfigDialog>(state, host);
    host.showModeless(*kept);
}

}  // namespace pageloom
