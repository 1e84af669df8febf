// The main of the benches that open windows: a QApplication on the offscreen
// platform unless another is asked for.
#include <QApplication>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstdio>

int main(int argc, char** argv) {
    // The offscreen platform's notes on every window would hide the figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type >= QtWarningMsg && !text.contains("propagateSizeHints")) std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
