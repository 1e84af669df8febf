/*
 * Runs the hand-worked fill-up cases through MilesPerGallon and CostPerMile without a window. Each
 * case supplies table rows, an optional start date and the expected texts.
 */
#include "graph/Series.h"

#include "platform/Dates.h"
#include "platform/Patterns.h"
#include "storage/Columns.h"
#include "support/FillUpSpanCases.h"

#include <gtest/gtest.h>

namespace tukan::test {
namespace {

class PartialFillUpSeries : public ::testing::TestWithParam<FillUpSpanCase> {};

// Turns each point into text such as "1/5/2024 30.0", so the comparison is made at the precision
// of the pattern and not on raw doubles.
std::vector<std::string> Points(const std::vector<DatedValue>& points, const char* pattern) {
    std::vector<std::string> out;
    for (const DatedValue& p : points)
        out.push_back(FormatDate(p.date, "m/d/yyyy") + " " + FormatPattern(PlainDecimal(p.value), pattern));
    return out;
}

TEST_P(PartialFillUpSeries, TheEconomyAndCostChartsShowTheFiguresWorkedOutByHand) {
    const FillUpSpanCase& c = GetParam();
    ExpenseTables t;
    for (const auto& row : c.rows) t.byMode[Gasoline].push_back({row[0], row[1], row[2], row[3], row[4], row[5]});
    DateRange range;
    // An empty graphFrom leaves range.from at its default.
    if (*c.graphFrom) range.from = ParseDate(c.graphFrom, 2026);
    const MpgSeries mpg = MilesPerGallon(t, range, 2026, VehicleUnits{});
    EXPECT_EQ(Points(mpg.points, "0.0"), c.graphMpg);
    EXPECT_EQ(FormatPattern(PlainDecimal(mpg.average), "0.0"), c.graphAverage);
    EXPECT_EQ(Points(CostPerMile(t, range, 2026), "0.000"), c.graphCostPerMile);
}

// The case name becomes part of the test name, so names must be unique and hold only characters
// that GoogleTest allows.
INSTANTIATE_TEST_SUITE_P(Cases, PartialFillUpSeries, ::testing::ValuesIn(FillUpSpanCases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tukan::test
