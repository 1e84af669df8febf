/*
 * Turns the text rows of a vehicle's tables into the figures its charts draw: costs by month or
 * year, economy, fuel price and cost per mile by date, and a running total. Most series go through
 * ForDatedRows, which drops rows without a date, outside the range or outside the chart years;
 * economy and cost per mile go through ForSpans, which also wants whole spans of fill-ups. Nothing
 * is kept between calls, so each series parses its rows again. Both walks follow table order, so
 * point series are sorted by date before they are returned or indexed.
 */
#include "graph/Series.h"

#include "platform/Tr.h"
#include "storage/CellValues.h"
#include "storage/Columns.h"
#include "storage/TableEnergy.h"

#include <algorithm>
#include <chrono>
#include <map>

namespace tukan {

namespace {

using namespace std::chrono;

// A stored column of a row, by its grid column number (GasColumn::Gallons ...).
const std::string& At(const TableRow& row, int column) { return row[static_cast<std::size_t>(column - 1)]; }

// Nullopt means the cell does not hold a date, and every caller then skips the row.
std::optional<Date> RowDate(const TableRow& row, int currentYear) {
    return ParseDate(At(row, ExpenseColumn::Date), currentYear);
}

// The limit also bounds the gap filling in PeriodTotals: 1900 to 2100 is at most 201 years or 2412
// months, however far off a mistyped year is.
bool InChartYears(const Date& d) {
    return static_cast<int>(d.year()) >= kFirstChartYear && static_cast<int>(d.year()) <= kLastChartYear;
}

// Calls fn(mode, date, row) for every dated row in range of the given modes
// within the chart years.
template <class Fn>
void ForDatedRows(const ExpenseTables& t, const DateRange& range, int currentYear, int firstMode, int lastMode,
                  Fn&& fn) {
    // Both modes are included, so passing the same one twice reads a single table. They index
    // byMode directly and must stay within 0 to 7.
    for (int mode = firstMode; mode <= lastMode; ++mode) {
        for (const TableRow& row : t.byMode[mode]) {
            auto d = RowDate(row, currentYear);
            if (!d || !range.Contains(*d) || !InChartYears(*d)) continue;
            fn(mode, *d, row);
        }
    }
}

// Numbers months without a break at the turn of the year: December 2023 is 2023 * 12 + 11 = 24287
// and January 2024 is 24288. Spans can then be counted by subtraction and walked by adding one.
int MonthIndex(const Date& d) { return static_cast<int>(d.year()) * 12 + static_cast<int>(unsigned(d.month())) - 1; }

std::vector<PeriodCosts> PeriodTotals(const ExpenseTables& t, const DateRange& range, int currentYear, bool byMonth) {
    std::map<int, PeriodCosts> periods;
    ForDatedRows(t, range, currentYear, Gasoline, SecondFuel, [&](int mode, const Date& d, const TableRow& row) {
        const int key = byMonth ? MonthIndex(d) : static_cast<int>(d.year());
        // The entry is created even when the row's amount is zero, so a dated row without a cost
        // still stretches the span of periods.
        PeriodCosts& p = periods[key];
        p.byMode[mode] += RowAmount(mode, row);
    });
    std::vector<PeriodCosts> out;
    // An empty map has no first or last key to read below.
    if (periods.empty()) return out;
    const int first = periods.begin()->first;
    const int last = periods.rbegin()->first;
    // Walks every key between the ends rather than the map's entries, so that a period without
    // rows becomes an empty bar and the time axis keeps its scale.
    for (int k = first; k <= last; ++k) {
        auto it = periods.find(k);
        PeriodCosts p = it != periods.end() ? it->second : PeriodCosts{};
        // Undoes MonthIndex: 24289 / 12 is 2024 and 24289 % 12 + 1 is 2, February 2024. With
        // yearly keys the key is the year itself.
        p.year = byMonth ? k / 12 : k;
        p.month = byMonth ? k % 12 + 1 : 0;
        out.push_back(p);
    }
    return out;
}

// Fill-ups in the order of their dates, rows of one day as the table holds
// them: a table sorted by another column or typed out of order still plots
// left to right in time.
void SortByDate(std::vector<DatedValue>& points) {
    std::stable_sort(points.begin(), points.end(),
                     [](const DatedValue& a, const DatedValue& b) { return sys_days{a.date} < sys_days{b.date}; });
}

FillUp<double> FillUpOf(const TableRow& row) {
    return FillUpFigures(At(row, GasColumn::StartMiles), At(row, GasColumn::EndMiles), At(row, GasColumn::Gallons),
                         At(row, GasColumn::PricePerGallon), At(row, GasColumn::Notes));
}

// Calls fn(date, span) for every dated fill-up in range whose economy runs
// over a span of measured fill-ups all in the range: a partial fill-up and one
// after a missed fill-up have no point of their own.
template <class Fn>
void ForSpans(const ExpenseTables& t, const DateRange& range, int currentYear, int mode, Fn&& fn) {
    const std::vector<TableRow>& rows = t.byMode[static_cast<std::size_t>(mode)];
    // Gives the row's date when a chart may show it, by the same three tests as ForDatedRows.
    auto shown = [&](int i) {
        auto d = RowDate(rows[static_cast<std::size_t>(i)], currentYear);
        return d && range.Contains(*d) && InChartYears(*d) ? d : std::nullopt;
    };
    auto at = [&rows](int i) { return FillUpOf(rows[static_cast<std::size_t>(i)]); };
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const auto d = shown(i);
        if (!d) continue;
        // Spans are found by position in the table, not by date, which is why the callers sort
        // their points afterwards.
        const auto span = SpanEndingAt<double>(i, 0, at);
        if (!span) continue;
        bool whole = true;
        // A span's miles and gallons belong together, so one row outside the range rules out the
        // whole point. If a span runs over rows 3 to 5 and row 3 lies before the From date, row 5
        // gets no point, though its own date is in range.
        for (int r = span->first; r <= span->last && whole; ++r) whole = shown(r) && at(r).Measured();
        if (whole) fn(*d, *span);
    }
}

} // namespace

