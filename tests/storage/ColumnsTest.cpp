/*
 * Pins the column layout of the tables: headings, number patterns, kinds, and how many columns
 * each table shows. The tests compare the full column records from ColumnsOf with the lookup
 * functions Heading, KindOf and ColumnFormat, which must agree with them. Columns count from 1,
 * and a lookup outside a table's columns gives a hidden kind or empty text.
 */
#include "storage/Columns.h"

#include <gtest/gtest.h>

#include <string>

namespace tukan {
namespace {

// Each named column has the heading, pattern and kind the grid shows it with.
TEST(Columns, NamedColumnsAreTheColumnsOfTheirTable) {
    struct Case {
        int mode;
        int column;
        const char* heading;
        const char* pattern;
        ColumnKind kind;
    };
    const Case cases[] = {
        {Gasoline, GasColumn::Date, "Date", "", ColumnKind::Date},
        {Gasoline, GasColumn::StartMiles, "Start Mi.", "###,##0.0", ColumnKind::Number},
        {Gasoline, GasColumn::EndMiles, "End Mi.", "###,##0.0", ColumnKind::Number},
        {Gasoline, GasColumn::Gallons, "Gal.", "###,##0.0", ColumnKind::Number},
        {Gasoline, GasColumn::PricePerGallon, "$/Gal.", "##0.000", ColumnKind::Number},
        {Gasoline, GasColumn::Notes, "Notes", "", ColumnKind::Text},
        {Gasoline, GasColumn::Miles, "Miles", "###,###.0", ColumnKind::Computed},
        {Gasoline, GasColumn::Mpg, "MPG", "###,###.0", ColumnKind::Computed},
        {Gasoline, GasColumn::CostPerMile, "$/Mi.", "###,###.000", ColumnKind::Computed},
        {Maintenance, MaintenanceColumn::Mileage, "Mileage", "###,##0.0", ColumnKind::Number},
        {Maintenance, MaintenanceColumn::Service, "Service Performed", "", ColumnKind::Text},
        {Maintenance, MaintenanceColumn::Mechanic, "Mechanic", "", ColumnKind::Text},
        {Maintenance, MaintenanceColumn::Cost, "Cost", "$###,##0.00", ColumnKind::Number},
        {Maintenance, MaintenanceColumn::Notes, "Notes", "", ColumnKind::Text},
        {Insurance, ExpenseColumn::Description, "Description", "", ColumnKind::Text},
        {Other, ExpenseColumn::Cost, "Cost", "$###,##0.00", ColumnKind::Number},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.column));
        const ColumnSpec& column = ColumnsOf(c.mode)[static_cast<std::size_t>(c.column)];
        // The stored heading carries marks around its unit words, so it goes through UnitLabel
        // with default units before it is compared; Heading() below already returns the finished
        // wording.
        EXPECT_EQ(UnitLabel(column.Heading, VehicleUnits{}), c.heading); // its unit words marked
        EXPECT_EQ(column.Pattern, c.pattern);
        EXPECT_EQ(column.Kind, c.kind);
        EXPECT_TRUE(column.Visible);
        EXPECT_EQ(Heading(c.mode, c.column), c.heading);
        EXPECT_EQ(KindOf(c.mode, c.column), c.kind);
    }
}

TEST(Columns, EachTableByItsName) {
    std::string names;
    // Runs from no table at all to one past the last mode, so both ends must give an empty name.
    // The brackets make those empty names visible, and the joined text also fixes the order of the
    // modes.
    for (int mode = NoMode; mode <= SecondFuel + 1; ++mode) names += "[" + TableName(mode) + "]";
    EXPECT_EQ(names, "[][Gasoline][Maintenance][Insurance][DMV][Purchase][Other][Second energy][]");
}

TEST(Columns, VisibleColumnsComeFirstAndTheRestAreHidden) {
    for (int mode = NoMode; mode <= SecondFuel + 1; ++mode) {
        SCOPED_TRACE(mode);
        const int count = ColumnCount(mode);
        // The second energy's table has the gasoline table's columns.
        EXPECT_EQ(count, IsFuelMode(mode) ? 9 : mode == Maintenance ? 6 : IsTableMode(mode) ? 3 : 0);
        // Slot 0 is left out because columns count from 1; each mode has slots up to kGridColumns,
        // even when it shows fewer or none.
        for (int c = 1; c <= kGridColumns; ++c) {
            EXPECT_EQ(ColumnsOf(mode)[static_cast<std::size_t>(c)].Visible, c <= count);
            if (c > count) {
                EXPECT_EQ(KindOf(mode, c), ColumnKind::Hidden);
            }
        }
    }
    // Column 0 lies before the first gasoline column and 10 just after the ninth. These lookups
    // must answer for such numbers, even a negative one, instead of failing.
    EXPECT_EQ(KindOf(Gasoline, 0), ColumnKind::Hidden);
    EXPECT_EQ(KindOf(Gasoline, 10), ColumnKind::Hidden);
    EXPECT_EQ(Heading(Gasoline, 10), "");
    EXPECT_EQ(ColumnFormat(Gasoline, -1), "");
}

} // namespace
} // namespace tukan
