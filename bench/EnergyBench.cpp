// "Calculate" over six full 2000-row tables, side by side with the same six
// tables and a full 2000-row second energy's table of a plug-in hybrid.
#include "bench/BenchState.h"
#include "statistics/StatisticsForm.h"
#include "storage/Table.h"
#include "units/UnitsFile.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace tukan;

namespace {

// Each variant has a folder of its own, so the second energy's table and units written for one are
// not found by the other.
struct Fixture : BenchState {
    explicit Fixture(bool second) : BenchState(second ? "tukan-bench-energy-7" : "tukan-bench-energy-6") {
        state.CurrentVehicle = {"Bench Car", "BENCH3", "1/1/2019", "10,000.0"};
        VehicleUnits units;
        if (second) {
            units.second = Energy::Electricity;
            units.secondEconomy = Economy::KwhPer100Miles;
        }
        WriteVehicleUnits(files, prompter, "BENCH3", units);
        state.CurrentUnits = units;
        std::vector<int> modes{1, 2, 3, 4, 5, 6};
        if (second) modes.push_back(SecondFuel);
        // One grid serves for all tables in turn. It must be cleared first, because a payment row
        // fills only columns 1 to 3 and would otherwise keep columns 4 to 6 of the table before.
        // The mode must be set before SaveTable, which is handed nothing but the state.
        for (int mode : modes) {
            state.TableData.Clear();
            state.CurrentMode = mode;
            for (int r = 1; r <= kTableRows; ++r) {
                const int year = 2019 + (r - 1) / 250;
                state.TableData.SetText(1, r, std::to_string((r % 12) + 1) + "/" + std::to_string(r % 28 + 1) + "/" +
                                                  std::to_string(year));
                if (IsFuelMode(mode)) {
                    // Every fourth charge is one at home, without odometer.
                    const bool home = mode == SecondFuel && r % 4 == 0;
                    // With r % 4 == 0 this leaves both odometer cells empty in 500 of the 2000
                    // charges, while quantity and price are still filled in.
                    state.TableData.SetText(2, r, home ? "" : std::to_string(10000 + r * 300));
                    state.TableData.SetText(3, r, home ? "" : std::to_string(10300 + r * 300) + ".5");
                    state.TableData.SetText(4, r, mode == SecondFuel ? "41.5" : "10.2");
                    state.TableData.SetText(5, r, mode == SecondFuel ? "0.329" : "3.159");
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
        // The loop leaves its last table in the grid, a different one in each variant. Loading
        // gasoline makes both start Calculate from the same table.
        LoadTable(state, Gasoline);
    }
};

void BM_Calculate(benchmark::State& st) {
    const bool second = st.range(0) == 1;
    Fixture f(second);
    StatisticsForm form(f.state, {});
    form.Start();
    for (auto _ : st) {
        // Entered anew in each pass, so no pass depends on what the one before left in the boxes.
        // The values are the vehicle's own date and mileage, and every row lies after them: row 1
        // is 2/2/2019 at 10300.
        form.Sheet().SDBox = "1/1/2019";
        form.Sheet().SMBox = "10,000.0";
        form.Calculate();
        benchmark::DoNotOptimize(form.Sheet().Summary[37]);
    }
    // A run that raised a message box, or that counted no entries for the second energy, is
    // reported as an error, since its time would not be that of the full calculation. The second
    // summary is looked at only when there is a second energy. If both went wrong, the text of the
    // first box is shown.
    const bool counted = !second || form.Sheet().SecondSummary[Entries].Plain() != "0";
    if (!f.prompter.boxes.empty() || !counted) {
        st.SkipWithError((f.prompter.boxes.empty() ? std::string("no charges in range") : f.prompter.boxes[0].text).c_str());
    }
    st.SetLabel(second ? "six tables and a second energy's" : "six tables");
}
// Argument 0 runs the six tables, argument 1 the six and the second energy's.
BENCHMARK(BM_Calculate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
