#include "transfer/Import.h"

#include "platform/Dates.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/Handler.h"
#include "platform/Prompter.h"
#include "platform/Values.h"
#include "storage/AppState.h"
#include "storage/MainView.h"
#include "storage/Table.h"
#include "storage/UnsavedEdits.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

namespace tukan::transfer {

std::string TableName(int mode) {
    static const char* names[] = {"", "Gasoline", "Maintenance", "Insurance", "DMV", "Purchase", "Other"};
    return mode >= 1 && mode <= kModes ? names[mode] : "";
}

namespace {

std::string Lower(std::string_view s) { return LowerText(s); }

std::vector<std::string> Words(const std::string& lower) {
    std::vector<std::string> words;
    std::string w;
    for (char c : lower) {
        bool part = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (static_cast<unsigned char>(c) >= 0x80);
        if (part) {
            w += c;
        } else if (!w.empty()) {
            words.push_back(w);
            w.clear();
        }
    }
    if (!w.empty()) words.push_back(w);
    return words;
}

struct Keyword {
    const char* word;
    bool whole; // the whole word, not its start
};

bool Matches(const std::vector<std::string>& words, const std::string& lower, std::initializer_list<Keyword> keys) {
    for (const auto& k : keys) {
        std::string_view kw = k.word;
        if (kw.find(' ') != std::string_view::npos || kw.find('-') != std::string_view::npos) {
            if (lower.find(kw) != std::string::npos) return true;
            continue;
        }
        for (const auto& w : words) {
            if (k.whole ? w == kw : w.compare(0, kw.size(), kw) == 0) return true;
        }
    }
    return false;
}

bool SameDate(const std::string& a, const std::string& b, int year) {
    auto x = ParseDate(a, year), y = ParseDate(b, year);
    if (!x || !y) return a == b;
    return *x == *y;
}

bool SameNumber(const std::string& a, const std::string& b, double tolerance) {
    auto ea = a.find_first_not_of(' ') == std::string::npos, eb = b.find_first_not_of(' ') == std::string::npos;
    if (ea || eb) return ea == eb;
    return std::fabs(CellNumber(a) - CellNumber(b)) < tolerance;
}

std::string TrimS(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

// The key an incoming row is a duplicate by: gasoline by date, End Mi. and
// Gal.; maintenance by date, cost and service; the others by date, cost and
// description.
bool SameRow(int mode, const TableRow& a, const TableRow& b, int year) {
    if (!SameDate(a[0], b[0], year)) return false;
    if (mode == Gasoline) return SameNumber(a[2], b[2], 0.05) && SameNumber(a[3], b[3], 0.0005);
    if (mode == Maintenance) return SameNumber(a[4], b[4], 0.005) && Lower(TrimS(a[2])) == Lower(TrimS(b[2]));
    return SameNumber(a[2], b[2], 0.005) && Lower(TrimS(a[1])) == Lower(TrimS(b[1]));
}

std::string Join(const std::vector<std::string>& parts, const std::string& sep) {
    std::string out;
    for (const auto& p : parts) {
        std::string t = Cleaned(p);
        if (t.empty()) continue;
        if (!out.empty()) out += sep;
        out += t;
    }
    return out;
}

std::string JoinRaw(const std::vector<std::string>& parts, const std::string& sep) {
    std::string out;
    for (const auto& p : parts) {
        if (!out.empty()) out += sep;
        out += p;
    }
    return out;
}

ReadSettings SettingsOf(const ImportOptions& o) {
    ReadSettings s;
    s.decimalMark = o.decimalMark;
    s.dateOrder = o.dateOrder;
    s.distance = o.distance;
    s.volume = o.volume;
    return s;
}

} // namespace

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
                 {"\xD1\x81\xD1\x82\xD1\x80\xD0\xB0\xD1\x85\xD0\xBE\xD0\xB2", false}}))
        return Insurance;
    if (Matches(words, lower,
                {{"registration", false}, {"licens", false},    {"licenc", false},    {"tax", true},
                 {"taxes", true},         {"title", true},      {"plate", false},     {"plates", true},
                 {"mot", true},           {"t\xC3\xBCv", true}, {"tuv", true},        {"emission", false},
                 {"dmv", true},           {"imposto", false},   {"impuesto", false},  {"steuer", false},
                 {"kfz-steuer", false},   {"ipva", true},       {"zulassung", false}, {"vignette", false}}))
        return DMV;
    if (Matches(words, lower,
                {{"purchase", false},
                 {"financ", false},
                 {"loan", false},
                 {"lease", false},
                 {"leasing", false},
                 {"down payment", false},
                 {"compra", false},
                 {"kauf", false}}))
        return Purchase;
    if (Matches(words, lower, {{"service", false},     {"servic", false},    {"servi\xC3\xA7o", false},
                               {"maintenance", false}, {"repair", false},    {"oil", true},
                               {"filter", false},      {"tire", false},      {"tyre", false},
                               {"brake", false},       {"battery", false},   {"inspection", false},
                               {"man-hours", false},   {"labor", false},     {"labour", false},
                               {"parts", true},        {"manuten", false},   {"mantenimiento", false},
                               {"wartung", false},     {"reparatur", false}, {"reparaci", false},
                               {"revis", false},       {"pneu", false},      {"\xC3\xB3leo", false}}))
        return Maintenance;
    return Other;
}

