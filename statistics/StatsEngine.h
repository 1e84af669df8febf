#pragma once

#include "statistics/StatsSheet.h"
#include "platform/Dates.h"
#include "platform/Failure.h"
#include "storage/CellValues.h"
#include "storage/Table.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <string>
#include <string_view>

namespace tukan {

struct AppState;

// The calculations over the range of a sheet, for CurrentVehicle, on the
// statistics' own rows: the main window's TableData stays its own. Each
// operation reports its own failures in a message box and leaves the cells
// it wrote as they are.

// A fuel table's row read once into what every figure takes from it: its
// date, its End Mi. as a reading, and its amounts and marks.
struct FuelRow {
    std::optional<Date> date;
    bool endBlank = true;
    double end = 0;
    FillUp<Fixed4> amounts;
    // Why the amounts could not be read (a figure beyond what an amount holds):
    // the calculation that needs them reports it at this row.
    std::shared_ptr<const Failure> fault; // rare: held apart, so a row stays small
};
// `dates`: the rows' dates as the table reader read them, when it gives them.
std::vector<FuelRow> ReadFuelRows(const std::vector<TableFileRow>& rows, int currentYear,
                                  const std::vector<std::optional<Date>>& dates = {});

// The vehicle's six tables, index 1..6, read once for a calculation.
struct StatisticsTables {
    std::array<std::vector<TableFileRow>, 8> byMode; // 7: a second energy's
    // The fuel tables' rows (1 and 7) as FuelRows, read with them.
    std::array<std::vector<FuelRow>, 8> fuel;
};
// Reads them with the messages of a table load (a table that cannot be read
// is empty).
StatisticsTables ReadStatisticsTables(AppState& state);

// The four range boxes: the vehicle's start date and mileage, today, and the
// highest "End Mi." of the gasoline table rounded up to a tenth.
void FillDefaultRange(AppState& state, StatisticsSheet& sheet);

// Checks the boxes in order, derives the range's months, miles and average
// miles, and rewrites the boxes canonically. 1 when a check failed (its message shown), 0 when it passed.
int ValidateRange(AppState& state, StatisticsSheet& sheet);

// 1 when a row of that date and mileage lies inside the range, 0 otherwise.
int InRange(AppState& state, const StatisticsSheet& sheet, std::string_view date, std::string_view mileage);

// The highest "End Mi." of the gasoline table and of a second energy's (the
// open one, edits included, when the main window shows it), 0 when they have no rows.
double HighestEndMileage(AppState& state);

void ComputeGasolineStatistics(AppState& state, const StatisticsTables& tables, StatisticsSheet& sheet);
// The second energy's figures of a vehicle with two, after the gasoline
// table's: its own as the gasoline table's, then the cost of both over the
// range's distance and each one's share of it. A vehicle with one energy
// gets a sheet without them (HasSecond false).
void ComputeSecondFuelStatistics(AppState& state, const StatisticsTables& tables, StatisticsSheet& sheet);
void ComputeMaintenanceStatistics(AppState& state, const StatisticsTables& tables, StatisticsSheet& sheet);
// Modes 3 to 6.
void ComputeCategoryStatistics(AppState& state, const StatisticsTables& tables, StatisticsSheet& sheet, int mode);
// Averages (unless totalsOnly is 1) and the Totals row of the summary.
void TabulateSummary(AppState& state, StatisticsSheet& sheet, int totalsOnly);
// Year headings and sums (unless totalsOnly is 1), the Totals row, and the
// blanking of the columns without a year, of the annual history.
void ComputeAnnualHistory(AppState& state, const StatisticsTables& tables, StatisticsSheet& sheet, int totalsOnly);

// The sheet with its range boxes, which hold the vehicle's style, in the
// form of the files (month/day/year, '.' decimals); a box that does not
// read stays as it is.
StatisticsSheet RangeInFileForm(const AppState& state, const StatisticsSheet& sheet);

// Rows of the vehicle's tables that the range leaves out although they are
// dated: before its start, after the last fill-up (a maintenance mileage
// past the ending mileage) or after its ending date. The note names them
// table by table; the boxes are the range widened just enough to take them in.
struct RowsLeftOut {
    std::string note; // "" when the range leaves nothing out
    std::string SDBox, EDBox, SMBox, EMBox;
};
// True when both sheets' boxes read as the same dates and mileages.
bool SameRange(const AppState& state, const StatisticsSheet& a, const StatisticsSheet& b);
RowsLeftOut FindRowsLeftOut(const AppState& state, const StatisticsTables& tables, const StatisticsSheet& sheet);

// The smallest one-decimal text not below a non-negative value ("611.24"
// gives "611.3", "611.2" stays "611.2").
std::string TenthAtOrAbove(double value);

} // namespace tukan
