/*
 * Turns the vehicles' saved tables into figures that can be set side by side, and those into
 * texts, notes and CSV. ReadFleet loads each vehicle's tables, on several threads when there are
 * many; the later steps need no files. Compare runs FiguresOf on each vehicle, converts the
 * results to the common units, formats them with ShowLine and adds a totals line per currency.
 * Each figure on a line has a value for display and a key for sorting and adding up. A figure that
 * cannot be worked out stays empty, which is kept apart from zero.
 */
#include "compare/Comparison.h"

#include "platform/Files.h"
#include "platform/Patterns.h"
#include "platform/Tr.h"
#include "storage/CellValues.h"
#include "storage/Columns.h"
#include "storage/TableEnergy.h"
#include "transfer/Csv.h"
#include "units/Energy.h"
#include "units/UnitsFile.h"

#include <algorithm>
#include <map>
#include <exception>
#include <filesystem>
#include <thread>

namespace tukan::compare {

namespace {

using namespace std::chrono;

constexpr const char* kNoFigure = "\xE2\x80\x93"; // an en dash: nothing to show, which is not 0

// Index 0 is January, to match a MonthIndex modulo 12. The names are only marked for translation
// here; Compare translates them when it builds the labels.
constexpr std::array<const char*, 12> kMonthNames{
    TR_NOOP("Compare", "Jan"), TR_NOOP("Compare", "Feb"), TR_NOOP("Compare", "Mar"), TR_NOOP("Compare", "Apr"),
    TR_NOOP("Compare", "May"), TR_NOOP("Compare", "Jun"), TR_NOOP("Compare", "Jul"), TR_NOOP("Compare", "Aug"),
    TR_NOOP("Compare", "Sep"), TR_NOOP("Compare", "Oct"), TR_NOOP("Compare", "Nov"), TR_NOOP("Compare", "Dec")};

// The column a table keeps its cost in (the gasoline table works its cost out).
int CostColumn(int mode) { return mode == Maintenance ? int(MaintenanceColumn::Cost) : int(ExpenseColumn::Cost); }

// Counts months from year 0, so a difference of two is a number of months and division undoes it:
// March 2024 is 2024 * 12 + 2 = 24290, where 24290 / 12 gives 2024 and 24290 % 12 gives 2.
int MonthIndex(const Date& d) { return static_cast<int>(d.year()) * 12 + static_cast<int>(unsigned(d.month())) - 1; }

std::string Money(double value, const VehicleUnits& u, std::string_view pattern = "$###,##0.00") {
    return ShowNumber(PlainDecimal(value), pattern, u);
}
std::string Figure(double value, std::string_view pattern, const VehicleUnits& u) {
    return ShowNumber(PlainDecimal(value), pattern, u);
}
constexpr const char* kDistancePattern = "###,###,##0.0";
constexpr const char* kVolumePattern = "###,###,##0.00";
constexpr const char* kEconomyPattern = "###,##0.0";
constexpr const char* kPerDistancePattern = "$###,##0.000";

std::string DistanceText(double d, const VehicleUnits& u) {
    return Figure(d, kDistancePattern, u) + " " + DistanceShort(u.distance);
}
std::string VolumeText(double v, const VehicleUnits& u) {
    return Figure(v, kVolumePattern, u) + " " + AmountShort(u.energy, u.volume);
}
std::string EconomyText(double e, const VehicleUnits& u) {
    return Figure(e, kEconomyPattern, u) + " " + EconomyName(u.economy);
}
std::string PerDistanceText(double c, const VehicleUnits& u) {
    return Money(c, u, kPerDistancePattern) + "/" + DistanceShort(u.distance);
}

// The economy of a distance and volume given in one vehicle's units, in another's.
std::optional<double> EconomyIn(double distance, double volume, const VehicleUnits& from, const VehicleUnits& to) {
    return EconomyOf(ConvertDistance(distance, from.distance, to.distance),
                     ConvertVolume(volume, from.volume, to.volume), to);
}

} // namespace

Period YearPeriod(int year) { return {std::chrono::year(year) / January / 1, std::chrono::year(year) / December / 31}; }

// Starts one day after the same date a year back, so that date is not counted twice: 15 March 2024
// gives 16 March 2023 to 15 March 2024. 29 February 2024 has no match in 2023, so min picks 28
// February and the period starts on 1 March 2023.
Period Last12Months(const Date& today) {
    const year_month ym = today.year() / today.month() - months(12);
    const Date ago = ym / std::min(today.day(), (ym / last).day());
    return {sys_days(ago) + days(1), today};
}

// Reports on the first date before the last, so the message names one thing to correct. Equal
// dates pass and make a period of one day. The result holds either a period or a refusal text.
TypedPeriod ReadPeriod(std::string_view fromText, std::string_view toText, DateOrder order, int year) {
    const auto from = ReadTypedDate(fromText, order, year);
    const auto to = ReadTypedDate(toText, order, year);
    if (!from || !to)
        return {std::nullopt,
                Fill(!from ? Tr("Compare", "The first date of the period is not a date. Type the date as %1.")
                           : Tr("Compare", "The last date of the period is not a date. Type the date as %1."),
                     {DateFormHint(order)})};
    if (*to < *from) return {std::nullopt, Tr("Compare", "The period ends before it starts: type the earlier date first.")};
    return {Period{*from, *to}, ""};
}

double MonthsIn(const Date& from, const Date& to) {
    // The last day counts whole, so the end is the day after it. From 31 January to 15 March 2023
    // the end is 16 March; step(1) is 28 February and step(2) is 31 March, so whole is 1 and 16 of
    // 31 days remain, about 1.52 months in all. A period that ends before it starts gives 0.
    const sys_days end = sys_days(to) + days(1);
    if (end <= sys_days(from)) return 0;
    // Whole months from `from`, each step landing on the same day or the month's last.
    int whole = 0;
    // Every step is taken from the original date, not from the step before, so a short month does
    // not pull down the later ones: 31 January leads to 28 February and then to 31 March.
    auto step = [&](int n) {
        const year_month ym = from.year() / from.month() + months(n);
        return sys_days(ym / std::min(from.day(), (ym / last).day()));
    };
    while (step(whole + 1) <= end) ++whole;
    const sys_days mark = step(whole);
    const sys_days next = step(whole + 1);
    return whole + static_cast<double>((end - mark).count()) / static_cast<double>((next - mark).count());
}

std::vector<VehicleRecord> ListedVehicles(const AppState& s) {
    std::vector<VehicleRecord> out;
    // Vehicles are read from index 1, up to the count or the end of the list, whichever comes
    // first. Entries without a plate are passed over, since the tables are looked up by plate.
    for (int i = 1; i <= s.VehicleCount && i < static_cast<int>(s.VehicleList.size()); ++i) {
        const VehicleRecord& v = s.VehicleList[static_cast<std::size_t>(i)];
        if (!v.LicensePlate.empty()) out.push_back(v);
    }
    return out;
}

// Replaces what the vehicle held for this table, so it can be called again for the same mode; a
// mode that is neither a fuel nor a cost table is ignored. A row whose date does not parse is kept
// undated, and the period checks in ReadFuel and FiguresOf skip it.
void FleetVehicle::Take(int mode, const std::vector<TableFileRow>& rows, int year) {
    if (IsFuelMode(mode)) {
        std::vector<FuelEntry>& out = fuel[mode == SecondFuel ? 1 : 0];
        out.clear();
        out.reserve(rows.size());
        for (const TableFileRow& row : rows) {
            auto text = [&row](int column) -> const std::string& { return row[static_cast<std::size_t>(column - 1)].text; };
            // Whether the end reading and the amount were filled in is kept beside the numbers,
            // because a blank cell must not count as a reading or a purchase of 0.
            out.push_back({ParseDate(text(GasColumn::Date), year),
                           FillUpAmounts(text(GasColumn::StartMiles), text(GasColumn::EndMiles), text(GasColumn::Gallons),
                                         text(GasColumn::PricePerGallon), text(GasColumn::Notes)),
                           !BlankCell(text(GasColumn::EndMiles)), !BlankCell(text(GasColumn::Gallons))});
        }
    } else if (mode >= Maintenance && mode <= Other) {
        std::vector<CostEntry>& out = costs[static_cast<std::size_t>(mode - Maintenance)];
        out.clear();
        out.reserve(rows.size());
        for (const TableFileRow& row : rows)
            out.push_back({ParseDate(row[0].text, year), CellAmount(row[static_cast<std::size_t>(CostColumn(mode) - 1)].text)});
    }
}

namespace {

// Every `step`th vehicle from `first`, through a file layer of its own over
// the folder (a file layer keeps what it has seen, so no two workers share one).
void ReadEvery(const std::filesystem::path& folder, const std::vector<const VehicleRecord*>& named,
               std::vector<FleetVehicle>& fleet, std::size_t first, std::size_t step, int currentYear) {
    const FileSystem own(folder);
    for (std::size_t i = first; i < named.size(); i += step) {
        FleetVehicle& f = fleet[i];
        f.vehicle = *named[i];
        f.units = QuietVehicleUnits(own, f.vehicle.LicensePlate);
        // Which tables there are depends on the units, so those are read first. A table read with
        // an error is noted in unreadable, and the rows that did come through still count.
        for (int mode : TablesOf(f.units)) {
            TableFileRead read = ReadVehicleTable(own, f.vehicle.LicensePlate, mode, currentYear);
            if (read.Error) f.unreadable.push_back(mode);
            f.Take(mode, read.File.Rows, currentYear);
        }
    }
}

} // namespace

std::vector<FleetVehicle> ReadFleet(const FileSystem& files, const std::vector<VehicleRecord>& vehicles,
                                    int currentYear) {
    // The pointers refer into vehicles, which outlives this call. A vehicle whose plate yields no
    // data file name is dropped here, before the fleet is sized, so fleet[i] and named[i] belong
    // together.
    std::vector<const VehicleRecord*> named;
    for (const VehicleRecord& v : vehicles)
        if (!DataFileName(v.LicensePlate, Gasoline).empty()) named.push_back(&v);
    // Sized in full before the workers start: each writes only to its own elements, and growing
    // the vector would move the elements others are writing to.
    std::vector<FleetVehicle> fleet(named.size());
    // Hundreds of vehicles' tables are read side by side; the call returns
    // once every one is read, so the window works on one thread as ever.
    const std::size_t workers =
        std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), (named.size() + 7) / 8);
    // There is one worker per eight vehicles, rounded up, within the threads the machine offers:
    // 20 vehicles give (20 + 7) / 8 = 3 workers, and worker 1 takes vehicles 1, 4, 7 and so on.
    // With no vehicles the count is 0, and max still provides one slot and a step of 1 for the
    // share done on this thread.
    std::vector<std::exception_ptr> failures(std::max<std::size_t>(workers, 1));
    auto work = [&](std::size_t w) {
        try {
            ReadEvery(files.Folder(), named, fleet, w, std::max<std::size_t>(workers, 1), currentYear);
        } catch (...) {
            // An exception that leaves a thread's function ends the program, so it is stored and
            // thrown again on the calling thread after the joins. If several workers failed, the
            // one with the lowest number is reported.
            failures[w] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    for (std::size_t w = 1; w < workers; ++w) threads.emplace_back(work, w);
    work(0);
    for (std::thread& t : threads) t.join();
    for (const std::exception_ptr& f : failures)
        if (f) std::rethrow_exception(f);
    return fleet;
}

// Relies on the money columns standing together in the column enum, from GasolineCost to
// CostPerMonth.
bool IsMoneyColumn(int c) { return c >= GasolineCost && c <= CostPerMonth; }

namespace {

// What one fuel table says of a period: its odometer readings, the amounts
// bought, and the distance and amount of its whole spans from one full tank
// to the next.
struct FuelRead {
    Fixed4 highest, before, lowest;
    bool anyReading = false, anyBefore = false;
    Fixed4 amount;
    bool anyAmount = false;
    bool marked = false;
    Fixed4 spanMiles, spanAmount;
};

template <class Book>
FuelRead ReadFuel(const std::vector<FuelEntry>& fuel, const Period& period, Book&& book) {
    // The first pass collects readings, costs and amounts from all rows and calls book for each
    // one in the period. The second is needed only when a fill-up in the period is marked, and
    // adds up the whole spans. A row without a date counts in neither.
    FuelRead out;
    auto at = [&fuel](int r) { return fuel[static_cast<std::size_t>(r - 1)].fill; };
    const int count = static_cast<int>(fuel.size());
    // Rows are numbered from 1 here, as at expects, so slot 0 stays unused.
    std::vector<char> in(static_cast<std::size_t>(count) + 1, 0);
    for (int r = 1; r <= count; ++r) {
        const FuelEntry& e = fuel[static_cast<std::size_t>(r - 1)];
        const FillUp<Fixed4>& f = e.fill;
        // The highest earlier reading is where the period's driving starts. It comes from rows
        // outside the period, so it must be looked for before the date check below skips them.
        if (e.date && *e.date < period.from && e.endTyped) {
            if (!out.anyBefore || f.end > out.before) out.before = f.end;
            out.anyBefore = true;
        }
        if (!e.date || *e.date < period.from || *e.date > period.to) continue;
        in[static_cast<std::size_t>(r)] = 1;
        book(*e.date, f.Cost());
        out.marked = out.marked || f.marks.Any();
        if (e.amountTyped) {
            out.amount += f.gallons;
            out.anyAmount = true;
        }
        if (!e.endTyped) continue;
        // A measured fill-up brings its start reading too, so the distance up to the first one in
        // the period is not lost: for a fill-up from 10,000 to 10,300, lowest becomes 10,000 and
        // not 10,300.
        const Fixed4 low = f.Measured() ? f.start : f.end;
        if (!out.anyReading || f.end > out.highest) out.highest = f.end;
        if (!out.anyReading || low < out.lowest) out.lowest = low;
        out.anyReading = true;
    }
    if (!out.marked) return out;
    for (int r = 1; r <= count; ++r) {
        if (!in[static_cast<std::size_t>(r)]) continue;
        auto span = SpanEndingAt<Fixed4>(r, 1, at);
        // A span reaching back out of the period, or without a reading, is left out whole.
        for (int k = span ? span->first : r; span && k <= r; ++k)
            if (!in[static_cast<std::size_t>(k)] || !at(k).Measured()) span.reset();
        // Miles and amount are added together or not at all, so both sums cover the same driving.
        if (!span || !(span->miles > Fixed4{})) continue;
        out.spanMiles += span->miles;
        out.spanAmount += span->gallons;
    }
    return out;
}

// An energy's economy: the period's distance over all it bought, or with
// partial or missed fill-ups in the period the whole spans' distance over their fuel.
void EconomyOfFuel(const FuelRead& f, const std::optional<double>& distance, const VehicleUnits& units,
                   std::optional<double>& economy, std::optional<double>& overDistance,
                   std::optional<double>& overAmount) {
    // Without marks, everything bought is set against the whole distance; with marks the two need
    // not match, so only the whole spans count. The distance and amount are set together or not at
    // all, which is why overAmount can be read after testing overDistance alone. Requiring an
    // amount above 0 keeps zero fuel out of the economy.
    if (!f.marked && distance && f.amount > Fixed4{}) {
        overDistance = distance;
        overAmount = f.amount.ToDouble();
    } else if (f.marked && f.spanAmount > Fixed4{}) {
        overDistance = f.spanMiles.ToDouble();
        overAmount = f.spanAmount.ToDouble();
    }
    if (overDistance) economy = EconomyOf(*overDistance, *overAmount, units);
}

} // namespace

VehicleFigures FiguresOf(const FleetVehicle& v, const Period& period, int year) {
    VehicleFigures out;
    const int firstMonth = MonthIndex(period.from);
    // One slot per calendar month touched, both ends included: 16 March 2023 to 15 March 2024
    // touches 13. Compare builds its labels over the same months, so slot and label agree by
    // index.
    out.monthly.assign(static_cast<std::size_t>(std::max(0, MonthIndex(period.to) - firstMonth + 1)), Fixed4{});
    // The date must lie in the period, or the month would fall outside monthly; ReadFuel and the
    // cost loop below check that before they call. An entry of 0 still sets its table's cost, so
    // the column shows 0 and not a dash.
    auto book = [&](int mode, const Date& d, Fixed4 amount) {
        auto& cost = out.costs[static_cast<std::size_t>(mode - 1)];
        cost = cost.value_or(Fixed4{}) + amount;
        out.monthly[static_cast<std::size_t>(MonthIndex(d) - firstMonth)] += amount;
        out.anyData = true;
    };

    // The distance is what the one odometer moved, read in both fuel tables:
    // from the last reading before the period (or the lowest in it) to the
    // highest in it, so that a charge or fill-up without a reading counts its
    // amount and cost and breaks nothing. Each energy's economy is that
    // distance over all of it bought in the period.
    const FuelRead first = ReadFuel(v.Fuel(Gasoline), period, [&](const Date& d, Fixed4 c) { book(Gasoline, d, c); });
    const bool two = HasTable(v.units, SecondFuel);
    const FuelRead second =
        two ? ReadFuel(v.Fuel(SecondFuel), period, [&](const Date& d, Fixed4 c) { book(SecondFuel, d, c); })
            : FuelRead{};
    std::optional<Fixed4> highest, before, lowest;
    for (const FuelRead* f : {&first, &second}) {
        if (f->anyReading) {
            highest = highest ? std::max(*highest, f->highest) : f->highest;
            lowest = lowest ? std::min(*lowest, f->lowest) : f->lowest;
        }
        if (f->anyBefore) before = before ? std::max(*before, f->before) : f->before;
    }
    if (highest) {
        // With a last earlier reading of 12,000 and a highest one of 15,500 in the period, the
        // distance is 3,500. Without an earlier reading, or with one above the highest, the lowest
        // in the period is the base. The max keeps a negative earlier reading from lengthening the
        // distance.
        const Fixed4 base = before && *before <= *highest ? std::max(*before, Fixed4{}) : *lowest;
        if (*highest > base) out.distance = (*highest - base).ToDouble();
    }
    if (first.anyAmount) out.volume = first.amount.ToDouble();
    EconomyOfFuel(first, out.distance, TableUnits(v.units, Gasoline), out.economy, out.economyDistance,
                  out.economyVolume);
    if (two) {
        if (second.anyAmount) out.secondVolume = second.amount.ToDouble();
        std::optional<double> d, a;
        EconomyOfFuel(second, out.distance, TableUnits(v.units, SecondFuel), out.secondEconomy, d, a);
    }
    for (int mode = Maintenance; mode <= Other; ++mode) {
        for (const CostEntry& e : v.Costs(mode)) {
            if (!e.date || *e.date < period.from || *e.date > period.to) continue;
            book(mode, *e.date, e.amount);
        }
    }
    if (!out.anyData) return out;

    Fixed4 total;
    for (const auto& c : out.costs) total += c.value_or(Fixed4{});
    out.total = total;
    if (out.distance) out.costPerDistance = total.ToDouble() / *out.distance;
    // A vehicle that joined the logbook within the period is counted from then.
    Date from = period.from;
    // A start date outside the period changes nothing. For the year 2024 and a start on 1 July
    // 2024 the months are 6, so a total of 1,200 comes to 200 a month instead of 100.
    if (auto start = ParseDate(v.vehicle.StartDate, year); start && *start > from && *start <= period.to) from = *start;
    out.months = MonthsIn(from, period.to);
    if (out.months > 0) out.costPerMonth = total.ToDouble() / out.months;
    return out;
}

std::string ColumnHeading(int column, const VehicleUnits& u) {
    // Own columns have plain headings because their units can differ from line to line and stand
    // in the cells. Common columns name the unit here, and their cells hold bare numbers.
    switch (column) {
    case VehicleName: return Tr("Compare", "Vehicle");
    case Plate: return Tr("Compare", "Plate");
    case DistanceOwn: return Tr("Compare", "Distance");
    case VolumeOwn: return Tr("Compare", "Energy");
    case EconomyOwn: return Tr("Compare", "Economy");
    case DistanceCommon: return Fill(Tr("Compare", "Distance (%1)"), {DistanceShort(u.distance)});
    case VolumeCommon: return Fill(Tr("Compare", "Energy (%1)"), {AmountShort(u.energy, u.volume)});
    case EconomyCommon: return Fill(Tr("Compare", "Economy (%1)"), {EconomyName(u.economy)});
    // The fuel table's cost, whatever it holds: gasoline, diesel, a charge.
    case GasolineCost: return Tr("Compare", "Fuel");
    case SecondVolumeOwn: return Tr("Compare", "Second Energy");
    case SecondEconomyOwn: return Tr("Compare", "Second Economy");
    case SecondFuelCost: return Tr("Compare", "Second Fuel");
    case MaintenanceCost: return Tr("Compare", "Maintenance");
    case InsuranceCost: return Tr("Compare", "Insurance");
    case DmvCost: return Tr("Compare", "DMV");
    case PurchaseCost: return Tr("Compare", "Purchase");
    case OtherCost: return Tr("Compare", "Other");
    case TotalCost: return Tr("Compare", "Total");
    case CostPerDistance: return Fill(Tr("Compare", "Cost/%1"), {DistanceShort(u.distance)});
    case CostPerMonth: return Tr("Compare", "Cost/Month");
    default: return "";
    }
}

namespace {

// Texts of a line from its figures: own columns in the line's units, common
// ones in the common units (shown only when the units differ), amounts in
// `money`'s style and currency.
void ShowLine(Line& l, const Comparison& c, const VehicleUnits& money) {
    // Expects the texts to be filled with the dash already: a column is written only if it has a
    // value, so the others keep the dash. An empty text instead marks a column that does not apply
    // to this line or comparison.
    const VehicleUnits& common = c.common;
    const bool mixedUnits = c.mixedUnits;
    const VehicleUnits& u = l.units;
    auto at = [&](int column) -> const std::optional<double>& { return l.values[static_cast<std::size_t>(column)]; };
    auto put = [&](int column, std::string text) { l.texts[static_cast<std::size_t>(column)] = std::move(text); };
    if (at(DistanceOwn)) put(DistanceOwn, DistanceText(*at(DistanceOwn), u));
    if (at(VolumeOwn)) put(VolumeOwn, VolumeText(*at(VolumeOwn), u));
    if (at(EconomyOwn)) put(EconomyOwn, EconomyText(*at(EconomyOwn), u));
    if (mixedUnits) {
        if (at(DistanceCommon)) put(DistanceCommon, Figure(*at(DistanceCommon), kDistancePattern, common));
        if (at(VolumeCommon)) put(VolumeCommon, Figure(*at(VolumeCommon), kVolumePattern, common));
        if (at(EconomyCommon)) put(EconomyCommon, Figure(*at(EconomyCommon), kEconomyPattern, common));
    } else {
        put(DistanceCommon, "");
        put(VolumeCommon, "");
        put(EconomyCommon, "");
    }
    if (c.secondEnergy) {
        const VehicleUnits second = TableUnits(u, SecondFuel);
        if (at(SecondVolumeOwn)) put(SecondVolumeOwn, VolumeText(*at(SecondVolumeOwn), second));
        if (at(SecondEconomyOwn)) put(SecondEconomyOwn, EconomyText(*at(SecondEconomyOwn), second));
        // Other vehicles have a second energy but this one does not, so its cells go blank rather
        // than show a dash.
        if (!HasTable(u, SecondFuel)) put(SecondVolumeOwn, ""), put(SecondEconomyOwn, "");
    } else {
        put(SecondVolumeOwn, "");
        put(SecondEconomyOwn, "");
        put(SecondFuelCost, "");
    }
    for (int column = GasolineCost; column <= TotalCost; ++column)
        if (at(column)) put(column, Money(*at(column), money));
    if (at(CostPerDistance)) {
        // The currency style comes from money but the distance unit from the line, since a totals
        // line borrows the style of a vehicle that may measure in another unit.
        VehicleUnits perDistance = money;
        perDistance.distance = u.distance;
        put(CostPerDistance, PerDistanceText(*at(CostPerDistance), perDistance));
    }
    if (at(CostPerMonth)) put(CostPerMonth, Money(*at(CostPerMonth), money));
}

std::string ListOf(const std::vector<std::string>& items) {
    // Joins from the left, one translated pattern at a time: three items grow from "A" to "A, B"
    // to "A, B and C". A single item comes back as it is, and no items give an empty text.
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i)
        list = i == 0 ? items[i] : Fill(i + 1 == items.size() ? Tr("Compare", "%1 and %2") : Tr("Compare", "%1, %2"),
                                         {list, items[i]});
    return list;
}

} // namespace