int ImportPlan::TotalNew() const {
    int n = 0;
    for (int m = 1; m <= kModes; ++m) {
        if (!refused[m]) n += static_cast<int>(newRows[m].size());
    }
    return n;
}

std::string FateWord(LineFate::Kind k) {
    switch (k) {
    case LineFate::Kind::New: return "new";
    case LineFate::Kind::Duplicate: return "duplicate";
    case LineFate::Kind::Skipped: return "skipped";
    case LineFate::Kind::Warning: return "new, with a warning";
    }
    return "";
}

void RefreshLists(ImportSession& s, int currentYear) {
    (void)currentYear;
    Extracted ex = ExtractRecords(s.file, s.options.format, SettingsOf(s.options), s.options.columns);
    s.vehicles.clear();
    s.categories.clear();
    std::vector<std::string> dates;
    std::set<std::string> seenV, seenC;
    for (const auto& r : ex.records) {
        dates.push_back(r.dateText);
        if (!r.vehicle.empty() && seenV.insert(r.vehicle).second) s.vehicles.push_back(r.vehicle);
        if (r.kind != SourceRecord::Kind::Fuel && !r.category.empty() &&
            !(r.kind == SourceRecord::Kind::Direct && r.mode != 0) && seenC.insert(r.category).second)
            s.categories.push_back(r.category);
    }
    if (std::find(s.vehicles.begin(), s.vehicles.end(), s.options.vehicle) == s.vehicles.end())
        s.options.vehicle = s.vehicles.empty() ? "" : s.vehicles.front();
    for (const auto& c : s.categories) {
        if (!s.options.categoryTable.count(c)) s.options.categoryTable[c] = TableForCategory(c);
    }
    if (!s.formatSettlesDateOrder && !s.dateOrderChosen) {
        auto order = DecideDateOrder(dates);
        s.dateOrderSettled = order.has_value();
        s.options.dateOrder = order.value_or(DateOrder::MonthFirst);
    }
}

void ApplyFormat(ImportSession& s, Format format, int currentYear) {
    s.options.format = format;
    ReadSettings rs = SettingsFor(s.file, format, s.options.columns);
    s.options.decimalMark = rs.decimalMark;
    s.options.distance = rs.distance;
    s.options.volume = rs.volume;
    s.unitsStated = rs.unitsStated;
    s.formatSettlesDateOrder = rs.dateOrder.has_value();
    if (rs.dateOrder) s.dateOrderChosen = false;
    if (rs.dateOrder) {
        s.options.dateOrder = *rs.dateOrder;
        s.dateOrderSettled = true;
    }
    RefreshLists(s, currentYear);
}

ImportSession StartImport(std::string_view bytes, std::string fileName, int currentYear) {
    ImportSession s;
    s.file = ReadSource(bytes, std::move(fileName));
    s.options.columns = s.file.guessedColumns;
    ApplyFormat(s, s.file.detected, currentYear);
    return s;
}