// With neither end set every date passes; DataSpan relies on this. The dates are compared as day
// counts.
bool DateRange::Contains(const Date& d) const {
    const sys_days day{d};
    if (from && day < sys_days{*from}) return false;
    if (to && day > sys_days{*to}) return false;
    return true;
}

// Both fuel tables share the gasoline columns, so 10.5 gallons at 3.20 give 33.60 in either. A
// mode that is no table costs zero.
Fixed4 RowAmount(int mode, const TableRow& row) {
    switch (mode) {
    case Gasoline:
    case SecondFuel: return CellAmount(At(row, GasColumn::Gallons)) * CellAmount(At(row, GasColumn::PricePerGallon));
    case Maintenance: return CellAmount(At(row, MaintenanceColumn::Cost));
    case Insurance:
    case DMV:
    case Purchase:
    case Other: return CellAmount(At(row, ExpenseColumn::Cost));
    default: return Fixed4{};
    }
}

Fixed4 PeriodCosts::Total() const {
    Fixed4 sum;
    // Index 0 belongs to no table and is left out of the sum.
    for (int m = 1; m <= 7; ++m) sum += byMode[m];
    return sum;
}

std::vector<PeriodCosts> MonthlyCosts(const ExpenseTables& t, const DateRange& range, int currentYear) {
    return PeriodTotals(t, range, currentYear, true);
}

std::vector<PeriodCosts> YearlyCosts(const ExpenseTables& t, const DateRange& range, int currentYear) {
    return PeriodTotals(t, range, currentYear, false);
}

// Repeats the walk of ForDatedRows with the year test turned round, since that function drops the
// very rows counted here. Rows without a date are not counted.
int RowsOutsideChartYears(const ExpenseTables& t, const DateRange& range, int currentYear) {
    int n = 0;
    for (int mode = Gasoline; mode <= SecondFuel; ++mode) {
        for (const TableRow& row : t.byMode[mode]) {
            auto d = RowDate(row, currentYear);
            if (d && range.Contains(*d) && !InChartYears(*d)) ++n;
        }
    }
    return n;
}

