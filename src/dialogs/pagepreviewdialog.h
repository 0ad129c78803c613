// The logic of frmPagePreview: the modeless window that shows the active page rendered.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "host/dialog.h"

namespace pageloom {

class PagePreviewDialog : public Dialog {
  public:
    // Follows a link clicked in the page shown from folder: the local page it names, to be
    // shown in the preview, or nothing when it went elsewhere (the browser).
    using LinkHandler =
        std::function<std::optional<QString>(const QString& href, const QString& folder)>;
    // How long after the last change the preview is drawn again.
    static constexpr int kRefreshDelayMs = 300;

    QString formName() const override { return QStringLiteral("frmPagePreview"); }

    void setLinkHandler(LinkHandler handler) {
        m_links = std::move(handler);
        reopen();
    }
    std::optional<QString> linkClicked(const QString& href, const QString& folder) {
        return m_links ? m_links(href, folder) : std::nullopt;
    }
    void close() { finish(false); }
    void closeBox() override { close(); }

  private:
    LinkHandler m_links;
};

}  // namespace pageloom