namespace {

struct Pending {
    int line;
    int mode;
    TableRow row;
    Date date;
    int minutes;
    std::vector<std::string> warnings;
};

void AddFate(ImportPlan& p, int line, LineFate::Kind k, int mode, std::string reason) {
    p.fates.push_back({line, k, mode, std::move(reason)});
}

} // namespace

ImportPlan PlanImport(const ImportSession& s, const ExistingTables& existing, int year, int rowLimit) {
    ImportPlan plan;
    const ImportOptions& o = s.options;
    Extracted ex = ExtractRecords(s.file, o.format, SettingsOf(o), o.columns);
    plan.notices = ex.notices;
    for (auto& [line, why] : ex.skipped) AddFate(plan, line, LineFate::Kind::Skipped, 0, why);

    struct Fuel {
        const SourceRecord* r;
        Date date;
        int minutes;
        double odoMiles;
    };
    std::vector<Fuel> fuels;
    std::vector<Pending> pending;
    bool money = false;

    // A line whose figures work out beyond what a table holds is refused.
    const std::string beyond = std::string("a value worked out from this line is ") + kBeyondRange;
    for (const auto& r : ex.records) try {
        if (s.vehicles.size() > 1 && r.vehicle != o.vehicle) {
            AddFate(plan, r.line, LineFate::Kind::Skipped, 0, "another vehicle (" + Cleaned(r.vehicle) + ")");
            continue;
        }
        if (!r.error.empty()) {
            AddFate(plan, r.line, LineFate::Kind::Skipped, 0, r.error);
            continue;
        }
        auto d = ParseSourceDate(r.dateText, o.dateOrder, year);
        if (!d) {
            AddFate(plan, r.line, LineFate::Kind::Skipped, 0,
                    TrimS(r.dateText).empty() ? "no date" : "date \"" + Cleaned(r.dateText) + "\" is not a date");
            continue;
        }
        int minutes = d->minutes >= 0 ? d->minutes : ParseTime(r.timeText);
        const std::string date = FormatDate(d->date, "m/d/yyyy");
        if (r.total) money = true;
        if (r.kind == SourceRecord::Kind::Fuel) {
            const DistanceUnit du = r.distanceUnit.value_or(o.distance);
            fuels.push_back({&r, d->date, minutes, r.odometer ? ToMiles(*r.odometer, du) : -1.0});
            continue;
        }
        Pending p{r.line, 0, {}, d->date, minutes, r.warnings};
        if (r.kind == SourceRecord::Kind::Direct) {
            p.mode = r.mode;
            if (p.mode == 0) {
                auto it = o.categoryTable.find(r.category);
                p.mode = it != o.categoryTable.end() ? it->second : TableForCategory(r.category);
            }
            p.row = r.cells;
            p.row[0] = date;
            if (p.mode > Maintenance) p.row[3] = p.row[4] = p.row[5] = "";
            pending.push_back(std::move(p));
            continue;
        }
        if (!r.total && Cleaned(r.title).empty() && Cleaned(r.notes).empty()) {
            AddFate(plan, r.line, LineFate::Kind::Skipped, 0, "no cost and no description");
            continue;
        }
        auto it = o.categoryTable.find(r.category);
        p.mode = it != o.categoryTable.end() ? it->second : TableForCategory(r.category);
        if (p.mode < Maintenance || p.mode > Other) p.mode = Other;
        const std::string cost = r.total ? Fixed(*r.total, 2) : "";
        if (!r.total) p.warnings.push_back("no cost");
        if (p.mode == Maintenance) {
            const DistanceUnit du = r.distanceUnit.value_or(o.distance);
            p.row = {date,           r.odometer ? Trimmed(ToMiles(*r.odometer, du), 1) : "",
                     Cleaned(r.title), Cleaned(r.place),
                     cost,           Cleaned(r.notes)};
        } else {
            std::string desc = Cleaned(r.title);
            std::string notes = Cleaned(r.notes);
            if (desc.empty()) desc = Cleaned(r.category);
            if (!notes.empty()) desc += " - " + notes;
            p.row = {date, desc, cost, "", "", ""};
        }
        pending.push_back(std::move(p));
    } catch (const Failure&) {
        AddFate(plan, r.line, LineFate::Kind::Skipped, 0, beyond);
    }

    // Fill-ups in time order, then the odometer chain.
    std::stable_sort(fuels.begin(), fuels.end(), [](const Fuel& a, const Fuel& b) {
        if (a.date != b.date) return a.date < b.date;
        if (a.minutes != b.minutes) return a.minutes < b.minutes;
        return a.odoMiles < b.odoMiles;
    });
    // Where the first imported fill-up starts: the highest End Mi. of the
    // table that is not above its odometer (the last one, for a table kept
    // in order; a file that overlaps the table starts where they meet).
    std::vector<double> tableEnds;
    for (const auto& row : existing.rows[Gasoline]) {
        if (!TrimS(row[2]).empty()) tableEnds.push_back(CellNumber(row[2]));
    }
    auto tableEndBelow = [&](double odometer) -> std::optional<double> {
        std::optional<double> best;
        for (double e : tableEnds) {
            if (e <= odometer && (!best || e > *best)) best = e;
        }
        return best;
    };
    const double tableEnd = tableEnds.empty() ? 0.0 : tableEnds.back();
    std::optional<double> prev;
    bool firstFuel = true;
    std::optional<double> prevBefore;
    bool firstBefore = true;
    for (const Fuel& f : fuels) try {
        prevBefore = prev;
        firstBefore = firstFuel;
        const SourceRecord& r = *f.r;
        const VolumeUnit vu = r.volumeUnit.value_or(o.volume);
        std::vector<std::string> warnings = r.warnings;
        if (!r.volume || Fixed(ToUsGallons(*r.volume, vu), 3) == "0.000" || *r.volume < 0) {
            AddFate(plan, r.line, LineFate::Kind::Skipped, 0,
                    r.total && *r.total != 0 ? "a cost without a volume is not a fill-up" : "no volume");
            continue;
        }
        const double gal = ToUsGallons(*r.volume, vu);
        const std::string galText = Fixed(gal, 3);
        double start = 0, end = 0;
        if (f.odoMiles >= 0) {
            end = CellNumber(Trimmed(f.odoMiles, 1));
            if (prev) {
                if (end < *prev) {
                    AddFate(plan, r.line, LineFate::Kind::Skipped, 0,
                            "odometer " + Trimmed(end, 1) + " mi. is below the previous fill-up's " +
                                Trimmed(*prev, 1));
                    continue;
                }
                start = *prev;
            } else if (auto below = tableEndBelow(end)) {
                start = *below;
            } else {
                start = end;
                warnings.push_back("first fill-up: distance since the one before is not known");
            }
        } else if (r.trip && *r.trip > 0) {
            const DistanceUnit du = r.distanceUnit.value_or(o.distance);
            start = prev ? *prev : tableEnd;
            end = CellNumber(Trimmed(start + ToMiles(*r.trip, du), 1));
            warnings.push_back("odometer worked out from the trip distance");
        } else {
            AddFate(plan, r.line, LineFate::Kind::Skipped, 0, "no odometer reading or trip distance");
            continue;
        }
        prev = end;
        std::vector<std::string> flags;
        if (r.partial) {
            flags.push_back("[partial]");
            warnings.push_back("partial fill-up");
        }
        const bool missed = r.missed && !(firstFuel && o.format == Format::Spritmonitor);
        if (missed) {
            flags.push_back("[missed fill-up before]");
            warnings.push_back("missed fill-up before");
        }
        firstFuel = false;
        std::string price;
        std::optional<double> perGal;
        if (r.unitPrice) perGal = PerUsGallon(*r.unitPrice, vu);
        if (r.total) {
            FittedPrice fp = FitPrice(gal, *r.total, perGal);
            price = fp.text;
            if (!fp.exact)
                warnings.push_back("gallons x price does not give the total " + Fixed(*r.total, 2) + " to the cent");
        } else if (perGal) {
            price = Trimmed(*perGal, 4);
            money = true;
        } else {
            warnings.push_back("no price");
        }
        std::string notes = Join({JoinRaw(flags, " "), r.station, r.notes}, "; ");
        Pending p{r.line,
                  Gasoline,
                  {FormatDate(f.date, "m/d/yyyy"), Trimmed(start, 1), Trimmed(end, 1), galText, price, notes},
                  f.date,
                  f.minutes,
                  warnings};
        pending.push_back(std::move(p));
    } catch (const Failure&) {
        prev = prevBefore;
        firstFuel = firstBefore;
        AddFate(plan, f.r->line, LineFate::Kind::Skipped, 0, beyond);
    }

    // Each table's rows in date order, then the duplicates out.
    std::stable_sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) {
        if (a.mode != b.mode) return a.mode < b.mode;
        if (a.mode == Gasoline) return false; // already in chain order
        return a.date < b.date;
    });
    // Existing rows by day, so that each incoming row meets only its day's rows.
    std::array<std::unordered_multimap<long, std::size_t>, kModes + 1> byDay;
    std::array<bool, kModes + 1> indexed{};
    auto dayOf = [](const Date& d) { return static_cast<long>(std::chrono::sys_days{d}.time_since_epoch().count()); };
    for (auto& p : pending) {
        if (p.mode < 1 || p.mode > kModes) p.mode = Other;
        if (!indexed[p.mode]) {
            indexed[p.mode] = true;
            const auto& rows = existing.rows[p.mode];
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (auto d = ParseDate(rows[i][0], year)) byDay[p.mode].emplace(dayOf(*d), i);
            }
        }
        bool dup = false;
        auto [from, to] = byDay[p.mode].equal_range(dayOf(p.date));
        for (auto it = from; it != to && !dup; ++it)
            dup = SameRow(p.mode, p.row, existing.rows[p.mode][it->second], year);
        if (dup) {
            AddFate(plan, p.line, LineFate::Kind::Duplicate, p.mode, "already in " + TableName(p.mode));
            continue;
        }
        plan.newRows[p.mode].push_back(p.row);
        plan.newLines[p.mode].push_back(p.line);
        AddFate(plan, p.line, p.warnings.empty() ? LineFate::Kind::New : LineFate::Kind::Warning, p.mode,
                JoinRaw(p.warnings, "; "));
    }
    for (int m = 1; m <= kModes; ++m) {
        if (plan.newRows[m].empty()) continue;
        const int total = static_cast<int>(existing.rows[m].size() + plan.newRows[m].size());
        if (existing.unreadable[m]) {
            plan.refused[m] = true;
            plan.refusal[m] = "the " + TableName(m) + " table's file could not be read (" + existing.problem[m] + ")";
        } else if (total > rowLimit) {
            plan.refused[m] = true;
            plan.refusal[m] = "the " + TableName(m) + " table would have " + std::to_string(total) +
                              " rows, more than " + std::to_string(rowLimit);
        }
        if (!plan.refused[m]) continue;
        for (auto& f : plan.fates) {
            if (f.mode == m && (f.kind == LineFate::Kind::New || f.kind == LineFate::Kind::Warning)) {
                f.kind = LineFate::Kind::Skipped;
                f.reason = plan.refusal[m];
            }
        }
    }
    std::stable_sort(plan.fates.begin(), plan.fates.end(),
                     [](const LineFate& a, const LineFate& b) { return a.line < b.line; });
    if (money) plan.notices.push_back("Amounts are taken as they stand: currencies are not converted.");
    return plan;
}

