// The logic of frmBody: background image and the five colours of a BODY start tag.
#include "dialogs/bodydialog.h"

#include "dialogs/colourtohex.h"

namespace pageloom {

namespace {

// Keeps the colours shown in the preview apart from the text that goes into the tag. Clicks choose
// a target, pickColour gives that target a colour and its text, and typing changes the text alone.
// ok joins whatever is not empty into the attribute string.
constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kBlack = 0;

}  // namespace

BodyDialog::BodyDialog(Host& host) : m_host(host), m_preview(kWhite) {
    m_labelBack.fill(kWhite);
    m_labelFore.fill(kBlack);
}

void BodyDialog::select(int target) {
    if (target < 0 || target >= kTargets) return;
    m_target = target;
}

void BodyDialog::labelClicked(int target) {
    if (target < 0 || target >= kTargets) return;
    select(target);
    m_labelBack[size_t(target)] = m_preview;
}

void BodyDialog::previewClicked() {
    // The preview already shows the preview colour; it selects the background.
    select(Background);
}

void BodyDialog::labelDoubleClicked(int target) {
    if (target < 0 || target >= kTargets) return;
    select(target);
    pickColour();
}

void BodyDialog::previewDoubleClicked() {
    select(Background);
    pickColour();
}

void BodyDialog::pickColour() {
    // The question comes up only when a background colour would join an image already named. Any
    // answer but Yes leaves all state as it was.
    if (m_target == Background && !m_image.isEmpty() &&
        m_host.messageBox(kBodyConfirmation, MessageStyle::WarningYesNo,
                          QStringLiteral("Body Color")) != Answer::Yes)
        return;
    const std::optional<quint32> chosen = m_host.colourDialog();
    if (!chosen) return;
    // Keeps the 24 colour bits and drops anything above them.
    const quint32 value = *chosen & 0xFFFFFF;
    const size_t t = size_t(m_target);
    if (m_target == Background) {
        m_preview = value;
        // The labels lie on the preview, so a new background goes behind all five; another target
        // changes only its own foreground.
        m_labelBack.fill(value);
    } else {
        m_labelBack[t] = m_preview;
        m_labelFore[t] = value;
    }
    // The value has red in its low byte, so 255 is stored as "FF0000", the order markup expects.
    m_colour[t] = colourText(value);
}

void BodyDialog::colourChanged(int target, const QString& text) {
    if (target < 0 || target >= kTargets) return;
    // The text is kept as typed; the preview and label colours stay as they are.
    m_colour[size_t(target)] = text;
}

void BodyDialog::imageChanged(const QString& text) {
    m_image = text;
    m_imageItems << text;
}

void BodyDialog::ok() {
    finish(true);
    struct Piece {
        const char* attribute;
        const QString& value;
    };
    QString attributes;
    if (!m_image.isEmpty())
        attributes += QStringLiteral(" BACKGROUND=\"") + m_image + QLatin1Char('"');
    // The array order is the order in the tag. With only Text set to "FF0000", the loop adds "
    // TEXT=#FF0000" and skips the rest.
    const Piece colours[] = {{" BGCOLOR=", m_colour[Background]},
                             {" TEXT=", m_colour[Text]},
                             {" LINK=", m_colour[Link]},
                             {" ALINK=", m_colour[ActiveLink]},
                             {" VLINK=", m_colour[FollowLink]}};
    for (const Piece& p : colours)
        if (!p.value.isEmpty())
            attributes += QLatin1String(p.attribute) + QLatin1Char('#') + p.value;
    m_attributes = attributes;
}

}  // namespace pageloom
