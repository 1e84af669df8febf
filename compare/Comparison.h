#pragma once

#include "platform/Dates.h"
#include "platform/Values.h"
#include "storage/AppState.h"
#include "storage/CellValues.h"
#include "storage/Table.h"
#include "units/Units.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tukan {
class FileSystem;
}

namespace tukan::compare {

// The days a comparison covers, both ends included.
struct Period {
    Date from, to;
};
// January 1 to December 31 of a year.
Period YearPeriod(int year);
// The twelve months that end today: from the day after today's date a year ago.
Period Last12Months(const Date& today);
// A period typed as two dates in a vehicle's date order: the period, or the
// message that refuses it with the form to use.
struct TypedPeriod {
    std::optional<Period> period;
    std::string refusal;
};
TypedPeriod ReadPeriod(std::string_view from, std::string_view to, DateOrder order, int currentYear);
// Calendar months from `from` to the end of `to`: whole months counted by
// the calendar, the days left over as a share of their month, so that a
// year is 12 and a January 1.
double MonthsIn(const Date& from, const Date& to);

// A fill-up or charge as the comparison needs it: its date and figures.
struct FuelEntry {
    std::optional<Date> date;
    FillUp<Fixed4> fill;
    bool endTyped = false;
    bool amountTyped = false;
};
// A row of another table: its date and cost.
struct CostEntry {
    std::optional<Date> date;
    Fixed4 amount;
};

// One vehicle's tables, each read once and kept only in the figures the
// comparison takes from them, with the units they are in.
struct FleetVehicle {
    VehicleRecord vehicle;
    VehicleUnits units;
    std::array<std::vector<FuelEntry>, 2> fuel; // the fuel table, the second energy's
    std::array<std::vector<CostEntry>, 5> costs; // maintenance to other expenses
    std::vector<int> unreadable;                 // modes whose file could not be read whole

    // Takes a table's rows (modes 1..7) as its file holds them.
    void Take(int mode, const std::vector<TableFileRow>& rows, int currentYear);
    const std::vector<FuelEntry>& Fuel(int mode) const { return fuel[mode == SecondFuel ? 1 : 0]; }
    const std::vector<CostEntry>& Costs(int mode) const { return costs[static_cast<std::size_t>(mode - Maintenance)]; }
};
// Every listed vehicle whose plate names files, in the list's order.
std::vector<FleetVehicle> ReadFleet(const FileSystem& files, const std::vector<VehicleRecord>& vehicles,
                                    int currentYear);
// The listed vehicles of the state: entries 1 to VehicleCount with a plate.
std::vector<VehicleRecord> ListedVehicles(const AppState& state);

// What a vehicle cost over a period, in its own units and currency; a
// figure without data is nullopt, never 0.
struct VehicleFigures {
    bool anyData = false;
    // How far the odometer moved over the period's fill-ups, and what they took, in the vehicle's units.
    std::optional<double> distance;
    std::optional<double> volume;
    // The economy, and the distance and amount it divides.
    std::optional<double> economy;
    std::optional<double> economyDistance, economyVolume;
    // A second energy's amount and economy over the same distance, in its own units.
    std::optional<double> secondVolume, secondEconomy;
    std::array<std::optional<Fixed4>, 7> costs; // by table, Gasoline first, the second fuel last
    std::optional<Fixed4> total;
    std::optional<double> costPerDistance;
    std::optional<double> costPerMonth;
    // The months counted: the period's, from the vehicle's start date where that falls inside it.
    double months = 0;
    // Monthly totals of all tables, one per calendar month of the period.
    std::vector<Fixed4> monthly;
};
VehicleFigures FiguresOf(const FleetVehicle& vehicle, const Period& period, int currentYear);

// The comparison's columns, in the order they are shown.
enum Column : int {
    VehicleName,
    Plate,
    DistanceOwn,
    VolumeOwn,
    EconomyOwn,
    DistanceCommon,
    VolumeCommon,
    EconomyCommon,
    SecondVolumeOwn,
    SecondEconomyOwn,
    GasolineCost,
    MaintenanceCost,
    InsuranceCost,
    DmvCost,
    PurchaseCost,
    OtherCost,
    SecondFuelCost,
    TotalCost,
    CostPerDistance,
    CostPerMonth,
    kColumnCount
};
bool IsMoneyColumn(int column);

// One line of the comparison: the texts it shows, the figures behind them
// (each in the line's own units, the common columns in the common ones) and
// the values it sorts by (distance, fuel, economy and cost per distance in
// the common units, so that vehicles of other units rank fairly; amounts as
// they stand).
struct Line {
    std::string plate;
    VehicleUnits units;
    std::string currency;
    std::array<std::string, kColumnCount> texts;
    std::array<std::optional<double>, kColumnCount> values;
    std::array<std::optional<double>, kColumnCount> keys;
    // The distance and amount the economy divides, in the common units, for the totals.
    double economyDistance = 0, economyVolume = 0;
    bool anyData = false;
};

// A comparison over a period of the vehicles handed in.
struct Comparison {
    Period period;
    double months = 0;
    // The units of the common columns: those of the open vehicle.
    VehicleUnits common;
    bool mixedUnits = false;      // the common columns are shown
    bool secondEnergy = false;    // a vehicle runs on two: their columns are shown
    bool mixedCurrencies = false; // each currency has its own totals line
    std::vector<Line> lines;      // one per vehicle
    std::vector<Line> totals;     // one per currency
    std::vector<std::string> notes;
    std::vector<std::string> monthLabels; // "Jan 2026" ...
    std::vector<std::vector<double>> monthly; // per line, per month (the line's currency)
};
// The headings in the common units ("Economy (MPG)", "Cost/Mi.").
std::string ColumnHeading(int column, const VehicleUnits& common);

Comparison Compare(const std::vector<FleetVehicle>& fleet, const Period& period, const VehicleUnits& common,
                   int currentYear);

// Orders the lines by a column; lines without a figure there come last either way.
void SortLines(Comparison& comparison, int column, bool descending);
// What a ranking by that column mixes, "" when nothing: "Ranked by Total
// across $ and €: amounts are not converted."
std::string RankingNote(const Comparison& comparison, int column);

// "Compare Vehicles" as a CSV file: UTF-8, CR LF, a heading line, a line per
// vehicle and per totals; dates yyyy-mm-dd, numbers with '.' and no
// grouping, units and currency in the headings or a column of their own.
std::string ComparisonCsv(const Comparison& comparison);
// "Vehicle Comparison 2026-01-01 to 2026-12-31.csv"
std::string ComparisonFileName(const Comparison& comparison);

// "1/1/2026 to 12/31/2026" in the common units' date order.
std::string PeriodText(const Comparison& comparison, int currentYear);

} // namespace tukan::compare
