// The logic of frmTableAttribute: the TABLE start tag with border, spacing, padding, width.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "dialogs/tabledialog.h"

namespace pageloom {

class TableAttributeDialog : public Dialog {
  public:
    // The opening steps: Border checked with the value "1", every box empty.
    TableAttributeDialog() = default;

    QString formName() const override { return QStringLiteral("frmTableAttribute"); }

    // The items of cboSpacing and cboPadding.
    static const QStringList& amountItems();

    bool borderChecked() const { return m_borderChecked; }  // chkBorder
    bool borderBoxEnabled() const { return m_borderChecked; }
    const QString& borderBox() const { return m_borderBox; }  // txtBorder
    const QString& spacing() const { return m_spacing; }      // cboSpacing
    const QString& padding() const { return m_padding; }      // cboPadding
    const QString& width() const { return m_width; }          // txtWidth

    // chkBorder clicked to the given state: checked gives the value "1" whatever the box shows.
    void borderClicked(bool checked);
    void borderChanged(const QString& text);
    void spacingChanged(const QString& text) { m_spacing = text; }
    void paddingChanged(const QString& text) { m_padding = text; }
    void widthChanged(const QString& text) { m_width = text; }
    void enterPressed() { ok(); }
    void ok();
    void cancel() { finish(false); }

    // The table skeleton built at OK; the caret goes to its empty middle line.
    const std::optional<TableSnippet>& snippet() const { return m_snippet; }

  private:
    bool m_borderChecked = true;
    QString m_border = QStringLiteral("1");
    QString m_borderBox;
    QString m_spacing;
    QString m_padding;
    QString m_width;
    std::optional<TableSnippet> m_snippet;
};

}  // namespace pageloom
