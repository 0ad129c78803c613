// The logic of frmConfig: the person's details and the browser, the one modeless dialog.
#pragma once

#include <functional>

#include "core/settings.h"
#include "host/dialog.h"
#include "host/host.h"

namespace pageloom {

class ConfigDialog : public Dialog {
  public:
    // Opening shows the four settings; OK and Browse write them back into settings,
    // which must outlive the dialog, and then call taken (when given).
    ConfigDialog(Settings& settings, Host& host, std::function<void()> taken = {});

    QString formName() const override { return QStringLiteral("frmConfig"); }

    const QString& name() const { return m_name; }        // txtName
    const QString& company() const { return m_company; }  // txtCompany
    const QString& email() const { return m_email; }      // txtEmail
    const QString& browser() const { return m_browser; }  // txtBrowser

    void nameChanged(const QString& text) { m_name = text; }
    void companyChanged(const QString& text) { m_company = text; }
    void emailChanged(const QString& text) { m_email = text; }
    void browserChanged(const QString& text) { m_browser = text; }
    // Enter in any of the four boxes acts as OK.
    void enterPressed() { ok(); }
    // The four boxes become the settings at once.
    void ok();
    void cancel() { finish(false); }
    // cmdBrowser: a chosen program becomes the browser path at once; Cancel keeps it.
    void browse();

  private:
    Settings& m_settings;
    Host& m_host;
    std::function<void()> m_taken;
    QString m_name;
    QString m_company;
    QString m_email;
    QString m_browser;
};

// The Browse dialog's entries, the first selected.
FileDialogRequest browserFileRequest(const QString& fileName);

}  // namespace pageloom
