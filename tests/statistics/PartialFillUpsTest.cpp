/*
 * Runs one test for each hand-worked fill-up case: the case's rows become the gasoline table, and
 * the calculated sheet must show the case's figures.
 */
#include <gtest/gtest.h>

#include "statistics/StatisticsForm.h"
#include "statistics/StatsFixture.h"
#include "support/FillUpSpanCases.h"

namespace tukan {
namespace {

using test::FillUpSpanCase;

class PartialFillUps : public test::StatsFixture, public ::testing::WithParamInterface<FillUpSpanCase> {};

TEST_P(PartialFillUps, TheStatisticsShowTheFiguresWorkedOutByHand) {
    const FillUpSpanCase& c = GetParam();
    Table(Gasoline, std::vector<test::Row>(c.rows.begin(), c.rows.end()));
    StatisticsForm form(state, {});
    // Every case shares this range, so its totals are fixed: 365 days / 30.41 = 12.0 months and
    // 2000 - 1000 = 1000.0 miles.
    SetRange(form.Sheet(), "1/1/2025", "1/1/2026", "1000", "2000");
    form.Calculate();
    EXPECT_EQ(Texts(), std::vector<std::string>{});
    ExpectCells(form.Sheet(), {{"TMi", "1000.0"}, {"TMo", "12.0"}});
    ExpectCells(form.Sheet(), c.statistics);
}

// GoogleTest needs these suffixes unique and made of letters, digits and underscores, which binds
// the case names too.
INSTANTIATE_TEST_SUITE_P(Cases, PartialFillUps, ::testing::ValuesIn(test::FillUpSpanCases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tukan
