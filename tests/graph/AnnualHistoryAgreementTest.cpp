/*
 * Writes a small set of expense tables to disk, then computes yearly costs from them along two
 * paths, the statistics sheet and the graph series, and compares the figures as text. WriteTables
 * must run before either reader, since both take their rows from the files and not from the tables
 * in memory. On the way the monthly sums are checked against the yearly ones, exactly and without
 * rounding.
 */
#include "graph/GraphData.h"
#include "graph/Series.h"

#include "GraphFixture.h"
#include "platform/Patterns.h"
#include "statistics/StatsEngine.h"
#include "statistics/StatsTexts.h"
#include "storage/Table.h"
#include "support/StateFixture.h"

namespace tukan::test {
namespace {

// The graphs read the same files as the statistics and must come to the same
// yearly figures.
struct AnnualHistoryAgreementTest : StateFixture {
    void WriteTables(const ExpenseTables& t) {
        for (int mode = 1; mode <= 6; ++mode) {
            std::string bytes = "\"My Car\",\"1/15/95\",\"850.0\"\r\n";
            for (const TableRow& row : t.byMode[mode]) {
                for (int c = 0; c < 6; ++c) bytes += (c ? "," : "") + std::string("\"") + row[c] + "\"";
                bytes += "\r\n";
            }
            Write(DataFileName("ABC123", mode), bytes);
        }
    }
};

TEST_F(AnnualHistoryAgreementTest, YearlyAndMonthlyTotalsEqualTheAnnualHistory) {
    UseVehicle();
    ExpenseTables t = SampleTables();
    // Both rows fall in 2022, a year the sample lacks; the comma tests number reading and 199.999
    // tests rounding, shown below as 200.00.
    t.byMode[2].push_back({"6/30/22", "900", "Clutch", "Joe", "1,234.56", ""});
    t.byMode[5].push_back({"3/3/22", "Roof rack", "199.999", "", "", ""});
    WriteTables(t);

    StatisticsSheet sheet;
    sheet.SDBox = "1/1/2018";
    sheet.EDBox = "12/31/2024";
    sheet.SMBox = "0";
    sheet.EMBox = "100000";
    ComputeAnnualHistory(state, ReadStatisticsTables(state), sheet, 0);
    ASSERT_TRUE(prompter.boxes.empty());
    const StatisticsTexts shown = SheetTexts(sheet);
    ASSERT_EQ(shown.AHL[0], "2024");

    std::vector<std::string> problems;
    const ExpenseTables loaded = ReadExpenseTables(files, "ABC123", 2026, problems);
    ASSERT_TRUE(problems.empty());
    const std::vector<PeriodCosts> years = YearlyCosts(loaded, {}, 2026);
    const std::vector<PeriodCosts> months = MonthlyCosts(loaded, {}, 2026);
    ASSERT_EQ(years.size(), 3u); // 2022 to 2024
    for (const PeriodCosts& y : years) {
        // AH holds seven columns for each category, newest year first: 2022 gives k = 2, so mode 2
        // in 2022 is at 1 * 7 + 2 = 9, and the yearly totals start at 42.
        const int k = 2024 - y.year;
        Fixed4 total;
        for (int mode = 1; mode <= 6; ++mode) {
            Fixed4 monthSum;
            for (const PeriodCosts& m : months)
                if (m.year == y.year) monthSum += m.byMode[mode];
            EXPECT_EQ(monthSum, y.byMode[mode]);
            EXPECT_EQ(FormatPattern(y.byMode[mode].ToText(), "########0.00"), shown.AH[(mode - 1) * 7 + k])
                << "mode " << mode << " year " << y.year;
            total += y.byMode[mode];
        }
        EXPECT_EQ(FormatPattern(total.ToText(), "########0.00"), shown.AH[42 + k]) << y.year;
    }
    EXPECT_EQ(shown.AH[1 * 7 + 2], "1234.56");
    EXPECT_EQ(shown.AH[4 * 7 + 2], "200.00");
    // 78.34 for gasoline, 439.95 for bills and 600 for the premium; the "$85" cell adds 0.
    EXPECT_EQ(shown.AH[42 + 0], "1118.29");
}

} // namespace
} // namespace tukan::test