Comparison Compare(const std::vector<FleetVehicle>& fleet, const Period& period, const VehicleUnits& common,
                   int year) {
    Comparison c;
    c.period = period;
    c.months = MonthsIn(period.from, period.to);
    c.common = common;
    // Both flags must be settled for the whole fleet before the first line is formatted, because
    // ShowLine fills or blanks columns by them.
    for (const FleetVehicle& v : fleet) {
        if (v.units.distance != common.distance || v.units.volume != common.volume ||
            v.units.economy != common.economy || AmountOf(v.units.energy) != AmountOf(common.energy)) {
            c.mixedUnits = true;
        }
        if (HasTable(v.units, SecondFuel)) c.secondEnergy = true;
    }
    for (int m = MonthIndex(period.from); m <= MonthIndex(period.to); ++m)
        c.monthLabels.push_back(Fill(Tr("Compare", "%1 %2"),
                                     {Tr("Compare", kMonthNames[static_cast<std::size_t>(m % 12)]),
                                      std::to_string(m / 12)}));

    std::vector<std::string> currencies;         // in the order the vehicles bring them
    std::map<std::string, std::vector<std::size_t>> byCurrency;
    int withoutData = 0, otherEnergy = 0;
    std::vector<std::string> unreadable;
    for (const FleetVehicle& v : fleet) {
        const VehicleFigures f = FiguresOf(v, period, year);
        const VehicleUnits& u = v.units;
        Line l;
        l.plate = v.vehicle.LicensePlate;
        l.units = u;
        l.currency = CurrencyOf(u);
        l.anyData = f.anyData;
        l.texts.fill(kNoFigure);
        l.texts[VehicleName] = v.vehicle.Name;
        l.texts[Plate] = v.vehicle.LicensePlate;
        // value is what the line shows, in its own units; key is what lines are ranked and added
        // up by. For 100 miles with kilometres as the common unit, value is 100 and key about
        // 160.9. A line without a key sorts last and adds nothing to the totals.
        auto set = [&](int column, std::optional<double> value, std::optional<double> key) {
            l.values[static_cast<std::size_t>(column)] = value;
            l.keys[static_cast<std::size_t>(column)] = key;
        };
        std::optional<double> commonDistance;
        if (f.distance) {
            commonDistance = ConvertDistance(*f.distance, u.distance, common.distance);
            set(DistanceOwn, f.distance, commonDistance);
            set(DistanceCommon, commonDistance, commonDistance);
        }
        // kWh and kg are not litres: only an amount of the common kind converts.
        const bool sameKind = AmountOf(u.energy) == AmountOf(common.energy);
        if (!sameKind) ++otherEnergy;
        auto commonAmount = [&](double amount) {
            return AmountOf(u.energy) == Amount::Volume ? ConvertVolume(amount, u.volume, common.volume) : amount;
        };
        if (f.volume) {
            const std::optional<double> commonVolume =
                sameKind ? std::optional<double>(commonAmount(*f.volume)) : std::nullopt;
            set(VolumeOwn, f.volume, commonVolume);
            set(VolumeCommon, commonVolume, commonVolume);
        }
        if (f.economy) {
            std::optional<double> e;
            if (sameKind) {
                // The economy is worked out again from the converted distance and amount, not
                // converted itself, and both parts stay on the line for the totals.
                l.economyDistance = ConvertDistance(*f.economyDistance, u.distance, common.distance);
                l.economyVolume = commonAmount(*f.economyVolume);
                e = EconomyOf(l.economyDistance, l.economyVolume, common);
            }
            set(EconomyOwn, f.economy, e);
            set(EconomyCommon, e, e);
        }
        // Second energies can differ in kind from one vehicle to the next, so their keys stay
        // unconverted.
        if (f.secondVolume) set(SecondVolumeOwn, f.secondVolume, f.secondVolume);
        if (f.secondEconomy) set(SecondEconomyOwn, f.secondEconomy, f.secondEconomy);
        for (int mode = Gasoline; mode <= SecondFuel; ++mode) {
            if (const auto& cost = f.costs[static_cast<std::size_t>(mode - 1)])
                set(GasolineCost + mode - 1, cost->ToDouble(), cost->ToDouble());
        }
        if (f.total) set(TotalCost, f.total->ToDouble(), f.total->ToDouble());
        // The key divides by the common distance: 300 spent over 1,000 miles shows as 0.30 a mile
        // but ranks as 300 / 1,609.3, about 0.19 a kilometre. commonDistance is set here, because
        // a cost per distance exists only where there is a distance.
        if (f.costPerDistance) set(CostPerDistance, f.costPerDistance, f.total->ToDouble() / *commonDistance);
        if (f.costPerMonth) set(CostPerMonth, f.costPerMonth, f.costPerMonth);
        ShowLine(l, c, u);

        if (!f.anyData) ++withoutData;
        for (int mode : v.unreadable) unreadable.push_back(
            Fill(Tr("Compare", "%1 (%2)"), {v.vehicle.LicensePlate, ShownTableName(mode)}));
        // monthly gets one row per line, in the order of the lines, and SortLines has to keep the
        // two in step.
        std::vector<double> monthly;
        for (const Fixed4& m : f.monthly) monthly.push_back(m.ToDouble());
        c.monthly.push_back(std::move(monthly));
        // Only a vehicle with entries brings in its currency, so one without them causes no totals
        // line. The index is taken before the line is appended below, which makes it that line's
        // own.
        if (f.anyData) {
            const std::string& key = CurrencyOf(u);
            if (!byCurrency.count(key)) currencies.push_back(key);
            byCurrency[key].push_back(c.lines.size());
        }
        c.lines.push_back(std::move(l));
    }
    c.mixedCurrencies = currencies.size() > 1;

    for (const std::string& key : currencies) {
        const std::vector<std::size_t>& members = byCurrency[key];
        // Totals in the common units, their amounts in the style of the currency's first vehicle.
        Line t;
        t.units = common;
        t.currency = key;
        // This reference stays valid through the loop, which appends to totals and not to lines.
        const VehicleUnits& money = c.lines[members.front()].units;
        t.anyData = true;
        t.texts.fill(kNoFigure);
        t.texts[VehicleName] = c.mixedCurrencies ? Fill(Tr("Compare", "Totals in %1"), {key}) : Tr("Compare", "Totals");
        t.texts[Plate] = "";
        auto add = [&](int column, double value) {
            auto& slot = t.values[static_cast<std::size_t>(column)];
            // A column stays empty until a vehicle adds to it, so a total of nothing shows the
            // dash and not 0.
            slot = slot.value_or(0) + value;
        };
        double economyDistance = 0, economyVolume = 0, costWithDistance = 0;
        for (std::size_t i : members) {
            const Line& l = c.lines[i];
            auto key = [&](int column) { return l.keys[static_cast<std::size_t>(column)]; };
            if (key(DistanceCommon)) {
                // Only the costs of vehicles with a distance enter the cost per distance. With 300
                // spent over 1,000 km and 200 by a vehicle without readings, the total is 0.30 a
                // kilometre, not 0.50.
                add(DistanceCommon, *key(DistanceCommon));
                costWithDistance += key(TotalCost).value_or(0);
            }
            if (key(VolumeCommon)) add(VolumeCommon, *key(VolumeCommon));
            // Adding up the parts weighs each vehicle by its driving: 100 miles on 10 gallons and
            // 600 on 20 make 700 / 30, about 23.3 miles per gallon, where the mean of 10 and 30
            // would say 20.
            economyDistance += l.economyDistance;
            economyVolume += l.economyVolume;
            for (int column = GasolineCost; column <= TotalCost; ++column)
                if (key(column)) add(column, *key(column));
            // This total is the sum of the vehicles' own monthly costs, not the total cost over
            // the period's months, since vehicles can count different numbers of months.
            if (key(CostPerMonth)) add(CostPerMonth, *key(CostPerMonth));
        }
        if (economyVolume > 0) t.values[EconomyCommon] = EconomyOf(economyDistance, economyVolume, common);
        if (t.values[DistanceCommon] && *t.values[DistanceCommon] > 0)
            t.values[CostPerDistance] = costWithDistance / *t.values[DistanceCommon];
        // Without other units the common figures stand in the own columns.
        if (!c.mixedUnits) {
            // The offset leads from each own column to its common one, so the column enum must
            // list both groups of three in the same order.
            for (int column : {DistanceOwn, VolumeOwn, EconomyOwn})
                t.values[static_cast<std::size_t>(column)] =
                    t.values[static_cast<std::size_t>(column + DistanceCommon - DistanceOwn)];
        } else {
            for (int column : {DistanceOwn, VolumeOwn, EconomyOwn}) t.texts[static_cast<std::size_t>(column)] = "";
        }
        t.keys = t.values;
        ShowLine(t, c, money);
        // Second energies are of many kinds: only their costs add up.
        t.texts[SecondVolumeOwn] = t.texts[SecondEconomyOwn] = "";
        c.totals.push_back(std::move(t));
    }

    c.notes.push_back(Tr("Compare", "Distance and economy come from the period's fill-ups; cost per month counts "
                                    "the months from a vehicle's start date where it falls in the period."));
    if (c.mixedUnits)
        c.notes.push_back(Fill(Tr("Compare", "The vehicles measure in different units: the columns in %1, %2 and %3 "
                                             "convert each vehicle's figures, and the totals are in them."),
                               {DistanceShort(common.distance), AmountShort(common.energy, common.volume), EconomyName(common.economy)}));
    if (otherEnergy > 0)
        c.notes.push_back(Fill(TrN("Compare", "%n vehicle runs on an energy not measured in %1: its amount and economy are not converted.",
                                   "%n vehicles run on an energy not measured in %1: their amounts and economies are not converted.",
                                   otherEnergy),
                               {AmountShort(common.energy, common.volume)}));
    if (c.mixedCurrencies)
        c.notes.push_back(Fill(Tr("Compare", "The vehicles pay in %1: amounts are never converted, so each currency "
                                             "has a totals line of its own."),
                               {ListOf(currencies)}));
    if (withoutData > 0)
        c.notes.push_back(Fill(TrN("Compare", "%1 stands where a vehicle has no entry in the period (%n vehicle has none).",
                                   "%1 stands where a vehicle has no entry in the period (%n vehicles have none).",
                                   withoutData),
                               {kNoFigure}));
    if (!unreadable.empty())
        c.notes.push_back(Fill(Tr("Compare", "Tables that could not be read whole count only what was read: %1."),
                               {ListOf(unreadable)}));
    return c;
}

