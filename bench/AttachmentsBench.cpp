// Start-up (the window made, the last-saved vehicle's gasoline table of 2000
// rows loaded) and Save Data of that table, with a receipt attached to every
// one of its 2000 rows against the same without any.
#include "app/Startup.h"
#include "attachments/Attachments.h"
#include "attachments/LinksFile.h"
#include "attachments/RowFollow.h"
#include "bench/BenchState.h"
#include "mainwindow/MainHandlers.h"
#include "mainwindow/MainWindow.h"
#include "storage/LastState.h"
#include "storage/Table.h"
#include "support/RecordingMainView.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <string>

using namespace tukan;

namespace {

struct Fixture : BenchState {
    explicit Fixture(bool attached) : BenchState("tukan-bench-attachments") {
        std::filesystem::remove(dir / "BENCH1.ATT");
        FillGasolineTable();
        // Rows that differ, as a real table's do.
        for (int r = 1; r <= kTableRows; ++r) state.TableData.SetText(6, r, "Fill-up " + std::to_string(r));
        SaveTable(state);
        SaveLastState(state);
        files.Write("TUKAN1DW.DAT", "1,7,0,9336,6144,720,720,16777215\r\n");
        if (attached) {
            for (int r = 1; r <= kTableRows; ++r)
                attachments::AddLink(state.Attachments, state.TableData, r,
                                     "2024-03-01 Gasoline receipt " + std::to_string(r) + ".jpg");
            files.Write(attachments::LinksFileName("BENCH1"),
                        attachments::LinksText(attachments::Collect(state.Attachments, Gasoline, state.TableData)));
        }
    }
};

void BM_StartUp(benchmark::State& st) {
    Fixture f(st.range(0) != 0);
    f.state.TableData.Clear();
    for (auto _ : st) {
        AppState s{f.files, f.prompter, f.clock};
        MainWindow window(s);
        StartUp(s, window);
        benchmark::DoNotOptimize(s.Attachments.rows.data());
    }
    st.counters["attached rows"] = static_cast<double>(st.range(0) ? kTableRows : 0);
}
BENCHMARK(BM_StartUp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// An edit of row 1's notes (a row with a receipt when attached), as the
// grid makes it: the cell stored, then the links follow the rows.
void EditRow(Fixture& f, int n) {
    f.state.TableData.SetText(6, 1, "Fill-up edited " + std::to_string(n));
    attachments::Follow(f.state.Attachments, f.state.TableData);
}

void BM_SaveData(benchmark::State& st) {
    Fixture f(st.range(0) != 0);
    test::RecordingMainView view(f.state);
    int n = 0;
    for (auto _ : st) {
        // An edit to save, made before the button is pressed: the links file names the row by its old content.
        st.PauseTiming();
        EditRow(f, ++n);
        st.ResumeTiming();
        benchmark::DoNotOptimize(SaveData(f.state, view));
        view.calls.clear();
    }
    st.counters["attached rows"] = static_cast<double>(st.range(0) ? kTableRows : 0);
}
BENCHMARK(BM_SaveData)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The edit itself, whose cost the links add to every cell typed.
void BM_EditRow(benchmark::State& st) {
    Fixture f(st.range(0) != 0);
    int n = 0;
    for (auto _ : st) EditRow(f, ++n);
    st.counters["attached rows"] = static_cast<double>(st.range(0) ? kTableRows : 0);
}
BENCHMARK(BM_EditRow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Save Data again with nothing changed: the links file is only compared.
void BM_SaveDataUnchanged(benchmark::State& st) {
    Fixture f(st.range(0) != 0);
    test::RecordingMainView view(f.state);
    for (auto _ : st) {
        benchmark::DoNotOptimize(SaveData(f.state, view));
        view.calls.clear();
    }
    st.counters["attached rows"] = static_cast<double>(st.range(0) ? kTableRows : 0);
}
BENCHMARK(BM_SaveDataUnchanged)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
