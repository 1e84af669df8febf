/*
 * Reads and writes a vehicle's reminders file and the setup's due-soon defaults, and finds the
 * vehicle's current mileage. RemindersText and ParseReminders are two sides of one format and have
 * to change together. A damaged file still gives the reminders before the fault; ReadReminders
 * marks the result as damaged, and WriteReminders then copies the old file aside before replacing
 * it. The current mileage is not stored but taken as the highest reading in the vehicle's tables.
 */
#include "reminders/RemindersFile.h"
#include "units/UnitsFile.h"

#include "platform/Tr.h"
#include "platform/Files.h"
#include "platform/EntryFilter.h"
#include "platform/Handler.h"
#include "platform/Records.h"
#include "platform/Values.h"
#include "storage/AppState.h"
#include "storage/CellValues.h"
#include "storage/Table.h"

#include <cmath>

namespace tukan::reminders {

namespace {

// Must match exactly on reading, as must the version below. Changing either makes every existing
// file read as damaged from its first record.
constexpr const char* kHeading = "Tukan Reminders";
constexpr int kVersion = 1;
// ParseEntry holds the same bound as a plain number; raise both or neither.
constexpr double kMostMiles = 100000000;

// Leaves the field readers by exception; ParseReminders keeps the failure, ReadSoonDefaults falls
// back to its defaults.
[[noreturn]] void Bad() { throw Failure(err::TypeMismatch); }

// An empty field means no date, while one that cannot be read is a fault.
std::optional<Date> DateField(const Field& f, int year) {
    if (f.Empty()) return std::nullopt;
    auto d = ParseDate(f.text, year);
    if (!d) Bad();
    return d;
}

std::optional<double> NumberField(const Field& f, double most) {
    if (f.Empty()) return std::nullopt;
    auto v = NumberValue(f.text);
    if (!v || !std::isfinite(*v) || *v < 0 || *v > most) Bad();
    return v;
}

// An empty field counts as 0, so a caller for whom empty and 0 differ has to look at the field
// first. `most` also keeps the conversion to int in range.
int WholeField(const Field& f, int most) {
    auto v = NumberField(f, most);
    if (!v) return 0;
    if (*v != std::floor(*v)) Bad();
    return static_cast<int>(*v);
}

// Written in one fixed order whatever the vehicle's own date order, so changing the units does not
// alter what the file means.
void PutDate(RecordWriter& out, const std::optional<Date>& d) {
    if (d) {
        out.Text(FormatDate(*d, "m/d/yyyy"));
    } else {
        out.Empty();
    }
}

void PutNumber(RecordWriter& out, const std::optional<double>& v) {
    if (v) {
        out.Bare(PlainDecimal(*v));
    } else {
        out.Empty();
    }
}

// A file whose presence cannot be determined counts as absent.
bool IsPresent(const FileSystem& files, const std::string& name) {
    try {
        return files.Exists(name);
    } catch (...) {
        return false;
    }
}

} // namespace

std::string RemindersFileName(std::string_view plate) { return std::string(plate) + ".RMD"; }

// A reminder joins the list only once all its fields have been read, so the one at fault is
// dropped and those before it stay. Only a Failure is caught here; other exceptions go on to
// ReadReminders.
RemindersRead ParseReminders(std::string_view bytes, int year) {
    RemindersRead read;
    try {
        RecordReader in{std::string(bytes)};
        if (in.NextText() != kHeading) Bad();
        if (WholeField(in.Next(), 1000) != kVersion) Bad();
        while (!in.AtEnd()) {
            // Counted before the fields are read, so after a fault it is the number of the failing
            // reminder, or 0 when the heading record was at fault.
            ++read.Record;
            Reminder r;
            r.Text = in.NextText();
            if (r.Text.empty()) Bad();
            r.Mode = WholeField(in.Next(), 6);
            // The bound of 6 above lets through modes that reminders may not use; this narrows
            // them down.
            if (!IsReminderMode(r.Mode)) Bad();
            r.DueDate = DateField(in.Next(), year);
            r.DueMileage = NumberField(in.Next(), kMostMiles);
            r.RepeatMonths = WholeField(in.Next(), 1200);
            r.RepeatMiles = NumberField(in.Next(), kMostMiles).value_or(0);
            std::string schedule = in.NextText();
            // These words belong to the file format and are not translated; any other word is a
            // fault.
            if (schedule == "fixed") {
                r.Repeat = Schedule::Fixed;
            } else if (schedule != "from done") {
                Bad();
            }
            const Field days = in.Next();
            // Empty means the setup's window and has to stay unset; WholeField would make it 0, a
            // window of no days.
            if (!days.Empty()) r.SoonDays = WholeField(days, 3660);
            r.SoonMiles = NumberField(in.Next(), kMostMiles);
            r.LastDoneDate = DateField(in.Next(), year);
            r.LastDoneMileage = NumberField(in.Next(), kMostMiles);
            r.Anchor = DateField(in.Next(), year);
            read.List.push_back(std::move(r));
        }
    } catch (const Failure& f) {
        read.Error = f;
    }
    return read;
}

// Writes twelve fields for each reminder, in the order ParseReminders takes them. A missing value
// still writes an empty field, or those after it would be read as something else.
std::string RemindersText(const std::vector<Reminder>& list) {
    RecordWriter out;
    out.Text(kHeading).Number(kVersion).EndRecord();
    for (const Reminder& r : list) {
        out.Text(FileSafeText(r.Text)).Number(r.Mode);
        PutDate(out, r.DueDate);
        PutNumber(out, r.DueMileage);
        out.Number(r.RepeatMonths).Bare(PlainDecimal(r.RepeatMiles));
        out.Text(r.Repeat == Schedule::Fixed ? "fixed" : "from done");
        if (r.SoonDays) {
            out.Number(*r.SoonDays);
        } else {
            out.Empty();
        }
        PutNumber(out, r.SoonMiles);
        PutDate(out, r.LastDoneDate);
        PutNumber(out, r.LastDoneMileage);
        PutDate(out, r.Anchor);
        out.EndRecord();
    }
    return out.Data();
}

VehicleReminders ReadReminders(const FileSystem& files, std::string_view plate, int year) {
    VehicleReminders v;
    v.Plate = std::string(plate);
    // Gives an empty, undamaged list; WriteReminders refuses such a plate with a message.
    if (!IsSafePlate(plate)) return v;
    const std::string name = RemindersFileName(plate);
    try {
        // No file yet is the normal state of a vehicle without reminders, not damage.
        if (!files.Exists(name)) return v;
        RemindersRead read = ParseReminders(files.Read(name), year);
        v.List = std::move(read.List);
        if (read.Error) {
            v.Damaged = true;
            v.Error = read.Error;
            // The heading is the file's record 1, so a fault in the second reminder (Record 2) is
            // reported as record 3, and one in the heading as record 1.
            v.ErrorRecord = read.Record + 1;
        }
    } catch (...) {
        v.Damaged = true;
        v.Error = CurrentFailure();
        // The file could not be read at all; 0 makes DamageNote leave out the record number.
        v.ErrorRecord = 0;
    }
    return v;
}

VehicleReminders ReadReminders(const AppState& s) {
    return ReadReminders(s.Files, s.CurrentVehicle.LicensePlate, s.CurrentYear());
}

std::string DamageNote(const VehicleReminders& v) {
    std::string where = v.Error ? v.Error->Text() : Tr("Reminders", "damaged");
    if (v.ErrorRecord > 0) where = Fill(Tr("Reminders", "%1 in record %2"), {where, std::to_string(v.ErrorRecord)});
    return Fill(Tr("Reminders", "%1 could not be read whole (%2): the reminders before the fault are shown, and a change "
                                "keeps the old file as a backup."),
                {RemindersFileName(v.Plate), where});
}

// Saves the whole list in place of the old file. Returns false, after the handler's report, when
// any step fails; Damaged is cleared only once the new file is written, so another try makes its
// backup too.
bool WriteReminders(AppState& s, VehicleReminders& v) {
    Handler h(s.Prompt, Tr("Reminders", "Error saving reminders to disk: "));
    try {
        if (!IsSafePlate(v.Plate)) throw Failure(err::BadFileName);
        const std::string name = RemindersFileName(v.Plate);
        std::string backup;
        h.Step(2);
        if (v.Damaged && IsPresent(s.Files, name)) {
            // Copies the file's bytes rather than the parsed list, which lacks everything from the
            // fault on. This has to come before the write below, and if it throws, the old file is
            // left as it is.
            backup = FreeBackupName(s.Files, name);
            s.Files.Write(backup, s.Files.Read(name));
        }
        h.Step(3);
        s.Files.Write(name, RemindersText(v.List));
        v.Damaged = false;
        v.Error.reset();
        if (!backup.empty()) {
            s.Prompt.Message(Fill(Tr("Reminders", "%1 had not loaded whole, so its old content was kept as %2."), {name, backup}), "Tukan",
                             Buttons::OK, Icon::None);
        }
        return true;
    } catch (...) {
        h.Report();
        return false;
    }
}

bool RemoveReminders(AppState& s, std::string_view plate) {
    // Nothing to remove: WriteReminders does not create a file for such a plate.
    if (!IsSafePlate(plate)) return true;
    Handler h(s.Prompt, Tr("Reminders", "Error removing the vehicle's reminders: "));
    try {
        s.Files.Remove(RemindersFileName(plate));
        return true;
    } catch (...) {
        h.Report();
        return false;
    }
}

namespace {

// The highest mileage of the gasoline and maintenance tables; `open` gives a
// table's rows from memory instead of its file, or nothing.
template <class Open>
std::optional<double> HighestMileage(const FileSystem& files, std::string_view plate, int year, Open open) {
    // Calls `open` for each table in turn. When it returns true it has already passed the rows to
    // `take`; otherwise the table is read from its file. Gives nothing when no row holds a
    // reading.
    if (!IsSafePlate(plate)) return std::nullopt;
    std::optional<double> highest;
    // A reading counts as the grid and the statistics count it.
    auto take = [&](const std::string& text) {
        const std::optional<double> v = CellReading(text);
        // Keeps the highest, so the order of the rows and tables does not matter: 20100, 20250,
        // 20180 gives 20250.
        if (v && (!highest || *v > *highest)) highest = v;
    };
    std::vector<std::pair<int, int>> columns{{Gasoline, GasColumn::EndMiles}, {Maintenance, MaintenanceColumn::Mileage}};
    // A second energy's fill-ups or charges read the same odometer.
    if (QuietVehicleUnits(files, plate).second) columns.emplace_back(SecondFuel, GasColumn::EndMiles);
    for (auto [mode, column] : columns) {
        if (open(mode, column, take)) continue;
        // A damaged table still gives the rows before the fault; an unreadable one none.
        const TableFileRead read = ReadVehicleTable(files, plate, mode, year);
        // The column constants count from 1, the fields of a file row from 0.
        for (const TableFileRow& row : read.File.Rows) take(row[column - 1].text);
    }
    return highest;
}

} // namespace

std::optional<double> CurrentMileage(const FileSystem& files, std::string_view plate, int year) {
    return HighestMileage(files, plate, year, [](int, int, auto&) { return false; });
}

std::optional<double> CurrentMileage(const AppState& s) {
    return HighestMileage(s.Files, s.CurrentVehicle.LicensePlate, s.CurrentYear(), [&](int mode, int column, auto& take) {
        // Memory serves only for the table now loaded, and only when it loaded whole and
        // DataChanged is 0; in any other case the saved file counts.
        if (s.CurrentMode != mode || s.DataChanged != 0 || !s.PartlyLoadedFile.empty()) return false;
        for (int r = 1; r <= kTableRows; ++r) take(s.TableData.Text(column, r));
        return true;
    });
}

SoonDefaults ReadSoonDefaults(const FileSystem& files) {
    SoonDefaults d;
    try {
        if (!files.Exists(kSoonDefaultsFile)) return d;
        RecordReader in(files.Read(kSoonDefaultsFile));
        // Filled apart from `d`, so a good number of days followed by a faulty distance gives back
        // both defaults, 30 and 500, and not a mixture. An empty field is no fault and reads as 0.
        SoonDefaults read;
        read.Days = WholeField(in.Next(), 3660);
        read.Miles = NumberField(in.Next(), kMostMiles).value_or(0);
        return read;
    } catch (...) {
        return d;
    }
}

// One record of days, then miles, as ReadSoonDefaults takes them. Nothing is caught here, so a
// failed write reaches the caller.
void WriteSoonDefaults(FileSystem& files, const SoonDefaults& d) {
    RecordWriter out;
    out.Number(d.Days).Bare(PlainDecimal(d.Miles)).EndRecord();
    files.Write(kSoonDefaultsFile, out.Data());
}

} // namespace tukan::reminders