void SortLines(Comparison& c, int column, bool descending) {
    // Positions are sorted first, then the lines and their monthly rows are moved together, so one
    // index keeps meaning the same vehicle in both. A column out of range leaves the order alone,
    // and the totals are not touched.
    if (column < 0 || column >= kColumnCount) return;
    std::vector<std::size_t> order(c.lines.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    auto text = [&](std::size_t i) { return NameKey(c.lines[i].texts[static_cast<std::size_t>(column)]); };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (column == VehicleName || column == Plate) return descending ? text(b) < text(a) : text(a) < text(b);
        const auto& ka = c.lines[a].keys[static_cast<std::size_t>(column)];
        const auto& kb = c.lines[b].keys[static_cast<std::size_t>(column)];
        // A missing figure goes last in both directions: 5, none, 9 becomes 9, 5, none when
        // descending and 5, 9, none when ascending. Two missing figures count as equal, and the
        // stable sort leaves equals in the order they had.
        if (!ka || !kb) return ka.has_value() && !kb.has_value();
        return descending ? *kb < *ka : *ka < *kb;
    });
    std::vector<Line> lines;
    std::vector<std::vector<double>> monthly;
    for (std::size_t i : order) {
        lines.push_back(std::move(c.lines[i]));
        monthly.push_back(std::move(c.monthly[i]));
    }
    c.lines = std::move(lines);
    c.monthly = std::move(monthly);
}

