// Start-up of the main window (as bench_startup: settings, the last-saved
// vehicle's 2000-row gasoline table, the reminder line) in English against
// the same with the German translations loaded and installed, as a German
// desktop starts it.
#include "app/Startup.h"
#include "bench/BenchState.h"
#include "mainwindow/MainWindow.h"
#include "platform/qt/Translation.h"
#include "storage/LastState.h"
#include "storage/Table.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace tukan;

namespace {

struct Fixture : BenchState {
    Fixture() : BenchState("tukan-bench-language") {
        FillGasolineTable();
        SaveTable(state);
        SaveLastState(state);
        files.Write("TUKAN1DW.DAT", "1,7,0,9336,6144,720,720,16777215\r\n");
        state.TableData.Clear();
    }
};

void BM_StartUpInLanguage(benchmark::State& st) {
    Fixture f;
    const char* language = st.range(0) == 0 ? "en" : "de";
    for (auto _ : st) {
        Translations translations;
        translations.Install(language, TUKAN_QM_DIR);
        AppState s{f.files, f.prompter, f.clock};
        MainWindow window(s);
        StartUp(s, window);
        benchmark::DoNotOptimize(s.RowCount);
    }
    st.SetLabel(language);
}
BENCHMARK(BM_StartUpInLanguage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
