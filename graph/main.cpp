#include "graph/GraphData.h"
#include "graph/GraphWindow.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/qt/ProgramIcon.h"
#include "platform/qt/QtPrompter.h"
#include "storage/AppState.h"

#include <QApplication>

// Tukan's graphing program: started by Tukan in its working directory, it
// shows the vehicle named in the exchange file and never writes a file.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tukan Graphs");
    QApplication::setWindowIcon(tukan::ProgramIcon());

    tukan::FileSystem files(".");
    tukan::QtPrompter prompter;
    tukan::SystemClock clock;
    tukan::AppState state(files, prompter, clock);

    tukan::GraphVehicle vehicle;
    try {
        vehicle = tukan::ReadExchangeFile(files);
    } catch (...) {
        prompter.Message(tukan::ExchangeFileProblem(tukan::CurrentFailure()), "Tukan Graphs", tukan::Buttons::OK,
                         tukan::Icon::Exclamation);
    }
    state.CurrentVehicle = vehicle.vehicle;
    tukan::ExpenseTables tables = tukan::LoadExpenseTables(state);

    tukan::GraphWindow window(vehicle, std::move(tables), prompter, state.CurrentYear());
    window.resize(1000, 640);
    window.show();
    return app.exec();
}
