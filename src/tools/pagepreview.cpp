// Preview Page: the modeless window that shows the active page as Qt's renderer draws it.
#include "tools/pagepreview.h"

#include <QDir>
#include <QFileInfo>

#include "dialogs/pagepreviewdialog.h"
#include "tools/browse.h"
#include "tools/markupcheck.h"

namespace pageloom {

void openPagePreview(EditorState& state, Host& host) {
    std::unique_ptr<PagePreviewDialog>& dialog = state.dialogs.pagePreview;
    if (!dialog) dialog = std::make_unique<PagePreviewDialog>();
    dialog->setLinkHandler([&state, &host](const QString& href, const QString& folder) {
        return followPreviewLink(state, host, href, folder);
    });
    host.showModeless(*dialog);
}

std::optional<QString> followPreviewLink(EditorState& state, Host& host, const QString& href,
                                         const QString& folder) {
    const QString value = href.trimmed();
    if (value.isEmpty()) return std::nullopt;
    QString target;
    if (const std::optional<QString> path = localPathOf(value)) {
        // A page never saved has no folder its relative links could name.
        if (folder.isEmpty() && !isFullPath(*path)) return std::nullopt;
        const QFileInfo file(QDir(folder), *path);
        const QString suffix = file.suffix().toLower();
        if (file.isFile() && (suffix == QLatin1String("htm") || suffix == QLatin1String("html")))
            return file.absoluteFilePath();
        target = QDir::toNativeSeparators(file.absoluteFilePath());
    } else if (value.startsWith(QLatin1String("//"))) {
        target = QStringLiteral("http:") + value;
    } else {
        target = value;
    }
    // What reaches the browser is a full path or an address with a scheme, never a bare
    // word of the page's that could read as one of the browser's options.
    startBrowser(state, host, target);
    return std::nullopt;
}

}  // namespace pageloom
