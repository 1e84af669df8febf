// The preview's plan: what each source line becomes, in named steps.
#include "transfer/Import.h"

#include "platform/Dates.h"
#include "platform/Failure.h"
#include "storage/CellValues.h"
#include "transfer/formats/Reading.h"

#include <algorithm>
#include <deque>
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

// A fill-up whose End Mi. was worked out from its trip follows wherever the
// table ends, which an earlier import of it has moved on: it is one the table
// holds when the date, the gallons and the miles driven match.
bool SameTripFillUp(const TableRow& a, const TableRow& b, int year) {
    if (!SameDate(a[0], b[0], year) || !SameNumber(a[3], b[3], 0.0005)) return false;
    if (TrimS(b[1]).empty() || TrimS(b[2]).empty()) return false;
    return std::fabs((CellValue(a[2]) - CellValue(a[1])) - (CellValue(b[2]) - CellValue(b[1]))) < 0.05;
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
    bool fromTrip = false; // a fill-up whose odometer was worked out from its trip
};

// A place in Planner::texts.
struct TextSpan {
    std::uint32_t at = 0, size = 0;
};

// A fill-up waiting for the chain, with its date read. Small: a long file holds many.
struct FillUp {
    int line;
    Date date;
    int minutes;
    std::uint8_t has;   // a bit for each figure the source gives
    std::uint8_t flags; // kPartial, kMissed, kRestart
    // The row's own units, as the unit + 1; 0 when the row names none.
    std::uint8_t distanceUnit, volumeUnit;
    enum Figure { Odometer, Trip, Volume, UnitPrice, Total, kFigures };
    std::array<double, kFigures> figures;
    TextSpan station, notes;

    static constexpr std::uint8_t kPartial = 1, kMissed = 2, kRestart = 4;
    std::optional<double> Get(Figure f) const {
        if (!(has & (1u << f))) return std::nullopt;
        return figures[f];
    }
    bool Flag(std::uint8_t f) const { return (flags & f) != 0; }
};

struct Planner {
    const ImportSession& s;
    const ImportOptions& o;
    const ExistingTables& existing;
    int year;
    int rowLimit;
    ImportPlan plan{};
    // Not a vector: growing one would copy them all, and hold them twice.
    std::deque<FillUp> fillUps{};
    // The fill-ups' stations and notes, one after the other.
    std::string texts{};
    // The few warnings a source gives its fill-ups, by the fill-up's place.
    std::unordered_map<std::size_t, std::vector<std::string>> fillUpWarnings{};
    // The rows of each table while it is within its limit, in the order they came.
    std::array<std::vector<Pending>, kModes + 1> kept{};
    bool money = false;
    // The plan's reasons by the hash of their text.
    std::unordered_multimap<std::size_t, std::uint32_t> reasonAt{};

    // The reason's place in the plan, each text kept once.
    std::uint32_t ReasonOf(std::string reason) {
        if (reason.empty()) return 0;
        const std::size_t hash = std::hash<std::string>{}(reason);
        auto [from, to] = reasonAt.equal_range(hash);
        for (auto it = from; it != to; ++it) {
            if (plan.reasons[it->second] == reason) return it->second;
        }
        const auto at = static_cast<std::uint32_t>(plan.reasons.size());
        plan.reasons.push_back(std::move(reason));
        reasonAt.emplace(hash, at);
        return at;
    }
    void Fate(int line, LineFate::Kind k, int mode, std::string reason) {
        plan.fates.push_back({line, k, static_cast<std::uint8_t>(mode), ReasonOf(std::move(reason))});
    }
    void Skip(int line, std::string reason) { Fate(line, LineFate::Kind::Skipped, 0, std::move(reason)); }

    TextSpan Keep(std::string_view text) {
        TextSpan span{static_cast<std::uint32_t>(texts.size()), static_cast<std::uint32_t>(text.size())};
        texts.append(text);
        return span;
    }
    std::string Text(TextSpan span) const { return texts.substr(span.at, span.size); }

