#pragma once

#include "platform/Dates.h"
#include "platform/Values.h"
#include "units/Units.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tukan {

// One stored row of a table: the texts of columns 1 to 6.
using TableRow = std::array<std::string, 6>;

// The tables of a vehicle, by mode 1 to 6, and 7 for a second energy's
// (index 0 unused; a vehicle with one energy has no rows in 7).
struct ExpenseTables {
    std::array<std::vector<TableRow>, 8> byMode;
};

// Both ends inclusive; an end not given does not limit.
struct DateRange {
    std::optional<Date> from;
    std::optional<Date> to;
    bool Contains(const Date& d) const;
};

// What a row costs, by the same rules as the statistics: gallons times price
// per gallon for a fuel table (gasoline, a second energy), the "Cost" column otherwise; each value a number
// as typed (thousands commas included) or else the leading number of its
// text, held with four decimals.
Fixed4 RowAmount(int mode, const TableRow& row);

struct PeriodCosts {
    int year = 0;
    int month = 0;                  // 1..12; 0 for a whole year
    std::array<Fixed4, 8> byMode{}; // index 1..7
    Fixed4 Total() const;
};

// Charts show the years 1900 to 2100; rows dated outside are left out of
// every series below.
inline constexpr int kFirstChartYear = 1900;
inline constexpr int kLastChartYear = 2100;
// Dated rows in range that the charts leave out for their year.
int RowsOutsideChartYears(const ExpenseTables& t, const DateRange& range, int currentYear);
// "2 rows dated before 1900 or after 2100 are left out."; "" for none.
std::string OutsideYearsNote(int rows);

// Costs per calendar month (or year) of the dated rows in range, by category,
// every month (year) from the first to the last one with a dated row, empty
// ones included. Rows whose date is not a date are left out.
std::vector<PeriodCosts> MonthlyCosts(const ExpenseTables& t, const DateRange& range, int currentYear);
std::vector<PeriodCosts> YearlyCosts(const ExpenseTables& t, const DateRange& range, int currentYear);

// The most monthly bars a chart draws; a longer span is shown by year.
inline constexpr int kMostMonthlyBars = 240;
// The bars of the monthly chart: months when the span fits, else years
// with a note saying so.
struct CostBars {
    std::vector<PeriodCosts> periods;
    bool monthly = true;
    std::string note;
};
CostBars MonthlyBars(const ExpenseTables& t, const DateRange& range, int currentYear);

struct DatedValue {
    Date date;
    double value = 0;
};

// Miles per gallon of each dated fill-up in range with a Start Mi. and gallons
// above 0 (its own miles, end less start, over its gallons), in date order
// (fill-ups of one day in table order), of the gasoline table or of a second
// energy's (`mode`), in that table's own energy and economy.
struct MpgSeries {
    std::vector<DatedValue> points;
    // Total miles of those fill-ups over their total gallons; 0 without points.
    double average = 0;
    // Index into points of the highest and lowest value; -1 without points.
    int best = -1;
    int worst = -1;
};
// In another economy the figures are the vehicle's (L/100 km of each
// fill-up, the average of the totals) and `best` is the better one. The
// average of charges also counts the kWh of those without a reading (a
// charge at home) up to the last point.
MpgSeries MilesPerGallon(const ExpenseTables& t, const DateRange& range, int currentYear,
                         const VehicleUnits& units = {}, int mode = 1);

// "$/Gal." of each dated fill-up in range whose price is above 0, in date
// order, of the gasoline table or of a second energy's.
std::vector<DatedValue> PricePerGallon(const ExpenseTables& t, const DateRange& range, int currentYear,
                                       int mode = 1);

// Dated charges in range without an odometer reading (a charge at home): they
// have no economy of its own, so the economy chart has no point for them.
int ChargesWithoutReading(const ExpenseTables& t, const DateRange& range, int currentYear, const VehicleUnits& units,
                          int mode);
// "2 charges without an odometer reading have no point of their own; the
// average counts their kWh up to the last point."; "" for none.
std::string ChargesWithoutReadingNote(int charges);

// Cost over own miles of each dated fill-up in range with a Start Mi. that drove
// more than 0 miles, in date order.
std::vector<DatedValue> CostPerMile(const ExpenseTables& t, const DateRange& range, int currentYear);

struct CumulativePoint {
    Date date;
    Fixed4 total;
};
// Running total of all the tables' dated rows in range, one point per date
// that has rows, in date order.
std::vector<CumulativePoint> CumulativeCost(const ExpenseTables& t, const DateRange& range, int currentYear);

// Which of an axis's labels to show, by their places along it (in order): the
// first, then each that stands at least `gap` after the last one shown, so
// that no two labels run into each other.
std::vector<std::size_t> SpacedLabels(const std::vector<double>& at, double gap);

// Earliest and latest row date of all the tables; nullopt without dated rows.
std::optional<DateRange> DataSpan(const ExpenseTables& t, int currentYear);

} // namespace tukan
