// The logic of frmBody: background image and the five colours of a BODY start tag.
#pragma once

#include <QStringList>
#include <array>

#include "host/dialog.h"
#include "host/host.h"

namespace pageloom {

class BodyDialog : public Dialog {
  public:
    // The parts of the preview a colour pick works on. The label of Background is
    // lblBackGround; the preview pctBackgroundColor also selects it.
    enum Target { Background = 0, Text = 1, Link = 2, ActiveLink = 3, FollowLink = 4 };
    static constexpr int kTargets = 5;

    // The opening steps: target Background, everything white and empty.
    explicit BodyDialog(Host& host);

    QString formName() const override { return QStringLiteral("frmBody"); }

    int target() const { return m_target; }
    // Colour values, red in the low byte.
    quint32 previewColour() const { return m_preview; }
    quint32 labelBackground(int target) const { return m_labelBack[size_t(target)]; }
    quint32 labelForeground(int target) const { return m_labelFore[size_t(target)]; }
    // The single-line border that marks the current target.
    bool labelBordered(int target) const { return target == m_target; }
    // The colour box of a target (txtBackColor, txtTextColor, txtLinkColor, txtAlinkColor,
    // txtVlinkColor) and the value taken from it.
    const QString& colour(int target) const { return m_colour[size_t(target)]; }
    const QString& image() const { return m_image; }  // cboBackGroundImage's text
    const QStringList& imageItems() const { return m_imageItems; }

    void labelClicked(int target);
    void previewClicked();
    void labelDoubleClicked(int target);
    void previewDoubleClicked();
    // cmdColour: the colour pick for the current target.
    void pickColour();
    void colourChanged(int target, const QString& text);
    // A change of the image box's text also adds the text to the box's list.
    void imageChanged(const QString& text);
    void imagePicked(const QString& text) { m_image = text; }
    // Enter in the image box or a colour box acts as OK.
    void enterPressed() { ok(); }
    // Builds the attributes of the BODY start tag.
    void ok();
    void cancel() { finish(false); }

    // After OK: " BACKGROUND=..." and the colours set, in the tag's order; empty before.
    const QString& attributes() const { return m_attributes; }

  private:
    void select(int target);

    Host& m_host;
    QString m_attributes;
    int m_target = Background;
    quint32 m_preview;
    std::array<quint32, kTargets> m_labelBack;
    std::array<quint32, kTargets> m_labelFore;
    std::array<QString, kTargets> m_colour;
    QString m_image;
    QStringList m_imageItems;
};

inline const QString kBodyConfirmation =
    QStringLiteral("Are you sure you want to set background image and color at the same time ?");

}  // namespace pageloom
