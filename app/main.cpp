#include "app/ConflictCopyMerge.h"
#include "app/Startup.h"
#include "mainwindow/MainWindow.h"
#include "output/Help.h"
#include "platform/Dates.h"
#include "platform/Files.h"
#include "platform/ProcessSignals.h"
#include "platform/qt/EndSignals.h"
#include "platform/qt/FolderLock.h"
#include "platform/qt/HelpKey.h"
#include "platform/qt/QtProgramStarter.h"
#include "platform/qt/QtRowChooser.h"
#include "platform/qt/NumberLocale.h"
#include "platform/qt/QtPrompter.h"
#include "platform/qt/Translation.h"
#include "storage/AppState.h"
#include "storage/Recovery.h"
#include "vehicles/UnitsChoice.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    // A save past a file-size limit fails with a message instead of killing the program.
    tukan::IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    tukan::KeepNumbersLocaleFree();
    QApplication::setApplicationName("Tukan");
    // The interface speaks Setup's language or the desktop's; numbers, dates and files stay as they are.
    tukan::Translations translations;
    tukan::InstallInterfaceLanguage(translations);

    // All data and settings live in the working directory.
    tukan::FileSystem files(".");
    tukan::QtPrompter prompter;
    tukan::SystemClock clock;
    tukan::AppState state(files, prompter, clock);
    tukan::QtProgramStarter starter;
    state.Programs = &starter;
    // The graphing program, the help viewer and the manual lie beside this program.
    state.ProgramDirectory = QCoreApplication::applicationDirPath().toStdString();
    // Only a new vehicle's first offer follows the desktop; the user confirms it.
    state.NewVehicleUnits = tukan::GuessUnits(tukan::SystemLocaleFacts());
    // F1 in a message box or a file, print, colour or font dialog opens the manual too.
    tukan::InstallHelpFallback([&state](const std::string& topic) { tukan::HelpMenu(state, topic); });

    // From here on a logout or a shutdown keeps the unsaved edits aside and
    // lets go of the folder; the next start offers them back.
    tukan::EndSignals endSignals([&state] { tukan::KeepUnsavedEdits(state); });

    tukan::FolderLock lock(files.Folder());
    if (!tukan::OpenDataFolder(state, lock)) return 0;
    // Exit, and No to "terminate Tukan", end the process at once: the folder is given back first.
    prompter.BeforeEnd = [&lock] { lock.Release(); };

    tukan::MainWindow window(state);
    prompter.SetMainWindow(&window);
    tukan::StartUp(state, window);
    window.ShowWithPlacement();
    // A sync tool's conflict copies are merged at start, when the window comes to the front and before each save.
    tukan::QtRowChooser rowChooser(&window);
    state.Rows = &rowChooser;
    tukan::ConflictCopyMerge copies(state);
    state.MergeConflictCopies = [&] { copies.Run(&window); };
    // Asked once the window is up and its event loop runs, which TERM ends too.
    QTimer::singleShot(0, &window, [&] {
        tukan::OfferRecovery(state, window);
        if (state.MergeConflictCopies) state.MergeConflictCopies();
    });
    const int ended = app.exec();
    state.MergeConflictCopies = nullptr;
    return ended;
}
