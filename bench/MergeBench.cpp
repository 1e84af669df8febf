// The merge of two 2,000-row versions of a table that started from one, beside
// reading one such table.
#include "platform/RowMerge.h"
#include "storage/Table.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace tukan;

namespace {

constexpr int kRows = 2000;

std::string Row(int i, const char* note) {
    const int month = 1 + (i / 28) % 12, day = 1 + i % 28, year = 1990 + i / 336;
    const double begin = 1000.0 + 300.0 * i;
    return "\"" + std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year) + "\"," +
           std::to_string(static_cast<long long>(begin)) + "," + std::to_string(static_cast<long long>(begin + 300)) +
           "," + std::to_string(8 + i % 7) + ".5,1." + std::to_string(100 + i % 300) + ",\"" + note + "\"\r\n";
}

const std::string kHead = "\"My Car\",\"1/15/90\",\"1000.0\"\r\n";

// Both sides keep 1,960 rows of the base; each changes 20 rows and adds 40
// of its own, so that each holds 2,000.
struct Sides {
    std::string base = kHead, ours = kHead, theirs = kHead;
    Sides(bool sortedHere) {
        std::vector<std::string> mine;
        for (int i = 0; i < kRows - 40; ++i) {
            base += Row(i, "base");
            mine.push_back(Row(i, i % 97 == 0 ? "mended here" : "base"));
            theirs += Row(i, i % 89 == 0 ? "mended there" : "base");
        }
        for (int i = kRows - 40; i < kRows; ++i) {
            mine.push_back(Row(i, "added here"));
            theirs += Row(i + 100, "added there");
        }
        if (sortedHere) std::reverse(mine.begin(), mine.end());
        for (const std::string& r : mine) ours += r;
    }
};

void BM_MergeTwoTables(benchmark::State& st) {
    const Sides s(st.range(0) != 0);
    for (auto _ : st) {
        RowMerge m = MergeRecords(s.base, s.ours, s.theirs, RecordShape{1, -1, false});
        benchmark::DoNotOptimize(m.records.data());
    }
}
BENCHMARK(BM_MergeTwoTables)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every row changed on both sides: each must be paired with its base row by its fields.
void BM_MergeEveryRowChanged(benchmark::State& st) {
    std::string base = kHead, ours = kHead, theirs = kHead;
    for (int i = 0; i < kRows; ++i) {
        base += Row(i, "base");
        ours += Row(i, "here");
        theirs += Row(i, "there");
    }
    for (auto _ : st) {
        RowMerge m = MergeRecords(base, ours, theirs, RecordShape{1, -1, false});
        benchmark::DoNotOptimize(m.conflicts.data());
    }
}
BENCHMARK(BM_MergeEveryRowChanged)->Unit(benchmark::kMillisecond);

// What reading one 2,000-row table costs, to set the merge beside.
void BM_ReadOneTable(benchmark::State& st) {
    const Sides s(false);
    for (auto _ : st) {
        TableFileRead read = ParseTableFile(s.ours, 2027);
        benchmark::DoNotOptimize(read.File.Rows.data());
    }
}
BENCHMARK(BM_ReadOneTable)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
