// Windows that must open within one frame whatever they hold: the Reminders
// window with 1,000 reminders against 10, and the statistics window's first
// open in a program (a process of its own each time) against a second open.
#include "bench/BenchState.h"
#include "reminders/RemindersFile.h"
#include "reminders/RemindersWindow.h"
#include "statistics/StatisticsWindow.h"
#include "storage/Table.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace tukan;

namespace {

struct Fixture : BenchState {
    explicit Fixture(int reminders) : BenchState("tukan-bench-windows") {
        FillGasolineTable();
        SaveTable(state);
        std::vector<reminders::Reminder> list;
        for (int i = 0; i < reminders; ++i) {
            reminders::Reminder r;
            r.Text = "Service item number " + std::to_string(i);
            r.Mode = std::array{2, 3, 4, 6}[static_cast<std::size_t>(i % 4)];
            r.DueDate = std::chrono::year{2026 + i % 3} / (i % 12 + 1) / (i % 28 + 1);
            r.DueMileage = 590000 + i * 100;
            r.RepeatMonths = i % 4 == 0 ? 0 : 6;
            r.RepeatMiles = i % 3 == 0 ? 0 : 5000;
            list.push_back(r);
        }
        files.Write("BENCH1.RMD", reminders::RemindersText(list));
    }
};

// Made, shown and drawn once.
template <class Window>
void Open(Window& w) {
    w.show();
    QApplication::processEvents();
}

void BM_OpenReminders(benchmark::State& st) {
    Fixture f(static_cast<int>(st.range(0)));
    std::size_t rows = 0;
    for (auto _ : st) {
        reminders::RemindersWindow w(f.state, nullptr);
        Open(w);
        rows = w.Book().Rows().size();
    }
    st.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_OpenReminders)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

// The statistics window opened in a fresh program, once per process: the
// bench starts itself with --first-statistics and reads the time it took.
double FirstStatisticsOpenInChild(const char* self) {
    const std::string command = std::string("'") + self + "' --first-statistics";
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return -1;
    double ms = -1;
    if (std::fscanf(p, "%lf", &ms) != 1) ms = -1;
    ::pclose(p);
    return ms;
}

const char* gSelf = nullptr;

void BM_StatisticsFirstOpen(benchmark::State& st) {
    for (auto _ : st) {
        const double ms = FirstStatisticsOpenInChild(gSelf);
        if (ms < 0) {
            st.SkipWithError("the child bench failed");
            return;
        }
        st.SetIterationTime(ms / 1000.0);
    }
}
BENCHMARK(BM_StatisticsFirstOpen)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

void BM_StatisticsSecondOpen(benchmark::State& st) {
    Fixture f(0);
    {
        StatisticsWindow first(f.state, nullptr);
        Open(first);
    }
    for (auto _ : st) {
        StatisticsWindow w(f.state, nullptr);
        Open(w);
    }
}
BENCHMARK(BM_StatisticsSecondOpen)->Unit(benchmark::kMillisecond);

// In the child: a program whose main window is up (a plain window here, as
// fonts and style are then loaded), then the statistics window opened once.
int FirstStatisticsOpen() {
    Fixture f(0);
    QWidget main;
    main.resize(800, 600);
    Open(main);
    QElapsedTimer clock;
    clock.start();
    StatisticsWindow w(f.state, &main);
    Open(w);
    std::printf("%.3f\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type >= QtWarningMsg && !text.contains("propagateSizeHints")) std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1 && std::string(argv[1]) == "--first-statistics") return FirstStatisticsOpen();
    gSelf = argv[0];
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
