// Importing a 2000-fill-up Fuelio file (reading, detection, mapping, the
// preview model and the duplicate check against a full table), and exporting
// six full tables to CSV files.
#include "platform/Dates.h"
#include "platform/Files.h"
#include "support/FixedClock.h"
#include "support/ScriptedPrompter.h"
#include "storage/AppState.h"
#include "storage/Table.h"
#include "transfer/Export.h"
#include "transfer/Import.h"

#include "FuelioFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

using namespace tukan;
using namespace tukan::transfer;

namespace {

// The name is fixed, so later runs find the folder already there, which create_directories
// accepts.
struct Folder {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "tukan-bench-transfer";
    Folder() { std::filesystem::create_directories(dir); }
};

void BM_ImportFuelio2000(benchmark::State& st) {
    const std::string file = FuelioFile(2000);
    // The gasoline table already holds the same 2000 fill-ups: every line is checked against every row.
    ExistingTables existing;
    {
        // An untimed first import into empty tables yields the very rows that the file produces.
        // Taken as the existing ones, they give each line of the timed import its own double.
        ImportSession s = StartImport(file, "vehicle-1-sync.csv", 2026);
        ImportPlan p = PlanImport(s, existing, 2026);
        existing.rows[Gasoline] = p.newRows[Gasoline];
    }
    const bool full = st.range(0) == 1;
    for (auto _ : st) {
        ImportSession s = StartImport(file, "vehicle-1-sync.csv", 2026);
        // The two branches make a new ExistingTables value, so the full case also pays for copying
        // the 2000 rows within the measured time.
        ImportPlan p = PlanImport(s, full ? existing : ExistingTables{}, 2026);
        // The plan must hold one fate for each line of the file, whether the line is new or a
        // duplicate, so the same count is right in both cases.
        if (p.fates.size() != 2000) st.SkipWithError("not 2000 lines");
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_ImportFuelio2000)->Arg(0)->Arg(1)->ArgName("intoFullTable")->Unit(benchmark::kMillisecond);

void BM_ExportSixFullTables(benchmark::State& st) {
    // Declared first, so that the directory exists before a FileSystem is built on it.
    Folder folder;
    FileSystem files{folder.dir};
    ScriptedPrompter prompter;
    FixedClock clock{std::chrono::year{2026} / 12 / 22};
    AppState state{files, prompter, clock};
    state.CurrentVehicle = {"Bench Car", "BENCH2", "1/15/95", "850.0"};
    for (int m = 1; m <= 6; ++m) {
        state.CurrentMode = m;
        // Clears the previous mode's cells, as the later tables fill only three of the six
        // columns.
        state.TableData.Clear();
        for (int r = 1; r <= kTableRows; ++r) {
            // The day runs from 1 to 28, which is valid in any month: row 27 gives 3/28/24, row 28
            // gives 3/1/24.
            state.TableData.SetText(1, r, "3/" + std::to_string(r % 28 + 1) + "/24");
            if (m == Gasoline) {
                state.TableData.SetText(2, r, std::to_string(10000 + r * 300));
                state.TableData.SetText(3, r, std::to_string(10300 + r * 300));
                state.TableData.SetText(4, r, "10.2");
                state.TableData.SetText(5, r, "1.159");
                state.TableData.SetText(6, r, "Regular unleaded, station on Main Street");
            } else if (m == Maintenance) {
                state.TableData.SetText(2, r, std::to_string(10000 + r * 300));
                state.TableData.SetText(3, r, "Oil and filter");
                state.TableData.SetText(4, r, "Joe's Garage");
                state.TableData.SetText(5, r, "45.50");
                state.TableData.SetText(6, r, "synthetic");
            } else {
                // The comma and the quotation marks are there for the CSV writer: a field with
                // either has to be quoted, and the inner quotes doubled.
                state.TableData.SetText(2, r, "Monthly payment, \"plan\" B");
                state.TableData.SetText(3, r, "120.00");
            }
        }
        SaveTable(state);
    }
    // The six tables are on disk by now. TableData still holds the last one filled, but no mode
    // marks it as the current table.
    state.CurrentMode = NoMode;
    // A second FileSystem over the same folder, so the CSV files land beside the tables they come
    // from.
    FileSystem out{folder.dir};
    for (auto _ : st) {
        ExportSummary sum = ExportTables(state, out, {1, 2, 3, 4, 5, 6}, {});
        // A failed export may stop early, and its short time must not pass for a result.
        if (sum.failed) st.SkipWithError("export failed");
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ExportSixFullTables)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