TableFileRead ReadTableFile(AppState& state, int mode) {
    const std::string& plate = state.CurrentVehicle.LicensePlate;
    if (!IsSafePlate(plate) || !state.Files.Exists(DataFileName(plate, mode))) return {};
    try {
        return ParseTableFile(state.Files.Read(DataFileName(plate, mode)), state.CurrentYear());
    } catch (...) {
        TableFileRead failed;
        failed.Error = CurrentFailure();
        return failed;
    }
}

namespace {

bool RowEmpty(const TableFileRow& row) {
    for (const Cell& c : row) {
        if (!c.IsEmpty()) return false;
    }
    return true;
}

} // namespace

ExistingTables ReadExisting(AppState& state) {
    ExistingTables ex;
    for (int m = 1; m <= kModes; ++m) {
        TableFileRead read = ReadTableFile(state, m);
        if (read.Error) {
            ex.unreadable[m] = true;
            ex.problem[m] = read.Error->Text();
            continue;
        }
        for (const TableFileRow& row : read.File.Rows) {
            if (RowEmpty(row)) continue;
            TableRow texts;
            for (int c = 0; c < kStoredColumns; ++c)
                texts[static_cast<std::size_t>(c)] = row[static_cast<std::size_t>(c)].text;
            ex.rows[m].push_back(std::move(texts));
        }
    }
    return ex;
}

