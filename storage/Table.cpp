/*
 * Turns a vehicle's table into the bytes of its data file and back, and loads and saves the open
 * table. Loading runs from LoadTable through LoadTableRows and ParseTableFile to PutTableRows.
 * SaveTable builds the bytes with AppendRowRecords, settles what other programs changed in the
 * file, and then writes. Both sides share TableBase, TableBaseFile and PartlyLoadedFile in
 * AppState: what was last read or written, which file it belongs to, and which file did not load
 * whole. A save can merge only when these fit the file it is about to replace.
 */
#include "storage/Table.h"

#include "platform/Tr.h"
#include "platform/Dates.h"
#include "platform/Failure.h"
#include "platform/Handler.h"
#include "platform/Records.h"
#include "platform/Tr.h"
#include "platform/Values.h"
#include "storage/AppState.h"
#include "storage/MainView.h"
#include "storage/OutsideChange.h"

#include <algorithm>
#include <cstring>

namespace tukan {

// Plate "ABC" with mode 3 gives "ABC.3DT". The plate is used as it stands, so callers check it
// with IsSafePlate before they open the file.
std::string DataFileName(std::string_view plate, int mode) {
    return std::string(plate) + "." + std::to_string(mode) + "DT";
}

namespace {

// True when the text is already what Plain() would write for its digits: no
// blank, sign but a minus, comma, leading zero, trailing decimal zero or "-0".
bool IsPlainForm(std::string_view t, const DecimalDigits& d) {
    // By these tests "1.50" fails for its last zero and "007" for its first, while "10" passes
    // because it has no decimals and "0.5" because a single digit before the point may be zero.
    if (t.find_first_of(" \t+,") != std::string_view::npos) return false;
    if (d.negative && d.digits == 0) return false;
    if (d.decimals > 0 && t.back() == '0') return false;
    const std::size_t first = d.negative ? 1 : 0;
    return d.whole == 1 || t[first] != '0';
}

// Counts line feeds only, so a last line without one is missed. That does no harm, as the count
// only sets how much room is reserved.
std::size_t LineCount(std::string_view bytes) {
    std::size_t lines = 0;
    for (const char* at = bytes.data(), *end = at + bytes.size();
         (at = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)))) != nullptr; ++at)
        ++lines;
    return lines;
}

// The quotes decide the kind: "12" in quotes stays text, while a bare 12 becomes a number. The
// writers below keep to the same rule, so a cell's kind lasts through a save and a load.
Cell CellFromField(Field f) {
    if (f.quoted) return Cell::Text(std::move(f.text));
    if (f.text.empty()) return Cell{};
    if (const auto d = ReadDecimalDigits(f.text)) {
        // The program writes numbers in their plain form: most are kept as they are.
        if (IsPlainForm(f.text, *d)) return Cell{Cell::Kind::Number, std::move(f.text)};
        return Cell{Cell::Kind::Number, d->Plain()};
    }
    // Reached by bare text that is no simple decimal; what NumberValue cannot read either is kept
    // as text rather than lost.
    if (auto v = NumberValue(f.text)) return Cell::Number(*v);
    return Cell::Text(std::move(f.text));
}

} // namespace

// Never passes a Failure on: it goes into Error, together with the rows read up to then. InHeader
// and Row tell the caller how far the reading got.
TableFileRead ParseTableFile(std::string_view bytes, int year) {
    TableFileRead read;
    TableFile& file = read.File;
    try {
        read.InHeader = true;
        RecordReader in{std::string(bytes)};
        file.Name = in.Next().text;
        file.StartDate = in.Next().text;
        file.StartMileage = in.Next().text;
        read.InHeader = false;
        // A row a line, as the program writes them: room for them all at once.
        file.Rows.reserve(std::min<std::size_t>(LineCount(bytes), kTableRows + 1));
        file.Dates.reserve(file.Rows.capacity());
        while (!in.AtEnd()) {
            TableFileRow row;
            for (Cell& cell : row) cell = CellFromField(in.Next());
            Cell& date = row[GasColumn::Date - 1];
            // A date that cannot be read leaves its cell empty, but the row stays. Dates gets an
            // entry for each row, empty for such a date, so both lists share one index.
            const auto d = ParseDate(date.text, year);
            if (d) {
                date = Cell::Text(CenturyForm(*d, year));
            } else {
                date = Cell{};
            }
            file.Rows.push_back(std::move(row));
            file.Dates.push_back(d);
            // Only records beyond the last row the table can hold make the file truncated; one
            // that ends exactly there has been read whole.
            if (read.Row == kTableRows) {
                read.Truncated = !in.AtEnd();
                break;
            }
            ++read.Row;
        }
    } catch (const Failure& f) {
        read.Error = f;
    }
    return read;
}

