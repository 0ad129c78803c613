// The form builder's Next on a 63999-byte document in the real text area of the shown
// window: what each press of Next costs, painted, while the dialog stays open.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <functional>

#include "app/mainwindow.h"
#include "benchwindow.h"
#include "dialogs/htmlforminputdialog.h"
#include "dialogs/htmlformoptiondialog.h"
#include "editing/formcommands.h"
#include "qt/qthost.h"
#include "state/commonoperations.h"

namespace {

using namespace pageloom;

class FormPage {
  public:
    FormPage() : m_window(m_dir.path()) {
        if (!showAndPaint(m_window)) qWarning("window not shown");
        MdiDocumentWindow* w = m_window.host().windows().create();
        w->setCaption(QStringLiteral("bench.html"));
        registerWindow(m_window.state(), QStringLiteral("bench.html"), SaveStatus::Saved);
        m_area = &w->textArea();
        const QString line =
            QStringLiteral("<P>Some text in a <B>paragraph</B>, caf\u00e9.</P>\r\n");
        while (m_page.toUtf8().size() + line.toUtf8().size() <= 63999) m_page += line;
        reset();
        m_window.render();
        QApplication::processEvents();
    }
    // The page afresh, the caret in its middle.
    void reset() {
        m_area->setText(m_page);
        m_area->setSelStart(m_area->length() / 2);
    }
    Host& host() { return m_window.host(); }
    HtmlFormSnippetSink sink() {
        return [this](const HtmlFormSnippet& s) {
            insertFormSnippet(m_window.state(), m_window.host(), s);
        };
    }

  private:
    OwnFolders m_folders;
    QTemporaryDir m_dir;
    MainWindow m_window;
    QString m_page;
    ScintillaTextArea* m_area;
};

// One Next per round on a page kept near 64 KB: a fresh page every so many presses, untimed.
template <typename Dialog>
void timeNexts(benchmark::State& state, const std::function<void(Dialog&)>& fill) {
    constexpr int kPressesPerPage = 200;
    FormPage page;
    Dialog dialog(page.host(), page.sink());
    int presses = 0;
    for (auto _ : state) {
        fill(dialog);
        dialog.next();
        QApplication::processEvents();  // painted
        if (++presses == kPressesPerPage) {
            state.PauseTiming();
            page.reset();
            presses = 0;
            state.ResumeTiming();
        }
    }
}

void BM_OptionNextOn63999Bytes(benchmark::State& state) {
    timeNexts<HtmlFormOptionDialog>(state, [](HtmlFormOptionDialog& d) {
        d.itemChanged(QStringLiteral("Item"));
        d.valueChanged(QStringLiteral("v"));
    });
}
BENCHMARK(BM_OptionNextOn63999Bytes)->Unit(benchmark::kMicrosecond);

void BM_InputNextOn63999Bytes(benchmark::State& state) {
    timeNexts<HtmlFormInputDialog>(state, [](HtmlFormInputDialog& d) {
        d.captionChanged(QStringLiteral("Your name:"));
        d.nameChanged(QStringLiteral("user"));
        d.sizeChanged(QStringLiteral("30"));
    });
}
BENCHMARK(BM_InputNextOn63999Bytes)->Unit(benchmark::kMicrosecond);

}  // namespace
