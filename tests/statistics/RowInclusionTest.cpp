/*
 * Checks how unticking a summary or history row changes a form's totals, and how a calculation
 * reports its progress and its failures. The first fixture writes vehicle tables, sets the range
 * and calculates; its helpers then cut the totals out of the sheet's texts. Summary cells run six
 * to a row and history cells seven to a row, over seven rows with the totals last. The
 * parameterised cases further down give one table an amount too large to hold, and expect messages
 * while the remaining steps still run.
 */
#include <gtest/gtest.h>

#include "statistics/StatisticsForm.h"
#include "statistics/StatsEngine.h"
#include "statistics/StatsFixture.h"

namespace tukan {
namespace {

struct RowInclusionTest : test::StatsFixture {
    StatisticsForm form{state, {}};

    // Gasoline $40 in 2025, maintenance $15.01 in 2025 and $2 in 2026,
    // insurance $0.125 a month (1.50) twice over.
    void Calculate() {
        // 10 at 4 makes the 40.00 expected for gasoline; over the 600 miles of the range that is
        // 0.07 a mile.
        Table(Gasoline, {{"3/1/25", "500", "700", "10", "4"}});
        Table(Maintenance, {{"4/1/25", "600", "Oil", "", "15.01"}, {"1/1/26", "1000", "Wipers", "", "2"}});
        Table(Insurance, {{"2/1/25", "Policy", "1.50"}});
        Table(DMV, {{"2/1/25", "Tags", "1.50"}});
        SetRange(form.Sheet(), "1/1/2025", "1/1/2026", "500", "1100");
        form.Calculate();
        // A failed ASSERT leaves this helper alone, so the calling test would go on with whatever
        // the sheet holds.
        ASSERT_TRUE(prompter.boxes.empty());
    }
    std::vector<std::string> SummaryTotals() const {
        // The totals are row 6 of six columns, so they start at 6 x 6 = 36. The named variable
        // matters: both iterators must come from the same object.
        const auto os = SheetTexts(form.Sheet()).OS;
        return {os.begin() + 36, os.end()};
    }
    std::vector<std::string> HistoryTotals() const {
        // Row 6 of seven columns starts at 42. Column 0 is the ending year, here 2026, and column
        // 1 the year before.
        const auto ah = SheetTexts(form.Sheet()).AH;
        return {ah.begin() + 42, ah.end()};
    }
};

TEST_F(RowInclusionTest, UntickingASummaryRowTakesItOutOfTheTotalsOnlyAndTickingRestoresThem) {
    Calculate();
    // Rows: gas 1 / 40.00 / 40.00 / 3.33 / 0.78 / 0.07; maintenance 2 / 17.01 /
    // 17.01 / 1.42 / 0.33 / 0.03; insurance and DMV 1 / 1.50 / 1.50 / 0.13 / 0.03 / 0.00.
    const std::vector<std::string> all{"5", "60.01", "60.01", "5.01", "1.17", "0.10"};
    ASSERT_EQ(SummaryTotals(), all);
    const auto before = SheetTexts(form.Sheet()).OS;
    const std::vector<std::string> gasRow(before.begin(), before.begin() + 6);

    form.SetSummaryRow(0, false);
    // Totals add the rows' rounded figures: the monthly column is 1.42 + 0.13 + 0.13 = 1.68, while
    // 20.01 over 12 months would round to 1.67.
    EXPECT_EQ(SummaryTotals(), (std::vector<std::string>{"4", "20.01", "20.01", "1.68", "0.39", "0.03"}));
    const auto after = SheetTexts(form.Sheet()).OS;
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + 6), gasRow);
    EXPECT_FALSE(form.Sheet().OSIncluded[0]);
    // The history keeps its own flags.
    EXPECT_EQ(HistoryTotals()[1], "58.01");

    form.SetSummaryRow(0, true);
    EXPECT_EQ(SummaryTotals(), all);
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(prompter.busy, prompter.normal);
}

TEST_F(RowInclusionTest, UntickingAHistoryRowTakesItOutOfTheTotalsOnly) {
    Calculate();
    ASSERT_EQ(HistoryTotals(), (std::vector<std::string>{"2.00", "58.01", "", "", "", "", ""}));
    form.SetHistoryRow(1, false);
    // Maintenance had 2.00 in 2026 and 15.01 in 2025, so the totals fall to 0.00 and 43.00. Years
    // outside the range stay blank and don't turn into 0.00.
    EXPECT_EQ(HistoryTotals(), (std::vector<std::string>{"0.00", "43.00", "", "", "", "", ""}));
    EXPECT_EQ(SheetTexts(form.Sheet()).AH[7], "2.00");
    EXPECT_EQ(SheetTexts(form.Sheet()).AH[8], "15.01");
    form.SetHistoryRow(1, true);
    EXPECT_EQ(HistoryTotals(), (std::vector<std::string>{"2.00", "58.01", "", "", "", "", ""}));
}

TEST_F(RowInclusionTest, AnUntickedRowStaysOutOfTheTotalsOfTheNextCalculation) {
    // The flags are set before any figure exists; a calculation that reset them would bring back
    // 60.01 and 58.01.
    form.SetSummaryRow(1, false);
    form.SetHistoryRow(0, false);
    Calculate();
    EXPECT_EQ(SummaryTotals(), (std::vector<std::string>{"3", "43.00", "43.00", "3.59", "0.84", "0.07"}));
    EXPECT_EQ(HistoryTotals(), (std::vector<std::string>{"2.00", "18.01", "", "", "", "", ""}));
    EXPECT_EQ(SheetTexts(form.Sheet()).OS[7], "17.01");
}

