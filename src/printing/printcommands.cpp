// The commands that print, preview and set up the page.
#include "printing/printcommands.h"

#include "dialogs/pagesetupdialog.h"
#include "printing/printdocument.h"

namespace pageloom {

PaperOrientation paperOrientation(PrintOrientation orientation) {
    return orientation == PrintOrientation::Landscape ? PaperOrientation::Landscape
                                                      : PaperOrientation::Portrait;
}

void printWithDialog(EditorState& state, Host& host) {
    if (!host.windows().active()) return;
    host.setMousePointer(MousePointer::Hourglass);
    Printer& printer = host.printer();
    printer.setOrientation(paperOrientation(state.printOrientation));
    const std::optional<PrintRequest> request = host.printDialog(PrintRequest{});
    if (!request) {
        host.setMousePointer(MousePointer::Default);
        return;
    }
    state.printToPage = request->toPage;
    // The range and copies belong to this job only; the other print commands print
    // the whole document once.
    printer.setPageRange(request->fromPage, request->toPage);
    printer.setCopies(request->copies);
    printDocument(state, host);
    printer.setPageRange(0, 0);
    printer.setCopies(1);
}

void printFromToolbar(EditorState& state, Host& host) {
    if (!state.isActive()) return;
    printDocument(state, host);
}

void previewDocument(EditorState& state, Host& host) {
    if (!host.windows().active()) return;
    host.printer().setOrientation(paperOrientation(state.printOrientation));
    host.printPreview([&](Printer& pages) { printDocument(state, host, pages); });
}

void openPageSetup(EditorState& state, Host& host) {
    const PageMargins margins{state.leftMargin, state.rightMargin, state.topMargin,
                              state.bottomMargin};
    // Prints with what was last confirmed, not with the values being edited.
    PageSetupDialog dialog(margins, paperOrientation(state.printOrientation),
                           [&] { printDocument(state, host); });
    host.showDialog(dialog);
    if (!dialog.accepted()) return;
    const PageMargins& m = dialog.margins();
    state.leftMargin = m.left;
    state.rightMargin = m.right;
    state.topMargin = m.top;
    state.bottomMargin = m.bottom;
    state.printOrientation = dialog.orientation() == PaperOrientation::Landscape
                                 ? PrintOrientation::Landscape
                                 : PrintOrientation::Portrait;
}

}  // namespace pageloom