// The layout must match AppendRowRecords: a merge compares the records written here with saved
// ones, and a difference in form would look like a changed row.
void WriteRowRecord(RecordWriter& out, const TableFileRow& row) {
    out.Text(row[0].text);
    for (std::size_t c = 1; c < row.size(); ++c) {
        const Cell& cell = row[c];
        if (cell.IsEmpty()) {
            out.Empty();
        } else if (cell.kind == Cell::Kind::Number) {
            out.Bare(cell.text);
        } else {
            out.Text(cell.text);
        }
    }
    out.EndRecord();
}

namespace {

bool StoredCellsEmpty(const Cell* row) {
    for (int c = 0; c < kStoredColumns; ++c) {
        if (!row[c].IsEmpty()) return false;
    }
    return true;
}

// A cell's text inside its quotes, a double quote as an apostrophe (as RecordWriter::Text writes it).
char* PutQuoted(char* p, const std::string& text) {
    *p++ = '"';
    const char* from = text.data();
    const std::size_t n = text.size();
    if (n <= 16) {
        // Most cells are this short: a call of memcpy and memchr costs more than the bytes.
        for (std::size_t i = 0; i < n; ++i) p[i] = from[i] == '"' ? '\'' : from[i];
    } else {
        std::memcpy(p, from, n);
        if (std::memchr(p, '"', n) != nullptr) std::replace(p, p + n, '"', '\'');
    }
    p += n;
    *p++ = '"';
    return p;
}

} // namespace

void AppendRowRecords(std::string& records, const TableStore& table, int lastRow) {
    // A save writes up to two thousand rows: their exact size first, then
    // every byte in place, with no growing and no copy of a cell.
    std::size_t size = 0;
    for (int r = 1; r <= lastRow; ++r) {
        const Cell* row = table.Row(r);
        if (StoredCellsEmpty(row)) continue;
        // An upper bound, cut back at the end. With six stored columns, a row holding only the
        // number 12 in its second column counts 2 + 6 * 3 + 2 = 22 bytes, and "",12,,,, with its
        // line end takes 11.
        for (int c = 0; c < kStoredColumns; ++c) size += row[c].text.size() + 3; // quotes and comma at most
        size += 2;
    }
    const std::size_t from = records.size();
    records.resize(from + size);
    char* const begin = records.data();
    char* p = begin + from;
    for (int r = 1; r <= lastRow; ++r) {
        const Cell* row = table.Row(r);
        if (StoredCellsEmpty(row)) continue;
        p = PutQuoted(p, row[0].text); // the date, quoted even when empty
        for (int c = 1; c < kStoredColumns; ++c) {
            *p++ = ',';
            const Cell& cell = row[c];
            // The comma is already written, so an empty cell still holds its column's place.
            if (cell.IsEmpty()) continue;
            if (cell.kind == Cell::Kind::Number) {
                std::memcpy(p, cell.text.data(), cell.text.size());
                p += cell.text.size();
            } else {
                p = PutQuoted(p, cell.text);
            }
        }
        *p++ = '\r';
        *p++ = '\n';
    }
    // Drops the room that was counted for quotes but not used; without this the file would end in
    // zero bytes.
    records.resize(static_cast<std::size_t>(p - begin));
}

// Brings equal tables to equal bytes, so that a bare 007 and a bare 7 are no change in a merge.
// Bytes that cannot be read whole come back untouched, since rewriting them would drop the rows
// not read.
std::string CanonicalTableText(std::string_view bytes, int year) {
    const TableFileRead read = ParseTableFile(bytes, year);
    if (read.Error || read.Truncated || bytes.empty()) return std::string(bytes);
    RecordWriter out;
    out.Text(read.File.Name).Text(read.File.StartDate).Text(read.File.StartMileage).EndRecord();
    for (const TableFileRow& row : read.File.Rows) WriteRowRecord(out, row);
    return out.Data();
}

