// The logic of frmPageSetup: working margins and orientation, and the paper preview.
#include "dialogs/pagesetupdialog.h"

namespace pageloom {

namespace {

// One millimetre of margin is this many twips of preview.
constexpr int kTwipsPerMillimetre = 8;
// Taken off the paper's size when the margins leave no room: a width of 1600 gives 1585.
constexpr int kFallbackInset = 15;
constexpr int kOpeningInset = 10;
// Used after an orientation click and for changes of the right or bottom margin. The rectangle
// then comes out 15 twips smaller than with kOpeningInset for the same margins.
constexpr int kClickInset = 25;

constexpr PreviewRect kPortraitPaper{360, 600, 1600, 2000};
constexpr PreviewRect kLandscapePaper{200, 840, 2000, 1600};

}  // namespace

const QString kPreviewFiller = QStringLiteral(
    "Lorem tabula vexit marno sildat quen orbis fanta lumo peris dacto vira selm "
    "untar gobe misto flane corvi dane talpo brisk wendel ammo.\n\n"
    "Pareno lissa gorte vimmel hask tuber omnis kalde rupo fentis mara solvi quanta "
    "drebe nullo fisk albor tenne visko plarn deme.\n\n"
    "Sorvo kimba taltus menor fasse grillo verno pund ecta lorin buskel marto faddo "
    "velis tron apsen culmo drieve nask ortel.\n\n"
    "Hedra muln quisto barre falten olmo crispa vend turo lasko pimmer sotta flid "
    "rambo orve glint dusca mervo telk aspro.");

PageSetupDialog::PageSetupDialog(const PageMargins& margins, PaperOrientation orientation,
                                 std::function<void()> print)
    : m_margins(margins), m_orientation(orientation), m_print(std::move(print)) {
    for (int m = 0; m < kMargins; ++m) m_texts[size_t(m)] = QString::number(margin(m));
    layOut(kOpeningInset);
}

// Returns a reference, so the same lookup reads and stores a margin. Any number other than the
// first three lands on the bottom margin, so callers check the range first.
int& PageSetupDialog::margin(int which) {
    switch (which) {
        case Left:
            return m_margins.left;
        case Right:
            return m_margins.right;
        case Top:
            return m_margins.top;
        default:
            return m_margins.bottom;
    }
}

// Computes the whole rectangle anew from the margins. With 20 mm left and right on a paper 1600
// wide and an inset of 10, left is 8 * 20 + 5 = 165 and the width 1600 - 320 - 10 = 1270.
void PageSetupDialog::layOut(int inset) {
    m_paper = m_orientation == PaperOrientation::Landscape ? kLandscapePaper : kPortraitPaper;
    const int w = m_paper.width;
    const int h = m_paper.height;
    m_document.left = kTwipsPerMillimetre * m_margins.left + 5;
    m_document.top = kTwipsPerMillimetre * m_margins.top + 5;
    m_document.width = w - kTwipsPerMillimetre * (m_margins.left + m_margins.right) - inset;
    m_document.height = h - kTwipsPerMillimetre * (m_margins.top + m_margins.bottom) - inset;
    // Margins of 100 and 100 on a width of 1600 would give -10, so the fallback size is used.
    if (m_document.width <= 0) m_document.width = w - kFallbackInset;
    if (m_document.height <= 0) m_document.height = h - kFallbackInset;
}

void PageSetupDialog::orientationClicked(PaperOrientation orientation) {
    // Must come before layOut(), which picks the paper by it.
    m_orientation = orientation;
    layOut(kClickInset);
}

void PageSetupDialog::marginChanged(int which, const QString& text) {
    if (which < 0 || which >= kMargins) return;
    // The text is kept as typed even when the margin becomes 0.
    m_texts[size_t(which)] = text;
    // Typed text is digits only; anything else that reaches the box (a paste) counts as 0.
    bool number = false;
    // Empty text and numbers too large for an int fail here as well and give 0; "-5" converts but
    // is turned to 0 below.
    const int value = text.toInt(&number);
    // Stored even if the rectangle then stays as it was; the next orientation click lays out with
    // this value.
    margin(which) = number && value >= 0 ? value : 0;

    // Each box recomputes only its own side of the rectangle; a size that would not be
    // positive leaves the rectangle as it was.
    const PageMargins& m = m_margins;
    const int w = m_paper.width;
    const int h = m_paper.height;
    switch (which) {
        case Left: {
            // Left 30 and right 20 on a width of 1600 give 1600 - 400 - 10 = 1190, with the left
            // edge at 245.
            const int width = w - kTwipsPerMillimetre * (m.left + m.right) - kOpeningInset;
            if (width > 0) {
                m_document.left = kTwipsPerMillimetre * m.left + 5;
                m_document.width = width;
            }
            break;
        }
        case Right: {
            // The left edge does not depend on this margin, so only the width changes: the same
            // margins give 1175 here.
            const int width = w - kTwipsPerMillimetre * (m.left + m.right) - kClickInset;
            if (width > 0) m_document.width = width;
            break;
        }
        case Top: {
            const int height = h - kTwipsPerMillimetre * (m.top + m.bottom) - kOpeningInset;
            if (height > 0) {
                m_document.top = kTwipsPerMillimetre * m.top + 5;
                m_document.height = height;
            }
            break;
        }
        case Bottom: {
            const int height = h - kTwipsPerMillimetre * (m.top + m.bottom) - kClickInset;
            if (height > 0) m_document.height = height;
            break;
        }
    }
}

void PageSetupDialog::print() {
    // Calling an empty std::function would throw, so without a print function this does nothing.
    if (m_print) m_print();
}

}  // namespace pageloom
