// The logic of frmHR: a horizontal rule with optional size, width and alignment.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "dialogs/optionchoice.h"
#include "host/dialog.h"

namespace pageloom {

class RuleDialog : public Dialog {
  public:
    static constexpr std::array<OptionChoice, 3> kAlignments = {{
        {"optLeft", "Left", "Left"},
        {"optCenter", "Center", "Center"},
        {"optRight", "Right", "Right"},
    }};
    static constexpr int kCenter = 1;

    // The opening steps: empty boxes, "%" in both unit groups, Center shown but no ALIGN.
    RuleDialog() = default;

    QString formName() const override { return QStringLiteral("frmHR"); }

    const QString& size() const { return m_size; }                   // txtSize
    const QString& width() const { return m_width; }                 // txtWidth
    bool sizeInPercent() const { return m_sizeUnit == kPercent; }    // optSizePercent
    bool widthInPercent() const { return m_widthUnit == kPercent; }  // optWidthPercent
    // The alignment button shown chosen, an index into kAlignments.
    int shownAlignment() const { return m_shownAlignment; }

    void sizeChanged(const QString& text) { m_size = text; }
    void widthChanged(const QString& text) { m_width = text; }
    void sizePercent() { m_sizeUnit = kPercent; }
    void sizePixel() { m_sizeUnit.clear(); }
    void widthPercent() { m_widthUnit = kPercent; }
    void widthPixel() { m_widthUnit.clear(); }
    void alignmentClicked(int index);
    void enterPressed() { ok(); }
    // Builds the tag and hides the dialog, which keeps every value for its next showing.
    void ok();
    void cancel() { finish(false); }

    // The tag of the last OK; nothing before one.
    const std::optional<QString>& tag() const { return m_tag; }

  private:
    inline static const QString kPercent = QStringLiteral("%");

    QString m_size;
    QString m_width;
    QString m_sizeUnit = kPercent;
    QString m_widthUnit = kPercent;
    QString m_alignment;
    int m_shownAlignment = kCenter;
    std::optional<QString> m_tag;
};

}  // namespace pageloom
