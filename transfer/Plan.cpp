// The preview's plan: what each source line becomes, in named steps.
#include "transfer/Import.h"

#include "platform/Dates.h"
#include "platform/Failure.h"
#include "storage/CellValues.h"
#include "transfer/formats/Reading.h"

#include <algorithm>
#include <set>
#include <cmath>
#include <unordered_map>

namespace tukan::transfer {

namespace {

std::string TrimS(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

bool SameDate(const std::string& a, const std::string& b, int year) {
    auto x = ParseDate(a, year), y = ParseDate(b, year);
    if (!x || !y) return a == b;
    return *x == *y;
}

bool SameNumber(const std::string& a, const std::string& b, double tolerance) {
    auto ea = a.find_first_not_of(' ') == std::string::npos, eb = b.find_first_not_of(' ') == std::string::npos;
    if (ea || eb) return ea == eb;
    return std::fabs(CellValue(a) - CellValue(b)) < tolerance;
}

// The key an incoming row is a duplicate by: gasoline by date, End Mi. and
// Gal.; maintenance by date, cost and service; the others by date, cost and
// description.
bool SameRow(int mode, const TableRow& a, const TableRow& b, int year) {
    if (!SameDate(a[0], b[0], year)) return false;
    if (mode == Gasoline) return SameNumber(a[2], b[2], 0.05) && SameNumber(a[3], b[3], 0.0005);
    if (mode == Maintenance)
        return SameNumber(a[4], b[4], 0.005) && LowerText(TrimS(a[2])) == LowerText(TrimS(b[2]));
    return SameNumber(a[2], b[2], 0.005) && LowerText(TrimS(a[1])) == LowerText(TrimS(b[1]));
}

std::string JoinRaw(const std::vector<std::string>& parts, const std::string& sep) {
    std::string out;
    for (const auto& p : parts) {
        if (!out.empty()) out += sep;
        out += p;
    }
    return out;
}

// A line whose figures work out beyond what a table holds is refused.
const std::string kWorkedOutBeyond = std::string("a value worked out from this line is ") + kBeyondRange;

// A row on its way into a table.
struct Pending {
    int line;
    int mode;
    TableRow row;
    Date date;
    int minutes;
    std::vector<std::string> warnings;
};

// A fill-up with its date read and its odometer in miles (-1 when it has none).
struct FillUp {
    const SourceRecord* r;
    Date date;
    int minutes;
    double odoMiles;
};

struct Planner {
    const ImportSession& s;
    const ImportOptions& o;
    const ExistingTables& existing;
    int year;
    ImportPlan plan;
    std::vector<FillUp> fillUps;
    std::vector<Pending> pending;
    bool money = false;

    void Fate(int line, LineFate::Kind k, int mode, std::string reason) {
        plan.fates.push_back({line, k, mode, std::move(reason)});
    }
    void Skip(int line, std::string reason) { Fate(line, LineFate::Kind::Skipped, 0, std::move(reason)); }

    // Figures into the vehicle's units, noting each source unit that was converted.
    std::set<DistanceUnit> distancesConverted;
    std::set<VolumeUnit> volumesConverted;
    double Dist(double d, DistanceUnit from) {
        if (from != o.targetDistance) distancesConverted.insert(from);
        return ToVehicleDistance(d, from, o.targetDistance);
    }
    double Vol(double v, VolumeUnit from) {
        if (from != o.targetVolume) volumesConverted.insert(from);
        return ToVehicleVolume(v, from, o.targetVolume);
    }
    void ConversionNotices() {
        for (DistanceUnit u : distancesConverted)
            plan.conversions.push_back("Distances in " + UnitWord(u) + " are converted to " + UnitWord(o.targetDistance) +
                                   ", the vehicle's unit.");
        for (VolumeUnit u : volumesConverted)
            plan.conversions.push_back("Volumes in " + UnitWord(u) + " are converted to " + UnitWord(o.targetVolume) +
                                   ", the vehicle's unit.");
    }

    int TableOf(const std::string& category) const {
        auto it = o.categoryTable.find(category);
        return it != o.categoryTable.end() ? it->second : TableForCategory(category);
    }

    // The source's reminders: what, when, how often, in miles; one the
    // vehicle has already (by its words) is a duplicate.
    void Reminders(const Extracted& ex) {
        for (const SourceReminder& r : ex.reminders) try {
            if (s.vehicles.size() > 1 && r.vehicle != o.vehicle) {
                Skip(r.line, "another vehicle (" + Cleaned(r.vehicle) + ")");
                continue;
            }
            reminders::Reminder m;
            m.Text = Cleaned(r.title);
            const int table = TableOf(r.category);
            m.Mode = reminders::IsReminderMode(table) ? table : table == Purchase ? Other : Maintenance;
            if (!TrimS(r.dateText).empty()) {
                auto d = ParseSourceDate(r.dateText, o.dateOrder, year);
                if (!d) {
                    Skip(r.line, "reminder date \"" + Cleaned(r.dateText) + "\" is not a date");
                    continue;
                }
                m.DueDate = d->date;
            }
            auto miles = [&](double distance) { return std::round(ToMiles(distance, o.distance) * 10) / 10; };
            if (r.odometer) m.DueMileage = miles(*r.odometer);
            if (r.repeatDistance) m.RepeatMiles = miles(*r.repeatDistance);
            m.RepeatMonths = std::clamp(r.repeatMonths, 0, 1200);
            if (m.Text.empty() || (!m.DueDate && !m.DueMileage && m.RepeatMonths == 0 && m.RepeatMiles == 0)) {
                Skip(r.line, "a reminder without a date, an odometer reading or a repeat");
                continue;
            }
            auto same = [&](const std::string& text) { return reminders::ServiceMatches(text, m.Text); };
            if (std::any_of(existing.reminderTexts.begin(), existing.reminderTexts.end(), same) ||
                std::any_of(plan.newReminders.begin(), plan.newReminders.end(),
                            [&](const reminders::Reminder& n) { return same(n.Text); })) {
                Fate(r.line, LineFate::Kind::Duplicate, 0, "the reminder `" + m.Text + "' is there already");
                continue;
            }
            std::string when;
            if (m.DueDate) when = ", due " + FormatDate(*m.DueDate, "m/d/yyyy");
            if (m.DueMileage) when += (m.DueDate ? " or at " : ", due at ") + reminders::MilesText(*m.DueMileage);
            const std::string repeats = reminders::RepeatText(m);
            Fate(r.line, LineFate::Kind::New, 0,
                 "a reminder: " + m.Text + when + (repeats.empty() ? "" : ", " + repeats));
            plan.newReminders.push_back(std::move(m));
        } catch (const Failure&) {
            Skip(r.line, kWorkedOutBeyond);
        }
    }

    // Records of the chosen vehicle with a readable date: fill-ups wait for
    // the chain, the others become rows.
    void TakeRecords(const Extracted& ex) {
        for (const auto& r : ex.records) try {
            if (s.vehicles.size() > 1 && r.vehicle != o.vehicle) {
                Skip(r.line, "another vehicle (" + Cleaned(r.vehicle) + ")");
                continue;
            }
            if (!r.error.empty()) {
                Skip(r.line, r.error);
                continue;
            }
            auto d = ParseSourceDate(r.dateText, o.dateOrder, year);
            if (!d) {
                Skip(r.line, TrimS(r.dateText).empty() ? "no date" : "date \"" + Cleaned(r.dateText) + "\" is not a date");
                continue;
            }
            const int minutes = d->minutes >= 0 ? d->minutes : ParseTime(r.timeText);
            if (r.total) money = true;
            if (r.kind == SourceRecord::Kind::Fuel) {
                const DistanceUnit du = r.distanceUnit.value_or(o.distance);
                fillUps.push_back({&r, d->date, minutes, r.odometer ? Dist(*r.odometer, du) : -1.0});
            } else if (r.kind == SourceRecord::Kind::Direct) {
                DirectRow(r, d->date, minutes);
            } else {
                CostRow(r, d->date, minutes);
            }
        } catch (const Failure&) {
            Skip(r.line, kWorkedOutBeyond);
        }
    }

    // A row of our own export: its cells as they are, the date written in full.
    void DirectRow(const SourceRecord& r, Date date, int minutes) {
        Pending p{r.line, r.mode, {}, date, minutes, r.warnings};
        std::copy_n(r.cells.begin(), std::min(r.cells.size(), p.row.size()), p.row.begin());
        if (p.mode == 0) p.mode = TableOf(r.category);
        p.row[0] = FormatDate(date, "m/d/yyyy");
        if (p.mode > Maintenance) p.row[3] = p.row[4] = p.row[5] = "";
        pending.push_back(std::move(p));
    }

    // An expense: the table its category picks, maintenance with its mileage,
    // shop and notes, the others with the notes after the description.
    void CostRow(const SourceRecord& r, Date date, int minutes) {
        if (!r.total && Cleaned(r.title).empty() && Cleaned(r.notes).empty()) {
            Skip(r.line, "no cost and no description");
            return;
        }
        Pending p{r.line, TableOf(r.category), {}, date, minutes, r.warnings};
        if (p.mode < Maintenance || p.mode > Other) p.mode = Other;
        const std::string dateText = FormatDate(date, "m/d/yyyy");
        const std::string cost = r.total ? Fixed(*r.total, 2) : "";
        if (!r.total) p.warnings.push_back("no cost");
        if (p.mode == Maintenance) {
            const DistanceUnit du = r.distanceUnit.value_or(o.distance);
            p.row = {dateText,         r.odometer ? Trimmed(Dist(*r.odometer, du), 1) : "",
                     Cleaned(r.title), Cleaned(r.place),
                     cost,             Cleaned(r.notes)};
        } else {
            std::string desc = Cleaned(r.title);
            std::string notes = Cleaned(r.notes);
            if (desc.empty()) desc = Cleaned(r.category);
            if (!notes.empty()) desc += " - " + notes;
            p.row = {dateText, desc, cost, "", "", ""};
        }
        pending.push_back(std::move(p));
    }

    // An End Mi. the chain can start from, and the date of its fill-up.
    struct Link {
        double end;
        std::optional<Date> date;
    };

    // Why a fill-up at `end` on `date` cannot follow one at `from`: more
    // than a year between them, or miles per gallon no car gives (a partial
    // fill-up's own figure is too high anyway). "" when it can.
    static std::string ChainBreak(const Link& from, double end, Date date, double gal, bool partial,
                                  const ImportOptions& o) {
        if (from.date && std::chrono::sys_days{date} - std::chrono::sys_days{*from.date} > std::chrono::days{365})
            return "a new distance chain: more than a year after the fill-up before (" +
                   FormatDate(*from.date, "m/d/yyyy") + ")";
        // Judged in miles per US gallon whatever the vehicle's units.
        const double mpg = ToVehicleDistance(end - from.end, o.targetDistance, DistanceUnit::Miles) /
                           ToVehicleVolume(gal, o.targetVolume, VolumeUnit::UsGallons);
        if (!partial && (mpg < kFewestMpg || mpg > kMostMpg))
            return "a new distance chain: " + Trimmed(end - from.end, 1) + " " + UnitShort(o.targetDistance) + " on " +
                   Fixed(gal, 3) + " " + UnitShort(o.targetVolume) + " would be " + Trimmed(mpg, 1) + " MPG";
        return "";
    }
    static constexpr double kFewestMpg = 1, kMostMpg = 200;

    // A negative odometer, trip or volume: what is wrong with it, else "".
    static std::string NegativeValue(const SourceRecord& r) {
        if (r.odometer && *r.odometer < 0) return "odometer " + Trimmed(*r.odometer, 1) + " is negative";
        if (r.trip && *r.trip < 0) return "trip distance " + Trimmed(*r.trip, 1) + " is negative";
        if (r.volume && *r.volume < 0) return "volume " + Trimmed(*r.volume, 3) + " is negative";
        return "";
    }

    // Fill-ups in time order, each starting where the one before ended; the
    // first of a chain (of the file, after a restart in the source or a
    // break) has no distance, and says so in its notes.
    void OdometerChain() {
        std::stable_sort(fillUps.begin(), fillUps.end(), [](const FillUp& a, const FillUp& b) {
            if (a.date != b.date) return a.date < b.date;
            if (a.minutes != b.minutes) return a.minutes < b.minutes;
            return a.odoMiles < b.odoMiles;
        });
        // Where the first imported fill-up starts: the highest End Mi. of the
        // table that is not above its odometer (the last one, for a table kept
        // in order; a file that overlaps the table starts where they meet).
        std::vector<Link> tableEnds;
        for (const auto& row : existing.rows[Gasoline]) {
            if (!TrimS(row[2]).empty()) tableEnds.push_back({CellValue(row[2]), ParseDate(row[0], year)});
        }
        auto tableEndBelow = [&](double odometer) -> std::optional<Link> {
            std::optional<Link> best;
            for (const Link& e : tableEnds) {
                if (e.end <= odometer && (!best || e.end > best->end)) best = e;
            }
            return best;
        };
        const double tableEnd = tableEnds.empty() ? 0.0 : tableEnds.back().end;
        std::optional<Link> prev;
        std::optional<Link> prevBefore;
        for (const FillUp& f : fillUps) try {
            prevBefore = prev;
            const SourceRecord& r = *f.r;
            const VolumeUnit vu = r.volumeUnit.value_or(o.volume);
            std::vector<std::string> warnings = r.warnings;
            if (std::string negative = NegativeValue(r); !negative.empty()) {
                Skip(r.line, negative);
                continue;
            }
            if (!r.volume || Fixed(Vol(*r.volume, vu), 3) == "0.000") {
                Skip(r.line, r.total && *r.total != 0 ? "a cost without a volume is not a fill-up" : "no volume");
                continue;
            }
            const double gal = Vol(*r.volume, vu);
            const DistanceUnit du = r.distanceUnit.value_or(o.distance);
            std::vector<std::string> flags;
            bool missed = r.missed;
            double start = 0, end = 0;
            if (f.odoMiles >= 0) {
                end = CellValue(Trimmed(f.odoMiles, 1));
                std::optional<Link> from = prev;
                if (from && end < from->end) {
                    Skip(r.line, "odometer " + Trimmed(end, 1) + " " + UnitShort(o.targetDistance) +
                                     " is below the previous fill-up's " +
                                     Trimmed(from->end, 1));
                    continue;
                }
                if (!from) from = tableEndBelow(end);
                std::string why;
                if (!from)
                    why = "first fill-up: distance since the one before is not known";
                else if (r.restart)
                    why = "the source starts a new distance chain here";
                else
                    why = ChainBreak(*from, end, f.date, gal, r.partial, o);
                if (why.empty()) {
                    start = from->end;
                    // The odometer went on far more than the source's own trip meter says.
                    if (r.trip && *r.trip > 0 && end - start > 1.5 * Dist(*r.trip, du) + 1) missed = true;
                } else {
                    start = end;
                    flags.push_back("[first: distance unknown]");
                    warnings.push_back(why);
                }
            } else if (r.trip && *r.trip > 0) {
                start = prev ? prev->end : tableEnd;
                end = CellValue(Trimmed(start + Dist(*r.trip, du), 1));
                flags.push_back("[odometer derived from trip]");
                warnings.push_back("odometer worked out from the trip distance");
            } else {
                Skip(r.line, "no odometer reading or trip distance");
                continue;
            }
            prev = Link{end, f.date};
            if (r.partial) {
                flags.push_back("[partial]");
                warnings.push_back("partial fill-up");
            }
            if (missed) {
                flags.push_back("[missed fill-up before]");
                warnings.push_back("missed fill-up before");
            }
            const std::string price = PricePerGallon(r, gal, vu, warnings);
            std::string notes = formats::JoinNotes({JoinRaw(flags, " "), r.station, r.notes});
            pending.push_back({r.line,
                               Gasoline,
                               {FormatDate(f.date, "m/d/yyyy"), Trimmed(start, 1), Trimmed(end, 1), Fixed(gal, 3),
                                price, notes},
                               f.date,
                               f.minutes,
                               warnings});
        } catch (const Failure&) {
            prev = prevBefore;
            Skip(f.r->line, kWorkedOutBeyond);
        }
    }

    // The $/Gal. that reproduces the source's total, else its unit price.
    std::string PricePerGallon(const SourceRecord& r, double gal, VolumeUnit vu, std::vector<std::string>& warnings) {
        std::optional<double> perGal;
        if (r.unitPrice) perGal = PerVehicleVolume(*r.unitPrice, vu, o.targetVolume);
        if (r.total) {
            FittedPrice fp = FitPrice(gal, *r.total, perGal);
            if (!fp.exact)
                warnings.push_back("gallons x price does not give the total " + Fixed(*r.total, 2) + " to the cent");
            if (Fixed(*r.total, 2) == "0.00") warnings.push_back("a fill-up that cost nothing");
            return fp.text;
        }
        if (perGal) {
            money = true;
            if (Fixed(*perGal, 4) == "0.0000") warnings.push_back("a fill-up that cost nothing");
            return Trimmed(*perGal, 4);
        }
        warnings.push_back("no price");
        return "";
    }

    // Each table's rows in date order; a row the table already holds is not added again.
    void Duplicates() {
        std::stable_sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) {
            if (a.mode != b.mode) return a.mode < b.mode;
            if (a.mode == Gasoline) return false; // already in chain order
            return a.date < b.date;
        });
        // Existing rows by day, so that each incoming row meets only its day's rows.
        std::array<std::unordered_multimap<long, std::size_t>, kModes + 1> byDay;
        std::array<bool, kModes + 1> indexed{};
        auto dayOf = [](const Date& d) {
            return static_cast<long>(std::chrono::sys_days{d}.time_since_epoch().count());
        };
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
                Fate(p.line, LineFate::Kind::Duplicate, p.mode, "already in " + TableName(p.mode));
                continue;
            }
            plan.newRows[p.mode].push_back(std::move(p.row));
            plan.newLines[p.mode].push_back(p.line);
            Fate(p.line, p.warnings.empty() ? LineFate::Kind::New : LineFate::Kind::Warning, p.mode,
                 JoinRaw(p.warnings, "; "));
        }
    }

    // A table that cannot be read, or would pass its row limit, takes none of its rows.
    void Refusals(int rowLimit) {
        for (int m = 1; m <= kModes; ++m) {
            if (plan.newRows[m].empty()) continue;
            const int total = static_cast<int>(existing.rows[m].size() + plan.newRows[m].size());
            if (existing.unreadable[m]) {
                plan.refused[m] = true;
                plan.refusal[m] =
                    "the " + TableName(m) + " table's file could not be read (" + existing.problem[m] + ")";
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
    }
};

} // namespace

ImportPlan PlanImport(const ImportSession& s, const ExistingTables& existing, int year, int rowLimit) {
    Planner p{s, s.options, existing, year, {}, {}, {}};
    Extracted ex = ExtractRecords(s.file, s.options.format, s.options.Reading(), s.options.columns);
    p.plan.notices = ex.notices;
    for (auto& [line, why] : ex.skipped) p.Skip(line, why);
    p.TakeRecords(ex);
    p.Reminders(ex);
    p.OdometerChain();
    // The rows hold what they need of the records from here on.
    p.fillUps.clear();
    ex = Extracted{};
    p.Duplicates();
    p.Refusals(rowLimit);
    p.ConversionNotices();
    std::stable_sort(p.plan.fates.begin(), p.plan.fates.end(),
                     [](const LineFate& a, const LineFate& b) { return a.line < b.line; });
    if (p.money) p.plan.notices.push_back("Amounts are taken as they stand: currencies are not converted.");
    return std::move(p.plan);
}

} // namespace tukan::transfer