// Reads a table without showing a message or touching the open one. A missing file or an unusable
// plate gives an empty result with no error; a failed read is told through Error.
TableFileRead ReadVehicleTable(const FileSystem& files, std::string_view plate, int mode, int year) {
    try {
        if (!IsSafePlate(plate) || !files.Exists(DataFileName(plate, mode))) return {};
        return ParseTableFile(files.Read(DataFileName(plate, mode)), year);
    } catch (...) {
        TableFileRead failed;
        failed.Error = CurrentFailure();
        return failed;
    }
}

LoadedTable LoadTableRows(AppState& s, int mode) {
    LoadedTable out;
    Handler h(s.Prompt, Tr("Storage", "Error loading data: "), 2);
    int r = 1;
    try {
        h.Step(3);
        const std::string& plate = s.CurrentVehicle.LicensePlate;
        h.Step(4);
        if (!IsSafePlate(plate) || !FileExists(s.Files, s.Prompt, DataFileName(plate, mode))) return out;
        h.Step(5);
        out.name = DataFileName(plate, mode);
        // Set before the read, so that a read that throws still leaves a file that was found but
        // not loaded whole.
        out.found = true;
        out.whole = false;
        out.bytes = s.Files.Read(out.name);
        TableFileRead read = ParseTableFile(out.bytes, s.CurrentYear());
        if (read.Error) {
            // ParseTableFile does not throw, so the step and the row are set here, before its
            // error is thrown on to the report below.
            if (!read.InHeader) h.Step(6);
            r = read.Row;
            throw *read.Error;
        }
        h.Step(6);
        out.rows = std::move(read.File.Rows);
        out.dates = std::move(read.File.Dates);
        h.Step(7);
        if (read.Truncated) {
            Tell(s.Prompt, Fill(Tr("Storage", "%1 holds more than %2 rows: only the first %2 are shown, and saving keeps "
                                              "the whole file as a backup."),
                                {out.name, std::to_string(kTableRows)}));
        } else {
            out.whole = true;
        }
    } catch (...) {
        h.Report({r, mode});
        // No rows are handed on after a failure, but name and bytes stay, and LoadTable needs the
        // name to guard the file.
        out.rows.clear();
        out.failed = true;
    }
    return out;
}

// Makes the file of the current vehicle and this mode the open table. A mode that is no table
// changes nothing.
void LoadTable(AppState& s, int mode) {
    if (!IsAnyTableMode(mode)) return;
    s.PartlyLoadedFile.clear();
    s.TableData.Clear();
    LoadedTable t = LoadTableRows(s, mode);
    // Set even when no file was found: the base is then empty, and a file that another program
    // creates before the save counts as a change.
    s.TableBase = t.bytes;
    s.TableBaseFile = IsSafePlate(s.CurrentVehicle.LicensePlate)
                          ? NameKey(DataFileName(s.CurrentVehicle.LicensePlate, mode))
                          : std::string();
    // Until it has loaded whole, a save must not simply replace it.
    if (!t.whole) s.PartlyLoadedFile = t.name;
    if (!t.found) {
        s.CurrentGridRow = 1;
        s.RowCount = 0;
        return;
    }
    if (t.failed) {
        s.RowCount = 0;
        return;
    }
    PutTableRows(s, t.rows);
    s.CurrentMode = mode;
}

// Moves the cells out of `rows`, which is spent afterwards. It does not clear rows further down,
// so TableData must be cleared first. The grid counts columns and rows from 1, a TableFileRow from
// 0.
void PutTableRows(AppState& s, std::vector<TableFileRow>& rows) {
    int r = 1;
    for (TableFileRow& row : rows) {
        for (int c = 1; c <= kStoredColumns; ++c) s.TableData.At(c, r) = std::move(row[c - 1]);
        ++r;
    }
    s.RowCount = static_cast<int>(rows.size());
}

namespace {

// The rows of a table file's bytes into TableData.
void TakeTableBytes(AppState& s, const std::string& bytes) {
    TableFileRead read = ParseTableFile(bytes, s.CurrentYear());
    s.TableData.Clear();
    PutTableRows(s, read.File.Rows);
}

} // namespace

