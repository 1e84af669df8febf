/*
 * Checks the note a calculation gives about rows that the default range leaves out, and the
 * widening of the range that takes them in. The fixture fills three tables with rows before,
 * inside and after that range; a test starts a form, calculates, then reads the note and the
 * sheet's cells. A test that needs other rows calls Table again before it makes the form that is
 * to read them.
 */
#include <gtest/gtest.h>

#include "statistics/StatisticsForm.h"
#include "statistics/StatsFixture.h"

namespace tukan {
namespace {

// The vehicle starts on 1/1/2025 at 500.0; today is 12/22/2026. The last
// fill-up ends at 1023, so the default range runs to 1023.0.
struct LeftOut : test::StatsFixture {
    LeftOut() {
        Table(Gasoline, {{"3/1/25", "500", "800", "10", "3"}, {"6/1/25", "800", "1023", "8", "3"}});
        Table(Maintenance, {{"7/1/25", "1500", "Oil", "", "45.00"},
                            {"12/1/24", "400", "Tyres", "", "200"},
                            {"8/1/25", "", "Wipers", "", "9"}}); // no mileage: in no range
        Table(Insurance, {{"12/15/24", "Policy", "300"}, {"3/1/25", "Policy", "310"}, {"1/5/27", "Policy", "320"}});
    }
};

// Tyres is early by both date and mileage, yet it counts once. The oil change is inside by date,
// but its 1500 is past 1023, so it counts as after the last fill-up.
TEST_F(LeftOut, TheDefaultRangeNamesWhatItLeavesOutAndOneClickTakesItIn) {
    StatisticsForm form(state, {});
    form.Start();
    form.Calculate();
    EXPECT_EQ(form.LeftOutNote(),
              "1 maintenance row before the start is outside the range; "
              "1 maintenance row after the last fill-up is outside the range; "
              "1 insurance row before the start is outside the range; "
              "1 insurance row after the ending date is outside the range.");
    ExpectCells(form.Sheet(), {{"EMBox", "1023.0"}, {"OS6", "0"}, {"OS7", "0.00"}, {"OS12", "1"}, {"OS13", "310.00"}});

    // The sums now cover 45.00 + 200 = 245.00 and 300 + 310 + 320 = 930.00. Wipers, having no
    // mileage, still counts nowhere.
    form.IncludeLeftOut();
    EXPECT_EQ(Texts(), std::vector<std::string>{});
    // From the Tyres' 12/1/2024 at 400 to the policy of 1/5/2027 and the oil change at 1500.
    ExpectCells(form.Sheet(), {{"SDBox", "12/01/2024"}, {"EDBox", "01/05/2027"}, {"SMBox", "400.0"},
                               {"EMBox", "1500.0"}, {"OS6", "2"}, {"OS7", "245.00"}, {"OS12", "3"},
                               {"OS13", "930.00"}});
    EXPECT_EQ(form.LeftOutNote(), "");
}

TEST_F(LeftOut, ARangeTypedByTheUserOrOneThatLeavesNothingOutHasNoNote) {
    StatisticsForm form(state, {});
    form.Start();
    // 600 differs from the default 500.0, and that alone makes the range the user's own.
    form.Sheet().SMBox = "600";
    form.Calculate();
    EXPECT_EQ(form.LeftOutNote(), "");
    // Back to the default range: the note again, also on a second calculation.
    form.Sheet().SMBox = "500.0";
    form.Calculate();
    form.Calculate();
    EXPECT_EQ(form.LeftOutNote().substr(0, 53), "1 maintenance row before the start is outside the ran");

    // 900 lies below 1023 and both policies are inside, so IncludeLeftOut has nothing to take in
    // and must keep the start as it is.
    Table(Maintenance, {{"7/1/25", "900", "Oil", "", "45.00"}});
    Table(Insurance, {{"3/1/25", "Policy", "310"}, {"3/1/25", "Policy", "310"}});
    StatisticsForm plain(state, {});
    plain.Start();
    plain.Calculate();
    EXPECT_EQ(plain.LeftOutNote(), "");
    plain.IncludeLeftOut();
    ExpectCells(plain.Sheet(), {{"SDBox", "01/01/2025"}, {"SMBox", "500.0"}});
}

TEST_F(LeftOut, RowsCountedInTheNoteTakeTheirPlural) {
    Table(Maintenance, {{"7/1/25", "1500", "Oil", "", "45.00"}, {"9/1/25", "1800", "Oil", "", "45.00"}});
    Table(Insurance, {});
    StatisticsForm form(state, {});
    form.Start();
    form.Calculate();
    EXPECT_EQ(form.LeftOutNote(), "2 maintenance rows after the last fill-up are outside the range.");
}

} // namespace
} // namespace tukan
