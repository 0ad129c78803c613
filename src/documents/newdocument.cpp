// The New command and the names of untitled documents.
#include "documents/newdocument.h"

#include <QDir>
#include <QFileInfo>

#include "core/markup.h"
#include "dialogs/newdocumentdialog.h"
#include "documents/filechanges.h"
#include "documents/pagetemplate.h"
#include "state/commonoperations.h"

namespace pageloom {

// Builds a new page from the dialog's answers and opens it in a window under a caption not yet in
// use. newDocument checks the window limit first, then shows the dialog, and only after acceptance
// changes the directory, picks a name and creates the window. The name depends on the current
// directory, so that order matters.
QString untitledName(const EditorState& state, Host& host) {
    const QDir current(host.currentDirectory());
    QStringList open;
    for (DocumentWindow* w : host.windows().all()) open << w->caption();
    // With two windows open the search starts at 3; if Untitle3.html is taken, it tries 4.
    for (int n = state.openCount() + 1;; ++n) {
        const QString name = QStringLiteral("Untitle%1.html").arg(n);
        if (!open.contains(name) && !QFileInfo::exists(current.filePath(name))) return name;
    }
}

bool refuseNewWindowAtLimit(EditorState& state, Host& host) {
    if (!state.documents.isFull()) return false;
    host.messageBox(QStringLiteral("Maximum multi open files for this program is 15.") +
                        kLineBreak +
                        QStringLiteral("please close some files and creat a new file again !"),
                    MessageStyle::Warning, QStringLiteral("Maixmum open file"));
    return true;
}

void newDocument(EditorState& state, Host& host) {
    if (refuseNewWindowAtLimit(state, host)) return;
    NewDocumentDialog dialog(host);
    host.showDialog(dialog);
    // The status is cleared even when the dialog is cancelled.
    state.view.saveStatus.reset();
    if (!dialog.accepted()) return;
    const QString header =
        buildPageHeader(dialog.comment(), dialog.title(), dialog.bodyAttributes());
    // Has to precede untitledName, which looks for existing files in the current directory.
    host.setCurrentDirectory(host.programDirectory());
    const QString caption = untitledName(state, host);
    DocumentWindow& window = *host.windows().create();
    window.setCaption(caption);
    window.textArea().setText(pageTemplate(header, state.settings.email));
    // Puts the caret right behind the header.
    window.textArea().setSelStart(header.size());
    // No file yet: one that turns up under this name is another program's.
    rememberNoFile(state, window);
    registerWindow(state, caption, SaveStatus::Saved);
}

}  // namespace pageloom