std::string RankingNote(const Comparison& c, int column) {
    // The first case that fits wins. A cost per distance is a money column too, so with mixed
    // currencies it gets this note and not the one about units.
    if (IsMoneyColumn(column) && c.mixedCurrencies) {
        std::vector<std::string> currencies;
        for (const Line& l : c.totals) currencies.push_back(l.currency);
        return Fill(Tr("Compare", "Ranked by %1 across %2: amounts in different currencies are not converted."),
                    {ColumnHeading(column, c.common), ListOf(currencies)});
    }
    if (c.mixedUnits && (column == DistanceOwn || column == VolumeOwn || column == EconomyOwn)) {
        return Fill(Tr("Compare", "Ranked by %1 in the common units (%2)."),
                    {ColumnHeading(column, c.common), ColumnHeading(column + DistanceCommon - DistanceOwn, c.common)});
    }
    if (c.mixedUnits && column == CostPerDistance)
        return Fill(Tr("Compare", "Ranked by cost per %1 in the common units."), {DistanceSingular(c.common.distance)});
    return "";
}

std::string PeriodText(const Comparison& c, int year) {
    return Fill(Tr("Compare", "%1 to %2"), {FormatDateIn(c.period.from, "m/d/yyyy", c.common.dates, year),
                                            FormatDateIn(c.period.to, "m/d/yyyy", c.common.dates, year)});
}

