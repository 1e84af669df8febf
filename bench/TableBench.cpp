// Loading and saving a full 2000-row table, and the cell requests of a
// screenful of the gasoline grid.
#include "mainwindow/GridLogic.h"
#include "bench/BenchState.h"
#include "platform/Dates.h"
#include "storage/Table.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

using namespace tukan;

namespace {

// Saves the table so that the load has a file to read, and leaves it in the state for the other
// two benches.
struct Fixture : BenchState {
    Fixture() : BenchState("tukan-bench") {
        FillGasolineTable();
        SaveTable(state);
    }
};

void BM_SaveFullTable(benchmark::State& st) {
    Fixture f;
    for (auto _ : st) benchmark::DoNotOptimize(SaveTable(f.state));
}
BENCHMARK(BM_SaveFullTable)->Unit(benchmark::kMillisecond);

void BM_LoadFullTable(benchmark::State& st) {
    Fixture f;
    for (auto _ : st) {
        LoadTable(f.state, Gasoline);
        benchmark::DoNotOptimize(f.state.RowCount);
    }
}
BENCHMARK(BM_LoadFullTable)->Unit(benchmark::kMillisecond);

// One pass asks for 2000 rows of 9 columns, so the reported time covers 18,000 requests. The
// fixture stores text in columns 1 to 6 only; 7 to 9 are requested as well.
void BM_CellRequestsAllRows(benchmark::State& st) {
    Fixture f;
    for (auto _ : st) {
        for (int r = 1; r <= kTableRows; ++r) {
            for (int c = 1; c <= 9; ++c) benchmark::DoNotOptimize(CellRequest(f.state, r, c));
        }
    }
}
BENCHMARK(BM_CellRequestsAllRows)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
