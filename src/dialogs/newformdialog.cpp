// The logic of frmNewFormDialog: the comment and title of a new page.
#include "dialogs/newformdialog.h"

#include "dialogs/bodydialog.h"
#include "documents/pagetemplate.h"

namespace pageloom {

NewFormDialog::NewFormDialog(EditorState& state, Host& host) : m_state(state), m_host(host) {
    m_state.bodyAttributes.clear();
}

void NewFormDialog::keyPressed(int code) {
    if (code == 13) ok();
}

void NewFormDialog::body() {
    m_state.bodyForNewDocument = true;
    // The Body dialog stores its attributes for this page in bodyAttributes.
    BodyDialog dialog(m_state, m_host);
    m_host.showDialog(dialog);
}

void NewFormDialog::ok() {
    finish(true);
    m_pageHeader = buildPageHeader(m_comment, m_title, m_state.bodyAttributes);
}

}  // namespace pageloom