ImportOutcome WriteImport(AppState& state, MainView& view, const ImportSession& session, const ImportPlan& plan) {
    ImportOutcome out;
    const int open = state.CurrentMode;
    bool touchesOpen = false;
    for (int m = 1; m <= kModes; ++m) {
        if (m == open && !plan.refused[m] && !plan.newRows[m].empty()) touchesOpen = true;
    }
    if (touchesOpen && !GuardUnsavedEdits(state, view)) return out;
    ScopedBusyCursor busy(state.Prompt);
    for (int m = 1; m <= kModes; ++m) {
        if (plan.refused[m] || plan.newRows[m].empty()) continue;
        // Read again: what is written is the file as it is now, never a copy from the preview.
        TableFileRead read = ReadTableFile(state, m);
        if (read.Error) {
            out.failed[m] = true;
            continue;
        }
        // Rows closed up (as a save would), then the new ones after the last.
        AppState scratch(state.Files, state.Prompt, state.Today);
        scratch.CurrentVehicle = state.CurrentVehicle;
        scratch.CurrentMode = m;
        int count = 0;
        for (TableFileRow& row : read.File.Rows) {
            if (RowEmpty(row)) continue;
            ++count;
            for (int c = 1; c <= kStoredColumns; ++c) scratch.TableData.At(c, count) = std::move(row[c - 1]);
        }
        if (count + static_cast<int>(plan.newRows[m].size()) > kTableRows) {
            out.failed[m] = true;
            continue;
        }
        for (const auto& row : plan.newRows[m]) {
            ++count;
            for (int c = 1; c <= kStoredColumns; ++c) {
                const std::string& t = row[static_cast<std::size_t>(c - 1)];
                if (!t.empty()) scratch.TableData.SetText(c, count, t);
            }
        }
        if (SaveTable(scratch))
            out.added[m] = static_cast<int>(plan.newRows[m].size());
        else
            out.failed[m] = true;
    }
    busy.End();
    out.done = true;
    if (touchesOpen) view.RefreshMainWindow(0);
    out.report = ReportText(session, plan, out, state.CurrentVehicle.Name);
    return out;
}

