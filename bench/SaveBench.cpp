// Save Data of a 2000-row table (the last-saved file and the table written,
// the old table kept in the history) against a direct write of the same
// bytes: a temporary file written, flushed to disk and renamed over the file.
// The disk's flushes vary with what else the machine does: run with
// --benchmark_repetitions=20 --benchmark_enable_random_interleaving=true.
#include "app/Startup.h"
#include "bench/BenchState.h"
#include "mainwindow/MainHandlers.h"
#include "platform/History.h"
#include "storage/Table.h"
#include "support/RecordingMainView.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>

using namespace tukan;

namespace {

struct Fixture : BenchState {
    explicit Fixture(bool history) : BenchState("tukan-bench-save") {
        std::filesystem::remove_all(dir / kHistoryFolder);
        if (history) files.KeepHistory(IsKeptFile, IsGuardedFile, [this] { return when += std::chrono::seconds{1}; });
        FillGasolineTable();
        SaveTable(state);
    }
    // Each save changes a note, as a save after an edit does.
    void Edit() {
        state.TableData.SetText(6, 1000, ++edits % 2 ? "Premium" : "Regular");
        state.DataChanged = 1;
    }
    std::chrono::system_clock::time_point when = std::chrono::system_clock::now();
    int edits = 0;
    test::RecordingMainView view{state};
};

void SaveDataBench(benchmark::State& st, bool history) {
    Fixture f(history);
    for (auto _ : st) {
        f.Edit();
        if (!SaveData(f.state, f.view)) st.SkipWithError("the save failed");
    }
    st.counters["versions"] = static_cast<double>(ListVersions(f.dir, "BENCH1.1DT").size());
}

void BM_SaveDataWithHistory(benchmark::State& st) { SaveDataBench(st, true); }
BENCHMARK(BM_SaveDataWithHistory)->Unit(benchmark::kMillisecond);

void BM_SaveDataWithoutHistory(benchmark::State& st) { SaveDataBench(st, false); }
BENCHMARK(BM_SaveDataWithoutHistory)->Unit(benchmark::kMillisecond);

// `syncFolder`: the folder flushed after the rename as well, which makes the
// rename itself durable (as every save of the program does).
void DirectWrite(benchmark::State& st, bool syncFolder) {
    Fixture f(false);
    const std::string bytes = f.files.Read("BENCH1.1DT");
    const std::string target = (f.dir / "BENCH1.1DT").string(), temp = (f.dir / "direct.tmp").string();
    for (auto _ : st) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        bool ok = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        ok = ok && ::fsync(fd) == 0;
        ok = ::close(fd) == 0 && ok;
        ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
        if (ok && syncFolder) {
            const int dir = ::open(f.dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ok = dir >= 0 && ::fsync(dir) == 0;
            if (dir >= 0) ::close(dir);
        }
        if (!ok) st.SkipWithError("the direct write failed");
    }
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * bytes.size()));
}

void BM_DirectWrite(benchmark::State& st) { DirectWrite(st, false); }
BENCHMARK(BM_DirectWrite)->Unit(benchmark::kMillisecond);

void BM_DirectWriteAndFolderSync(benchmark::State& st) { DirectWrite(st, true); }
BENCHMARK(BM_DirectWriteAndFolderSync)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
