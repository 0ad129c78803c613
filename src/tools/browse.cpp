// Browse: the configured web browser started on the active document's saved file.
#include "tools/browse.h"

#include <QDir>
#include <QFileInfo>

namespace pageloom {

namespace {

// Shown when startProcess returns false, after the browser's path has already been found to name a
// file.
void showStartError(Host& host) {
    host.messageBox(QStringLiteral("Some error occured when start your Web Browser Program, ") +
                        QLatin1Char('\r') +
                        QStringLiteral("Please make sure Web browser program has been installed,") +
                        QLatin1Char('\r') +
                        QStringLiteral("if it still happen please report to program vendor !"),
                    MessageStyle::Warning, QStringLiteral("Web Browser Error"));
}

// An empty folder gives false. The backslash counts on Windows alone, since elsewhere it is an
// ordinary character in a file name.
bool endsWithSeparator(const QString& folder) {
    if (folder.endsWith(QLatin1Char('/'))) return true;
#ifdef Q_OS_WIN
    if (folder.endsWith(QLatin1Char('\\'))) return true;
#endif
    return false;
}

}  // namespace

bool isFullPath(const QString& path) {
#ifdef Q_OS_WIN
    // "C:page.htm" passes here, so browseDocument does not put the base directory before it and
    // make "D:/web/C:page.htm".
    if (path.size() >= 2 && path[1] == QLatin1Char(':')) return true;
#endif
    return QDir::isAbsolutePath(path);
}

void browseDocument(EditorState& state, Host& host) {
    DocumentWindow* window = host.windows().active();
    if (!window) return;
    QString document = window->caption();
    // The caption doubles as the file's path. QFileInfo resolves a relative one against the
    // current directory and takes an absolute one as it is; a caption that names a folder or
    // nothing on disk stops here.
    if (!QFileInfo(QDir(host.currentDirectory()), document).isFile()) {
        host.messageBox(QStringLiteral("You must save this file before start the browser !"),
                        MessageStyle::Warning);
        return;
    }
    if (!isFullPath(document)) {
        const QString base = window->baseDirectory();
        // The slash is added only where the base lacks one: "/web" and "a.htm" give "/web/a.htm",
        // while "/" gives "/a.htm" and not "//a.htm".
        document = base + (endsWithSeparator(base) ? QString() : QStringLiteral("/")) + document;
    }
    startBrowser(state, host, QDir::toNativeSeparators(document));
}

// Each check that fails shows its own message and returns, so startProcess is reached only with a
// configured path that names an existing file. The target is passed on without being examined.
void startBrowser(EditorState& state, Host& host, const QString& target) {
    const QString browser = state.settings.browserPath;
    if (browser.isEmpty()) {
        host.messageBox(
            QStringLiteral("No Web Browser program has been specified !") + QLatin1Char('\r') +
                QStringLiteral("please go to Configuration to specify your web browser."),
            MessageStyle::Warning, QStringLiteral("Web Browser Error"));
        return;
    }
    // A relative browser path is resolved against the host's current directory; an absolute one
    // ignores it.
    const QFileInfo program(QDir(host.currentDirectory()), browser);
    if (!program.isFile()) {
        host.messageBox(QStringLiteral("The Browser program you have specified is missing,") +
                            QStringLiteral("Please make sure the browser program is in correct "
                                           "directory !"),
                        MessageStyle::Stop, QStringLiteral("Browser Error"));
        return;
    }
    // The file just tested, not a namesake on the search path; and one argument, never a
    // joined command line, so spaces and quotes in either path stay as they are.
    if (!host.startProcess(program.absoluteFilePath(), {target})) showStartError(host);
}

}  // namespace pageloom
