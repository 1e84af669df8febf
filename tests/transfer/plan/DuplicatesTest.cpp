/*
 * Checks when two rows count as the same entry. SameRow compares two rows by the key of their
 * table, SameTripFillUp compares fill-ups by the distance driven instead of the odometer reading,
 * and Duplicates holds the existing tables and looks up a pending row among them. Cells are text,
 * so the cases probe how far numbers, dates and words may differ in writing and still match.
 */
#include "transfer/plan/Duplicates.h"

#include <gtest/gtest.h>

namespace tukan::transfer {
namespace {

using namespace std::chrono_literals;

TEST(SameRow, EachTableByItsOwnKey) {
    struct Case {
        const char* what;
        int mode;
        TableRow a, b;
        bool same;
    };
    // Numbers match at the precision of their column: 400.04 still meets 400 but 400.1 does not,
    // 10.0004 meets 10.000 but 10.001 does not, and 39.954 meets 39.95. Start, price and notes are
    // no part of a fill-up's key. Words match without regard to case or outer spaces, while an
    // empty cost does not match a filled one.
    const Case cases[] = {
        {"fill-up: date, End Mi. and Gal.", Gasoline, {"1/5/2024", "100", "400", "10.000", "3", ""},
         {"01/05/24", "0", "400.04", "10.0004", "9", "other notes"}, true},
        {"fill-up: End Mi. off by a tenth", Gasoline, {"1/5/2024", "100", "400", "10", "3", ""},
         {"1/5/2024", "100", "400.1", "10", "3", ""}, false},
        {"fill-up: other gallons", Gasoline, {"1/5/2024", "100", "400", "10", "3", ""},
         {"1/5/2024", "100", "400", "10.001", "3", ""}, false},
        {"fill-up: other day", Gasoline, {"1/5/2024", "100", "400", "10", "3", ""},
         {"1/6/2024", "100", "400", "10", "3", ""}, false},
        {"service: cost and words, whatever their case", Maintenance, {"1/5/2024", "", " Oil Change ", "", "39.95", ""},
         {"1/5/2024", "1400", "oil change", "Joe", "39.954", "notes"}, true},
        {"service: other words", Maintenance, {"1/5/2024", "", "Oil change", "", "39.95", ""},
         {"1/5/2024", "", "Oil filter", "", "39.95", ""}, false},
        {"service: one cost empty", Maintenance, {"1/5/2024", "", "Oil change", "", "", ""},
         {"1/5/2024", "", "Oil change", "", "39.95", ""}, false},
        {"bill: description and cost", Insurance, {"1/5/2024", "Premium", "600", "", "", ""},
         {"1/5/2024", "PREMIUM", "600.00", "", "", ""}, true},
        {"bill: other cost", Other, {"1/5/2024", "Wash", "10", "", "", ""}, {"1/5/2024", "Wash", "10.01", "", "", ""},
         false},
        {"dates that are not dates must be the same text", Other, {"someday", "Wash", "10", "", "", ""},
         {"someday", "Wash", "10", "", "", ""}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(SameRow(c.mode, c.a, c.b, 2026), c.same) << c.what;
}

TEST(SameTripFillUp, ByDateGallonsAndDistanceWhereverTheTableEnds) {
    const TableRow there{"1/5/2024", "1000", "1250", "10.000", "3", ""};
    // Both rows cover 250 miles, 1250 - 1000 and 1750 - 1500, so readings 500 apart do not matter.
    // With 1760 the trip is 260 and the match fails.
    EXPECT_TRUE(SameTripFillUp({"1/5/2024", "1500", "1750", "10.000", "3", ""}, there, 2026));
    EXPECT_FALSE(SameTripFillUp({"1/5/2024", "1500", "1760", "10.000", "3", ""}, there, 2026));
    EXPECT_FALSE(SameTripFillUp({"1/5/2024", "1500", "1750", "10.100", "3", ""}, there, 2026));
    // Without a start there is no distance to compare, so the rows do not match even though date
    // and gallons agree.
    EXPECT_FALSE(SameTripFillUp({"1/5/2024", "1500", "1750", "10.000", "3", ""},
                                {"1/5/2024", "", "1250", "10.000", "3", ""}, 2026));
}

TEST(Duplicates, AnIncomingRowMeetsTheRowsOfItsOwnTableAndDay) {
    ExistingTables existing;
    existing.rows[Other] = {{"1/5/2024", "Wash", "10", "", "", ""}, {"1/6/2024", "Wax", "20", "", "", ""}};
    existing.rows[Insurance] = {{"1/7/2024", "Wash", "10", "", "", ""}};
    Duplicates duplicates(existing, 2026);
    // The day is given twice, as the first cell and as a Date, and the two must agree in each
    // call.
    auto pending = [](int mode, TableRow row, Date date) { return Pending{1, mode, std::move(row), date, -1, {}}; };
    EXPECT_TRUE(duplicates.AlreadyThere(pending(Other, {"1/5/2024", "wash", "10.00", "", "", ""}, 2024y / 1 / 5)));
    EXPECT_TRUE(duplicates.AlreadyThere(pending(Other, {"1/6/2024", "Wax", "20", "", "", ""}, 2024y / 1 / 6)));
    // Insurance has this very row on this day, but the pending row is bound for Other, so it is
    // new there.
    EXPECT_FALSE(duplicates.AlreadyThere(pending(Other, {"1/7/2024", "Wash", "10", "", "", ""}, 2024y / 1 / 7)));
    EXPECT_TRUE(duplicates.AlreadyThere(pending(Insurance, {"1/7/2024", "Wash", "10", "", "", ""}, 2024y / 1 / 7)));
    // DMV was given no rows at all; an empty table yields no match.
    EXPECT_FALSE(duplicates.AlreadyThere(pending(DMV, {"1/5/2024", "Wash", "10", "", "", ""}, 2024y / 1 / 5)));
}

} // namespace
} // namespace tukan::transfer
