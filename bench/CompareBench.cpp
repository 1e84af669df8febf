// Compare Vehicles over 500 vehicles with six full 2000-row tables each:
// reading every table once (what the comparison cannot do without), the
// comparison over what was read, and the two together as the window opens.
#include "bench/BenchState.h"
#include "compare/Comparison.h"
#include "storage/Table.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

using namespace tukan;

namespace {

constexpr int kVehicles = 500;

// The vehicles CAR1 to CAR500 are listed in memory on every run, since the benches pass the list
// to ReadFleet; only the writing of their files is skipped when those are there already.
struct Fleet : BenchState {
    std::vector<VehicleRecord> vehicles;

    Fleet() : BenchState("tukan-bench-compare") {
        for (int v = 1; v <= kVehicles; ++v) {
            const std::string plate = "CAR" + std::to_string(v);
            vehicles.push_back({"Car " + std::to_string(v), plate, "1/1/2019", "10000.0"});
        }
        // Written once and kept between runs: 3,000 files of 2000 rows.
        if (std::filesystem::exists(dir / "CAR500.6DT")) return;
        // The file looked for above is the last one these loops write, so finding it stands for
        // the whole set, and a run that ended before reaching it writes everything again. After a
        // change to the rows below, delete the folder, or the old files stay in use.
        for (const VehicleRecord& v : vehicles) {
            for (int mode = Gasoline; mode <= Other; ++mode) {
                std::string bytes = "\"" + v.Name + "\",\"1/1/2019\",10000\r\n";
                // Integer division puts 250 rows in each year: rows 1 to 250 fall in 2019 and row
                // 2000 in 2026. The day stays within 1 to 28, so it exists in every month.
                for (int r = 1; r <= kTableRows; ++r) {
                    // Rows spread over eight years, a day or so apart.
                    const std::string date = "\"" + std::to_string((r % 12) + 1) + "/" + std::to_string(r % 28 + 1) +
                                             "/" + std::to_string(2019 + (r - 1) / 250) + "\"";
                    if (mode == Gasoline) {
                        bytes += date + "," + std::to_string(10000 + r * 300) + "," + std::to_string(10300 + r * 300) +
                                 ".5,10.2,3.159,\"Regular unleaded, station on Main Street\"\r\n";
                    } else if (mode == Maintenance) {
                        bytes += date + "," + std::to_string(10000 + r * 300) +
                                 ",\"Oil change and filter\",\"Main Street Garage\",1049.95,\"Synthetic\"\r\n";
                    } else {
                        // The three empty fields at the end bring this row to six fields, as many
                        // as the two kinds above have.
                        bytes += date + ",\"Monthly payment for the vehicle\",123.45,,,\r\n";
                    }
                }
                // Binary mode keeps the "\r\n" as built on every platform. The stream is a
                // temporary, so the file is flushed and closed at the end of this statement.
                std::ofstream(dir / DataFileName(v.LicensePlate, mode), std::ios::binary) << bytes;
            }
        }
    }
};

// Built on the first call and shared by the benches. Each bench calls this before its timed loop,
// so writing the files is never part of a figure.
Fleet& TheFleet() {
    static Fleet fleet;
    return fleet;
}

void BM_ReadEveryTableOnce(benchmark::State& st) {
    Fleet& f = TheFleet();
    for (auto _ : st) {
        auto fleet = compare::ReadFleet(f.files, f.vehicles, f.state.CurrentYear());
        benchmark::DoNotOptimize(fleet.data());
    }
}
BENCHMARK(BM_ReadEveryTableOnce)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CompareWhatWasRead(benchmark::State& st) {
    Fleet& f = TheFleet();
    // Read once, ahead of the loop, so the time below is that of the comparison alone.
    const auto fleet = compare::ReadFleet(f.files, f.vehicles, f.state.CurrentYear());
    for (auto _ : st) {
        auto c = compare::Compare(fleet, compare::YearPeriod(2025), VehicleUnits{}, f.state.CurrentYear());
        benchmark::DoNotOptimize(c.lines.data());
    }
}
BENCHMARK(BM_CompareWhatWasRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenTheComparison(benchmark::State& st) {
    Fleet& f = TheFleet();
    for (auto _ : st) {
        auto fleet = compare::ReadFleet(f.files, f.vehicles, f.state.CurrentYear());
        // The period ends on the fixture's fixed day, 22 December 2026, so the same rows count
        // whatever day the bench runs.
        auto c = compare::Compare(fleet, compare::Last12Months(f.clock.Today()), VehicleUnits{}, f.state.CurrentYear());
        benchmark::DoNotOptimize(c.lines.data());
    }
}
BENCHMARK(BM_OpenTheComparison)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
