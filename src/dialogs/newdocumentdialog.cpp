// The logic of frmNewFormDialog: the comment and title of a new page.
#include "dialogs/newdocumentdialog.h"

#include "dialogs/bodydialog.h"

namespace pageloom {

void NewDocumentDialog::body() {
    BodyDialog dialog(m_host);
    m_host.showDialog(dialog);
    // The Body dialog starts empty each time: a cancel leaves no attributes.
    m_bodyAttributes = dialog.accepted() ? dialog.attributes() : QString();
}

}  // namespace pageloom
