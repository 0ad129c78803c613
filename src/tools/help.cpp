// Help Contents: the help page opened with the desktop's viewer, or where to get it.
#include "tools/help.h"

#include <QDir>
#include <QFileInfo>

#include "core/markup.h"
#include "files/textcodec.h"

namespace pageloom {

// QStringLiteral takes only a literal, so the macro must expand to a quoted string. The extern
// declaration in help.h gives this constant external linkage; a const at namespace scope would
// otherwise be private to its file.
const QString kHelpPageAddress = QStringLiteral(PAGELOOM_HELP_ADDRESS);

QString findHelpPage(Host& host) {
    // The order decides which copy wins: a page in the program's own directory hides those in the
    // data folders.
    const QStringList folders = QStringList{host.programDirectory()} + host.dataDirectories();
    for (const QString& folder : folders) {
        const QFileInfo page(QDir(folder), kHelpFileName);
        // A folder of that name is passed over. The path is absolute, so a later change of the
        // current directory does not affect it.
        if (page.isFile()) return page.absoluteFilePath();
    }
    return {};
}

void showHelpContents(EditorState&, Host& host) {
    // The directory changes even when no page is found, and it stays changed after the call.
    host.setCurrentDirectory(host.programDirectory());
    const QString page = findHelpPage(host);
    if (page.isEmpty()) {
        host.messageBox(
            QStringLiteral("The help file is under construction and it is continually") +
                kLineBreak +
                QStringLiteral("being updated from our web site. You can download the most ") +
                kLineBreak + QStringLiteral("recent version of the Help file from:") + kLineBreak +
                kLineBreak + kQuoteMark + kHelpPageAddress + kQuoteMark,
            MessageStyle::Warning, QStringLiteral("Help"));
        return;
    }
    if (!host.openWithDesktop(page))
        host.messageBox(QStringLiteral("No program on this desktop could show the help page") +
                            kLineBreak + kQuoteMark + QDir::toNativeSeparators(page) + kQuoteMark,
                        MessageStyle::Warning, QStringLiteral("Help"));
}

}  // namespace pageloom
