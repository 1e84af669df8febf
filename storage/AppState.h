#pragma once

#include "platform/Dates.h"
#include "platform/Files.h"
#include "platform/Programs.h"
#include "platform/Prompter.h"
#include "storage/Columns.h"
#include "storage/RowLinks.h"
#include "storage/TableData.h"
#include "units/Units.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tukan {

class RowChooser;

struct VehicleRecord {
    std::string Name;
    std::string LicensePlate;
    std::string StartDate;
    std::string StartMileage;

    bool operator==(const VehicleRecord&) const = default;
};

inline constexpr int kMaxVehicles = 500;

inline constexpr const char* kPackageProgramDirectory = "/usr/lib/tukan";

// The reminder whose "Done..." row waits in the open table: the next save of
// that table marks it done.
struct PendingDone {
    std::string Plate;
    int Mode = 0;
    std::string Text;
};

// Column widths by mode 1..6 and grid column 1..9 (index 0 unused).
using ColumnWidthTable = std::array<std::array<int, kGridColumns + 1>, 7>;
ColumnWidthTable FactoryColumnWidths();
// The factory width of a column for a vehicle's units: the default
// vehicle's, or, where the units make its heading longer than that width
// holds, the heading's characters and one more.
int FactoryColumnWidth(int mode, int column, const VehicleUnits& units);
// The width a column shows for the vehicle: the stored one, or the units'
// factory width while the stored one is still the default vehicle's.
int ShownColumnWidth(const ColumnWidthTable& widths, int mode, int column, const VehicleUnits& units);
// Takes the width a column shows back into the table. A column left as it
// was shown keeps its stored width, so that one vehicle's wider factory
// width is not stored for every vehicle.
void StoreShownWidth(ColumnWidthTable& widths, int mode, int column, const VehicleUnits& units, int shown);

// The process-wide state of the program: one instance, made by the start-up
// code (or by a test) and handed by reference to every window and operation.
struct AppState {
    AppState(FileSystem& files, Prompter& prompter, const Clock& clock)
        : Files(files), Prompt(prompter), Today(clock) {}

    // Services.
    FileSystem& Files;
    Prompter& Prompt;
    const Clock& Today;
    // Starts the graphing program and the help viewer; none means every start fails.
    ProgramStarter* Programs = nullptr;
    // Asks which side keeps a row two versions changed differently; none
    // keeps both.
    RowChooser* Rows = nullptr;
    // Merges the sync engines' conflict copies of the data files into the
    // files they copy: at start, when the main window comes to the front
    // and before each save. Set by the start-up; none does nothing.
    std::function<void()> MergeConflictCopies;
    // The folder of the running program file (not necessarily the working directory).
    std::filesystem::path ProgramDirectory;
    // Where the package installs the programs, looked in after ProgramDirectory.
    std::filesystem::path PackageProgramDirectory = kPackageProgramDirectory;

    // Vehicles.
    VehicleRecord CurrentVehicle;
    std::vector<VehicleRecord> VehicleList = std::vector<VehicleRecord>(kMaxVehicles + 1); // 1-based
    int VehicleCount = 0;
    int VehicleListChanged = 0;
    // The vehicle list file as it was read or last written in this run ("":
    // there was none; nothing: not read yet): what a write of the list
    // merges another program's changes from.
    std::optional<std::string> VehicleListBase;
    std::string PlateAtDialogOpen;
    // Units of CurrentVehicle, from its units file when its table opens.
    VehicleUnits CurrentUnits;
    // What New Vehicle offers first; the program guesses it from the system's locale.
    VehicleUnits NewVehicleUnits;

    // The open table.
    int CurrentMode = NoMode;
    TableStore TableData;
    int RowCount = 0;
    int DataChanged = 0;
    // The files attached to the open table's rows (attachments/).
    RowLinks Attachments;
    // The current vehicle's links file as last read or written.
    LinksFileCopy AttachmentsFile;
    // The data file of the open table when it did not load whole in this run
    // (a damaged or unreadable file, or more rows than the table holds); its
    // next save keeps the old file beside it first. Empty otherwise.
    std::string PartlyLoadedFile;
    // The open table's file as it was read or last saved (empty when there
    // was none), and that file's name as names compare: what a save merges
    // another program's changes from.
    std::string TableBase;
    std::string TableBaseFile;
    // What the last save took from another program's changes, for its
    // status line; empty when it merged nothing.
    std::string SaveNote;
    int CurrentGridColumn = 1;
    int CurrentGridRow = 1;

    std::optional<PendingDone> ReminderDone;

    // Table filler: 1 when the last check of its entries found a fault.
    int FillerError = 0;

    // Settings.
    // The default setup file failed to load and the user was told so: the
    // Setup window does not tell again until a save writes it anew.
    bool DefaultSetupReported = false;
    ColumnWidthTable ColumnWidths = FactoryColumnWidths();
    int MaxRows = kTableRows;
    // 0x00BBGGRR, red in the low byte.
    std::uint32_t TableColour = 0xFFFFFF;
    std::string TableFontName = "MS Sans Serif";
    double TableFontSize = 10;
    std::string PrinterFontName;
    double PrinterFontSize = 0;
    // The file the last print dialog of this run printed into ("" for a
    // printer); the next print dialog offers it again. Never saved.
    std::string PrintOutputFile;

    // Remembered normal placement of the main window, in twips, and the last
    // non-minimized state (0 normal, 2 maximized).
    int MainWindowLeft = 720;
    int MainWindowTop = 720;
    int MainWindowWidth = 9336;
    int MainWindowHeight = 6144;
    int MainWindowState = 0;

    int CurrentYear() const { return Today.CurrentYear(); }
};

} // namespace tukan
