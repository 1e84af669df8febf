/*
 * Checks the range that a statistics calculation works on: how its four boxes are validated and
 * rewritten, which rows fall inside it, what the default range is and which keys the boxes accept.
 * Most tests call the range functions directly on a bare sheet; one goes through the form to see
 * what a refusal leaves on view. ValidateRange answers 0 for a range it accepts and 1 for one it
 * refuses, after showing a single message.
 */
#include <gtest/gtest.h>

#include "statistics/StatisticsForm.h"
#include "statistics/StatsEngine.h"
#include "statistics/StatsFixture.h"

namespace tukan {
namespace {

using test::Row;
using Sheet = StatisticsSheet;

struct RangeTest : test::StatsFixture {
    Sheet sheet;
};

// A refused range: the message, and what is left of the figures, which were
// "9.9", "99.9" and "1.0" before.
struct Refusal {
    // The boxes in the order SetRange takes them: starting date, ending date, starting mileage,
    // ending mileage.
    std::array<const char*, 4> range;
    const char* message;
    const char* tmo;
    const char* tmi;
};

// Several cases hold two mistakes, and the message shows which is found first. Empty boxes come
// before formats; then come starting mileage, starting date, ending mileage and ending date; the
// order of the dates and then of the mileages is last. Months are worked out between those two, so
// equal mileages leave a fresh 12.0 months and blank only the miles, while equal dates blank the
// months and leave the old 99.9 miles.
TEST_F(RangeTest, ChecksTheBoxesInOrderAndTouchesNothingFurther) {
    // clang-format off
    const Refusal cases[] = {
        {{"", "", "", ""}, "A starting date must be entered", "9.9", "99.9"},
        {{"1/1/2025", "", "", ""}, "And ending date must be entered", "9.9", "99.9"},
        {{"1/1/2025", "1/1/2026", "", ""}, "A starting mileage must be entered", "9.9", "99.9"},
        {{"1/1/2025", "1/1/2026", "500", ""}, "An ending mileage must be entered", "9.9", "99.9"},
        {{"1/1/2025", "1/1/2026", "41,2", "1100"}, "Use a point for decimals: 44.1", "9.9", "99.9"},
        {{"1/1/2025", "1/1/2026", "500", "1,2,3"}, "Use a point for decimals: 44.1", "9.9", "99.9"},
        // The starting mileage is checked before the starting date.
        {{"13/1/2025", "1/1/2026", "5OO", "1100"}, "Starting mileage is not in a valid format", "9.9", "99.9"},
        {{"13/1/2025", "1/1/2026", "500", "11OO"}, "Starting date is not in a valid format. Type the date as month/day/year, for example 4/15/25.", "9.9", "99.9"},
        // A blank is not empty: it is a date in no valid format.
        {{" ", "1/1/2026", "500", "1100"}, "Starting date is not in a valid format. Type the date as month/day/year, for example 4/15/25.", "9.9", "99.9"},
        {{"1/1/2025", "2/30/2026", "500", "11OO"}, "Ending mileage is not in a valid format", "9.9", "99.9"},
        {{"1/1/2025", "2/30/2026", "500", "1100"}, "Ending date is not in a valid format. February 2026 has 28 days.", "9.9", "99.9"},
        {{"1/1/2025", "1/1/2025", "500", "1100"}, "Ending date must succeed starting date", "", "99.9"},
        {{"1/2/2025", "1/1/2025", "500", "1100"}, "Ending date must succeed starting date", "", "99.9"},
        {{"1/1/2025", "1/1/2026", "500", "500.0"}, "Ending mileage must succeed starting mileage", "12.0", ""},
        {{"1/1/2025", "1/1/2026", "1,500", "1499.9"}, "Ending mileage must succeed starting mileage", "12.0", ""},
    };
    // clang-format on
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.message);
        prompter.Clear();
        sheet = Sheet{};
        SetRange(sheet, c.range[0], c.range[1], c.range[2], c.range[3]);
        // Old figures go in first, so that a cell left alone can be told from one that was
        // blanked.
        sheet.Months = 9.9;
        sheet.Miles = Fixed4::FromText("99.9");
        sheet.MilesPerYear = 1.0;
        EXPECT_EQ(ValidateRange(state, sheet), 1);
        ExpectMessages({c.message});
        ExpectCells(sheet, {{"TMo", c.tmo},
                            {"TMi", c.tmi},
                            {"AY", "1.0"},
                            {"SDBox", c.range[0]},
                            {"EDBox", c.range[1]},
                            {"SMBox", c.range[2]},
                            {"EMBox", c.range[3]}});
    }
}

