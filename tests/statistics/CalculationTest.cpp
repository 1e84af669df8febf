#include <gtest/gtest.h>

#include "statistics/StatisticsForm.h"
#include "statistics/StatsEngine.h"
#include "statistics/StatsFixture.h"

namespace tukan {
namespace {

using test::Row;

// One calculation: the tables of the vehicle, the range typed into the four
// boxes, and the texts some cells must show afterwards. Every figure was
// worked out by hand; the comments show the arithmetic.
struct CalculationCase {
    const char* name;
    std::map<int, std::vector<Row>> tables;
    std::array<const char*, 4> range; // SDBox, EDBox, SMBox, EMBox
    std::map<std::string, std::string> expected;
};

// One case to a block, its cells in rows a reader can check.
// clang-format off
const std::vector<CalculationCase>& Cases() {
    static const std::vector<CalculationCase> cases{
        {"WorkedExample",
         // 365 days / 30.41 = 12.0026 months; 600 miles.
         {{Insurance, {{"6/1/25", "Policy", "123.45"}}}},
         {"1/1/2025", "1/1/2026", "500", "1100"},
         {{"TMo", "12.0"}, {"TMi", "600.0"}, {"AY", "600.0"}, {"AM", "50.0"}, {"AW", "11.5"},
          {"SDBox", "01/01/2025"}, {"EDBox", "01/01/2026"}, {"SMBox", "500.0"}, {"EMBox", "1100.0"},
          // 123.45 / 1; / 12 = 10.2875; / 51.6 = 2.3924; / 600 = 0.20575.
          {"OS12", "1"}, {"OS13", "123.45"}, {"OS14", "123.45"}, {"OS15", "10.29"}, {"OS16", "2.39"},
          {"OS17", "0.21"}, {"OS0", "0"}, {"OS1", "0.00"}, {"OS2", "0.00"}, {"OS5", "0.00"}, {"OS36", "1"},
          {"OS37", "123.45"}, {"OS38", "123.45"}, {"OS39", "10.29"}, {"OS40", "2.39"}, {"OS41", "0.21"},
          // No fill-ups: zeros, no highest or lowest.
          {"GS0", "0"}, {"GS1", "0.0"}, {"GS2", "0"}, {"GS3", "0"}, {"GS4", "0.0"}, {"GS5", "0.0"}, {"GS6", ""},
          {"GS7", ""}, {"GS8", "0.000"}, {"GS9", ""}, {"GS10", ""}, {"GS11", "0.00"}, {"GS12", ""}, {"GS13", ""},
          // Years 2026 and 2025; 2024 is before the starting date.
          {"AHL0", "2026"}, {"AHL1", "2025"}, {"AHL2", ""}, {"AHL6", ""}, {"AH14", "0.00"}, {"AH15", "123.45"},
          {"AH16", ""}, {"AH42", "0.00"}, {"AH43", "123.45"}, {"AH44", ""}, {"AH48", ""}}},

        {"OneDayRange",
         {{Insurance, {{"3/1/25", "Policy", "123.45"}}}, {Gasoline, {{"3/2/25", "500", "600", "10", "3.00"}}}},
         {"3/1/2025", "3/2/2025", "500", "600"},
         // 1 / 30.41 = 0.03 months shows "0.0": no averages over time.
         {{"TMo", "0.0"}, {"TMi", "100.0"}, {"AY", ""}, {"AM", ""}, {"AW", ""},
          {"OS0", "1"}, {"OS1", "30.00"}, {"OS2", ""}, {"OS3", ""}, {"OS4", ""}, {"OS5", "0.30"},
          {"OS13", "123.45"}, {"OS14", ""}, {"OS15", ""}, {"OS16", ""}, {"OS17", "1.23"},
          {"OS36", "2"}, {"OS37", "153.45"}, {"OS38", ""}, {"OS39", ""}, {"OS40", ""}, {"OS41", "1.53"},
          // 10 gallons, 100 miles, $30: gallons over time 0.
          {"GS0", "1"}, {"GS1", "10.0"}, {"GS2", "0"}, {"GS3", "0"}, {"GS4", "0.0"}, {"GS5", "10.0"},
          {"GS6", "10.0"}, {"GS7", "10.0"}, {"GS8", "0.300"}, {"GS9", "0.300"}, {"GS10", "0.300"},
          {"GS11", "3.00"}, {"GS12", "3.00"}, {"GS13", "3.00"}}},

        {"ThousandsSeparators",
         {{Gasoline, {{"6/1/25", "1,500", "1,550.5", "5", "2"}, {"7/1/25", "1550.5 mi", "1,600.5", "5", "2"}}}},
         {"1/1/2025", "1/1/2026", "1,500.0", "2,100"},
         // 2100 - 1500 = 600; the cells count at their whole value: 50.5 and
         // 50 miles (the second start by its leading number).
         {{"TMi", "600.0"}, {"AY", "600.0"}, {"SMBox", "1500.0"}, {"EMBox", "2100.0"}, {"GS0", "2"},
          {"GS1", "10.0"}, {"GS6", "10.1"}, {"GS7", "10.0"}, {"OS1", "20.00"}}},

        {"FillUpsAtTheEdges",
         {{Gasoline,
           {{"1/1/25", "400", "500", "10", "2.00"},    // starting date, End Mi. = starting mileage: in
            {"1/1/26", "1000", "1100", "8", "2.50"},   // ending date, End Mi. = ending mileage: in
            {"12/31/24", "300", "600", "10", "9"},     // a day early: out
            {"1/2/26", "600", "700", "10", "9"},       // a day late: out
            {"6/1/25", "1000", "1100.1", "10", "9"},   // past the ending mileage: out
            {"6/1/25", "400", "499.9", "10", "9"}}},   // short of the starting mileage: out
          {Maintenance,
           {{"1/1/25", "500", "Oil", "", "10.00"},
            {"1/1/26", "1100", "Tyres", "", "5.00"},
            {"3/1/25", "1100.1", "Wipers", "", "7"},
            {"3/1/25", "499.9", "Bulb", "", "7"}}},
          {DMV, {{"1/1/25", "Plates", "20"}, {"1/1/26", "Tags", "30"}, {"12/31/24", "Fee", "40"}, {"1/2/26", "Fee", "40"}}}},
         {"1/1/2025", "1/1/2026", "500", "1100"},
         // Two fill-ups: 18 gallons, $40, 100 miles each.
         {{"OS0", "2"}, {"OS1", "40.00"}, {"OS2", "40.00"}, {"OS3", "3.33"}, {"OS4", "0.78"}, {"OS5", "0.07"},
          {"GS0", "2"}, {"GS1", "18.0"}, {"GS2", "18"}, {"GS3", "2"}, {"GS4", "0.3"},
          {"GS5", "33.3"}, {"GS6", "12.5"}, {"GS7", "10.0"}, {"GS8", "0.067"}, {"GS9", "0.200"}, {"GS10", "0.200"},
          {"GS11", "2.22"}, {"GS12", "2.50"}, {"GS13", "2.00"},
          // Maintenance by its own mileage; DMV by the date alone.
          {"OS6", "2"}, {"OS7", "15.00"}, {"OS18", "2"}, {"OS19", "50.00"},
          {"OS36", "6"}, {"OS37", "105.00"},
          // History: up to the ending date in 2026, the whole of 2025 whatever the mileage.
          {"AH0", "20.00"}, {"AH1", "200.00"}, {"AH2", ""}, {"AH7", "5.00"}, {"AH8", "24.00"},
          {"AH21", "30.00"}, {"AH22", "20.00"}, {"AH42", "55.00"}, {"AH43", "244.00"}, {"AH44", ""}}},

        {"ZeroGallonFillUp",
         {{Gasoline, {{"2/1/25", "500", "800", "0", "3.10"}, {"3/1/25", "800", "1000", "10", "2.90"}}}},
         {"1/1/2025", "1/1/2026", "500", "1100"},
         // The empty fill-up counts, adds nothing, gives no miles per gallon,
         // and its price is the highest; its 300 miles for $0 cost 0 a mile.
         {{"OS0", "2"}, {"OS1", "29.00"}, {"GS0", "2"}, {"GS1", "10.0"}, {"GS5", "60.0"}, {"GS6", "20.0"},
          {"GS7", "20.0"}, {"GS8", "0.048"}, {"GS9", "0.145"}, {"GS10", "0.000"}, {"GS11", "2.90"},
          {"GS12", "3.10"}, {"GS13", "2.90"}}},

        {"InvalidDatesTextAndNegativeCosts",
         {{Maintenance,
           {{"13/45/25", "600", "Bad date", "", "50"},
            {"4/1/25", "600", "Oil", "", "12 dollars"},
            {"5/1/25", "700", "Engine", "", "1,234.5"},
            {"6/1/25", "abc", "No mileage", "", "100"},
            {"7/1/25", "800", "Nothing", "", "oops"}}},
          {Other, {{"2/30/25", "Gift", "99"}, {"2/28/25", "Refund", "-25.50"}}}},
         {"1/1/2025", "1/1/2026", "500", "1100"},
         // 12 + 1234.5 + 0; the row without a mileage reads 0, below the range.
         {{"OS6", "3"}, {"OS7", "1246.50"}, {"OS8", "1246.50"}, {"OS9", "103.88"}, {"OS10", "24.16"},
          {"OS11", "2.08"},
          {"OS30", "1"}, {"OS31", "-25.50"}, {"OS32", "-25.50"}, {"OS33", "-2.13"}, {"OS34", "-0.49"},
          {"OS35", "-0.04"},
          {"OS36", "4"}, {"OS37", "1221.00"}, {"OS38", "1221.00"}, {"OS39", "101.75"}, {"OS40", "23.67"},
          {"OS41", "2.04"},
          // The history ignores the mileage but not the dates.
          {"AH8", "1346.50"}, {"AH36", "-25.50"}, {"AH43", "1321.00"}}},

        {"EmptyAndMissingTables",
         {{Gasoline, {}}, {Maintenance, {}}},
         {"1/1/2025", "1/1/2026", "500", "1100"},
         {{"OS0", "0"}, {"OS1", "0.00"}, {"OS2", "0.00"}, {"OS5", "0.00"}, {"OS6", "0"}, {"OS7", "0.00"},
          {"OS12", "0"}, {"OS13", "0.00"}, {"OS30", "0"}, {"OS31", "0.00"}, {"OS36", "0"}, {"OS37", "0.00"},
          {"OS41", "0.00"}, {"GS0", "0"}, {"GS1", "0.0"}, {"GS2", "0"}, {"GS3", "0"}, {"GS4", "0.0"},
          {"GS5", "0.0"}, {"GS6", ""}, {"GS7", ""}, {"GS8", "0.000"}, {"GS9", ""}, {"GS10", ""},
          {"GS11", "0.00"}, {"GS12", ""}, {"GS13", ""}, {"AH0", "0.00"}, {"AH1", "0.00"}, {"AH42", "0.00"}}},

        {"AnnualHistoryEndingInMidMarch",
         {{Insurance,
           {{"3/20/26", "After the end", "100"},
            {"1/2/26", "January", "50"},
            {"3/15/26", "Last day", "5"},
            {"7/1/25", "Last year", "30"},
            {"2/1/24", "Before the start", "20"},
            {"6/1/23", "Blank column", "999"},
            {"12/31/19", "Too old", "7"}}}},
         {"6/1/2024", "3/15/2026", "500", "1100"},
         // 652 days = 21.44 months; three rows inside the range.
         {{"TMo", "21.4"}, {"OS12", "3"}, {"OS13", "85.00"}, {"OS14", "47.66"}, {"OS15", "3.97"},
          {"OS16", "0.92"}, {"OS17", "0.14"},
          {"AHL0", "2026"}, {"AHL1", "2025"}, {"AHL2", "2024"}, {"AHL3", ""}, {"AHL4", ""}, {"AHL5", ""},
          {"AHL6", ""}, {"AH14", "55.00"}, {"AH15", "30.00"}, {"AH16", "20.00"}, {"AH17", ""}, {"AH20", ""},
          {"AH42", "55.00"}, {"AH43", "30.00"}, {"AH44", "20.00"}, {"AH45", ""}, {"AH48", ""}}},

        {"QuotientsRoundedOnceForDisplay",
         {{Gasoline, {{"5/1/25", "600", "947.2", "5", "2.6719"}}}},
         {"1/1/2025", "1/1/2026", "500", "1100"},
         // 5 x 2.6719 = 13.3595 over 347.2 miles = 0.038478 a mile.
         {{"GS9", "0.038"}, {"GS10", "0.038"}, {"GS6", "69.4"}, {"OS1", "13.36"}}},

        {"TotalsAddUpTheFiguresShown",
         {{Insurance, {{"2/1/25", "Policy", "1.50"}}}, {DMV, {{"2/1/25", "Tags", "1.50"}}}},
         {"1/1/2025", "1/1/2026", "500", "1100"},
         // 1.50 / 12 = 0.125 shows 0.13 twice; the total is what is shown.
         {{"OS15", "0.13"}, {"OS21", "0.13"}, {"OS39", "0.26"}, {"OS38", "3.00"}, {"OS40", "0.06"},
          {"OS41", "0.00"}}},
    };
    return cases;
}
// clang-format on

void PrintTo(const CalculationCase& c, std::ostream* os) { *os << c.name; }

class CalculationTest : public test::StatsFixture, public ::testing::WithParamInterface<CalculationCase> {};

TEST_P(CalculationTest, ShowsTheFiguresWorkedOutByHand) {
    const CalculationCase& c = GetParam();
    for (const auto& [mode, rows] : c.tables) Table(mode, rows);
    StatisticsForm form(state, {});
    SetRange(form.Sheet(), c.range[0], c.range[1], c.range[2], c.range[3]);
    form.Calculate();
    EXPECT_EQ(Texts(), std::vector<std::string>{});
    ExpectCells(form.Sheet(), c.expected);
    EXPECT_EQ(form.ButtonCaption(), "Recalculate");
    EXPECT_EQ(form.Progress(), 100);
}

INSTANTIATE_TEST_SUITE_P(Cases, CalculationTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tukan
