/*
 * Holds one fixed column layout for each kind of table and answers every question about a column
 * from it: its heading, pattern, kind and visibility. The readers of a single column go through
 * SpecOf, which checks the column and then takes the mode's layout from ColumnsOf, so odd modes
 * and columns end at a hidden entry. Headings keep their unit words in brackets until UnitLabel
 * puts a vehicle's units in. Nothing here changes at run time.
 */
#include "storage/Columns.h"

#include "platform/Tr.h"

namespace tukan {

namespace {

using K = ColumnKind;

// The gasoline table's worked-out columns keep their patterns in every mode,
// hidden where they do not show.
constexpr ColumnSpec kMilesHidden{"", "###,###.0", K::Hidden, false};
constexpr ColumnSpec kMpgHidden{"", "###,###.0", K::Hidden, false};
constexpr ColumnSpec kCostPerMileHidden{"", "###,###.000", K::Hidden, false};
constexpr ColumnSpec kHidden{"", "", K::Hidden, false};

// The order has to match GasColumn, since the grid column is the index: GasColumn::Gallons is 4
// and finds "[Gal.]". The filler at index 0 makes that work without subtracting 1. Columns 1 to 6
// are stored in the file, 7 to 9 are worked out.
constexpr ColumnTable kGas{{
    kHidden,
    {"Date", "", K::Date, true},
    {"Start [Mi.]", "###,##0.0", K::Number, true},
    {"End [Mi.]", "###,##0.0", K::Number, true},
    {"[Gal.]", "###,##0.0", K::Number, true},
    {"[$]/[Gal.]", "##0.000", K::Number, true},
    {"Notes", "", K::Text, true},
    {"[Miles]", "###,###.0", K::Computed, true},
    {"[MPG]", "###,###.0", K::Computed, true},
    {"[$]/[Mi.]", "###,###.000", K::Computed, true},
}};

constexpr ColumnTable kMaintenance{{
    kHidden,
    {"Date", "", K::Date, true},
    {"[Mileage]", "###,##0.0", K::Number, true},
    {"Service Performed", "", K::Text, true},
    {"Mechanic", "", K::Text, true},
    {"Cost", "$###,##0.00", K::Number, true},
    {"Notes", "", K::Text, true},
    kMilesHidden,
    kMpgHidden,
    kCostPerMileHidden,
}};

// Shared by four modes, so an edit here changes Insurance, DMV, Purchase and Other together.
constexpr ColumnTable kExpense{{
    kHidden,
    {"Date", "", K::Date, true},
    {"Description", "", K::Text, true},
    {"Cost", "$###,##0.00", K::Number, true},
    kHidden,
    kHidden,
    kHidden,
    kMilesHidden,
    kMpgHidden,
    kCostPerMileHidden,
}};

constexpr ColumnTable kNone{{kHidden, kHidden, kHidden, kHidden, kHidden, kHidden, kHidden, kMilesHidden,
                             kMpgHidden, kCostPerMileHidden}};

const ColumnSpec& SpecOf(int mode, int column) {
    // Checked before the cast below, which would turn a negative column into a huge index.
    if (column < 1 || column > kGridColumns) return kHidden;
    return ColumnsOf(mode)[static_cast<std::size_t>(column)];
}

} // namespace

const ColumnTable& ColumnsOf(int mode) {
    switch (mode) {
    case Gasoline:
    case SecondFuel: return kGas;
    case Maintenance: return kMaintenance;
    case Insurance:
    case DMV:
    case Purchase:
    case Other: return kExpense;
    default: return kNone;
    }
}

// Gives 9 for the fuel tables, 6 for Maintenance, 3 for the expense tables and 0 when no table is
// open.
int ColumnCount(int mode) {
    int n = 0;
    for (int c = 1; c <= kGridColumns; ++c) {
        if (ColumnsOf(mode)[static_cast<std::size_t>(c)].Visible) ++n;
    }
    return n;
}

std::string Heading(int mode, int column) { return UnitLabel(SpecOf(mode, column).Heading, VehicleUnits{}); }

std::string TableName(int mode) {
    // Indexed by mode, so the order must follow ExpenseMode, with the empty name standing for
    // NoMode.
    static constexpr const char* kNames[] = {"",
                                             TR_NOOP("Tables", "Gasoline"),
                                             TR_NOOP("Tables", "Maintenance"),
                                             TR_NOOP("Tables", "Insurance"),
                                             TR_NOOP("Tables", "DMV"),
                                             TR_NOOP("Tables", "Purchase"),
                                             TR_NOOP("Tables", "Other"),
                                             TR_NOOP("Tables", "Second energy")};
    // The range check guards the array: mode 8 or -1 gives "" instead of a read past its ends.
    return IsAnyTableMode(mode) ? kNames[mode] : "";
}

std::string ShownTableName(int mode) {
    const std::string name = TableName(mode);
    return name.empty() ? name : Tr("Tables", name.c_str());
}

std::string ColumnFormat(int mode, int column) { return std::string(SpecOf(mode, column).Pattern); }

ColumnKind KindOf(int mode, int column) { return SpecOf(mode, column).Kind; }

std::string Heading(int mode, int column, const VehicleUnits& u) { return UnitLabel(SpecOf(mode, column).Heading, u); }

namespace {

// The headings a translation knows, their unit words marked as in the tables
// above; the marked words are translated by UnitLabel.
[[maybe_unused]] constexpr const char* kTranslatedHeadings[] = {
    TR_NOOP("Columns", "Date"),      TR_NOOP("Columns", "Start [Mi.]"), TR_NOOP("Columns", "End [Mi.]"),
    TR_NOOP("Columns", "Notes"),     TR_NOOP("Columns", "Service Performed"), TR_NOOP("Columns", "Mechanic"),
    TR_NOOP("Columns", "Cost"),      TR_NOOP("Columns", "Description"),
};

} // namespace

// Translating before UnitLabel lets one translated heading serve vehicles with different units.
std::string ShownHeading(int mode, int column, const VehicleUnits& u) {
    // Translated first, its marked unit words kept for UnitLabel.
    const std::string_view heading = SpecOf(mode, column).Heading;
    return heading.empty() ? std::string() : UnitLabel(Tr("Columns", std::string(heading).c_str()), u);
}

std::string ShownHeading(int mode, int column) { return ShownHeading(mode, column, VehicleUnits{}); }

// Goes by the column's kind, not its number. Text, computed and hidden columns return the text
// unchanged, and so does a column outside 1..9, because KindOf calls it hidden.
std::string StoredCellShown(int mode, int column, std::string_view text, const VehicleUnits& u, int currentYear) {
    switch (KindOf(mode, column)) {
    case ColumnKind::Date: return ShowDate(text, u.dates, currentYear);
    case ColumnKind::Number: return EditText(text, u.mark);
    default: return std::string(text);
    }
}

} // namespace tukan