// The table file is emptied before the refused calculation. If a refusal still read the tables,
// 123.45 would vanish from the sheet; that it stays shows that the check comes first.
TEST_F(RangeTest, ARefusedRangeLeavesTheResultsAndTheCaptionAsTheyWere) {
    Table(Insurance, {{"6/1/25", "Policy", "123.45"}});
    StatisticsForm form(state, {});
    SetRange(form.Sheet(), "1/1/2025", "1/1/2026", "500", "1100");
    form.Calculate();
    ASSERT_EQ(SheetTexts(form.Sheet()).OS[13], "123.45");
    form.Sheet().EDBox = "1/1/2025";
    Write(DataFileName("ABC123", Insurance), "");
    form.Calculate();
    ExpectMessages({"Ending date must succeed starting date"});
    ExpectCells(form.Sheet(), {{"TMo", ""}, {"TMi", "600.0"}, {"OS13", "123.45"}, {"AH15", "123.45"}});
    EXPECT_EQ(form.ButtonCaption(), "Recalculate");

    // Nothing is typed and Start is not called, so the form's very first calculation is refused
    // and its caption must not change to "Recalculate".
    StatisticsForm fresh(state, {});
    fresh.Calculate();
    EXPECT_EQ(fresh.ButtonCaption(), "Calculate");
    EXPECT_EQ(fresh.Progress(), 0);
}

// The overflow is caught inside ValidateRange and reported, and the caller gets the same 1 as for
// a refused range.
TEST_F(RangeTest, AMileageBeyondTheFixedPointRangeIsReportedAsAFailedCheck) {
    SetRange(sheet, "1/1/2025", "1/1/2026", "500", "1000000000000000");
    EXPECT_EQ(ValidateRange(state, sheet), 1);
    ExpectMessages({"Tukan error calculating dates & mileages: Overflow (Error # 6- 4)"});
}

TEST_F(RangeTest, TwoDigitYearsAndDashesAreRewrittenInFull) {
    SetRange(sheet, "1-15-95", "12/22/26", "850", "1,234,567.25");
    // The averages start from the rounded totals: the unrounded 1233717.25 / 383.56 would give
    // 3216.5, not 3216.2. From 3216.155 follow x 12 = 38593.9 and / 4.33 = 742.8; dividing the
    // yearly figure by 52 would give 742.2 instead.
    EXPECT_EQ(ValidateRange(state, sheet), 0);
    // 11664 days / 30.41 = 383.56 months; 1233717.25 miles.
    ExpectCells(sheet, {{"SDBox", "01/15/1995"},
                        {"EDBox", "12/22/2026"},
                        {"SMBox", "850.0"},
                        {"EMBox", "1234567.3"},
                        {"TMo", "383.6"},
                        {"TMi", "1233717.3"},
                        // 1233717.3 / 383.6 = 3216.155 a month.
                        {"AM", "3216.2"},
                        {"AY", "38593.9"},
                        {"AW", "742.8"}});
}

// A row needs both a date and a mileage inside the range. One hundredth beyond an end is already
// outside, a thousands comma is read as part of the number, and a blank date or an unreadable
// mileage puts the row outside without an error.
TEST_F(RangeTest, RowsInsideTheRangeIncludeBothEnds) {
    SetRange(sheet, "01/01/2025", "01/01/2026", "500.0", "1100.0");
    // clang-format off
    const std::tuple<const char*, const char*, int> rows[] = {
        {"1/1/25", "500", 1},     {"1/1/26", "1100", 1},     {"12/31/24", "800", 0}, {"1/2/26", "800", 0},
        {"6/1/25", "499.99", 0}, {"6/1/25", "1100.01", 0}, {"", "800", 0},          {"6/1/25", "1,000", 1},
        {"6/1/25", "x", 0},
    };
    // clang-format on
    for (auto [date, miles, in] : rows) EXPECT_EQ(InRange(state, sheet, date, miles), in) << date << " " << miles;
}

