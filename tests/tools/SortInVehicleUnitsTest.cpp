#include "tools/SortLogic.h"

#include "storage/Columns.h"
#include "support/EuroVehicle.h"

#include <gtest/gtest.h>

namespace tukan {
namespace {

// The sorter's keys and the status line after a heading click name the
// columns in the vehicle's units, never gallons in a litres table.
TEST(SortInVehicleUnits, TheKeysAndTheStatusLineSpeakTheVehiclesUnits) {
    std::vector<std::string> captions;
    for (const SortOption& o : SortOptions(ExpenseMode::Gasoline, test::KmEuroUnits())) captions.push_back(o.caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"Date", "Start km", "End km", "L", "€/L", "Notes", "km",
                                                  "L/100 km", "€/km"}));
    EXPECT_EQ(SortedStatus(ExpenseMode::Gasoline, {NumberSort, GasColumn::Gallons, Ascending}, test::KmEuroUnits()),
              "Sorted by L, ascending");
    // The default vehicle keeps its words.
    EXPECT_EQ(SortedStatus(ExpenseMode::Gasoline, {NumberSort, GasColumn::Gallons, Descending}), "Sorted by Gallons, descending");
    EXPECT_EQ(SortOptions(ExpenseMode::Maintenance, test::KmEuroUnits())[1].caption, "Mileage");
}

} // namespace
} // namespace tukan
