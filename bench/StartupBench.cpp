// The main window's start-up (window made, settings and last-saved vehicle
// read, its gasoline table of 2000 rows loaded, the reminder line worked
// out) for a vehicle with 200 reminders, against the same without any.
#include "app/Startup.h"
#include "bench/BenchState.h"
#include "mainwindow/MainWindow.h"
#include "reminders/RemindersFile.h"
#include "storage/LastState.h"
#include "storage/Table.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <string>

using namespace tukan;

namespace {

// Leaves on disk what the start-up reads; the timed loop shares only the files, the prompter and
// the clock with it.
struct Fixture : BenchState {
    explicit Fixture(int reminders) : BenchState("tukan-bench-startup") {
        // The folder outlives the run, so a reminders file from an earlier run with 200 would
        // otherwise be read in the case without any.
        std::filesystem::remove(dir / "BENCH1.RMD");
        FillGasolineTable();
        // Must follow FillGasolineTable, which sets the vehicle and the mode as well as the rows.
        SaveTable(state);
        SaveLastState(state);
        files.Write("TUKAN1DW.DAT", "1,7,0,9336,6144,720,720,16777215\r\n");
        std::vector<reminders::Reminder> list;
        for (int i = 0; i < reminders; ++i) {
            reminders::Reminder r;
            r.Text = "Service " + std::to_string(i);
            // The day stays within 1 to 28: reminder 199 is due on 1/4/2027 or at 619900 miles.
            r.DueDate = std::chrono::year{2027} / 1 / (i % 28 + 1);
            r.DueMileage = 600000 + i * 100;
            r.RepeatMonths = 6;
            r.RepeatMiles = 5000;
            list.push_back(r);
        }
        if (reminders > 0) files.Write("BENCH1.RMD", reminders::RemindersText(list));
        state.TableData.Clear();
    }
};

void BM_MainWindowStartUp(benchmark::State& st) {
    Fixture f(static_cast<int>(st.range(0)));
    for (auto _ : st) {
        // A new state for each pass makes the start-up begin from nothing. The window is declared
        // after it and so is destroyed first; both teardowns fall within the measured time.
        AppState s{f.files, f.prompter, f.clock};
        MainWindow window(s);
        StartUp(s, window);
        benchmark::DoNotOptimize(s.RowCount);
    }
    st.counters["reminders"] = static_cast<double>(st.range(0));
}
BENCHMARK(BM_MainWindowStartUp)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
