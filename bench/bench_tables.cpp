// Building and showing the forms of the rule, the catalogue and the table builder, which a
// user waits for at each button press of the hub.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "benchwindow.h"
#include "dialogs/headdatadialog.h"
#include "dialogs/ruledialog.h"
#include "dialogs/tableattributedialog.h"
#include "dialogs/tabledialog.h"
#include "dialogs/tablerowdialog.h"
#include "dialogs/tagsdialog.h"
#include "qt/formtable.h"

namespace {

using namespace pageloom;

// The form is destroyed on return, so a round that calls this pays for building, showing, painting
// and tearing down. A form that never appears only warns, after the wait has run out.
void showAndClose(Dialog& logic) {
    const std::unique_ptr<FormBase> form = createForm(logic, nullptr);
    if (!showAndPaint(*form)) qWarning("form not shown");
}

template <typename D, typename... Args>
void BM_ShowForm(benchmark::State& state, Args... args) {
    for (auto _ : state) {
        // Made anew each round, so the dialog's constructor is timed too. The arguments are passed
        // without a move and stay usable for the next round; with none given this still defines an
        // object, not a function.
        D logic(args...);
        showAndClose(logic);
    }
}

void BM_ShowCatalogueWithTheAttributes(benchmark::State& state) {
    TagsDialog logic;
    // Chosen once before the loop: unlike BM_ShowForm, the rounds share one dialog and time only
    // its form.
    logic.categoryClicked(6);  // the longest list, forty entries
    for (auto _ : state) showAndClose(logic);
}

BENCHMARK(BM_ShowCatalogueWithTheAttributes)->Unit(benchmark::kMillisecond);

// A default-made opener is enough, as the benchmark presses no button.
void BM_ShowHub(benchmark::State& s) { BM_ShowForm<TableDialog>(s, TableDialog::PieceOpener{}); }
void BM_ShowTableAttributes(benchmark::State& s) { BM_ShowForm<TableAttributeDialog>(s); }
void BM_ShowRow(benchmark::State& s) { BM_ShowForm<TableRowDialog>(s); }
void BM_ShowCell(benchmark::State& s) {
    BM_ShowForm<HeadDataDialog>(s, CellKind::Data, HeadDataDialog::CellSink{});
}
void BM_ShowRule(benchmark::State& s) { BM_ShowForm<RuleDialog>(s); }
BENCHMARK(BM_ShowHub)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowTableAttributes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowCell)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowRule)->Unit(benchmark::kMillisecond);

}  // namespace
