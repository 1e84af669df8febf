#pragma once

#include "platform/Dates.h"
#include "transfer/Import.h"

#include <optional>
#include <string>
#include <vector>

namespace tukan {
struct AppState;
class FileSystem;
} // namespace tukan

namespace tukan::transfer {

struct ExportOptions {
    bool byteOrderMark = false;   // for spreadsheets that want one
    // As the vehicle writes numbers, for its owner's spreadsheet: its
    // decimal mark (with a decimal comma, semicolons between the fields) and
    // dates in its order. The plain form (points, yyyy-mm-dd, commas) is the default.
    bool vehicleStyle = false;
    std::optional<Date> from, to; // rows dated outside are left out
    bool reminders = false;       // the vehicle's reminders too, in a file of their own
    // The names of each row's attached files, by row of the rows exported:
    // a column "Attachments" of their own when any row has some.
    const std::vector<std::vector<std::string>>* attachments = nullptr;
    // ExportTables copies the attached files into "PLATE - Attachments" beside the tables.
    bool attachmentFiles = false;
};

struct ExportedTable {
    std::string bytes;
    int rows = 0;
    std::vector<std::string> warnings;
    std::vector<std::string> attached; // the files the rows written name
};

// The dates typed into the export's From and To boxes, in the vehicle's
// date order; a blank box leaves that end open. A text that is no date is
// refused with what the box must hold, naming the box (1 From, 2 To).
struct TypedRange {
    std::optional<Date> from, to;
    int refusedBox = 0;
    std::string refusal;
};
TypedRange ReadExportRange(std::string_view from, std::string_view to, DateOrder order, int currentYear);

// The export dialog's two forms, each with a fill-up's figure and date in
// it: "Plain numbers, as any program reads them back: 1234.5 and
// 2025-04-15, commas between the fields", and the vehicle's ("As this
// vehicle writes numbers, for a spreadsheet: 1234,5 and 15/4/2025,
// semicolons between the fields").
std::string ExportFormChoice(bool vehicleStyle, const VehicleUnits& units);

// "4ABC123 - Gasoline.csv".
std::string ExportFileName(const std::string& plate, int mode);
// A fuel table by the vehicle's energy: "4ABC123 - Electricity.csv".
std::string ExportFileName(const std::string& plate, int mode, const VehicleUnits& units);
// The heading line's names: the table's own, the gasoline table's derived
// Miles, MPG, $/Mi. and Cost after them.
// Headings in the vehicle's units ("Start km", "L/100 km"); numbers keep '.'.
std::vector<std::string> ExportHeadings(int mode, const VehicleUnits& units = {});

// One table as CSV: UTF-8, CR LF, comma, quoted where needed; dates
// yyyy-mm-dd; numbers with '.' and no grouping; empty rows left out. With
// options.vehicleStyle the numbers, dates and separator as the vehicle
// writes them (still no grouping and no currency).
ExportedTable ExportTable(const std::vector<TableRow>& rows, int mode, const ExportOptions& options, int currentYear,
                          const VehicleUnits& units = {});

// "4ABC123 - Attachments": the folder beside the tables that the attached files are copied into.
std::string AttachmentsExportName(const std::string& plate);
// The names in one cell of the Attachments column, " | " between them.
std::string AttachmentsCell(const std::vector<std::string>& names);
std::vector<std::string> AttachmentsOfCell(std::string_view cell);

// "4ABC123 - Reminders.csv".
std::string RemindersExportName(const std::string& plate);
// The current vehicle's reminders as CSV, in the form of the tables' files
// (dates yyyy-mm-dd, plain numbers, or the vehicle's style), with what is
// left as of today; nothing when it has none.
std::optional<ExportedTable> ExportReminders(AppState& state, const ExportOptions& options);

// The rows of one table of the current vehicle: the open table as it is in
// memory, the others read from their files (a file that cannot be read
// throws its failure). Empty rows are left out.
std::vector<TableRow> TableRows(AppState& state, int mode);

// Writes the tables' files into `folder` (each replaced whole), and with
// options.reminders the reminders' file when the vehicle has any; the summary
// to show, one line per table.
struct ExportSummary {
    std::vector<std::string> files;
    std::string text;
    bool failed = false;
};
ExportSummary ExportTables(AppState& state, FileSystem& folder, const std::vector<int>& modes,
                           const ExportOptions& options);

} // namespace tukan::transfer
