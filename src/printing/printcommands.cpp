// The commands that print, preview and set up the page.
#include "printing/printcommands.h"

#include <QFileInfo>

#include "dialogs/pagesetupdialog.h"
#include "printing/printdocument.h"
#include "state/commonoperations.h"

namespace pageloom {

PaperOrientation paperOrientation(PrintOrientation orientation) {
    return orientation == PrintOrientation::Landscape ? PaperOrientation::Landscape
                                                      : PaperOrientation::Portrait;
}

void printWithDialog(EditorState& state, Host& host) {
    if (!host.windows().active()) return;
    host.setMousePointer(MousePointer::Hourglass);
    Printer& printer = host.printer();
    printer.setOrientation(paperOrientation(state.print.orientation));
    const std::optional<PrintRequest> request = host.printDialog(PrintRequest{});
    if (!request) {
        host.setMousePointer(MousePointer::Default);
        return;
    }
    state.print.toPage = request->toPage;
    // The range and copies belong to this job only; the other print commands print
    // the whole document once.
    printer.setPageRange(request->fromPage, request->toPage);
    printer.setCopies(request->copies);
    printDocument(state, host);
    printer.setPageRange(0, 0);
    printer.setCopies(1);
}

namespace {

// The prints without a dialog go to wherever the last one went; when that is a file
// already there, it is replaced only on a Yes. The print dialog asks this itself.
bool mayReplacePrintFile(Host& host) {
    const QString file = host.printer().outputFile();
    if (file.isEmpty() || !QFileInfo::exists(file)) return true;
    return host.messageBox(replaceExistingFileQuestion(file), MessageStyle::QuestionYesNo) ==
           Answer::Yes;
}

// Prints at once, the printer as it is.
void printAsItIs(EditorState& state, Host& host) {
    if (mayReplacePrintFile(host)) printDocument(state, host);
}

}  // namespace

void printFromToolbar(EditorState& state, Host& host) {
    if (!state.isActive()) return;
    printAsItIs(state, host);
}

void previewDocument(EditorState& state, Host& host) {
    if (!host.windows().active()) return;
    // Shown in the page setup's orientation, the printer left as it was.
    Printer& printer = host.printer();
    const PaperOrientation before = printer.orientation();
    printer.setOrientation(paperOrientation(state.print.orientation));
    host.printPreview([&](Printer& pages) { printDocument(state, host, pages); });
    printer.setOrientation(before);
}

void openPageSetup(EditorState& state, Host& host) {
    PrintSetup& setup = state.print;
    const PageMargins margins{setup.leftMargin, setup.rightMargin, setup.topMargin,
                              setup.bottomMargin};
    // Prints with what was last confirmed, not with the values being edited.
    PageSetupDialog dialog(margins, paperOrientation(setup.orientation),
                           [&] { printAsItIs(state, host); });
    host.showDialog(dialog);
    if (!dialog.accepted()) return;
    const PageMargins& m = dialog.margins();
    setup.leftMargin = m.left;
    setup.rightMargin = m.right;
    setup.topMargin = m.top;
    setup.bottomMargin = m.bottom;
    setup.orientation = dialog.orientation() == PaperOrientation::Landscape
                            ? PrintOrientation::Landscape
                            : PrintOrientation::Portrait;
}

}  // namespace pageloom
