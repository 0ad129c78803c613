// The logic of frmTableCaption: a CAPTION element, on top of the table or below it.
#pragma once

#include <QString>
#include <optional>

#include "dialogs/tabledialog.h"
#include "host/host.h"

namespace pageloom {

inline const QString kCaptionMissing = QStringLiteral("You must enter the caption !");

class TableCaptionDialog : public Dialog {
  public:
    // Opens with the caption box showing the active selection; Top chosen, no ALIGN.
    TableCaptionDialog(Host& host, const QString& selection) : m_host(host), m_caption(selection) {}

    QString formName() const override { return QStringLiteral("frmTableCaption"); }

    const QString& caption() const { return m_caption; }  // txtCaption
    bool bottomChosen() const { return m_bottom; }        // optBottom, else optTop

    void captionChanged(const QString& text) { m_caption = text; }
    void topClicked() { m_bottom = false; }
    void bottomClicked() { m_bottom = true; }
    void enterPressed() { ok(); }
    // Refuses an empty caption with a message and stays open.
    void ok();
    void cancel() { finish(false); }

    // The caption element and its line break, built at OK.
    const std::optional<TableSnippet>& snippet() const { return m_snippet; }

  private:
    Host& m_host;
    QString m_caption;
    bool m_bottom = false;
    std::optional<TableSnippet> m_snippet;
};

}  // namespace pageloom