// TrN chooses the singular or plural text by the count; the two years are filled in afterwards.
std::string OutsideYearsNote(int rows) {
    if (rows <= 0) return "";
    return Fill(TrN("Graphs", "%n row dated before %1 or after %2 is left out.",
                    "%n rows dated before %1 or after %2 are left out.", rows),
                {std::to_string(kFirstChartYear), std::to_string(kLastChartYear)});
}

CostBars MonthlyBars(const ExpenseTables& t, const DateRange& range, int currentYear) {
    CostBars bars;
    // Both are set by the first row and stay empty together, so testing one of them is enough.
    std::optional<int> first, last;
    ForDatedRows(t, range, currentYear, Gasoline, SecondFuel, [&](int, const Date& d, const TableRow&) {
        const int m = MonthIndex(d);
        if (!first || m < *first) first = m;
        if (!last || m > *last) last = m;
    });
    // Both end months count, hence the + 1. January 2000 to December 2019 is 240 months and stays
    // monthly; one row in January 2020 makes it 241 and turns the chart to years.
    if (first && *last - *first + 1 > kMostMonthlyBars) {
        bars.periods = YearlyCosts(t, range, currentYear);
        bars.monthly = false;
        bars.note = Fill(Tr("Graphs", "By year: the dates span more than %1 years, too many months for one chart."),
                         {std::to_string(kMostMonthlyBars / 12)});
        return bars;
    }
    bars.periods = MonthlyCosts(t, range, currentYear);
    return bars;
}

MpgSeries MilesPerGallon(const ExpenseTables& t, const DateRange& range, int currentYear, const VehicleUnits& vehicle,
                         int mode) {
    const VehicleUnits units = TableUnits(vehicle, mode);
    // In the default units the span's own miles per gallon are used as they are; other units go
    // through EconomyOf.
    const bool plain = units.IsDefault();
    MpgSeries s;
    Fixed4 gallons;
    double miles = 0;
    ForSpans(t, range, currentYear, mode, [&](const Date& d, const FillSpan<double>& f) {
        const auto mpg = plain || !f.Mpg() ? f.Mpg() : EconomyOf(f.miles, f.gallons, units);
        // A span without an economy adds nothing to the totals either, so the average rests on the
        // same spans as the points.
        if (!mpg) return;
        s.points.push_back({d, *mpg});
        gallons += Fixed4::FromDouble(f.gallons);
        miles += f.miles;
    });
    // Leaves the average at 0 and both indexes at -1. The code below needs at least one point, for
    // the last date and for the division.
    if (s.points.empty()) return s;
    // Has to come before the last date is taken and before best and worst are set, as those are
    // positions in the sorted list.
    SortByDate(s.points);
    // Charges without a reading fed the distances the points cover: the
    // average counts their kWh up to the last point, as the statistics count them.
    if (units.energy == Energy::Electricity) {
        const sys_days last{s.points.back().date};
        ForDatedRows(t, range, currentYear, mode, mode, [&](int, const Date& d, const TableRow& row) {
            if (BlankCell(At(row, GasColumn::EndMiles)) && sys_days{d} <= last) gallons += CellAmount(At(row, GasColumn::Gallons));
        });
    }
    // A ratio of totals, not a mean of the points: 300 miles on 10 gallons and 100 miles on 5 give
    // 400 / 15 = 26.7, where the mean of 30 and 20 would be 25.
    s.average = plain ? miles / gallons.ToDouble() : EconomyOf(miles, gallons.ToDouble(), units).value_or(0);
    s.best = s.worst = 0;
    for (int i = 1; i < static_cast<int>(s.points.size()); ++i) {
        const double v = s.points[i].value;
        // The economy decides whether higher or lower is better. The second test keeps the
        // earliest of equal points: with 8, 6 and 6 L/100 km, best moves to index 1 and stays
        // there.
        if (BetterOf(v, s.points[s.best].value, units.economy) == v && v != s.points[s.best].value) s.best = i;
        if (WorseOf(v, s.points[s.worst].value, units.economy) == v && v != s.points[s.worst].value) s.worst = i;
    }
    return s;
}

