// The logic of frmPageSetup: working margins and orientation, and the paper preview.
#pragma once

#include <QString>
#include <array>
#include <functional>

#include "host/dialog.h"
#include "host/printer.h"

namespace pageloom {

// Print margins in whole millimetres.
struct PageMargins {
    int left = 20;
    int right = 20;
    int top = 25;
    int bottom = 25;
    bool operator==(const PageMargins&) const = default;
};

// A rectangle of the preview, in twips.
struct PreviewRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PreviewRect&) const = default;
};

class PageSetupDialog : public Dialog {
  public:
    enum Margin { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    static constexpr int kMargins = 4;

    // print runs the print of the active document with the confirmed settings.
    PageSetupDialog(const PageMargins& margins, PaperOrientation orientation,
                    std::function<void()> print);

    QString formName() const override { return QStringLiteral("frmPageSetup"); }

    const PageMargins& margins() const { return m_margins; }
    PaperOrientation orientation() const { return m_orientation; }
    // What each margin box shows (txtLeft, txtRight, txtTop, txtBottom).
    const QString& marginText(int margin) const { return m_texts[size_t(margin)]; }
    // imgWpaper within the preview frame, and lblDocument within the paper.
    const PreviewRect& paper() const { return m_paper; }
    const PreviewRect& document() const { return m_document; }

    // A margin box's text changed: its number, 0 when empty.
    void marginChanged(int margin, const QString& text);
    void portraitClicked() { orientationClicked(PaperOrientation::Portrait); }
    void landscapeClicked() { orientationClicked(PaperOrientation::Landscape); }
    // cmdPrint: prints with the confirmed settings; the dialog stays open.
    void print();
    void ok() { finish(true); }
    void cancel() { finish(false); }

    // Whether a typed character may reach a margin box: digits only.
    static bool acceptsCharacter(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
    static constexpr int kMarginLength = 3;

  private:
    void orientationClicked(PaperOrientation orientation);
    void layOut(int inset);
    int& margin(int which);

    PageMargins m_margins;
    PaperOrientation m_orientation;
    std::array<QString, kMargins> m_texts;
    PreviewRect m_paper;
    PreviewRect m_document;
    std::function<void()> m_print;
};

// The words the preview's page shows: a few paragraphs of three lines.
extern const QString kPreviewFiller;

}  // namespace pageloom
