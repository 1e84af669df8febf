#pragma once

#include "reminders/Reminder.h"
#include "storage/Columns.h"
#include "storage/Table.h"
#include "storage/TableData.h"
#include "transfer/Source.h"
#include "units/Energy.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tukan {
struct AppState;
class MainView;
} // namespace tukan

namespace tukan::transfer {

// The six tables and a second energy's (storage/Columns.h SecondFuel).
inline constexpr int kModes = 7;
using tukan::TableName;
// A fuel table by the energy of the vehicle's units: "Electricity", "CNG".
std::string TableName(int mode, const VehicleUnits& units);

// The energies a vehicle could run on to take a file's fill-ups of an
// energy it lacks into a table of their own: its own energy with that one
// (a plug-in hybrid, a bi-fuel car), or, while its fuel table is empty,
// that one with its own. None when no such pair is offered.
std::optional<EnergyPair> EnergySuggestion(const VehicleUnits& units, Energy lacking, bool fuelTableEmpty);

// The table a category's records go to, by its words.
int TableForCategory(const std::string& category);

// Everything the user may change in the preview.
struct ImportOptions {
    Format format = Format::Generic;
    ColumnMap columns{};
    char decimalMark = '.';
    DateOrder dateOrder = DateOrder::MonthDayYear;
    Distance distance = Distance::Miles;
    Volume volume = Volume::UsGallons;
    // The units of the vehicle the rows go to: its figures, and the words,
    // marks and dates of every text about them.
    VehicleUnits target;
    std::string vehicle; // the source vehicle, when the file holds several
    std::map<std::string, int> categoryTable;

    // The reading these choices make of the file.
    ReadSettings Reading() const;
};

// The rows go into the vehicle's own units.
void AimAtVehicle(ImportOptions& options, const VehicleUnits& units);

// What one source line becomes; why is in its plan's reasons (ImportPlan::Reason),
// each text held once however many lines share it.
struct LineFate {
    enum class Kind : std::uint8_t { New, Duplicate, Skipped, Warning };
    int line = 0;
    Kind kind = Kind::New;
    std::uint8_t mode = 0;
    std::uint32_t reason = 0;
};

using TableRow = std::array<std::string, 6>;

// The tables a vehicle has now: rows 1.. of each mode, as LoadTable leaves them.
struct ExistingTables {
    std::array<std::vector<TableRow>, kModes + 1> rows;
    std::array<bool, kModes + 1> unreadable{};
    std::array<std::string, kModes + 1> problem; // why it could not be read
    std::vector<std::string> reminderTexts;      // what the vehicle's reminders are of
};

// The preview: what would be written and why.
struct ImportPlan {
    // A refused table's rows are not kept: only how many it would have taken.
    std::array<std::vector<TableRow>, kModes + 1> newRows;
    std::array<std::vector<int>, kModes + 1> newLines; // source line of each new row
    // The lines each table holds already, with the table's row each one is.
    struct HeldLine {
        int line = 0;
        TableRow row;
    };
    std::array<std::vector<HeldLine>, kModes + 1> heldLines;
    std::array<int, kModes + 1> offered{};              // new rows of each table, refused or not
    std::array<bool, kModes + 1> refused{};
    std::array<std::string, kModes + 1> refusal;
    // Energies of fill-ups in the file that the vehicle does not run on.
    std::vector<Energy> lackingEnergies;
    std::vector<LineFate> fates; // in line order
    std::vector<std::string> reasons{std::string()};
    const std::string& Reason(const LineFate& f) const { return reasons[f.reason]; }
    std::vector<std::string> notices;
    // The source's reminders, for the vehicle's reminders file.
    std::vector<reminders::Reminder> newReminders;
    // What the import converts into the vehicle's units, for the preview.
    std::vector<std::string> conversions;
    // Rows and reminders that would be written.
    int TotalNew() const;
};

// The file read, with the choices the file itself implies, ready for the preview.
struct ImportSession {
    SourceFile file;
    ImportOptions options;
    bool dateOrderSettled = true;
    bool formatSettlesDateOrder = false;
    bool dateOrderChosen = false; // by the user: kept whatever else changes
    // A file of this program's whose dates fit both orders, read in the
    // order of the vehicle it goes to (the order such a file is written in).
    bool dateOrderOfVehicle = false;
    bool unitsStated = false;
    std::vector<std::string> vehicles;   // source vehicles, in file order
    std::vector<std::string> categories; // cost categories, in file order
};

// The session keeps the bytes, as its text when they are UTF-8 already.
ImportSession StartImport(std::string bytes, std::string fileName, int currentYear);
// The session's rows go into the vehicle's units; a file of this program's
// whose dates alone leave their order open is read in the vehicle's order.
void AimAtVehicle(ImportSession& session, const VehicleUnits& units);
// After the user changes the format or columns: the settings that follow from them.
void ApplyFormat(ImportSession& session, Format format, int currentYear);
// Source vehicles and categories of the records under the current options.
void RefreshLists(ImportSession& session, int currentYear);

ImportPlan PlanImport(const ImportSession& session, const ExistingTables& existing, int currentYear,
                      int rowLimit = kTableRows);

// The current vehicle's six tables as their files hold them (the open
// table's unsaved edits are not in them), read without messages.
ExistingTables ReadExisting(AppState& state);

// Appends the plan's rows to each table's file as it is now, through
// SaveTable, after asking about unsaved edits when the open table gets rows;
// reloads the open table then. `done` is false when the user stopped.
struct ImportOutcome {
    bool done = false;
    std::array<int, kModes + 1> added{};
    std::array<bool, kModes + 1> failed{};
    int remindersAdded = 0;
    bool remindersFailed = false;
    std::string report;
};
ImportOutcome WriteImport(AppState& state, MainView& view, const ImportSession& session, const ImportPlan& plan);

std::string FateWord(LineFate::Kind k);
// The report of a plan after writing: rows added per table, every line not
// added with its reason, the warnings.
std::string ReportText(const ImportSession& session, const ImportPlan& plan, const ImportOutcome& outcome,
                       const std::string& vehicleName);

} // namespace tukan::transfer