// True only when the file was written. Cancel, Reload, a read-only folder and a failure all give
// false, and `view` may be null, in which case the table changes without a step of undo.
bool SaveTable(AppState& s, MainView* view) {
    if (RefusedReadOnly(s)) return false;
    if (s.MergeConflictCopies) s.MergeConflictCopies();
    Handler h(s.Prompt, Tr("Storage", "Error saving data to disk: "));
    int r = 1, c = 0, b = 0;
    try {
        ScopedBusyCursor busy(s.Prompt);
        s.Prompt.LetEventsRun();
        h.Step(2);
        const VehicleRecord& v = s.CurrentVehicle;
        if (!IsSafePlate(v.LicensePlate)) throw Failure(err::BadFileName);
        const std::string name = DataFileName(v.LicensePlate, s.CurrentMode);
        h.Step(3);
        RecordWriter out;
        out.Text(v.Name).Text(v.StartDate).Text(v.StartMileage).EndRecord();
        h.Step(4);
        // Every row that holds anything, however many blank rows stand between.
        int last = kTableRows;
        while (last > 0 && s.TableData.RowEmpty(last)) --last;
        std::string bytes = out.Take();
        r = last;
        AppendRowRecords(bytes, s.TableData, last);
        s.SaveNote.clear();
        // A table that did not load whole is no base to merge from.
        const bool merging = s.PartlyLoadedFile != name && s.TableBaseFile == NameKey(name);
        const int year = s.CurrentYear();
        const OutsideMerge merge = merging ? MergeOutsideChange(s, name, Tr("Storage", "the table shown"), s.TableBase, bytes,
                                                                kTableShape,
                                                                [year](std::string_view b) {
                                                                    return CanonicalTableText(b, year);
                                                                })
                                           : OutsideMerge{AskAboutOutsideChange(s, name, Tr("Storage", "the table shown")), {}, ""};
        switch (merge.choice) {
        case OutsideChange::Cancel: return false;
        // Nothing is written. LoadTable also renews TableBase, so the next save merges from what
        // is now shown.
        case OutsideChange::Reload:
            busy.End();
            if (view) {
                // The edits stay one Undo away.
                view->ChangeTable(Tr("Storage", "Reload"), [&] {
                    LoadTable(s, s.CurrentMode);
                    s.DataChanged = 0;
                });
                view->RefreshGrid();
            } else {
                LoadTable(s, s.CurrentMode);
                s.DataChanged = 0;
            }
            return false;
        default: break;
        }
        // Keep Both without a merge passes this by: the bytes of the grid are written as they are.
        if (merging && merge.choice == OutsideChange::KeepBoth) {
            bytes = merge.bytes;
            s.SaveNote = merge.note;
            // The grid shows what is saved: the other side's rows too, one Undo away.
            auto take = [&] { TakeTableBytes(s, bytes); };
            if (view) {
                view->ChangeTable(Tr("SharedFolder", "Merge"), take);
                view->RefreshGrid();
            } else {
                take();
            }
        }
        std::string backup;
        // The grid holds only part of this file, so its old content is copied before it is
        // replaced. If no backup can be made, the throw comes before the write and the file stays
        // as it was.
        if (!s.PartlyLoadedFile.empty() && s.PartlyLoadedFile == name && s.Files.Exists(name)) {
            h.Step(6);
            backup = FreeBackupName(s.Files, name);
            s.Files.Write(backup, s.Files.Read(name));
        }
        h.Step(5);
        s.Files.Write(name, bytes);
        // Only after the write succeeded: had it thrown, the old base and the mark of unsaved
        // changes must still stand for the next try.
        s.TableBase = std::move(bytes);
        s.TableBaseFile = NameKey(name);
        s.DataChanged = 0;
        if (name == s.PartlyLoadedFile) s.PartlyLoadedFile.clear();
        if (!backup.empty()) {
            busy.End();
            Tell(s.Prompt, Fill(Tr("Storage", "%1 had not loaded whole, so its old content was kept as %2."), {name, backup}));
        }
        return true;
    } catch (...) {
        h.Report({r, c, b});
        return false;
    }
}

// Gives "ABC.3DT.bak" first, then "ABC.3DT.bak2" up to "ABC.3DT.bak1000", so an earlier backup is
// not overwritten. When all are taken it throws, which ends the save.
std::string FreeBackupName(const FileSystem& files, const std::string& name) {
    for (int n = 1; n <= 1000; ++n) {
        std::string backup = name + ".bak" + (n == 1 ? "" : std::to_string(n));
        if (!files.Exists(backup)) return backup;
    }
    throw Failure(err::TooManyFiles);
}

} // namespace tukan
