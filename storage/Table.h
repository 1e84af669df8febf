#pragma once

#include "platform/Dates.h"

#include "platform/Failure.h"
#include "platform/RowMerge.h"
#include "storage/Columns.h"
#include "storage/TableData.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tukan {

struct AppState;
class FileSystem;
class MainView;
class RecordWriter;

// How a table file's records merge: a heading record, then rows told apart by their cells.
inline constexpr RecordShape kTableShape{1, -1, false};

// "4ABC123.1DT" for plate 4ABC123 and mode 1.
std::string DataFileName(std::string_view plate, int mode);

// One stored row: columns 1..6 at index 0..5.
using TableFileRow = std::array<Cell, kStoredColumns>;

// What a table file holds: the vehicle record that heads it, then the rows.
struct TableFile {
    std::string Name;
    std::string StartDate;
    std::string StartMileage;
    std::vector<TableFileRow> Rows;
    // Each row's date as read, none where the cell is no date: the
    // statistics take it from here rather than reading the cell again.
    std::vector<std::optional<Date>> Dates;
};

// A read of a table file's bytes: what was read, and the failure that ended
// it early, if any.
struct TableFileRead {
    TableFile File;
    std::optional<Failure> Error;
    bool InHeader = false;  // the failure came in the heading record
    int Row = 1;            // the row being read, from 1
    bool Truncated = false; // more rows follow the kTableRows read
};

// Reads a table file: the heading record, then rows of six fields to the end
// or to kTableRows rows. A quoted field is text, a bare one a number when it
// reads as one. The date column holds its date in the century form, or
// nothing when it is no date. Shows no message.
TableFileRead ParseTableFile(std::string_view bytes, int currentYear);

// A table file's bytes as a save writes them again (dates in the century
// form of `currentYear`), so that records compare as the program reads
// them; bytes that do not read whole come back as they are.
std::string CanonicalTableText(std::string_view bytes, int currentYear);

// One stored row as a record of the table file: the date quoted, a number
// cell bare, a text cell quoted, an empty cell empty, ended by CR LF.
void WriteRowRecord(RecordWriter& out, const TableFileRow& row);
// Appends to `records` (which ends where a record would start) the record of
// every row of the store from 1 to `lastRow` that holds anything, each as
// WriteRowRecord writes it: the blank ones closed up.
void AppendRowRecords(std::string& records, const TableStore& table, int lastRow);

// One table file of a vehicle, read without messages and never into
// TableData: an empty read when there is none (or the plate cannot name
// one), the failure that ended it in Error.
TableFileRead ReadVehicleTable(const FileSystem& files, std::string_view plate, int mode, int currentYear);

// The rows of the current vehicle's table of a mode as LoadTable takes them,
// with LoadTable's messages, without touching TableData. `found` is false when
// there is no file, `whole` when it read to its end.
struct LoadedTable {
    std::string name;
    std::vector<TableFileRow> rows;
    std::vector<std::optional<Date>> dates; // as TableFile's
    bool found = false;
    bool failed = false;
    bool whole = true;
    std::string bytes; // the file as read
};
LoadedTable LoadTableRows(AppState& state, int mode);

// Moves the rows into TableData from row 1 on and sets RowCount; the caller
// has cleared TableData.
void PutTableRows(AppState& state, std::vector<TableFileRow>& rows);

// Fills TableData from the current vehicle's file of that mode and sets
// RowCount and CurrentMode. A mode outside 1..6 does nothing; a missing file
// (or a plate that cannot name a file) gives an empty table. A file that does
// not load whole is named in PartlyLoadedFile; one of more than kTableRows
// rows says that only the first ones are shown.
void LoadTable(AppState& state, int mode);

// Writes every row of TableData that holds anything to the current vehicle's
// file of CurrentMode, blank rows closed up, replacing it whole, and clears
// DataChanged. When that file did not load whole, the old one is first kept
// under a free backup name (ABC123.1DT.bak, .bak2, ...) and a line says so
// after the save. On a failure the old file stays as it was, the message is
// shown and false returned. Nothing is written in a folder open read-only
// (a message says so); a file changed by another program since it was read
// is replaced only when the user chooses Keep Both, and Reload reads it into
// TableData again (refreshing `view`, when given).
bool SaveTable(AppState& state, MainView* view = nullptr);

// "ABC123.1DT.bak", or the first of "ABC123.1DT.bak2", ".bak3" ... not yet taken.
std::string FreeBackupName(const FileSystem& files, const std::string& name);

} // namespace tukan
