#pragma once

#include "platform/History.h"
#include "units/Units.h"

#include <functional>
#include <string>
#include <vector>

namespace tukan {

struct AppState;

// A data file's rows as texts: a table's six columns, or a vehicle's four.
using RecordRow = std::vector<std::string>;

// What a kind of data file needs for its earlier versions.
struct VersionedFile {
    std::string fileName; // "ABC123.1DT", "TUKAN1VS.DAT"
    enum class Kind { Table, VehicleList } kind = Kind::Table;
    int mode = 0; // a table's: its cells are shown in the vehicle's style
};

// The rows a version's bytes hold (empty rows left out); a damaged file
// gives the rows read before the damage.
std::vector<RecordRow> RowsOf(const VersionedFile& file, const std::string& bytes, int currentYear);

// How the current rows differ from a version's, row by row in order: rows
// the current table has that the version has not (added since), rows the
// version had that are gone (removed since), and rows changed in place.
struct RowChanges {
    std::vector<RecordRow> added, removed;
    std::vector<std::pair<RecordRow, RecordRow>> changed; // the version's, then the current
    bool None() const { return added.empty() && removed.empty() && changed.empty(); }
};
RowChanges CompareRows(const std::vector<RecordRow>& version, const std::vector<RecordRow>& current);

// "2 added, 1 removed, 1 changed", or "the same as now".
std::string ChangesSummary(const RowChanges& changes);
// How one cell of a row reads in the window; none: as the file holds it.
using CellStyle = std::function<std::string(const RecordRow& row, std::size_t column)>;
// A table's cells in the current vehicle's date order and marks; a vehicle
// list's start dates and mileages in each listed vehicle's own.
CellStyle RowStyle(const AppState& state, const VersionedFile& file);

// Every changed row shown, one a line: "+ " added since, "- " removed since,
// "~ " changed, "  now " what it is now.
std::string ChangesText(const RowChanges& changes, const CellStyle& style = {});
// "12/25/2026 14:03:09"; "25/12/2026 14:03:09" and "2026-12-25 14:03:09" in the other orders.
std::string WhenText(VersionTime when, DateOrder order = DateOrder::MonthDayYear);

// One line of the versions list: its rows and changes are known once the
// version has been read and compared (only the one looked at is compared at
// once, so a long history opens without reading it all).
struct VersionLine {
    Version version;
    std::string when;
    bool compared = false;
    int rows = 0; // -1: the version cannot be read
    std::string summary;
};
// The versions of `file`, newest first, none read yet.
std::vector<VersionLine> VersionLines(const AppState& state, const VersionedFile& file);
// Reads `line`'s version and compares it with `current`: its rows and
// summary are filled in, and the changes handed back (none when it cannot be read).
RowChanges CompareVersion(const AppState& state, const VersionedFile& file, VersionLine& line,
                          const std::vector<RecordRow>& current);

// The open table's rows as a save would write them.
std::vector<RecordRow> OpenTableRows(const AppState& state);
// The rows of the file as it is now (none when there is none).
std::vector<RecordRow> FileRows(AppState& state, const VersionedFile& file);

// Puts a table version's rows into TableData as unsaved edits (Save Data
// then writes them); throws Failure when the version cannot be read.
void RestoreTableVersion(AppState& state, const std::string& bytes);
// Makes a vehicle list version the list file again (the list it replaces is
// kept in the history); false when nothing was written: the folder is
// read-only, or the user cancelled over a list changed outside.
bool RestoreVehicleListVersion(AppState& state, const std::string& listFile, const std::string& bytes);

// The bytes of a version; throws Failure when it cannot be read.
std::string VersionBytes(const Version& version);

} // namespace tukan
