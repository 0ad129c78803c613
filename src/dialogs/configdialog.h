// The logic of frmConfig: the person's details and the browser, the one modeless dialog.
#pragma once

#include "host/dialog.h"
#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

class ConfigDialog : public Dialog {
public:
    // Opening shows the four Settings.
    ConfigDialog(EditorState& state, Host& host);

    QString formName() const override { return QStringLiteral("frmConfig"); }

    const QString& name() const { return m_name; }        // txtName
    const QString& company() const { return m_company; }  // txtCompany
    const QString& email() const { return m_email; }      // txtEmail
    const QString& browser() const { return m_browser; }  // txtBrowser

    void nameChanged(const QString& text) { m_name = text; }
    void companyChanged(const QString& text) { m_company = text; }
    void emailChanged(const QString& text) { m_email = text; }
    void browserChanged(const QString& text) { m_browser = text; }
    // A key typed in any of the four boxes; Enter (13) acts as OK.
    void keyPressed(int code);
    // The four boxes become the Settings at once.
    void ok();
    void cancel() { finish(false); }
    // cmdBrowser: a chosen program becomes the browser path at once; Cancel keeps it.
    void browse();

private:
    EditorState& m_state;
    Host& m_host;
    QString m_name;
    QString m_company;
    QString m_email;
    QString m_browser;
};

// The Browse dialog's entries, the first selected.
FileDialogRequest browserFileRequest(const QString& fileName);

// The Click of mnuConfig: shows the dialog, or brings it to the front when it is shown.
void showConfiguration(EditorState& state, Host& host);

}  // namespace pageloom
