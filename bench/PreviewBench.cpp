// The import preview of a long Fuelio file: opening the dialog (reading,
// planning, the views over the plan) against reading and planning alone, and
// the peak memory of the whole process after opening it. Both take the file's
// bytes as the menu hands them over, a copy per run; a single run takes the
// bench's own, as the menu gives the dialog the one copy it read.
#include "BenchState.h"
#include "FuelioFile.h"
#include "platform/qt/NumberLocale.h"
#include "support/RecordingMainView.h"
#include "transfer/Import.h"
#include "transfer/ImportDialog.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace tukan;
using namespace tukan::transfer;

namespace {

double PeakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0; // kilobytes on Linux
}

struct Preview : BenchState {
    test::RecordingMainView view{state};
    Preview() : BenchState("tukan-bench-preview") { state.CurrentVehicle = {"Bench Car", "BENCH3", "1/15/95", "850.0"}; }
};

// The bytes for one run.
std::string Bytes(benchmark::State& st, std::string& file) {
    return st.max_iterations == 1 ? std::move(file) : file;
}

void BM_ReadAndPlan(benchmark::State& st) {
    std::string file = FuelioFile(static_cast<int>(st.range(0)));
    for (auto _ : st) {
        ImportSession s = StartImport(Bytes(st, file), "vehicle-1-sync.csv", 2026);
        ImportPlan p = PlanImport(s, ExistingTables{}, 2026);
        benchmark::DoNotOptimize(p);
    }
    st.counters["peak_MB"] = PeakMegabytes();
}

void BM_OpenPreview(benchmark::State& st) {
    std::string file = FuelioFile(static_cast<int>(st.range(0)));
    Preview p;
    for (auto _ : st) {
        ImportDialog dialog(p.state, p.view, Bytes(st, file), "vehicle-1-sync.csv", nullptr);
        dialog.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(dialog);
    }
    st.counters["peak_MB"] = PeakMegabytes();
}

BENCHMARK(BM_ReadAndPlan)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPreview)->Arg(10000)->Unit(benchmark::kMillisecond);
// The peak memory of a 500,000-line file: run on its own (the peak is the process's),
// --benchmark_filter=BM_OpenPreview/500000
BENCHMARK(BM_OpenPreview)->Arg(500000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    KeepNumbersLocaleFree();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