namespace {

std::string IsoDate(const Date& d) { return FormatDateIn(d, "m/d/yyyy", DateOrder::YearMonthDay, 0); }

// A missing figure becomes an empty field and not the dash of the grid, so a column of numbers
// holds nothing else.
std::string Plain(const std::optional<double>& v, const char* pattern) {
    return v ? FormatPattern(PlainDecimal(*v), pattern) : "";
}

} // namespace

std::string ComparisonFileName(const Comparison& c) {
    return Fill(Tr("Compare", "Vehicle Comparison %1 to %2.csv"), {IsoDate(c.period.from), IsoDate(c.period.to)});
}

std::string ComparisonCsv(const Comparison& c) {
    std::string out;
    // The fields written below must follow these headings one for one, under the same conditions
    // for the second energy and the common columns.
    std::vector<std::string> headings{Tr("Compare", "Vehicle"),       Tr("Compare", "Plate"),
                                      Tr("Compare", "Currency"),      Tr("Compare", "Distance"),
                                      Tr("Compare", "Distance Unit"), Tr("Compare", "Energy"),
                                      Tr("Compare", "Energy Unit"),   Tr("Compare", "Economy"),
                                      Tr("Compare", "Economy Unit")};
    if (c.secondEnergy) {
        for (const char* h : {TR_NOOP("Compare", "Second Energy"), TR_NOOP("Compare", "Second Energy Unit"),
                              TR_NOOP("Compare", "Second Economy"), TR_NOOP("Compare", "Second Economy Unit")})
            headings.push_back(Tr("Compare", h));
    }
    if (c.mixedUnits) {
        for (int column : {DistanceCommon, VolumeCommon, EconomyCommon})
            headings.push_back(ColumnHeading(column, c.common));
    }
    for (int column = GasolineCost; column <= TotalCost; ++column)
        if (column != SecondFuelCost || c.secondEnergy) headings.push_back(ColumnHeading(column, c.common));
    headings.push_back(Tr("Compare", "Cost per Distance"));
    headings.push_back(Tr("Compare", "Cost per Month"));
    transfer::AppendCsvRecord(out, headings);

    auto write = [&](const Line& l) {
        auto at = [&](int column) { return l.values[static_cast<std::size_t>(column)]; };
        // The unit is left out together with its figure, as on a totals line over mixed units,
        // where the own columns are empty.
        auto unit = [&](int column, const std::string& word) { return at(column) ? word : std::string(); };
        std::vector<std::string> f{l.texts[VehicleName], l.plate, l.currency};
        f.push_back(Plain(at(DistanceOwn), "#########0.0"));
        f.push_back(unit(DistanceOwn, DistanceShort(l.units.distance)));
        f.push_back(Plain(at(VolumeOwn), "#########0.00"));
        f.push_back(unit(VolumeOwn, AmountShort(l.units.energy, l.units.volume)));
        f.push_back(Plain(at(EconomyOwn), "#########0.0"));
        f.push_back(unit(EconomyOwn, EconomyName(l.units.economy)));
        if (c.secondEnergy) {
            const VehicleUnits second = TableUnits(l.units, SecondFuel);
            f.push_back(Plain(at(SecondVolumeOwn), "#########0.00"));
            f.push_back(unit(SecondVolumeOwn, AmountShort(second.energy, second.volume)));
            f.push_back(Plain(at(SecondEconomyOwn), "#########0.0"));
            f.push_back(unit(SecondEconomyOwn, EconomyName(second.economy)));
        }
        if (c.mixedUnits) {
            f.push_back(Plain(at(DistanceCommon), "#########0.0"));
            f.push_back(Plain(at(VolumeCommon), "#########0.00"));
            f.push_back(Plain(at(EconomyCommon), "#########0.0"));
        }
        for (int column = GasolineCost; column <= TotalCost; ++column)
            if (column != SecondFuelCost || c.secondEnergy) f.push_back(Plain(at(column), "#########0.00"));
        f.push_back(Plain(at(CostPerDistance), "#########0.000"));
        f.push_back(Plain(at(CostPerMonth), "#########0.00"));
        transfer::AppendCsvRecord(out, f);
    };
    for (const Line& l : c.lines) write(l);
    for (const Line& l : c.totals) write(l);
    return out;
}

} // namespace tukan::compare
