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

struct Fixture : BenchState {
    Fixture() : BenchState("tukan-bench") {
        state.CurrentVehicle = {"Bench Car", "BENCH1", "1/15/95", "850.0"};
        state.CurrentMode = Gasoline;
        for (int r = 1; r <= kTableRows; ++r) {
            state.TableData.SetText(1, r, "3/" + std::to_string(r % 28 + 1) + "/24");
            state.TableData.SetText(2, r, std::to_string(10000 + r * 300));
            state.TableData.SetText(3, r, std::to_string(10300 + r * 300));
            state.TableData.SetText(4, r, "10.2");
            state.TableData.SetText(5, r, "1.159");
            state.TableData.SetText(6, r, "Regular unleaded, station on Main Street");
        }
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
