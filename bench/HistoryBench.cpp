// File → Earlier Versions... over 100 kept versions of a 2000-row table,
// against opening Setup...; the growth of the comparison of one version
// with the table over 100 to 2000 rows; and Restore of a version, alone
// and into the main window.
#include "app/Startup.h"
#include "bench/BenchState.h"
#include "history/EarlierVersions.h"
#include "history/VersionsLogic.h"
#include "mainwindow/MainWindow.h"
#include "platform/History.h"
#include "settings/Setup.h"
#include "storage/LastState.h"
#include "storage/Table.h"
#include "support/RecordingMainView.h"
#include "support/ScriptedChoiceDialogs.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <string>

using namespace tukan;

namespace {

// Each of 100 saves of BENCH1's 2000 fill-ups changed one row and added
// one, as a user's saves do; the history keeps the table each replaced.
struct Fixture : BenchState {
    Fixture() : BenchState("tukan-bench-history") {
        std::filesystem::remove_all(dir / kHistoryFolder);
        auto when = std::chrono::system_clock::now() - std::chrono::hours{24};
        files.KeepHistory([](std::string_view) { return true; }, {},
                          [&when] { return when += std::chrono::minutes{1}; });
        FillGasolineTable();
        for (int r = kTableRows - 100; r <= kTableRows; ++r) state.TableData.At(1, r) = {};
        for (int save = 0; save <= 100; ++save) {
            state.TableData.SetText(6, 1 + save * 17, "Premium, save " + std::to_string(save));
            state.TableData.SetText(1, kTableRows - 100 + save, "4/1/24");
            SaveTable(state);
        }
        files.KeepHistory({}, {});
    }
    VersionedFile file{"BENCH1.1DT", VersionedFile::Kind::Table};
};

void BM_OpenSetup(benchmark::State& st) {
    Fixture f;
    test::RecordingMainView view(f.state);
    test::ScriptedChoiceDialogs dialogs;
    for (auto _ : st) {
        Setup dialog(f.state, view, dialogs, nullptr);
        dialog.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OpenSetup)->Unit(benchmark::kMillisecond);

void BM_OpenEarlierVersions(benchmark::State& st) {
    Fixture f;
    for (auto _ : st) {
        EarlierVersions dialog(f.state, f.file, OpenTableRows(f.state), [](const std::string&) { return false; });
        dialog.show();
        QApplication::processEvents();
    }
    st.counters["versions"] = static_cast<double>(ListVersions(f.dir, f.file.fileName).size());
}
BENCHMARK(BM_OpenEarlierVersions)->Unit(benchmark::kMillisecond);

// A version n rows long against the table after three edits: a row changed,
// one removed and one added in the middle.
void BM_CompareVersion(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0));
    std::vector<RecordRow> version, now;
    for (int r = 0; r < n; ++r) {
        version.push_back({std::to_string(r % 12 + 1) + "/1/24", std::to_string(10000 + r * 300),
                           std::to_string(10300 + r * 300), "10.2", "1.159", "Regular unleaded"});
    }
    now = version;
    now[static_cast<std::size_t>(n / 3)][5] = "Premium";
    now.erase(now.begin() + n / 2);
    now.insert(now.begin() + 2 * n / 3, RecordRow{"5/5/24", "1", "2", "3", "4", "new"});
    for (auto _ : st) benchmark::DoNotOptimize(CompareRows(version, now));
    st.SetComplexityN(n);
}
BENCHMARK(BM_CompareVersion)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond)->Complexity();

// The table sorted by another column since the version: nearly every row moved.
void BM_CompareSortedVersion(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0));
    std::vector<RecordRow> version;
    for (int r = 0; r < n; ++r) version.push_back({std::to_string(r % 28 + 1) + "/3/24", std::to_string(r)});
    std::vector<RecordRow> now = version;
    std::stable_sort(now.begin(), now.end(), [](const RecordRow& a, const RecordRow& b) { return a[0] < b[0]; });
    for (auto _ : st) benchmark::DoNotOptimize(CompareRows(version, now));
    st.SetComplexityN(n);
}
BENCHMARK(BM_CompareSortedVersion)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_RestoreVersion(benchmark::State& st) {
    Fixture f;
    const std::string bytes = VersionBytes(ListVersions(f.dir, f.file.fileName).back());
    for (auto _ : st) {
        RestoreTableVersion(f.state, bytes);
        benchmark::DoNotOptimize(f.state.RowCount);
    }
}
BENCHMARK(BM_RestoreVersion)->Unit(benchmark::kMillisecond);

// Restore in the running program: the version's rows into the grid as an
// undo step, the grid drawn again.
void BM_RestoreIntoTheMainWindow(benchmark::State& st) {
    Fixture f;
    const std::string bytes = VersionBytes(ListVersions(f.dir, f.file.fileName).back());
    SaveLastState(f.state);
    AppState s{f.files, f.prompter, f.clock};
    MainWindow window(s);
    StartUp(s, window);
    window.resize(1000, 700);
    window.show();
    QApplication::processEvents();
    for (auto _ : st) {
        window.ChangeTable("Restore Earlier Version", [&] { RestoreTableVersion(s, bytes); });
        window.RefreshGrid();
        QApplication::processEvents();
    }
    st.counters["rows"] = s.RowCount;
}
BENCHMARK(BM_RestoreIntoTheMainWindow)->Iterations(60)->Unit(benchmark::kMillisecond);

} // namespace
