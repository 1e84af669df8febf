#pragma once

#include "units/Units.h"

#include <array>
#include <string>
#include <string_view>

namespace tukan {

// Kinds of table; anything else means no table is open.
enum ExpenseMode : int {
    NoMode = 0,
    Gasoline = 1,
    Maintenance = 2,
    Insurance = 3,
    DMV = 4,
    Purchase = 5,
    Other = 6,
    // The fill-ups or charges of a vehicle's second energy (PLATE.7DT).
    SecondFuel = 7,
};

// One of the six tables every vehicle has.
inline bool IsTableMode(int mode) { return mode >= 1 && mode <= 6; }
// One of those or the second energy's table, which has the gasoline table's
// columns, widths and sort keys (see storage/TableEnergy.h).
inline bool IsAnyTableMode(int mode) { return mode >= 1 && mode <= 7; }
inline bool IsFuelMode(int mode) { return mode == Gasoline || mode == SecondFuel; }
// The mode whose columns, widths and sort keys a table uses.
inline int LayoutMode(int mode) { return mode == SecondFuel ? Gasoline : mode; }
// The six tables' names, "Gasoline" to "Other", and "Second energy"
// (English: shown through Tr("Tables", ...) where a window shows them; a fuel
// table by its energy in storage/TableEnergy.h); "" for no table.
std::string TableName(int mode);
// The same in the interface's language.
std::string ShownTableName(int mode);

// Columns of the grid, and of the rows a table file stores (the first six).
inline constexpr int kGridColumns = 9;
inline constexpr int kStoredColumns = 6;

// Grid columns of each kind of table, counted from 1 as TableData's columns
// are: TableData.Text(GasColumn::Gallons, row).
struct GasColumn {
    enum : int { Date = 1, StartMiles, EndMiles, Gallons, PricePerGallon, Notes, Miles, Mpg, CostPerMile };
};
struct MaintenanceColumn {
    enum : int { Date = 1, Mileage, Service, Mechanic, Cost, Notes };
};
// The Insurance, DMV, Purchase and Other tables.
struct ExpenseColumn {
    enum : int { Date = 1, Description, Cost };
};

enum class ColumnKind {
    Date,     // a date, checked and kept in the century form
    Number,   // a number, checked
    Text,     // anything
    Computed, // worked out from the stored columns (gasoline Miles, MPG, $/Mi.)
    Hidden,   // not shown in this mode
};

// One column of a mode's grid.
struct ColumnSpec {
    std::string_view Heading;
    std::string_view Pattern; // display pattern (platform/Patterns.h), "" for the text as stored
    ColumnKind Kind;
    bool Visible;
};

// A mode's columns 1..kGridColumns (index 0 unused).
using ColumnTable = std::array<ColumnSpec, kGridColumns + 1>;

// The table of a mode Gasoline..Other; any other mode gives a table of hidden columns.
const ColumnTable& ColumnsOf(int mode);

// Readers of ColumnsOf; a column outside 1..9 is hidden, with no heading or pattern.
int ColumnCount(int mode); // visible columns, which come first
std::string Heading(int mode, int column);
std::string ColumnFormat(int mode, int column);
ColumnKind KindOf(int mode, int column);
// The heading in a vehicle's units: "Start km", "L", "€/L", "L/100 km",
// "€/km". The default vehicle's headings are the table's own.
std::string Heading(int mode, int column, const VehicleUnits& units);

// The heading as the user reads it: in the vehicle's units and the
// interface's language (the files and exports keep the English heading).
std::string ShownHeading(int mode, int column, const VehicleUnits& u);
std::string ShownHeading(int mode, int column);

// A stored cell as the vehicle writes it, with every digit it holds: a date
// in its order, a number in its marks ("1.427" is "1,427" with a decimal
// comma), any other text as it is. The default vehicle's is the stored text.
std::string StoredCellShown(int mode, int column, std::string_view text, const VehicleUnits& units, int currentYear);

} // namespace tukan
