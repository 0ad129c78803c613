// The logic of frmHeadData: one TH or TD cell, and Next for the following ones.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "dialogs/optionchoice.h"
#include "dialogs/tabledialog.h"

namespace pageloom {

class HeadDataDialog : public Dialog {
  public:
    static constexpr std::array<OptionChoice, 3> kHorizontal = {{
        {"optLeft", "Left", "Left"},
        {"optCenter", "Center", "Center"},
        {"optRight", "Right", "Right"},
    }};
    static constexpr std::array<OptionChoice, 3> kVertical = {{
        {"optTop", "Top", "Top"},
        {"optMiddle", "Middle", "Middle"},
        {"optBottom", "Bottom", "Bottom"},
    }};

    // Takes one cell element (such as "<TD ALIGN=Center></TD>") at each Next.
    using CellSink = std::function<void(const QString& cell)>;

    // The opening steps: Left and Middle shown chosen, every box and value empty.
    HeadDataDialog(CellKind kind, CellSink next) : m_kind(kind), m_next(std::move(next)) {}

    QString formName() const override { return QStringLiteral("frmHeadData"); }
    // "Heading" or "Data", after the kind of cell.
    QString windowTitle() const;
    // The items of cboRowSpan and cboColSpan.
    static const QStringList& spanItems();

    int shownHorizontal() const { return m_shownHorizontal; }  // index into kHorizontal
    int shownVertical() const { return m_shownVertical; }      // index into kVertical
    const QString& rowSpan() const { return m_rowSpan; }       // cboRowSpan
    const QString& colSpan() const { return m_colSpan; }       // cboColSpan
    const QString& width() const { return m_width; }           // txtWidth
    bool noWrap() const { return m_noWrap; }                   // chkNoWrap

    void horizontalClicked(int index);
    void verticalClicked(int index);
    void rowSpanChanged(const QString& text) { m_rowSpan = text; }
    void colSpanChanged(const QString& text) { m_colSpan = text; }
    void widthChanged(const QString& text) { m_width = text; }
    void noWrapClicked(bool checked) { m_noWrap = checked; }
    void enterPressed() { ok(); }
    // Hands one cell to the sink and stays open with every value as it is.
    void next();
    // Closes with one more cell as its result.
    void ok();
    void cancel() { finish(false); }

    // The cell of the OK.
    const std::optional<QString>& cell() const { return m_cell; }

  private:
    QString buildCell() const;

    CellKind m_kind;
    CellSink m_next;
    int m_shownHorizontal = 0;
    int m_shownVertical = 1;
    QString m_horizontal;
    QString m_vertical;
    QString m_rowSpan;
    QString m_colSpan;
    QString m_width;
    bool m_noWrap = false;
    std::optional<QString> m_cell;
};

}  // namespace pageloom