    // Figures into the vehicle's units, noting each source unit that was converted.
    std::set<DistanceUnit> distancesConverted{};
    std::set<VolumeUnit> volumesConverted{};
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
            auto distance = [&](double d) { return std::round(Dist(d, o.distance) * 10) / 10; };
            if (r.odometer) m.DueMileage = distance(*r.odometer);
            if (r.repeatDistance) m.RepeatMiles = distance(*r.repeatDistance);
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
            VehicleUnits units;
            units.distance = o.targetDistance == DistanceUnit::Kilometres ? Distance::Kilometres : Distance::Miles;
            std::string when;
            if (m.DueDate) when = ", due " + FormatDate(*m.DueDate, "m/d/yyyy");
            if (m.DueMileage)
                when += (m.DueDate ? " or at " : ", due at ") + reminders::DistanceText(*m.DueMileage, units);
            const std::string repeats = reminders::RepeatText(m, units);
            Fate(r.line, LineFate::Kind::New, 0,
                 "a reminder: " + m.Text + when + (repeats.empty() ? "" : ", " + repeats));
            plan.newReminders.push_back(std::move(m));
        } catch (const Failure&) {
            Skip(r.line, kWorkedOutBeyond);
        }
    }

    // A record, as the file is read, of the chosen vehicle with a readable
    // date: a fill-up waits for the chain, the others become rows.
    void TakeRecord(SourceRecord&& r) {
        std::optional<Pending> row;
        try {
            if (s.vehicles.size() > 1 && r.vehicle != o.vehicle) {
                Skip(r.line, "another vehicle (" + Cleaned(r.vehicle) + ")");
                return;
            }
            if (!r.error.empty()) {
                Skip(r.line, r.error);
                return;
            }
            auto d = ParseSourceDate(r.dateText, o.dateOrder, year);
            if (!d) {
                Skip(r.line, TrimS(r.dateText).empty() ? "no date" : "date \"" + Cleaned(r.dateText) + "\" is not a date");
                return;
            }
            const int minutes = d->minutes >= 0 ? d->minutes : ParseTime(r.timeText);
            if (r.total) money = true;
            if (r.kind == SourceRecord::Kind::Fuel) {
                // Noted as converted; the chain works the figure out again.
                if (r.odometer) Dist(*r.odometer, r.distanceUnit.value_or(o.distance));
                WaitForChain(std::move(r), d->date, minutes);
            } else if (r.kind == SourceRecord::Kind::Direct) {
                row = DirectRow(r, d->date, minutes);
            } else {
                row = CostRow(r, d->date, minutes);
            }
        } catch (const Failure&) {
            Skip(r.line, kWorkedOutBeyond);
        }
        if (row) Offer(std::move(*row));
    }

    void WaitForChain(SourceRecord&& r, Date date, int minutes) {
        FillUp f{r.line, date, minutes, 0, 0, 0, 0, {}, {}, {}};
        const std::optional<double>* given[] = {&r.odometer, &r.trip, &r.volume, &r.unitPrice, &r.total};
        for (int k = 0; k < FillUp::kFigures; ++k) {
            if (!*given[k]) continue;
            f.has = static_cast<std::uint8_t>(f.has | (1u << k));
            f.figures[static_cast<std::size_t>(k)] = **given[k];
        }
        f.flags = static_cast<std::uint8_t>((r.partial ? FillUp::kPartial : 0) | (r.missed ? FillUp::kMissed : 0) |
                                            (r.restart ? FillUp::kRestart : 0));
        if (r.distanceUnit) f.distanceUnit = static_cast<std::uint8_t>(static_cast<int>(*r.distanceUnit) + 1);
        if (r.volumeUnit) f.volumeUnit = static_cast<std::uint8_t>(static_cast<int>(*r.volumeUnit) + 1);
        f.station = Keep(r.station);
        f.notes = Keep(r.notes);
        if (!r.warnings.empty()) fillUpWarnings[fillUps.size()] = std::move(r.warnings);
        fillUps.push_back(f);
    }

    // A row of our own export: its cells as they are, the date written in full.
    Pending DirectRow(const SourceRecord& r, Date date, int minutes) {
        Pending p{r.line, r.mode, {}, date, minutes, r.warnings};
        std::copy_n(r.cells.begin(), std::min(r.cells.size(), p.row.size()), p.row.begin());
        if (p.mode == 0) p.mode = TableOf(r.category);
        p.row[0] = FormatDate(date, "m/d/yyyy");
        if (p.mode > Maintenance) p.row[3] = p.row[4] = p.row[5] = "";
        return p;
    }

    // An expense: the table its category picks, maintenance with its mileage,
    // shop and notes, the others with the notes after the description.
    std::optional<Pending> CostRow(const SourceRecord& r, Date date, int minutes) {
        if (!r.total && Cleaned(r.title).empty() && Cleaned(r.notes).empty()) {
            Skip(r.line, "no cost and no description");
            return std::nullopt;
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
        return p;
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
    static std::string NegativeValue(const FillUp& r) {
        if (auto v = r.Get(FillUp::Odometer); v && *v < 0) return "odometer " + Trimmed(*v, 1) + " is negative";
        if (auto v = r.Get(FillUp::Trip); v && *v < 0) return "trip distance " + Trimmed(*v, 1) + " is negative";
        if (auto v = r.Get(FillUp::Volume); v && *v < 0) return "volume " + Trimmed(*v, 3) + " is negative";
        return "";
    }

    // Fill-ups in time order, each starting where the one before ended; the
    // first of a chain (of the file, after a restart in the source or a
    // break) has no distance, and says so in its notes.
    // The odometer in the vehicle's unit, -1 when the fill-up has none.
    double OdoMiles(const FillUp& f) const {
        const auto odometer = f.Get(FillUp::Odometer);
        if (!odometer) return -1.0;
        return ToVehicleDistance(*odometer, f.distanceUnit ? static_cast<DistanceUnit>(f.distanceUnit - 1) : o.distance,
                                 o.targetDistance);
    }

    void OdometerChain() {
        // In time order; the places are sorted, not the fill-ups, which are many.
        std::vector<std::uint32_t> order(fillUps.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint32_t>(i);
        std::stable_sort(order.begin(), order.end(), [&](std::uint32_t x, std::uint32_t y) {
            const FillUp &a = fillUps[x], &b = fillUps[y];
            if (a.date != b.date) return a.date < b.date;
            if (a.minutes != b.minutes) return a.minutes < b.minutes;
            return OdoMiles(a) < OdoMiles(b);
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
        for (std::uint32_t at : order) {
            const FillUp& r = fillUps[at];
            std::optional<Pending> row;
            try {
                prevBefore = prev;
                row = ChainLink(r, at, prev, tableEndBelow, tableEnd);
            } catch (const Failure&) {
                prev = prevBefore;
                Skip(r.line, kWorkedOutBeyond);
            }
            if (row) Offer(std::move(*row));
        }
    }

    // The row of one fill-up after `prev`, the fill-up before it (moved on to
    // this one); nullopt when it is skipped.
    template <class TableEndBelow>
    std::optional<Pending> ChainLink(const FillUp& r, std::size_t at, std::optional<Link>& prev,
                                     const TableEndBelow& tableEndBelow, double tableEnd) {
        const VolumeUnit vu = r.volumeUnit ? static_cast<VolumeUnit>(r.volumeUnit - 1) : o.volume;
        std::vector<std::string> warnings;
        if (auto given = fillUpWarnings.find(at); given != fillUpWarnings.end()) warnings = given->second;
        if (std::string negative = NegativeValue(r); !negative.empty()) {
            Skip(r.line, negative);
            return std::nullopt;
        }
        const auto volume = r.Get(FillUp::Volume), total = r.Get(FillUp::Total), trip = r.Get(FillUp::Trip);
        if (!volume || Fixed(Vol(*volume, vu), 3) == "0.000") {
            Skip(r.line, total && *total != 0 ? "a cost without a volume is not a fill-up" : "no volume");
            return std::nullopt;
        }
        const double gal = Vol(*volume, vu);
        const DistanceUnit du = r.distanceUnit ? static_cast<DistanceUnit>(r.distanceUnit - 1) : o.distance;
        std::vector<std::string> flags;
        bool missed = r.Flag(FillUp::kMissed);
        const bool partial = r.Flag(FillUp::kPartial);
        bool fromTrip = false;
        double start = 0, end = 0;
        if (const double odoMiles = OdoMiles(r); odoMiles >= 0) {
            end = CellValue(Trimmed(odoMiles, 1));
            std::optional<Link> from = prev;
            if (from && end < from->end) {
                Skip(r.line, "odometer " + Trimmed(end, 1) + " " + UnitShort(o.targetDistance) +
                                 " is below the previous fill-up's " + Trimmed(from->end, 1));
                return std::nullopt;
            }
            if (!from) from = tableEndBelow(end);
            std::string why;
            if (!from)
                why = "first fill-up: distance since the one before is not known";
            else if (r.Flag(FillUp::kRestart))
                why = "the source starts a new distance chain here";
            else
                why = ChainBreak(*from, end, r.date, gal, partial, o);
            if (why.empty()) {
                start = from->end;
                // The odometer went on far more than the source's own trip meter says.
                if (trip && *trip > 0 && end - start > 1.5 * Dist(*trip, du) + 1) missed = true;
            } else {
                start = end;
                flags.push_back("[first: distance unknown]");
                warnings.push_back(why);
            }
        } else if (trip && *trip > 0) {
            fromTrip = true;
            start = prev ? prev->end : tableEnd;
            end = CellValue(Trimmed(start + Dist(*trip, du), 1));
            flags.push_back("[odometer derived from trip]");
            warnings.push_back("odometer worked out from the trip distance");
        } else {
            Skip(r.line, "no odometer reading or trip distance");
            return std::nullopt;
        }
        prev = Link{end, r.date};
        if (partial) {
            flags.push_back("[partial]");
            warnings.push_back("partial fill-up");
        }
        if (missed) {
            flags.push_back("[missed fill-up before]");
            warnings.push_back("missed fill-up before");
        }
        const std::string price = PricePerGallon(r.Get(FillUp::UnitPrice), total, gal, vu, warnings);
        std::string notes = formats::JoinNotes({JoinRaw(flags, " "), Text(r.station), Text(r.notes)});
        return Pending{r.line,
                       Gasoline,
                       {FormatDate(r.date, "m/d/yyyy"), Trimmed(start, 1), Trimmed(end, 1), Fixed(gal, 3), price,
                        notes},
                       r.date,
                       r.minutes,
                       std::move(warnings),
                       fromTrip};
    }

    // The $/Gal. that reproduces the source's total, else its unit price.
    std::string PricePerGallon(std::optional<double> unitPrice, std::optional<double> total, double gal,
                               VolumeUnit vu, std::vector<std::string>& warnings) {
        std::optional<double> perGal;
        if (unitPrice) perGal = PerVehicleVolume(*unitPrice, vu, o.targetVolume);
        if (total) {
            FittedPrice fp = FitPrice(gal, *total, perGal);
            if (!fp.exact)
                warnings.push_back("gallons x price does not give the total " + Fixed(*total, 2) + " to the cent");
            if (Fixed(*total, 2) == "0.00") warnings.push_back("a fill-up that cost nothing");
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

    // Existing rows by day, so that each incoming row meets only its day's rows.
    std::array<std::unordered_multimap<long, std::size_t>, kModes + 1> byDay{};
    std::array<bool, kModes + 1> indexed{};
    static long DayOf(const Date& d) {
        return static_cast<long>(std::chrono::sys_days{d}.time_since_epoch().count());
    }

    bool AlreadyThere(const Pending& p) {
        if (!indexed[p.mode]) {
            indexed[p.mode] = true;
            const auto& rows = existing.rows[p.mode];
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (auto d = ParseDate(rows[i][0], year)) byDay[p.mode].emplace(DayOf(*d), i);
            }
        }
        auto [from, to] = byDay[p.mode].equal_range(DayOf(p.date));
        for (auto it = from; it != to; ++it) {
            const TableRow& there = existing.rows[p.mode][it->second];
            if (p.fromTrip ? SameTripFillUp(p.row, there, year) : SameRow(p.mode, p.row, there, year)) return true;
        }
        return false;
    }

    // A row on its way into its table, as it is made: one the table holds
    // already is not added again; once a table would pass its row limit, or
    // when its file cannot be read, none of its rows is kept, only counted.
    void Offer(Pending&& p) {
        if (p.mode < 1 || p.mode > kModes) p.mode = Other;
        const int m = p.mode;
        if (AlreadyThere(p)) {
            Fate(p.line, LineFate::Kind::Duplicate, m, "already in " + TableName(m));
            return;
        }
        Fate(p.line, p.warnings.empty() ? LineFate::Kind::New : LineFate::Kind::Warning, m, JoinRaw(p.warnings, "; "));
        ++plan.offered[m];
        if (Refused(m)) {
            std::vector<Pending>().swap(kept[m]);
            return;
        }
        kept[m].push_back(std::move(p));
    }

    bool Refused(int m) const {
        return existing.unreadable[m] ||
               existing.rows[m].size() + static_cast<std::size_t>(plan.offered[m]) > static_cast<std::size_t>(rowLimit);
    }

    // A table that cannot be read, or would pass its row limit, takes none of
    // its rows; the others' rows go in date order (fill-ups in chain order).
    void Refusals() {
        for (int m = 1; m <= kModes; ++m) {
            if (plan.offered[m] == 0) continue;
            const std::size_t total = existing.rows[m].size() + static_cast<std::size_t>(plan.offered[m]);
            if (existing.unreadable[m]) {
                plan.refused[m] = true;
                plan.refusal[m] =
                    "the " + TableName(m) + " table's file could not be read (" + existing.problem[m] + ")";
            } else if (Refused(m)) {
                plan.refused[m] = true;
                plan.refusal[m] = "the " + TableName(m) + " table would have " + std::to_string(total) +
                                  " rows, more than " + std::to_string(rowLimit);
            }
            if (plan.refused[m]) {
                const std::uint32_t why = ReasonOf(plan.refusal[m]);
                for (auto& f : plan.fates) {
                    if (f.mode == m && (f.kind == LineFate::Kind::New || f.kind == LineFate::Kind::Warning)) {
                        f.kind = LineFate::Kind::Skipped;
                        f.reason = why;
                    }
                }
                continue;
            }
            std::vector<Pending>& rows = kept[m];
            if (m != Gasoline) {
                std::stable_sort(rows.begin(), rows.end(),
                                 [](const Pending& a, const Pending& b) { return a.date < b.date; });
            }
            for (Pending& p : rows) {
                plan.newRows[m].push_back(std::move(p.row));
                plan.newLines[m].push_back(p.line);
            }
            std::vector<Pending>().swap(rows);
        }
    }
};

} // namespace

ImportPlan PlanImport(const ImportSession& s, const ExistingTables& existing, int year, int rowLimit) {
    Planner p{s, s.options, existing, year, rowLimit};
    // A record has one fate at most: room for them all at once, so a long list is never copied as it grows.
    p.plan.fates.reserve(s.file.rows.size());
    // Record by record as the file is read: only the fill-ups wait, small, for the chain.
    Extracted ex = ExtractRecords(s.file, s.options.format, s.options.Reading(), s.options.columns,
                                  [&p](SourceRecord&& r) { p.TakeRecord(std::move(r)); });
    p.plan.notices = ex.notices;
    for (auto& [line, why] : ex.skipped) p.Skip(line, why);
    p.Reminders(ex);
    ex = Extracted{};
    p.OdometerChain();
    // The rows hold what they need of the fill-ups from here on.
    std::deque<FillUp>().swap(p.fillUps);
    std::string().swap(p.texts);
    p.Refusals();
    p.ConversionNotices();
    std::stable_sort(p.plan.fates.begin(), p.plan.fates.end(),
                     [](const LineFate& a, const LineFate& b) { return a.line < b.line; });
    if (p.money) p.plan.notices.push_back("Amounts are taken as they stand: currencies are not converted.");
    return std::move(p.plan);
}

} // namespace tukan::transfer
