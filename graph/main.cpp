#include "graph/GraphData.h"
#include "graph/GraphWindow.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/Help.h"
#include "platform/qt/HelpKey.h"
#include "platform/qt/ProgramIcon.h"
#include "platform/qt/QtProgramStarter.h"
#include "platform/qt/QtPrompter.h"
#include "platform/qt/Translation.h"
#include "storage/AppState.h"
#include "units/UnitsFile.h"

#include <QApplication>
#include <QScreen>

#include <string>
#include <vector>

// Tukan's graphing program: started by Tukan in its working directory, it
// shows the vehicle named in the exchange file and never writes a file.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tukan Graphs");
    QApplication::setWindowIcon(tukan::ProgramIcon());
    tukan::Translations translations;
    tukan::InstallInterfaceLanguage(translations);

    tukan::FileSystem files(".");
    tukan::QtPrompter prompter;
    tukan::SystemClock clock;

    tukan::GraphVehicle vehicle;
    try {
        vehicle = tukan::ReadExchangeFile(files);
    } catch (...) {
        prompter.Message(tukan::ExchangeFileProblem(tukan::CurrentFailure()), tukan::Tr("Graphs", "Tukan Graphs"), tukan::Buttons::OK,
                         tukan::Icon::Exclamation);
    }
    vehicle.units = tukan::ReadVehicleUnits(files, prompter, vehicle.vehicle.LicensePlate);
    std::vector<std::string> problems;
    tukan::ExpenseTables tables =
        tukan::ReadExpenseTables(files, vehicle.vehicle.LicensePlate, clock.CurrentYear(), problems, vehicle.units);
    for (const std::string& problem : problems) {
        prompter.Message(problem, tukan::Tr("Graphs", "Tukan Graphs"), tukan::Buttons::OK, tukan::Icon::Exclamation);
    }

    // F1 opens the manual beside the program, as in Tukan itself.
    tukan::QtProgramStarter starter;
    tukan::AppState state(files, prompter, clock);
    state.Programs = &starter;
    state.ProgramDirectory = QCoreApplication::applicationDirPath().toStdString();

    tukan::GraphWindow window(vehicle, std::move(tables), prompter, clock.CurrentYear());
    window.InstallHelp(state);
    // The Save Image dialog and the message boxes answer F1 as well.
    tukan::InstallHelpFallback([&state](const std::string& topic) {
        tukan::OpenHelp(state.Prompt, state.Programs, state.ProgramDirectory, state.PackageProgramDirectory, state.Files,
                        topic);
    });
    if (QScreen* screen = QGuiApplication::primaryScreen()) window.PlaceOnScreen(screen->availableGeometry());
    prompter.SetMainWindow(&window);
    window.show();
    return app.exec();
}
