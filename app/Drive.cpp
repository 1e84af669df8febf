// tukan-drive: edits a data folder through the program's own load, save and
// merge steps, without a window, for scripts that play two computers
// sharing a folder through a sync tool (scripts/sync-test.sh).
//
//   tukan-drive FOLDER add-vehicle NAME PLATE START-DATE START-MILES
//   tukan-drive FOLDER add-row PLATE MODE DATE F2 F3 F4 F5 F6
//   tukan-drive FOLDER merge
//
// Every message the program would show is written to standard error; a
// question gets the answer that changes nothing, and the run fails.

#include "app/ConflictCopyMerge.h"
#include "app/Startup.h"
#include "platform/Dates.h"
#include "platform/Files.h"
#include "platform/Prompter.h"
#include "platform/Values.h"
#include "platform/qt/FolderLock.h"
#include "platform/qt/NumberLocale.h"
#include "storage/AppState.h"
#include "storage/MainView.h"
#include "storage/Table.h"
#include "vehicles/NewVehicleLogic.h"
#include "vehicles/VehicleList.h"

#include <QCoreApplication>

#include <iostream>
#include <string>
#include <vector>

namespace {

struct ConsolePrompter : tukan::Prompter {
    tukan::Answer Message(const std::string& text, const std::string&, tukan::Buttons buttons, tukan::Icon) override {
        std::cerr << "tukan: " << text << "\n";
        if (buttons != tukan::Buttons::OK) asked = true;
        return buttons == tukan::Buttons::OK ? tukan::Answer::OK : tukan::Answer::Cancel;
    }
    int Choose(const std::string& text, const std::string&, const std::vector<std::string>& choices,
               tukan::Icon) override {
        std::cerr << "tukan asks: " << text << "\n";
        asked = true;
        return static_cast<int>(choices.size()) - 1;
    }
    void BusyCursor() override {}
    void NormalCursor() override {}
    void LetEventsRun() override {}
    void EndProgram() override {}
    bool asked = false;
};

// The status line of a window that is not there.
struct StatusLine : tukan::MainView {
    void EndCellEditing() override {}
    void RefreshGrid() override {}
    void RefreshMainWindow(int) override {}
    void StoreColumnWidths() override {}
    void SetGridRows(int) override {}
    void ApplyTableFont() override {}
    void ApplyTableColour() override {}
    bool IsNormalState() const override { return true; }
    void ShowStatus(const std::string& text) override { std::cout << text << "\n"; }
};

int Usage() {
    std::cerr << "usage: tukan-drive FOLDER add-vehicle NAME PLATE START-DATE START-MILES\n"
                 "       tukan-drive FOLDER add-row PLATE MODE DATE F2 F3 F4 F5 F6\n"
                 "       tukan-drive FOLDER merge\n";
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    tukan::KeepNumbersLocaleFree();
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 2) return Usage();

    tukan::FileSystem files(args[0]);
    ConsolePrompter prompter;
    tukan::SystemClock clock;
    tukan::AppState state(files, prompter, clock);
    tukan::FolderLock lock(files.Folder());
    if (!tukan::OpenDataFolder(state, lock) || files.ReadOnly()) return 1;
    StatusLine status;
    tukan::ConflictCopyMerge copies(state);
    state.MergeConflictCopies = [&] { copies.Run(&status); };
    // As at the program's start.
    state.MergeConflictCopies();

    const std::string& command = args[1];
    bool done = true;
    if (command == "merge" && args.size() == 2) {
        // Done at the start.
    } else if (command == "add-vehicle" && args.size() == 6) {
        if (tukan::LoadVehicleList(state) == tukan::ListLoad::Cancelled) return 1;
        done = tukan::EnterNewVehicle(state, {args[2], args[3], args[4], args[5], {}});
    } else if (command == "add-row" && args.size() == 10) {
        if (tukan::LoadVehicleList(state) != tukan::ListLoad::Complete) return 1;
        done = false;
        for (int i = 1; i <= state.VehicleCount; ++i) {
            if (state.VehicleList[static_cast<std::size_t>(i)].LicensePlate == args[2]) {
                state.CurrentVehicle = state.VehicleList[static_cast<std::size_t>(i)];
                done = true;
            }
        }
        const int mode = std::atoi(args[3].c_str());
        if (!done || !tukan::IsAnyTableMode(mode)) return Usage();
        tukan::LoadTable(state, mode);
        state.CurrentMode = mode;
        const int row = state.RowCount + 1;
        for (int c = 1; c <= tukan::kStoredColumns; ++c) {
            const std::string& text = args[static_cast<std::size_t>(3 + c)];
            if (c == 1) {
                state.TableData.SetText(c, row, text);
            } else if (auto v = tukan::NumberValue(text)) {
                state.TableData.At(c, row) = tukan::Cell::Number(*v);
            } else if (!text.empty()) {
                state.TableData.At(c, row) = tukan::Cell::Text(text);
            }
        }
        state.DataChanged = 1;
        done = tukan::SaveTable(state, &status);
    } else {
        return Usage();
    }
    state.MergeConflictCopies = nullptr;
    return done && !prompter.asked ? 0 : 1;
}
