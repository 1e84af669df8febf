/*
 * Pins the text that a sheet's figure gets at its place on the form. Each case starts from an
 * empty sheet, puts in at most one figure and looks the label up by its key. The form depends on
 * the place as well as the number: money shows cents without grouping, gallons are grouped, counts
 * are plain digits. A last test checks how such a text changes to a vehicle's decimal mark.
 */
#include <gtest/gtest.h>

#include "statistics/StatsFixture.h"
#include "statistics/StatsTexts.h"

#include <functional>
#include <ostream>
#include <string>

namespace tukan {
namespace {

// One figure put into an empty sheet, and the text its label shows.
struct Shown {
    const char* name;
    // Runs on a fresh sheet. An empty body leaves the figure unset, which must show as blank and
    // not as zero.
    std::function<void(StatisticsSheet&)> put;
    // The label's name and cell index: SummaryCell(2, PerMile) is 2 x 6 + 5 = 17, hence OS17.
    const char* key;
    const char* text;
};

void PrintTo(const Shown& c, std::ostream* os) { *os << c.name; }

class SheetTextsTest : public ::testing::TestWithParam<Shown> {};

TEST_P(SheetTextsTest, EachFigureShowsInTheFormOfItsPlace) {
    const Shown& c = GetParam();
    StatisticsSheet sheet;
    c.put(sheet);
    EXPECT_EQ(test::SheetText(sheet, c.key), c.text);
}

// Builds a decimal amount from its text; cases that assign a double, such as 1.0 / 3, cover
// floating-point figures instead.
Fixed4 Amount(const char* text) { return Fixed4::FromText(text); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Places, SheetTextsTest, ::testing::Values(
    Shown{"BlankMoney", [](StatisticsSheet&) {}, "OS1", ""},
    Shown{"BlankCount", [](StatisticsSheet&) {}, "OS0", ""},
    Shown{"BlankYear", [](StatisticsSheet&) {}, "AHL3", ""},
    Shown{"EntriesAsDigits", [](StatisticsSheet& s) { s.Summary[SummaryCell(1, Entries)] = Figure::Count(12); }, "OS6", "12"},
    Shown{"EntriesTotalWithoutDecimals", [](StatisticsSheet& s) { s.Summary[SummaryCell(kTotalsRow, Entries)] = Amount("5"); }, "OS36", "5"},
    Shown{"MoneyInCentsUngrouped", [](StatisticsSheet& s) { s.Summary[SummaryCell(0, TotalAmount)] = Amount("1234.5"); }, "OS1", "1234.50"},
    Shown{"MoneyRoundedToCents", [](StatisticsSheet& s) { s.Summary[SummaryCell(2, PerMile)] = 1.0 / 3; }, "OS17", "0.33"},
    Shown{"HistoryUnroundedAsItStands", [](StatisticsSheet& s) { s.History[HistoryCell(0, 0)] = Figure::Unrounded(Amount("40")); }, "AH0", "40"},
    Shown{"HistoryRoundedInCents", [](StatisticsSheet& s) { s.History[HistoryCell(0, 0)] = Figure::Unrounded(Amount("40")).Rounded(); }, "AH0", "40.00"},
    Shown{"HistoryYear", [](StatisticsSheet& s) { s.HistoryYears[1] = 2025; }, "AHL1", "2025"},
    Shown{"FillUpsAsDigits", [](StatisticsSheet& s) { s.Gasoline[FillUps] = Figure::Count(3); }, "GS0", "3"},
    Shown{"GallonsGroupedOneDecimal", [](StatisticsSheet& s) { s.Gasoline[TotalGallons] = Amount("12345.67"); }, "GS1", "12,345.7"},
    Shown{"GallonsPerYearWhole", [](StatisticsSheet& s) { s.Gasoline[GallonsPerYear] = 1234.4; }, "GS2", "1,234"},
    Shown{"MpgOneDecimal", [](StatisticsSheet& s) { s.Gasoline[HighestMpg] = 44135.66; }, "GS6", "44,135.7"},
    Shown{"CostPerMileThreeDecimals", [](StatisticsSheet& s) { s.Gasoline[AverageCostPerMile] = 0.12345678; }, "GS8", "0.123"},
    Shown{"PriceTwoDecimals", [](StatisticsSheet& s) { s.Gasoline[LowestPricePerGallon] = Amount("3.999"); }, "GS13", "4.00"},
    Shown{"BlankLowestMpg", [](StatisticsSheet&) {}, "GS7", ""},
    Shown{"MonthsOneDecimal", [](StatisticsSheet& s) { s.Months = 12.04; }, "TMo", "12.0"},
    Shown{"MilesOneDecimal", [](StatisticsSheet& s) { s.Miles = Amount("600"); }, "TMi", "600.0"},
    Shown{"MilesPerWeekOneDecimal", [](StatisticsSheet& s) { s.MilesPerWeek = 11.56; }, "AW", "11.6"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(SheetTextsMarks, AShownFigureTakesTheVehiclesMarks) {
    VehicleUnits comma;
    comma.mark = DecimalMark::Comma;
    // The two marks must change places in one go. Replacing commas first and points second would
    // leave 44,135.7 with two marks of the same kind.
    EXPECT_EQ(InMarks("44,135.7", comma), "44.135,7");
    EXPECT_EQ(InMarks("1234.50", comma), "1234,50");
    EXPECT_EQ(InMarks("", comma), "");
    // Default units use the marks the text already has, so it comes back unchanged.
    EXPECT_EQ(InMarks("44,135.7", VehicleUnits{}), "44,135.7");
}

} // namespace
} // namespace tukan
