/*
 * Turns the bytes of a history file into an import session and, once a plan has been made from it,
 * adds the plan's rows to the vehicle's table files. Reading goes from StartImport through
 * ApplyFormat to RefreshLists, each step setting choices the next one reads with; AimAtVehicle
 * then supplies the vehicle's units and may change how the dates are read. ReadExisting collects
 * what the tables hold now, for the plan to be compared with. WriteImport appends table by table
 * and ends with ReportText. Arrays by table are indexed by mode from 1, so the loops here leave
 * slot 0 alone.
 */
#include "transfer/Import.h"

#include "storage/TableEnergy.h"

#include "reminders/RemindersFile.h"

#include "platform/Dates.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/Handler.h"
#include "platform/Tr.h"
#include "platform/Prompter.h"
#include "platform/Records.h"
#include "platform/Values.h"
#include "storage/AppState.h"
#include "storage/MainView.h"
#include "storage/OutsideChange.h"
#include "storage/Table.h"
#include "storage/UnsavedEdits.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

namespace tukan::transfer {

// A vehicle that has a second energy gets no offer. Its own energy is tried as the first of the
// pair; the other way round its present fuel table would pass to the new energy, so that order is
// tried only while the table is empty. For an electric vehicle lacking gasoline, {Electricity,
// Gasoline} is tested first, then {Gasoline, Electricity}.
std::optional<EnergyPair> EnergySuggestion(const VehicleUnits& u, Energy lacking, bool fuelTableEmpty) {
    if (u.second) return std::nullopt;
    if (IsEnergyChoice({u.energy, lacking})) return EnergyPair{u.energy, lacking};
    if (fuelTableEmpty && IsEnergyChoice({lacking, u.energy})) return EnergyPair{lacking, u.energy};
    return std::nullopt;
}

// The energy names the table in two cases: the second fuel table of a vehicle that has a second
// energy, and the first one of a vehicle whose energy is not gasoline. Otherwise the name is that
// of ShownTableName.
std::string TableName(int mode, const VehicleUnits& units) {
    if (IsFuelMode(mode) && (mode == SecondFuel ? units.second.has_value() : units.energy != Energy::Gasoline))
        return TableNameOf(units, mode);
    return ShownTableName(mode);
}

namespace {

std::string Lower(std::string_view s) { return LowerText(s); }

// Expects lower-case text: a capital A to Z would split a word. "oil & filter" gives "oil" and
// "filter".
std::vector<std::string> Words(const std::string& lower) {
    std::vector<std::string> words;
    std::string w;
    for (char c : lower) {
        // Bytes from 0x80 up belong to UTF-8 letters such as "ü" and stay in the word. The cast is
        // needed because a plain char may be signed, and would then never reach 0x80.
        bool part = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (static_cast<unsigned char>(c) >= 0x80);
        if (part) {
            w += c;
        } else if (!w.empty()) {
            words.push_back(w);
            w.clear();
        }
    }
    // The last word has no separator after it to push it.
    if (!w.empty()) words.push_back(w);
    return words;
}

struct Keyword {
    const char* word;
    bool whole; // the whole word, not its start
};

// True at the first keyword found. Keywords are compared byte by byte, so they must be written in
// lower case and UTF-8, like the text.
bool Matches(const std::vector<std::string>& words, const std::string& lower, std::initializer_list<Keyword> keys) {
    for (const auto& k : keys) {
        std::string_view kw = k.word;
        // Words() splits at spaces and hyphens, so a keyword holding one could never equal a word;
        // it is looked for anywhere in the whole text instead.
        if (kw.find(' ') != std::string_view::npos || kw.find('-') != std::string_view::npos) {
            if (lower.find(kw) != std::string::npos) return true;
            continue;
        }
        for (const auto& w : words) {
            // A word shorter than the keyword does not match as a start: "tir" is not "tire".
            if (k.whole ? w == kw : w.compare(0, kw.size(), kw) == 0) return true;
        }
    }
    return false;
}

} // namespace

// The groups are tried in turn and the first hit decides, so their order is part of the result.
// "Insurance tax" goes to Insurance, "Registration service" to DMV and "Tire purchase" to
// Purchase, though each holds a word of a later group too.
int TableForCategory(const std::string& category) {
    const std::string lower = Lower(category);
    const auto words = Words(lower);
    if (Matches(words, lower,
                {{"insurance", false},
                 {"insur", false},
                 {"seguro", false},
                 {"versicherung", false},
                 {"assurance", false},
                 {"forsikring", false},
                 {"assicurazion", false},
                 {"ubezpiecz", false},
                 {"\xD1\x81\xD1\x82\xD1\x80\xD0\xB0\xD1\x85\xD0\xBE\xD0\xB2", false}}))
        return Insurance;
    // Short words are matched whole, or they would catch the start of others: "mot" would take
    // "Motor oil", which belongs to Maintenance through "oil", and "tax" would take "taxi".
    if (Matches(words, lower,
                {{"registration", false}, {"licens", false},    {"licenc", false},    {"tax", true},
                 {"taxes", true},         {"title", true},      {"plate", false},     {"plates", true},
                 {"mot", true},           {"t\xC3\xBCv", true}, {"tuv", true},        {"emission", false},
                 {"dmv", true},           {"imposto", false},   {"impuesto", false},  {"steuer", false},
                 {"kfz-steuer", false},   {"ipva", true},       {"zulassung", false}, {"vignette", false},
                 {"bollo", true},         {"immatricolazion", false}, {"revisione", true}, {"registrering", false},
                 {"v\xC3\xA6gtafgift", true}, {"ejerafgift", true}, {"rejestracj", false}, {"podatek", true}}))
        return DMV;
    if (Matches(words, lower,
                {{"purchase", false},
                 {"financ", false},
                 {"loan", false},
                 {"lease", false},
                 {"leasing", false},
                 {"down payment", false},
                 {"compra", false},
                 {"kauf", false},
                 {"bought", true},
                 {"acquisto", true},
                 {"k\xC3\xB8b", true},
                 {"zakup", false}}))
        return Purchase;
    // The start "revis" is reached only after the whole word "revisione" has gone to DMV above, so
    // "Revisione" gives DMV and "Revisão" gives Maintenance. Moving this group up would change
    // that.
    if (Matches(words, lower, {{"service", false},     {"servic", false},    {"servi\xC3\xA7o", false},
                               {"maintenance", false}, {"repair", false},    {"oil", true},
                               {"filter", false},      {"tire", false},      {"tyre", false},
                               {"brake", false},       {"battery", false},   {"inspection", false},
                               {"man-hours", false},   {"labor", false},     {"labour", false},
                               {"parts", true},        {"manuten", false},   {"mantenimiento", false},
                               {"wartung", false},     {"reparatur", false}, {"reparaci", false},
                               {"revis", false},       {"pneu", false},      {"\xC3\xB3leo", false},
                               {"servizi", false},     {"tagliando", false}, {"manutenzion", false},
                               {"riparazion", false},  {"gomme", true},      {"olio", true},
                               {"v\xC3\xA6rksted", false}, {"reparation", false}, {"olie", true},
                               {"serwis", false},      {"naprawa", false},   {"opony", true},
                               {"olej", true}}))
        return Maintenance;
    return Other;
}

ReadSettings ImportOptions::Reading() const {
    ReadSettings s;
    s.decimalMark = decimalMark;
    s.dateOrder = dateOrder;
    s.distance = distance;
    s.volume = volume;
    return s;
}

// Refused tables count for nothing here, though `offered` still tells how many rows they would
// have taken. Reminders have no refusal and are added as they are.
int ImportPlan::TotalNew() const {
    int n = 0;
    for (int m = 1; m <= kModes; ++m) {
        if (!refused[m]) n += static_cast<int>(newRows[m].size());
    }
    return n + static_cast<int>(newReminders.size());
}

std::string FateWord(LineFate::Kind k) {
    switch (k) {
    case LineFate::Kind::New: return Tr("Import", "new");
    case LineFate::Kind::Duplicate: return Tr("Import", "duplicate");
    case LineFate::Kind::Skipped: return Tr("Import", "skipped");
    case LineFate::Kind::Warning: return Tr("Import", "new, with a warning");
    }
    // Reached only by a value outside the enum, since each kind has returned above.
    return "";
}

namespace {

// Our own export writes dates in the order of the vehicle it came from, which
// the vehicle it goes back to is, most likely, when the file has its decimal
// mark and distance: where the dates alone fit both, they are read in that
// order (said in the preview, and the user may choose). A file of a vehicle
// of another style leaves the question to the user.
void ReadOwnDatesInVehiclesOrder(ImportSession& s) {
    // An order the user chose is kept whatever vehicle is aimed at.
    if (s.options.format != Format::Own || s.dateOrderChosen) return;
    // Settled by the dates themselves, or by the vehicle aimed at before this one.
    if (s.dateOrderSettled && !s.dateOrderOfVehicle) return;
    const VehicleUnits& v = s.options.target;
    const DateOrder order = v.dates;
    // A three-column table names no distance.
    const bool namesDistance = s.file.header.size() >= 6;
    // The vehicle holds its decimal mark as an enum and the options hold a character, hence the
    // conversion before they are compared.
    const bool sameStyle = s.options.decimalMark == (v.mark == DecimalMark::Comma ? ',' : '.') &&
                           (!namesDistance || s.options.distance == v.distance);
    // A year-first vehicle cannot tell whether 03/04/2020 is in March or in April, so it leaves
    // the question open.
    const bool dayOrMonth = sameStyle && order != DateOrder::YearMonthDay;
    // Another style undoes the order taken from an earlier vehicle: 03/04/2020 read as 3 April for
    // a day-first vehicle goes back to month first, unsettled.
    s.options.dateOrder = dayOrMonth ? order : DateOrder::MonthDayYear;
    s.dateOrderSettled = dayOrMonth;
    // Marks the order as borrowed, which lets the check above pass when the next vehicle is aimed
    // at.
    s.dateOrderOfVehicle = dayOrMonth;
}

} // namespace

// Goes through the records once for the vehicles, the categories and the date order. Everything
// that changes how records are read must be in the options before the call.
void RefreshLists(ImportSession& s, int currentYear) {
    (void)currentYear;
    s.vehicles.clear();
    s.categories.clear();
    DateOrderTally dates;
    std::set<std::string> seenV, seenC;
    // Record by record: a long file's records are never all held.
    ExtractRecords(s.file, s.options.format, s.options.Reading(), s.options.columns, [&](SourceRecord&& r) {
        // Dates of every record count, also those of source vehicles that are not selected.
        dates.Add(r.dateText);
        // insert().second is true only for the first sighting, which keeps the list in file order
        // without duplicates.
        if (!r.vehicle.empty() && seenV.insert(r.vehicle).second) s.vehicles.push_back(r.vehicle);
        // Fuel records, and direct records that carry a mode, already know their table, so their
        // categories are not put to the user.
        if (r.kind != SourceRecord::Kind::Fuel && !r.category.empty() &&
            !(r.kind == SourceRecord::Kind::Direct && r.mode != 0) && seenC.insert(r.category).second) {
            // A category that has a table keeps it, so the user's choices outlast a refresh.
            s.categories.push_back(r.category);
            // The table the source's own type names, else the one its words point to.
            if (!s.options.categoryTable.count(r.category))
                s.options.categoryTable[r.category] = r.table ? r.table : TableForCategory(r.category);
        }
    });
    // The chosen vehicle stays while the file still has it under the new reading; otherwise the
    // first one is taken, or none when the records name none.
    if (std::find(s.vehicles.begin(), s.vehicles.end(), s.options.vehicle) == s.vehicles.end())
        s.options.vehicle = s.vehicles.empty() ? "" : s.vehicles.front();
    // An order fixed by the format or chosen by the user is not judged again from the dates.
    if (!s.formatSettlesDateOrder && !s.dateOrderChosen) {
        auto order = dates.Decision();
        s.dateOrderSettled = order.has_value();
        s.dateOrderOfVehicle = false;
        // Without a decision month first is only provisional; dateOrderSettled stays false, and
        // the preview then asks.
        s.options.dateOrder = order.value_or(DateOrder::MonthDayYear);
        // Changes nothing when the dates decided above, because the order is then settled and not
        // borrowed from a vehicle.
        ReadOwnDatesInVehiclesOrder(s);
    }
}

// Replaces the decimal mark and units by those that follow from the format, including any the user
// had set. The columns must be in place before, since the settings are worked out from them.
void ApplyFormat(ImportSession& s, Format format, int currentYear) {
    s.options.format = format;
    ReadSettings rs = SettingsFor(s.file, format, s.options.columns);
    s.options.decimalMark = rs.decimalMark;
    s.options.distance = rs.distance;
    s.options.volume = rs.volume;
    s.unitsStated = rs.unitsStated;
    s.formatSettlesDateOrder = rs.dateOrder.has_value();
    // A format with a fixed date order overrides the user's earlier choice, which would otherwise
    // still count as chosen after a change to another format.
    if (rs.dateOrder) s.dateOrderChosen = false;
    if (rs.dateOrder) {
        s.options.dateOrder = *rs.dateOrder;
        s.dateOrderSettled = true;
    }
    RefreshLists(s, currentYear);
}

void AimAtVehicle(ImportOptions& o, const VehicleUnits& u) { o.target = u; }

// The target has to be set first, because the date reading compares the file's style with it.
void AimAtVehicle(ImportSession& s, const VehicleUnits& u) {
    AimAtVehicle(s.options, u);
    ReadOwnDatesInVehiclesOrder(s);
}

// No vehicle is known yet, so an own export is first compared with default units; AimAtVehicle
// must follow for the dates to be read in the real vehicle's order.
ImportSession StartImport(std::string bytes, std::string fileName, int currentYear) {
    ImportSession s;
    s.file = ReadSource(std::move(bytes), std::move(fileName));
    s.options.columns = s.file.guessedColumns;
    ApplyFormat(s, s.file.detected, currentYear);
    return s;
}

namespace {

bool RowEmpty(const TableFileRow& row) {
    for (const Cell& c : row) {
        if (!c.IsEmpty()) return false;
    }
    return true;
}

} // namespace

// A table that cannot be read is marked with its problem and keeps no rows; the others are still
// read.
ExistingTables ReadExisting(AppState& state) {
    ExistingTables ex;
    for (int m = 1; m <= kModes; ++m) {
        TableFileRead read = ReadVehicleTable(state.Files, state.CurrentVehicle.LicensePlate, m, state.CurrentYear());
        if (read.Error) {
            ex.unreadable[m] = true;
            ex.problem[m] = read.Error->Text();
            continue;
        }
        for (const TableFileRow& row : read.File.Rows) {
            // Dropping empty rows means that a position in ex.rows counts filled rows, not rows of
            // the file.
            if (RowEmpty(row)) continue;
            TableRow texts;
            for (int c = 0; c < kStoredColumns; ++c)
                texts[static_cast<std::size_t>(c)] = row[static_cast<std::size_t>(c)].text;
            ex.rows[m].push_back(std::move(texts));
        }
    }
    for (const auto& r : reminders::ReadReminders(state.Files, state.CurrentVehicle.LicensePlate, state.CurrentYear()).List)
        ex.reminderTexts.push_back(r.Text);
    return ex;
}

namespace {

// Appends the rows to the table file of `mode` as it is now (read again,
// never a copy from the preview): its bytes stay as they are, the new
// records follow them. A file that cannot be read whole, or that would pass
// its row limit, is left alone. Failures are reported; false then.
bool AppendRows(AppState& state, int mode, const std::vector<TableRow>& rows) {
    Handler h(state.Prompt, Tr("Import", "Error saving data to disk: "), 2);
    try {
        const VehicleRecord& v = state.CurrentVehicle;
        // Checked before a file name is built from the plate. The throw ends in the catch below,
        // which reports it.
        if (!IsSafePlate(v.LicensePlate)) throw Failure(err::BadFileName);
        const std::string name = DataFileName(v.LicensePlate, mode);
        h.Step(3);
        std::string bytes;
        if (state.Files.Exists(name)) {
            bytes = state.Files.Read(name);
            const TableFileRead read = ParseTableFile(bytes, state.CurrentYear());
            // Old and new rows together may equal kTableRows but not pass it. No message is shown
            // here: WriteImport marks the table as failed and the report says so.
            if (read.Error || read.Truncated ||
                read.File.Rows.size() + rows.size() > static_cast<std::size_t>(kTableRows))
                return false;
            // Without a line break at the end, the first new record would run on from the last old
            // one.
            if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') bytes += "\r\n";
        } else {
            RecordWriter heading;
            // A new table file starts with the vehicle's heading record, before any rows.
            heading.Text(v.Name).Text(v.StartDate).Text(v.StartMileage).EndRecord();
            bytes = heading.Data();
        }
        h.Step(4);
        RecordWriter out;
        for (const TableRow& texts : rows) {
            TableFileRow row;
            for (std::size_t c = 0; c < row.size(); ++c) {
                // An empty text leaves the cell in its empty state instead of making a text cell
                // of it.
                if (!texts[c].empty()) row[c] = Cell::Text(texts[c]);
            }
            WriteRowRecord(out, row);
        }
        h.Step(5);
        // Old and new content go out in one write, after every record has been built, so an error
        // before this point leaves the file as it was.
        state.Files.Write(name, bytes + out.Data());
        return true;
    } catch (...) {
        h.Report({mode});
        return false;
    }
}

} // namespace

// A read-only state or a stop at the unsaved edits returns with `done` false before anything is
// written. After that each table succeeds or fails by itself, and `done` is true even when some
// failed.
ImportOutcome WriteImport(AppState& state, MainView& view, const ImportSession& session, const ImportPlan& plan) {
    ImportOutcome out;
    if (RefusedReadOnly(state)) return out;
    const int open = state.CurrentMode;
    bool touchesOpen = false;
    for (int m = 1; m <= kModes; ++m) {
        if (m == open && !plan.refused[m] && !plan.newRows[m].empty()) touchesOpen = true;
    }
    // Asked before the first write: the open table is reloaded from its file at the end, which
    // would drop edits still in the window.
    if (touchesOpen && !GuardUnsavedEdits(state, view)) return out;
    ScopedBusyCursor busy(state.Prompt);
    for (int m = 1; m <= kModes; ++m) {
        if (plan.refused[m] || plan.newRows[m].empty()) continue;
        if (AppendRows(state, m, plan.newRows[m]))
            out.added[m] = static_cast<int>(plan.newRows[m].size());
        else
            out.failed[m] = true;
    }
    if (!plan.newReminders.empty()) {
        // The reminders are read again at this moment and written back as a whole list, with the
        // new ones at the end.
        reminders::VehicleReminders v =
            reminders::ReadReminders(state.Files, state.CurrentVehicle.LicensePlate, state.CurrentYear());
        v.List.insert(v.List.end(), plan.newReminders.begin(), plan.newReminders.end());
        if (reminders::WriteReminders(state, v))
            out.remindersAdded = static_cast<int>(plan.newReminders.size());
        else
            out.remindersFailed = true;
    }
    busy.End();
    out.done = true;
    if (touchesOpen) view.RefreshMainWindow(0);
    out.report = ReportText(session, plan, out, state.CurrentVehicle.Name);
    return out;
}

// Lists the counts per table, then the lines not imported, the warnings and the notices. Lines end
// in CR LF, which ImportReport relies on when it shows and saves the text.
std::string ReportText(const ImportSession& s, const ImportPlan& plan, const ImportOutcome& out,
                       const std::string& vehicleName) {
    std::string t = Fill(Tr("Import", "Import of \"%1\" (%2) into %3"),
                         {s.file.fileName, FormatName(s.options.format), vehicleName}) +
                    "\r\n\r\n" + Tr("Import", "Rows added:") + "\r\n";
    for (int m = 1; m <= kModes; ++m) {
        // The second energy's table is named only for a vehicle that has one.
        if (m == SecondFuel && !HasTable(s.options.target, m) && plan.offered[m] == 0) continue;
        // `added` stays 0 for a refused or failed table, so those entries show 0 beside their
        // reason.
        const std::string table = TableName(m, s.options.target), added = std::to_string(out.added[m]);
        if (plan.refused[m])
            t += "  " + Fill(Tr("Import", "%1: %2 (refused: %3)"), {table, added, plan.refusal[m]});
        else if (out.failed[m])
            t += "  " + Fill(Tr("Import", "%1: %2 (not written: the table could not be read or saved)"), {table, added});
        else
            t += "  " + Fill(Tr("Import", "%1: %2"), {table, added});
        t += "\r\n";
    }
    if (!plan.newReminders.empty()) {
        const std::string added = std::to_string(out.remindersAdded);
        t += "  " + Fill(out.remindersFailed ? Tr("Import", "Reminders: %1 (not written: the reminders could not be saved)")
                                             : Tr("Import", "Reminders: %1"),
                         {added}) +
             "\r\n";
    }
    std::string skipped, warned;
    for (const auto& f : plan.fates) {
        const std::string line = std::to_string(f.line);
        auto entry = [&line](const std::string& text, const std::string& what) {
            return "  " + Fill(text, {line, what}) + "\r\n";
        };
        if (f.kind == LineFate::Kind::Skipped)
            skipped += entry(Tr("Import", "Line %1: %2"), plan.Reason(f));
        else if (f.kind == LineFate::Kind::Duplicate)
            skipped += entry(Tr("Import", "Line %1: duplicate, %2"), plan.Reason(f));
        else if (f.kind == LineFate::Kind::Warning)
            warned += entry(Tr("Import", "Line %1: %2"), plan.Reason(f));
        // A planned line whose table failed was not imported after all. One with a warning then
        // appears in both lists. Mode 0 never fails, so a line without a table does not get here.
        if ((f.kind == LineFate::Kind::New || f.kind == LineFate::Kind::Warning) && out.failed[f.mode])
            skipped += entry(Tr("Import", "Line %1: not written, the %2 table could not be saved"),
                             TableName(f.mode, s.options.target));
    }
    t += "\r\n" + Tr("Import", "Lines not imported:") + "\r\n" +
         (skipped.empty() ? "  " + Tr("Import", "none") + "\r\n" : skipped);
    if (!warned.empty()) t += "\r\n" + Tr("Import", "Imported with a warning:") + "\r\n" + warned;
    for (const auto& n : plan.notices) t += "\r\n" + n + "\r\n";
    return t;
}

} // namespace tukan::transfer
