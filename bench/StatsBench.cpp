// One whole "Calculate" over a vehicle with six full 2000-row tables, and the
// loading of the same six tables alone, to show what the calculation adds.
#include "bench/BenchState.h"
#include "platform/Dates.h"
#include "statistics/StatisticsForm.h"
#include "storage/Table.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

using namespace tukan;

namespace {

// Fills one table six times over and saves it under each mode in turn, so the six files exist
// before any timing begins.
struct Fixture : BenchState {
    Fixture() : BenchState("tukan-bench-stats") {
        state.CurrentVehicle = {"Bench Car", "BENCH2", "1/1/2019", "10,000.0"};
        for (int mode = 1; mode <= 6; ++mode) {
            // A gasoline or maintenance table fills six columns and the others only three, so
            // without this the old cells in columns 4 to 6 would remain.
            state.TableData.Clear();
            state.CurrentMode = mode;
            for (int r = 1; r <= kTableRows; ++r) {
                // Rows spread over eight years, a day or so apart.
                const int year = 2019 + (r - 1) / 250;
                // Month and day cycle separately, so the dates jump about within a year: row 11 is
                // 12/12/2019 and row 12 is 1/13/2019. The year moves on every 250 rows, which puts
                // row 2000 at 9/13/2026.
                const std::string date =
                    std::to_string((r % 12) + 1) + "/" + std::to_string(r % 28 + 1) + "/" + std::to_string(year);
                state.TableData.SetText(1, r, date);
                if (mode == Gasoline) {
                    state.TableData.SetText(2, r, std::to_string(10000 + r * 300));
                    // The half mile makes neighbouring rows overlap slightly: row 1 ends at
                    // 10600.5 and row 2 starts at 10600.
                    state.TableData.SetText(3, r, std::to_string(10300 + r * 300) + ".5");
                    state.TableData.SetText(4, r, "10.2");
                    state.TableData.SetText(5, r, "3.159");
                    state.TableData.SetText(6, r, "Regular unleaded, station on Main Street");
                } else if (mode == Maintenance) {
                    state.TableData.SetText(2, r, std::to_string(10000 + r * 300));
                    state.TableData.SetText(3, r, "Oil change and filter");
                    state.TableData.SetText(4, r, "Main Street Garage");
                    state.TableData.SetText(5, r, "1,049.95");
                    state.TableData.SetText(6, r, "Synthetic");
                } else {
                    state.TableData.SetText(2, r, "Monthly payment for the vehicle");
                    state.TableData.SetText(3, r, "123.45");
                }
            }
            SaveTable(state);
        }
        // The main window shows the gasoline table.
        LoadTable(state, Gasoline);
    }
};

// The baseline to subtract from BM_WholeCalculation, over the same files.
void BM_LoadSixTables(benchmark::State& st) {
    Fixture f;
    for (auto _ : st) {
        for (int mode = 1; mode <= 6; ++mode) LoadTable(f.state, mode);
        benchmark::DoNotOptimize(f.state.RowCount);
    }
}
BENCHMARK(BM_LoadSixTables)->Unit(benchmark::kMillisecond);

void BM_WholeCalculation(benchmark::State& st) {
    Fixture f;
    StatisticsForm form(f.state, {});
    // The form is made and started once, outside the timing, so only the calculation is measured.
    form.Start();
    for (auto _ : st) {
        // Both start values are entered anew, so each pass begins with the same input whatever the
        // last one left in the boxes.
        form.Sheet().SDBox = "1/1/2019";
        form.Sheet().SMBox = "10,000.0";
        form.Calculate();
        benchmark::DoNotOptimize(form.Sheet().Summary[37]);
    }
    // A message box or a count of zero entries means that the passes did not do the intended work,
    // so the time is reported as an error, with the first box's text if there is one.
    if (!f.prompter.boxes.empty() || form.Sheet().Summary[SummaryCell(0, Entries)].Plain() == "0") {
        st.SkipWithError(
            (f.prompter.boxes.empty() ? std::string("no fill-ups in range") : f.prompter.boxes[0].text).c_str());
    }
}
BENCHMARK(BM_WholeCalculation)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