std::string ReportText(const ImportSession& s, const ImportPlan& plan, const ImportOutcome& out,
                       const std::string& vehicleName) {
    std::string t = "Import of \"" + s.file.fileName + "\" (" + FormatName(s.options.format) + ") into " + vehicleName +
                    "\r\n\r\nRows added:\r\n";
    for (int m = 1; m <= kModes; ++m) {
        t += "  " + TableName(m) + ": " + std::to_string(out.added[m]);
        if (plan.refused[m])
            t += " (refused: " + plan.refusal[m] + ")";
        else if (out.failed[m])
            t += " (not written: the table could not be read or saved)";
        t += "\r\n";
    }
    std::string skipped, warned;
    for (const auto& f : plan.fates) {
        std::string where = "  Line " + std::to_string(f.line) + ": ";
        if (f.kind == LineFate::Kind::Skipped)
            skipped += where + f.reason + "\r\n";
        else if (f.kind == LineFate::Kind::Duplicate)
            skipped += where + "duplicate, " + f.reason + "\r\n";
        else if (f.kind == LineFate::Kind::Warning)
            warned += where + f.reason + "\r\n";
        if ((f.kind == LineFate::Kind::New || f.kind == LineFate::Kind::Warning) && out.failed[f.mode])
            skipped += where + "not written, the " + TableName(f.mode) + " table could not be saved\r\n";
    }
    t += "\r\nLines not imported:\r\n" + (skipped.empty() ? std::string("  none\r\n") : skipped);
    if (!warned.empty()) t += "\r\nImported with a warning:\r\n" + warned;
    for (const auto& n : plan.notices) t += "\r\n" + n + "\r\n";
    return t;
}

} // namespace tukan::transfer
