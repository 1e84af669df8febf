/*
 * Keeps the open table's unsaved edits in a recovery file when the program is ended, and offers
 * them back at a later start. KeepUnsavedEdits checks the state, lets RecoveryBytes spell out the
 * table and writes it under the first free name. OfferRecovery goes through the same names, has
 * ParseRecovery turn a file back into edits, asks the user, and passes the edits to Restore when
 * told to. A recovery file is removed only once its edits were discarded or are back in the grid.
 */
#include "storage/Recovery.h"

#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/Records.h"
#include "platform/Tr.h"
#include "storage/AppState.h"
#include "storage/MainView.h"

namespace tukan {

std::string RecoveryFileName(int n) {
    return n <= 1 ? std::string(kRecoveryFile) : "TUKAN1RC" + std::to_string(n) + ".DAT";
}

std::string RecoveryBytes(const AppState& s) {
    const VehicleRecord& v = s.CurrentVehicle;
    RecordWriter out;
    out.Text(v.LicensePlate).Number(s.CurrentMode).EndRecord();
    out.Text(v.Name).Text(v.StartDate).Text(v.StartMileage).EndRecord();
    std::string bytes = out.Take();
    // Blank rows are left out, as in a save: edits in rows 1 and 4 come back in rows 1 and 2.
    AppendRowRecords(bytes, s.TableData, kTableRows);
    return bytes;
}

std::optional<RecoveredEdits> ParseRecovery(std::string_view bytes, int year) {
    // The first record stands on the first line: a plate is letters and
    // digits, the mode a number.
    const std::size_t lineEnd = bytes.find('\n');
    if (lineEnd == std::string_view::npos) return std::nullopt;
    RecoveredEdits e;
    try {
        RecordReader first{std::string(bytes.substr(0, lineEnd))};
        e.Plate = first.NextText();
        const Field mode = first.Next();
        // At most two bare digits, so the sum below cannot overflow: "12" gives 0 * 10 + 1 = 1,
        // then 1 * 10 + 2 = 12. A quoted mode or a third field means the line is no recovery
        // heading.
        if (mode.quoted || mode.text.empty() || mode.text.size() > 2 || !first.AtEnd()) return std::nullopt;
        for (char c : mode.text) {
            if (c < '0' || c > '9') return std::nullopt;
            e.Mode = e.Mode * 10 + (c - '0');
        }
    } catch (const Failure&) {
        return std::nullopt;
    }
    // The plate becomes part of a file name through DataFileName, so it is checked here before
    // anything uses it.
    if (!IsSafePlate(e.Plate) || !IsTableMode(e.Mode)) return std::nullopt;
    TableFileRead read = ParseTableFile(bytes.substr(lineEnd + 1), year);
    // Half a table is refused: OfferRecovery removes the file after a restore, and the rows that
    // were not read would go with it.
    if (read.Error || read.Truncated) return std::nullopt;
    e.Table = std::move(read.File);
    return e;
}

bool KeepUnsavedEdits(AppState& s) {
    if (s.DataChanged != 1 || s.Files.ReadOnly()) return false;
    // ParseRecovery makes the same two checks, so a file that failed them could not be restored
    // later.
    if (!IsSafePlate(s.CurrentVehicle.LicensePlate) || !IsTableMode(s.CurrentMode)) return false;
    try {
        // Edits kept by an earlier end and not yet settled stay as they are.
        for (int n = 1; n <= kRecoveryFiles; ++n) {
            if (s.Files.Exists(RecoveryFileName(n))) continue;
            s.Files.Write(RecoveryFileName(n), RecoveryBytes(s));
            return true;
        }
    } catch (...) {
    }
    // Reached when every recovery name is taken or when a call above threw; either way the edits
    // are not kept.
    return false;
}

namespace {

std::string Question(const RecoveredEdits& e) {
    return Fill(TrN("Recovery",
                     "Tukan was ended (by a logout or a shutdown) before the changes to the table %1 of %2 were saved; "
                     "they were kept aside (%n row).\r\rRestore them into the table now (Save Data then keeps them), "
                     "discard them, or decide at the next start?",
                     "Tukan was ended (by a logout or a shutdown) before the changes to the table %1 of %2 were saved; "
                     "they were kept aside (%n rows).\r\rRestore them into the table now (Save Data then keeps them), "
                     "discard them, or decide at the next start?",
                     static_cast<int>(e.Table.Rows.size())),
                {DataFileName(e.Plate, e.Mode), e.Table.Name});
}

} // namespace

namespace {

// Puts the edits into their table as unsaved changes.
void Restore(AppState& s, MainView& view, const RecoveredEdits& e) {
    // The vehicle as the list knows it now, else as the table's heading had it.
    VehicleRecord vehicle{e.Table.Name, e.Plate, e.Table.StartDate, e.Table.StartMileage};
    // The list counts from 1, and both the count and the vector's size bound the loop. The loop
    // runs on after a match, so of two entries with one plate the later is taken.
    for (int i = 1; i <= s.VehicleCount && i < static_cast<int>(s.VehicleList.size()); ++i) {
        if (s.VehicleList[static_cast<std::size_t>(i)].LicensePlate == e.Plate) {
            vehicle = s.VehicleList[static_cast<std::size_t>(i)];
        }
    }
    // The vehicle and mode must name the table before the edits go in, since SaveTable builds the
    // heading and the file name from them.
    s.CurrentVehicle = vehicle;
    s.CurrentMode = e.Mode;
    view.RefreshMainWindow(0);
    view.ChangeTable(Tr("Recovery", "Restore Unsaved Changes"), [&] {
        // Cleared first, or rows of the table shown before would remain below a shorter set of
        // restored rows.
        s.TableData.Clear();
        int r = 1;
        for (const TableFileRow& row : e.Table.Rows) {
            for (int c = 1; c <= kStoredColumns; ++c) s.TableData.At(c, r) = row[static_cast<std::size_t>(c - 1)];
            ++r;
        }
        s.RowCount = static_cast<int>(e.Table.Rows.size());
        // Without this mark KeepUnsavedEdits would pass over the restored rows if the program were
        // ended again.
        s.DataChanged = 1;
    });
    view.RefreshGrid();
}

} // namespace

void OfferRecovery(AppState& s, MainView& view) {
    // A program that may not write here cannot settle the files either.
    if (s.Files.ReadOnly()) return;
    try {
        for (int n = 1; n <= kRecoveryFiles; ++n) {
            const std::string name = RecoveryFileName(n);
            if (!s.Files.Exists(name)) continue;
            const std::optional<RecoveredEdits> e = ParseRecovery(s.Files.Read(name), s.CurrentYear());
            if (!e) {
                Tell(s.Prompt, Fill(Tr("Recovery", "%1 should hold the unsaved changes of an earlier Tukan, but it "
                                                   "cannot be read as such. It stays in the data folder as it is."),
                                    {name}));
                // The file is left alone and keeps its name taken; the later numbers are still
                // offered.
                continue;
            }
            const int choice = s.Prompt.Choose(Question(*e), Tr("Recovery", "Tukan"),
                                              {Tr("Recovery", "Restore"), Tr("Recovery", "Discard"), Tr("Recovery", "Later")},
                                              Icon::Question);
            // The answers count from 0: Restore, Discard, Later. Discard removes the file and
            // Later leaves it, and both go on to the next number.
            if (choice == 1) s.Files.Remove(name);
            if (choice != 0) continue;
            // Restore comes before the file is removed: if it throws, the edits are still on disk
            // for the next start.
            Restore(s, view, *e);
            // They are unsaved edits in the grid again, guarded as any others.
            s.Files.Remove(name);
            view.ShowStatus(Fill(Tr("Recovery", "The unsaved changes to %1 are back in the table; Save Data keeps them."),
                                 {DataFileName(e->Plate, e->Mode)}));
            // One restore a start: the grid holds a single table, and a second restore would
            // replace the edits just put there.
            return;
        }
    } catch (...) {
        const Failure f = CurrentFailure();
        Tell(s.Prompt, ErrorMessage(Tr("Recovery", "Error restoring unsaved changes: "), f));
    }
}

} // namespace tukan
