// The logic of frmTableRow: a TR element with the horizontal and vertical alignment of its cells.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "dialogs/optionchoice.h"
#include "dialogs/tabledialog.h"

namespace pageloom {

class TableRowDialog : public Dialog {
  public:
    static constexpr std::array<OptionChoice, 3> kHorizontal = {{
        {"optLeft", "Left", "Left"},
        {"optCenter", "Center", "Center"},
        {"optRight", "Right", "Right"},
    }};
    // BaseLine writes its value with a lower-case l.
    static constexpr std::array<OptionChoice, 4> kVertical = {{
        {"optTop", "Top", "Top"},
        {"optMiddle", "Middle", "Middle"},
        {"optBottom", "Bottom", "Bottom"},
        {"optBaseLine", "BaseLine", "Baseline"},
    }};

    // The opening steps: Left and Middle shown chosen, both values empty.
    TableRowDialog() = default;

    QString formName() const override { return QStringLiteral("frmTableRow"); }

    // The options shown chosen, indexes into kHorizontal and kVertical.
    int shownHorizontal() const { return m_shownHorizontal; }
    int shownVertical() const { return m_shownVertical; }

    void horizontalClicked(int index);
    void verticalClicked(int index);
    void ok();
    void cancel() { finish(false); }

    // The row skeleton built at OK; the caret goes to its empty middle line.
    const std::optional<TableSnippet>& snippet() const { return m_snippet; }

  private:
    int m_shownHorizontal = 0;
    int m_shownVertical = 1;
    QString m_horizontal;
    QString m_vertical;
    std::optional<TableSnippet> m_snippet;
};

// " ALIGN=" and " VALIGN=" for the values that are not the defaults Left and Middle.
QString cellAlignment(const QString& horizontal, const QString& vertical);

}  // namespace pageloom