std::vector<DatedValue> PricePerGallon(const ExpenseTables& t, const DateRange& range, int currentYear, int mode) {
    std::vector<DatedValue> out;
    ForDatedRows(t, range, currentYear, mode, mode, [&](int, const Date& d, const TableRow& row) {
        const Fixed4 p = CellAmount(At(row, GasColumn::PricePerGallon));
        // Only prices above zero make a point, so a free fill-up does not pull the line down to
        // the axis.
        if (p > Fixed4{}) out.push_back({d, p.ToDouble()});
    });
    SortByDate(out);
    return out;
}

std::vector<DatedValue> CostPerMile(const ExpenseTables& t, const DateRange& range, int currentYear) {
    std::vector<DatedValue> out;
    // Reads the gasoline table alone; a second energy has no part in this series.
    ForSpans(t, range, currentYear, Gasoline, [&](const Date& d, const FillSpan<double>& f) {
        if (const auto perMile = f.CostPerMile()) out.push_back({d, *perMile});
    });
    SortByDate(out);
    return out;
}

// The map's keys are days since 1970, negative for earlier dates, so rows of all the tables fall
// into date order and those of one day are merged. A fill-up of 40 and a repair of 60 on one day,
// then 30 two days later, give the points 100 and 130. The total starts from zero at the range's
// first row, leaving out earlier costs.
std::vector<CumulativePoint> CumulativeCost(const ExpenseTables& t, const DateRange& range, int currentYear) {
    std::map<int, Fixed4> byDay;
    ForDatedRows(t, range, currentYear, Gasoline, SecondFuel, [&](int mode, const Date& d, const TableRow& row) {
        byDay[sys_days{d}.time_since_epoch().count()] += RowAmount(mode, row);
    });
    std::vector<CumulativePoint> out;
    Fixed4 running;
    for (const auto& [day, amount] : byDay) {
        running += amount;
        out.push_back({Date{sys_days{days{day}}}, running});
    }
    return out;
}

// A blank end reading is only counted in a table of electricity; for other fuels the result is 0.
// The count covers the whole range, including charges after the last point of the economy chart.
int ChargesWithoutReading(const ExpenseTables& t, const DateRange& range, int currentYear, const VehicleUnits& units,
                          int mode) {
    if (EnergyOfTable(units, mode) != Energy::Electricity) return 0;
    int n = 0;
    ForDatedRows(t, range, currentYear, mode, mode, [&](int, const Date&, const TableRow& row) {
        if (BlankCell(At(row, GasColumn::EndMiles))) ++n;
    });
    return n;
}

std::string ChargesWithoutReadingNote(int charges) {
    if (charges <= 0) return "";
    return TrN("Graphs",
               "%n charge without an odometer reading has no point of its own; the average counts its kWh up to the last point.",
               "%n charges without an odometer reading have no point of their own; the average counts their kWh up to the "
               "last point.",
               charges);
}

std::vector<std::size_t> SpacedLabels(const std::vector<double>& at, double gap) {
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < at.size(); ++i) {
        // The distance is taken from the last label shown, not from the neighbour. With places 0,
        // 30, 50 and 90 and a gap of 40, the labels 0, 2 and 3 are shown. The places must ascend,
        // or later ones never reach the gap.
        if (shown.empty() || at[i] - at[shown.back()] >= gap) shown.push_back(i);
    }
    return shown;
}

// The open range leaves only the date and chart year tests, so a row dated outside those years
// does not widen the span.
std::optional<DateRange> DataSpan(const ExpenseTables& t, int currentYear) {
    std::optional<DateRange> span;
    ForDatedRows(t, DateRange{}, currentYear, Gasoline, SecondFuel, [&](int, const Date& d, const TableRow&) {
        if (!span) {
            // The first row sets both ends, so the comparisons below can read them without a
            // check.
            span = DateRange{d, d};
            return;
        }
        if (sys_days{d} < sys_days{*span->from}) span->from = d;
        if (sys_days{d} > sys_days{*span->to}) span->to = d;
    });
    return span;
}

} // namespace tukan
