/*
 * Checks the texts that describe an earlier version: its time, and how its rows differ from the
 * present ones. CompareRows takes the version first and the present rows second; ChangesSummary
 * turns the outcome into a count and ChangesText into lines marked + for added, - for removed and
 * ~ for changed, with the present row below. A RowStyle, built from the state and the file the
 * rows belong to, only alters how ChangesText writes dates and numbers.
 */
#include "history/VersionsLogic.h"

#include "support/EuroVehicle.h"
#include "support/StateFixture.h"
#include "units/UnitsFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tukan {
namespace {

using Rows = std::vector<RecordRow>;

TEST(CompareRows, SaysWhatWasAddedRemovedAndChangedSinceTheVersion) {
    const RecordRow a{"1/5/25", "oil"}, b{"2/5/25", "tyres"}, c{"3/5/25", "wash"}, d{"4/5/25", "wax"};
    const RecordRow b2{"2/5/25", "tires"};
    struct Case {
        const char* what;
        Rows version, now;
        std::string summary, text;
    };
    // With two rows gone and one in their place, a and d are common and b, c stand against b2
    // between them. The first of the gap, b, pairs with b2 as a change, and c is left over as a
    // removal. The text lists removals before changes, whatever the order of the rows.
    const std::vector<Case> cases = {
        {"the same rows", {a, b}, {a, b}, "the same as now", "This version holds the same rows as now."},
        {"a row added at the end", {a}, {a, b}, "1 added since", "+ 2/5/25 | tyres\n"},
        {"a row removed in the middle", {a, b, c}, {a, c}, "1 removed since", "- 2/5/25 | tyres\n"},
        {"a row changed in place", {a, b, c}, {a, b2, c}, "1 changed since", "~ 2/5/25 | tyres\n  now 2/5/25 | tires\n"},
        {"two rows gone, one in their place", {a, b, c, d}, {a, b2, d}, "1 removed, 1 changed since",
         "- 3/5/25 | wash\n~ 2/5/25 | tyres\n  now 2/5/25 | tires\n"},
        {"everything new", {}, {a, b}, "2 added since", "+ 1/5/25 | oil\n+ 2/5/25 | tyres\n"},
        {"the table emptied", {a}, {}, "1 removed since", "- 1/5/25 | oil\n"},
    };
    for (const Case& k : cases) {
        const RowChanges ch = CompareRows(k.version, k.now);
        EXPECT_EQ(ChangesSummary(ch), k.summary) << k.what;
        EXPECT_EQ(ChangesText(ch), k.text) << k.what;
    }
}

// The row has six columns, the last three empty; the line ends after the 5, with no separators for
// the empty ones.
TEST(CompareRows, TrailingEmptyColumnsAreNotShown) {
    EXPECT_EQ(ChangesText(CompareRows({}, {{"1/5/25", "Parking", "5", "", "", ""}})), "+ 1/5/25 | Parking | 5\n");
}

// 4 January 2027 at 01:15:40, a day the month/day/year form would read as 1 April.
TEST(WhenText, AVersionsTimeInEachDateOrder) {
    using namespace std::chrono;
    // Built as a local time, so the expected text does not depend on the time zone of the machine.
    const VersionTime when = local_days{year{2027} / 1 / 4} + hours{1} + minutes{15} + seconds{40};
    EXPECT_EQ(WhenText(when), "1/4/2027 01:15:40");
    EXPECT_EQ(WhenText(when, DateOrder::MonthDayYear), "1/4/2027 01:15:40");
    EXPECT_EQ(WhenText(when, DateOrder::DayMonthYear), "4/1/2027 01:15:40");
    // Only the order with the year first pads month and day to two digits.
    EXPECT_EQ(WhenText(when, DateOrder::YearMonthDay), "2027-01-04 01:15:40");
}

struct RowStyleTest : test::StateFixture {};

// The rows read as the vehicle writes them: dates in its order, numbers in
// its marks with every digit kept, texts (a note "1.5 bar") as they are.
TEST_F(RowStyleTest, ATablesRowsInTheVehiclesDateOrderAndMarks) {
    UseVehicle();
    state.CurrentUnits = test::KmEuroUnits();
    const RecordRow was{"6/22/10", "27,600", "28,023", "40.12", "1.427", "tyres 1.5 bar"};
    const RecordRow now{"6/22/10", "27,600", "28,023", "40.12", "1.459", "tyres 1.5 bar"};
    const RecordRow added{"12/31/2026", "28023", "28500.5", "", "", ""};
    // The two gasoline rows differ in the fifth column alone, so they pair as a change. The
    // outcome is computed once and written twice, here in the vehicle's style and at the end in
    // the default one, which shows that styling leaves the changes themselves untouched.
    RowChanges changes = CompareRows({was}, {now, added});
    const VersionedFile gas{"ABC123.1DT", VersionedFile::Kind::Table, Gasoline};
    // The marks trade places, 27,600 to 27.600 and 40.12 to 40,12, but none is put in: 28023 was
    // typed without one and stays so.
    EXPECT_EQ(ChangesText(changes, RowStyle(state, gas)),
              "+ 31/12/2026 | 28023 | 28500,5\n"
              "~ 22/6/10 | 27.600 | 28.023 | 40,12 | 1,427 | tyres 1.5 bar\n"
              "  now 22/6/10 | 27.600 | 28.023 | 40,12 | 1,459 | tyres 1.5 bar\n");
    // A maintenance row: its mileage and cost are numbers, the service and mechanic texts.
    const VersionedFile maint{"ABC123.2DT", VersionedFile::Kind::Table, Maintenance};
    // The kind of column decides, not the look of the text: "Oil 5.30" keeps its point while the
    // cost 89.5 becomes 89,5.
    EXPECT_EQ(ChangesText(CompareRows({}, {{"3/2/25", "41500", "Oil 5.30", "Bosch", "89.5", ""}}), RowStyle(state, maint)),
              "+ 2/3/25 | 41500 | Oil 5.30 | Bosch | 89,5\n");
    // The default vehicle's rows are as the file holds them.
    state.CurrentUnits = {};
    EXPECT_EQ(ChangesText(changes, RowStyle(state, gas)),
              "+ 12/31/2026 | 28023 | 28500.5\n"
              "~ 6/22/10 | 27,600 | 28,023 | 40.12 | 1.427 | tyres 1.5 bar\n"
              "  now 6/22/10 | 27,600 | 28,023 | 40.12 | 1.459 | tyres 1.5 bar\n");
}

// Each listed vehicle's start date and mileage in its own style, whatever the current vehicle's.
TEST_F(RowStyleTest, AVehicleListsRowsEachInItsVehiclesStyle) {
    // Only M123AB gets a units file. The Truck row has none and must come out in the default
    // style, without a message box.
    ASSERT_TRUE(WriteVehicleUnits(files, prompter, "M123AB", test::KmEuroUnits()));
    const RowChanges changes =
        CompareRows({}, {{"Golf", "M123AB", "6/21/10", "46.0"}, {"Truck", "4ABC123", "6/21/10", "1,046.5"}});
    const VersionedFile list{"TUKAN1VS.DAT", VersionedFile::Kind::VehicleList};
    EXPECT_EQ(ChangesText(changes, RowStyle(state, list)),
              "+ Golf | M123AB | 21/6/10 | 46,0\n"
              "+ Truck | 4ABC123 | 6/21/10 | 1,046.5\n");
    EXPECT_TRUE(prompter.boxes.empty());
}

} // namespace
} // namespace tukan
