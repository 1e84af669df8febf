/*
 * Stores each hand-worked case in the gasoline table and checks the figures the grid logic derives
 * from it: MPG, cost per mile and miles. All rows of a case go in before the first figure is read,
 * because a row's economy can depend on the marks and fuel of its neighbours.
 */
#include "mainwindow/GridLogic.h"

#include "platform/Patterns.h"
#include "storage/CellValues.h"
#include "support/FillUpSpanCases.h"
#include "support/StateFixture.h"

namespace tukan {
namespace {

using test::FillUpSpanCase;

class PartialFillUpGrid : public test::StateFixture, public ::testing::WithParamInterface<FillUpSpanCase> {};

TEST_P(PartialFillUpGrid, TheDerivedColumnsShowTheFiguresWorkedOutByHand) {
    const FillUpSpanCase& c = GetParam();
    state.CurrentMode = Gasoline;
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        // The table takes the column first and counts both from 1, so rows[0][0] goes to column 1
        // of row 1.
        for (int col = 1; col <= 6; ++col)
            state.TableData.SetText(col, static_cast<int>(i) + 1, c.rows[i][static_cast<std::size_t>(col - 1)]);
    }
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        SCOPED_TRACE("row " + std::to_string(r));
        EXPECT_EQ(FormatPattern(CellRequest(state, r, GasColumn::Mpg), ColumnFormat(Gasoline, GasColumn::Mpg)),
                  c.mpg[i]);
        EXPECT_EQ(FormatPattern(CellRequest(state, r, GasColumn::CostPerMile),
                                ColumnFormat(Gasoline, GasColumn::CostPerMile)),
                  c.perMile[i]);
        // Miles are the row's own whatever its marks.
        const auto& row = c.rows[i];
        // The zero-based row[2] and row[1] are columns 3 and 2, the end and start mileage.
        EXPECT_EQ(CellRequest(state, r, GasColumn::Miles), PlainDecimal(CellValue(row[2]) - CellValue(row[1])));
        if (std::string(c.name) == "NoMarks") {
            // Without marks every row shows the figures of its own cells, as it always has.
            const auto f = FillUpFigures(row[1], row[2], row[3], row[4]);
            // The dereference needs a figure to exist, so each NoMarks row must have cells that
            // yield both.
            EXPECT_EQ(CellRequest(state, r, GasColumn::Mpg), PlainDecimal(*f.Mpg()));
            EXPECT_EQ(CellRequest(state, r, GasColumn::CostPerMile), PlainDecimal(*f.CostPerMile()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PartialFillUpGrid, ::testing::ValuesIn(test::FillUpSpanCases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tukan