TEST_F(RowInclusionTest, BeforeACalculationTheTotalsShowZeros) {
    form.SetSummaryRow(3, false);
    EXPECT_EQ(SummaryTotals(), (std::vector<std::string>{"0", "0.00", "0.00", "0.00", "0.00", "0.00"}));
    for (int i = 0; i < 36; ++i) EXPECT_EQ(SheetTexts(form.Sheet()).OS[static_cast<std::size_t>(i)], "") << i;
    // No years yet: only the column of the ending year has a total.
    form.SetHistoryRow(3, false);
    EXPECT_EQ(HistoryTotals(), (std::vector<std::string>{"0.00", "", "", "", "", "", ""}));
}

TEST_F(RowInclusionTest, AnAverageNoRowHasHasNoTotalEitherBeforeOrAfterTicking) {
    Table(Insurance, {{"3/1/25", "Policy", "10"}});
    // One day and 100 miles: there is a cost per mile, 10 / 100 = 0.10, but no yearly, monthly or
    // weekly average.
    SetRange(form.Sheet(), "3/1/2025", "3/2/2025", "500", "600");
    form.Calculate();
    EXPECT_EQ(SummaryTotals(), (std::vector<std::string>{"1", "10.00", "", "", "", "0.10"}));
    form.SetSummaryRow(2, false);
    // The sums drop to zero, but a column without an average in any row must stay blank.
    EXPECT_EQ(SummaryTotals(), (std::vector<std::string>{"0", "0.00", "", "", "", "0.00"}));
    form.SetSummaryRow(2, true);
    EXPECT_EQ(SummaryTotals(), (std::vector<std::string>{"1", "10.00", "", "", "", "0.10"}));
}

TEST_F(RowInclusionTest, ACalculationReportsEachStepsProgress) {
    Table(Other, {});
    // Both lists are declared before the form because its callbacks hold references to them.
    std::vector<int> steps;
    std::vector<bool> note;
    StatisticsForm watched(state, {nullptr, [&](int p) { steps.push_back(p); }, [&](bool on) { note.push_back(on); }});
    SetRange(watched.Sheet(), "1/1/2025", "1/1/2026", "500", "1100");
    watched.Calculate();
    EXPECT_EQ(steps, (std::vector<int>{10, 20, 30, 40, 50, 55, 60, 65, 75, 90, 100}));
    EXPECT_EQ(note, (std::vector<bool>{true, false}));
    EXPECT_EQ(prompter.busy, 1);
    EXPECT_EQ(prompter.normal, 1);
    // The main window's table and mode stay its own.
    EXPECT_EQ(state.CurrentMode, NoMode);
    EXPECT_EQ(state.RowCount, 0);
}

// A failing operation says so and the calculation goes on with the next.
struct Failing {
    const char* name;
    int mode;
    test::Row row;
    // In the order the boxes appear: first the table's own step, then the annual history, which
    // meets the same row again.
    std::vector<std::string> messages;
    // Label key and expected text: OS30 is the entry count of summary row 5, OS37 the total
    // amount.
    std::map<std::string, std::string> cells;
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of the
// struct's bytes.
void PrintTo(const Failing& c, std::ostream* os) { *os << c.name; }

class FailureTest : public test::StatsFixture, public ::testing::WithParamInterface<Failing> {};

TEST_P(FailureTest, IsReportedAndTheCalculationGoesOn) {
    const Failing& f = GetParam();
    Table(f.mode, {f.row});
    // A sound table beside the failing one: its single entry must still reach summary row 5 and
    // the totals.
    Table(Other, {{"2/1/25", "Wax", "3.50"}});
    StatisticsForm form(state, {});
    SetRange(form.Sheet(), "1/1/2025", "1/1/2026", "500", "1100");
    form.Calculate();
    EXPECT_EQ(Texts(), f.messages);
    // A failed step leaves its cells blank, while an empty table gives 0. In the Maintenance case
    // AH0 is 0 and not 0.00, the text of a history figure not yet rounded.
    ExpectCells(form.Sheet(), f.cells);
    EXPECT_EQ(form.ButtonCaption(), "Recalculate");
    EXPECT_EQ(form.Progress(), 100);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailureTest,
    ::testing::Values(
        Failing{"Gasoline",
                Gasoline,
                {"3/1/25", "500", "700", "1e20", "4"},
                {"Error calculating gasoline statistics: Overflow (Error # 6- 4- 1)",
                 "Error calculating annual history: Overflow (Error # 6- 4- 1- 1)"},
                {{"OS0", ""}, {"GS0", ""}, {"OS30", "1"}, {"OS31", "3.50"}, {"OS37", "3.50"}, {"AH35", ""}}},
        Failing{"Maintenance",
                Maintenance,
                {"3/1/25", "600", "Oil", "", "1e20"},
                {"Error calculating maintenance statistics: Overflow (Error # 6- 3- 1)",
                 "Error calculating annual history: Overflow (Error # 6- 4- 1- 1)"},
                {{"OS0", "0"}, {"OS6", ""}, {"OS30", "1"}, {"OS37", "3.50"}, {"AH0", "0"}, {"AH35", ""}}},
        Failing{"Insurance",
                Insurance,
                {"3/1/25", "Policy", "1e20"},
                {"Error calculating statistics for Insurance:Overflow (Error # 6- 3- 1)",
                 "Error calculating annual history: Overflow (Error # 6- 4- 1- 1)"},
                {{"OS12", ""}, {"OS30", "1"}, {"OS37", "3.50"}}},
        Failing{"Purchase",
                Purchase,
                {"3/1/25", "Car", "1e20"},
                {"Error calculating statistics for Purchase Expenses:Overflow (Error # 6- 3- 1)",
                 "Error calculating annual history: Overflow (Error # 6- 4- 1- 1)"},
                {{"OS24", ""}, {"OS30", "1"}, {"GS0", "0"}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tukan
