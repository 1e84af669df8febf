/*
 * Checks how one source record becomes one pending table row. CostRow builds the cells from a cost
 * record's fields, picking the table through the category table in the options, while DirectRow
 * takes over cells that already have a table's layout. Both get the parsed date as an argument and
 * a ToVehicleUnits converter, and the rows are compared as text.
 */
#include "transfer/plan/CostRows.h"

#include "support/EuroVehicle.h"

#include <gtest/gtest.h>

namespace tukan::transfer {
namespace {

using namespace std::chrono_literals;

// The line number and the shop are fixed: 9 must come back in the pending row, and "Joe's" must
// appear in a service row but not in a bill, which has no cell for it.
SourceRecord Cost(std::string category, std::string title, std::optional<double> total, std::string notes = "",
                  std::optional<double> odometer = std::nullopt) {
    SourceRecord r;
    r.kind = SourceRecord::Kind::Cost;
    r.line = 9;
    r.category = std::move(category);
    r.title = std::move(title);
    r.total = total;
    r.notes = std::move(notes);
    r.odometer = odometer;
    r.place = "Joe's";
    return r;
}

// Ends each cell with a bar, so empty cells at the end of a row still count in the comparison.
std::string Cells(const TableRow& row) {
    std::string s;
    for (const std::string& c : row) s += c + "|";
    return s;
}

TEST(CostRow, EachTableItsOwnCellsMileageInTheVehiclesDistance) {
    ImportOptions options;
    options.distance = Distance::Kilometres;
    options.categoryTable = {{"Service", Maintenance}, {"Tax", DMV}, {"Car", Purchase}, {"Gas", Gasoline}};
    const PlanInput in{options, false, 2026};
    struct Case {
        const char* what;
        SourceRecord record;
        int mode;
        std::string cells;
        std::vector<std::string> warnings;
    };
    // The source counts in km and the default vehicle in miles: 16093.44 / 1.609344 = 10000.
    // Double quotes in a title become single ones, and notes join a bill's description after " -
    // ".
    const Case cases[] = {
        {"a service: mileage, service, shop, cost, notes", Cost("Service", "Oil \"5W30\"", 39.95, "synthetic", 16093.44),
         Maintenance, "3/1/2024|10000|Oil '5W30'|Joe's|39.95|synthetic|", {}},
        {"a bill: the notes after its description", Cost("Tax", "Registration", 85, "two years"), DMV,
         "3/1/2024|Registration - two years|85.00||||", {}},
        {"no title: the category is its description", Cost("Car", "", 5000), Purchase, "3/1/2024|Car|5000.00||||", {}},
        {"no cost: kept, with a warning", Cost("Tax", "Plates", std::nullopt), DMV, "3/1/2024|Plates|||||",
         {"no cost"}},
        {"a category pointing at fill-ups goes to Other", Cost("Gas", "Car wash", 12), Other,
         "3/1/2024|Car wash|12.00||||", {}},
    };
    for (const Case& c : cases) {
        ToVehicleUnits units(options.distance, options.volume, VehicleUnits{}, 2026);
        const std::optional<Pending> p = CostRow(c.record, 2024y / 3 / 1, -1, in, units);
        // Stops here if no row came back, as the checks below dereference p.
        ASSERT_TRUE(p) << c.what;
        EXPECT_EQ(p->mode, c.mode) << c.what;
        EXPECT_EQ(Cells(p->row), c.cells) << c.what;
        EXPECT_EQ(p->warnings, c.warnings) << c.what;
        EXPECT_EQ(p->line, 9) << c.what;
    }
    ToVehicleUnits units(options.distance, options.volume, VehicleUnits{}, 2026);
    // Without a cost and with a blank title there is nothing to keep, and the category does not
    // step in as it did for "Car". "Plates" above had a title and was kept with a warning.
    EXPECT_FALSE(CostRow(Cost("Tax", " ", std::nullopt), 2024y / 3 / 1, -1, in, units));
}

TEST(DirectRow, OurOwnRowsKeepTheirCellsWithTheDateWrittenInFull) {
    ImportOptions options;
    options.categoryTable = {{"Parking", Other}};
    const PlanInput in{options, false, 2026};
    SourceRecord r;
    r.kind = SourceRecord::Kind::Direct;
    r.line = 4;
    r.mode = Maintenance;
    r.cells = {"3/1/24", "1400", "Tires", "Joe", "400.00", "front"};
    ToVehicleUnits units(options.distance, options.volume, VehicleUnits{}, 2026);
    // The date cell is rewritten from the date passed in, so 3/1/24 gets its full year; the other
    // cells stay as they are.
    EXPECT_EQ(Cells(DirectRow(r, 2024y / 3 / 1, -1, in, units).row), "3/1/2024|1400|Tires|Joe|400.00|front|");
    // A bill keeps three cells; one without a table goes where its category points.
    r.mode = 0;
    r.category = "Parking";
    r.cells = {"3/1/24", "Garage", "5", "x", "y", "z"};
    // Mode 0 names no table, so "Parking" decides. The cells x, y and z are dropped, and the cost
    // stays "5" rather than becoming "5.00" as in CostRow.
    const Pending p = DirectRow(r, 2024y / 3 / 1, -1, in, units);
    EXPECT_EQ(p.mode, Other);
    EXPECT_EQ(Cells(p.row), "3/1/2024|Garage|5||||");
}

} // namespace
} // namespace tukan::transfer