// The unreadable "oops" is passed over, which leaves 1,200.05 to end the range. It goes up to
// 1200.1 because an end of 1200.0 would shut out the very fill-up it comes from.
TEST_F(RangeTest, DefaultRangeEndsAtTheLastFillUpRoundedUpToATenth) {
    Table(Gasoline, {{"1/5/25", "500", "611.24", "10", "3"},
                     {"2/5/25", "611.24", "1,200.05", "10", "3"},
                     {"3/5/25", "", "oops", "", ""}});
    // With another table in the main window, the gasoline rows have to come from their file.
    state.CurrentMode = Maintenance;
    FillDefaultRange(state, sheet);
    ExpectCells(sheet, {{"SDBox", "1/1/2025"}, {"SMBox", "500.0"}, {"EDBox", "12/22/2026"}, {"EMBox", "1200.1"}});
    // Read beside the main window's table, which stays its own.
    EXPECT_EQ(state.CurrentMode, Maintenance);
    EXPECT_EQ(state.RowCount, 0);
}

// The file says 9000 and the window's table 611.2, so the result shows which one was read. The 700
// in row 2 does not count because RowCount stops at row 1.
TEST_F(RangeTest, TheMainWindowsGasolineTableIsReadAsItStandsEditsIncluded) {
    Table(Gasoline, {{"1/5/25", "500", "9000", "10", "3"}});
    state.CurrentMode = Gasoline;
    state.TableData.SetText(3, 1, "611.2");
    state.TableData.SetText(3, 2, "700"); // typed since the load: beyond RowCount
    state.RowCount = 1;
    FillDefaultRange(state, sheet);
    EXPECT_EQ(sheet.EMBox, "611.2");
    EXPECT_EQ(state.TableData.Text(3, 1), "611.2");
}

TEST_F(RangeTest, NoFillUpsGiveAnEndingMileageOfZero) {
    state.CurrentMode = Other;
    FillDefaultRange(state, sheet);
    EXPECT_EQ(sheet.EMBox, "0.0");
    EXPECT_TRUE(prompter.boxes.empty());
}

// A value already on a tenth must stay there: 611.2 may not become 611.3 through binary rounding.
// Up means towards the larger number for negatives too, so -3.25 gives -3.2.
TEST(TenthAtOrAbove, NeverBelowTheValue) {
    // clang-format off
    const std::pair<double, const char*> cases[] = {
        {0, "0.0"},          {611.24, "611.3"},        {611.2, "611.2"},     {611.25, "611.3"},
        {99.99, "100.0"},    {999999.95, "1000000.0"}, {12.0001, "12.1"},    {12, "12.0"},
        {0.04, "0.1"},       {-3.25, "-3.2"},          {1200.05, "1200.1"},
    };
    // clang-format on
    for (auto [value, text] : cases) EXPECT_EQ(TenthAtOrAbove(value), text) << value;
}

// Codes are tried in ascending order, so the expected strings are in ASCII order. A space is
// discarded in both boxes, and so is code 127.
TEST(RangeKeyFilter, DatesTakeDigitsAndSeparatorsMileagesDigitsAndAPoint) {
    auto passing = [](RangeBox box) {
        std::string s;
        for (int code = 32; code < 128; ++code) {
            if (!RangeKeyDiscarded(box, code)) s += static_cast<char>(code);
        }
        return s;
    };
    EXPECT_EQ(passing(RangeBox::Date), "-./0123456789");
    // The comma reaches the check, which refuses a decimal comma with a message.
    EXPECT_EQ(passing(RangeBox::Mileage), ",.0123456789");
    // Control codes such as backspace, tab and Enter must pass, or the boxes could not be edited
    // or left by keyboard.
    for (int code : {8, 9, 13, 27, 31}) {
        EXPECT_FALSE(RangeKeyDiscarded(RangeBox::Date, code));
        EXPECT_FALSE(RangeKeyDiscarded(RangeBox::Mileage, code));
    }
    // Beyond ASCII everything tried is discarded, also a code too large for one byte.
    EXPECT_TRUE(RangeKeyDiscarded(RangeBox::Date, 0xE9));
    EXPECT_TRUE(RangeKeyDiscarded(RangeBox::Mileage, 0x1F600));
}

} // namespace
} // namespace tukan
