/*
 * Runs pasted price texts through CheckCellText and compares the text to be stored and the
 * refusal, with table, column and vehicle units set anew for each case.
 */
#include "mainwindow/GridLogic.h"

#include "support/StateFixture.h"

namespace tukan {
namespace {

struct PasteCurrency : test::StateFixture {};

// A price pasted with its currency is taken as the amount; the symbol is
// the vehicle's, and only money columns take it off.
TEST_F(PasteCurrency, AMoneyCellTakesTheAmountOfAPastedPrice) {
    VehicleUnits euro;
    // With these units "612,00 €" is stored as "612.00": the symbol goes and the decimal comma
    // becomes a point.
    euro.currency = "€";
    euro.currencyAfter = true;
    euro.mark = DecimalMark::Comma;
    struct Case {
        int mode, column;
        VehicleUnits units;
        const char *pasted, *stored, *message;
    };
    // Default units take the dollar sign before or after the amount and leave a thousands comma in
    // place. A refused text comes back exactly as pasted, as with a lone "$".
    const Case cases[] = {
        {Gasoline, GasColumn::PricePerGallon, {}, "$2.95", "2.95", ""},
        {Gasoline, GasColumn::PricePerGallon, {}, " $ 2.95 ", "2.95", ""},
        {Maintenance, MaintenanceColumn::Cost, {}, "$1,234.50", "1,234.50", ""},
        {Insurance, ExpenseColumn::Cost, {}, "612.00$", "612.00", ""},
        {Insurance, ExpenseColumn::Cost, euro, "612,00 €", "612.00", ""},
        {Gasoline, GasColumn::Gallons, {}, "$2.95", "$2.95", "Error: Invalid number format"},
        {Gasoline, GasColumn::PricePerGallon, {}, "$", "$", "Error: Invalid number format"},
        {Gasoline, GasColumn::PricePerGallon, euro, "$2,95", "$2,95", "Error: Invalid number format"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        state.CurrentMode = c.mode;
        state.CurrentUnits = c.units;
        const CellVerdict v = CheckCellText(state, c.column, c.pasted);
        EXPECT_EQ(v.text, c.stored);
        EXPECT_EQ(v.refusal, c.message);
    }
}

} // namespace
} // namespace tukan
