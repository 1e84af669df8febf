// Sorting a full table that stands in reverse order, by a date, a number and
// a text: the sorter against the old exchange sort on the same rows (which
// runs once, as it takes seconds).
#include "platform/Dates.h"
#include "platform/Files.h"
#include "support/FixedClock.h"
#include "support/ScriptedPrompter.h"
#include "storage/AppState.h"
#include "storage/MainView.h"
#include "tools/ExchangeSort.h"
#include "tools/SortLogic.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

using namespace tukan;

namespace {

// Stands in for the window the sorter asks for. The empty bodies keep drawing out of the measured
// time.
struct NoView : MainView {
    void EndCellEditing() override {}
    void RefreshGrid() override {}
    void RefreshMainWindow(int) override {}
    void StoreColumnWidths() override {}
    void SetGridRows(int) override {}
    void ApplyTableFont() override {}
    void ApplyTableColour() override {}
    bool IsNormalState() const override { return true; }
};

// Keeps the reversed rows apart from the state's table, because each sort changes the latter in
// place. The state is built from files, prompter and clock, so those must stay declared before it.
struct Fixture {
    FileSystem files{std::filesystem::temp_directory_path()};
    ScriptedPrompter prompter;
    FixedClock clock{std::chrono::year{2026} / 12 / 22};
    AppState state{files, prompter, clock};
    NoView view;
    TableStore reversed;

    Fixture() {
        state.CurrentMode = Gasoline;
        const std::chrono::sys_days first = std::chrono::year{2020} / 1 / 1;
        for (int r = 1; r <= kTableRows; ++r) {
            // k falls as the row number rises, and the date, the mileages and the text all follow
            // it. With 2000 rows, row 1 has k = 1999, the date 6/22/2025 and the mileage 609700;
            // the last row has k = 0, 1/1/2020 and 10000.
            const int k = kTableRows - r;
            reversed.SetText(1, r, FormatDate(Date(first + std::chrono::days(k)), "m/d/yyyy"));
            reversed.SetText(2, r, std::to_string(10000 + k * 300));
            reversed.SetText(3, r, std::to_string(10300 + k * 300));
            reversed.SetText(4, r, "10.2");
            reversed.SetText(5, r, "1.159");
            std::string n = std::to_string(k);
            // Padding to four digits makes text order agree with number order, "0099" before
            // "0100". It needs k below 10000, or the count of zeros would wrap round to a huge
            // number.
            reversed.SetText(6, r, "fill-up " + std::string(4 - n.size(), '0') + n);
        }
        state.TableData = reversed;
        state.RowCount = kTableRows;
    }
};

// The benchmark argument is an index into this array, so the Arg values below must match its
// length and order.
const SortRequest kRequests[] = {{DateSort, 1, Ascending}, {NumberSort, 2, Ascending}, {TextSort, 6, Ascending}};

void BM_SortTable(benchmark::State& st) {
    Fixture f;
    const SortRequest q = kRequests[st.range(0)];
    for (auto _ : st) {
        st.PauseTiming();
        // Restored for each pass, or every pass after the first would sort a table already in
        // order. The copy is made with the timer paused.
        f.state.TableData = f.reversed;
        st.ResumeTiming();
        SortTable(f.state, f.view, q);
    }
    // All columns follow k, so whichever key was used, the row with mileage 10000 must come first.
    if (f.state.TableData.Text(2, 1) != "10000") st.SkipWithError("not sorted");
}
BENCHMARK(BM_SortTable)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"key"})->Unit(benchmark::kMicrosecond);

void BM_ExchangeSort(benchmark::State& st) {
    Fixture f;
    const SortRequest q = kRequests[st.range(0)];
    for (auto _ : st) {
        st.PauseTiming();
        f.state.TableData = f.reversed;
        st.ResumeTiming();
        test::ExchangeSort(f.state, q.kind, q.column, q.direction);
    }
    if (f.state.TableData.Text(2, 1) != "10000") st.SkipWithError("not sorted");
}
BENCHMARK(BM_ExchangeSort)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"key"})->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
