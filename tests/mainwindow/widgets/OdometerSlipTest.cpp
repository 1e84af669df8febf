/*
 * Types a fill-up into the real grid by keyboard and checks how a mileage slip is reported. A date
 * entered in the empty second row brings a start mileage with it, and the end mileage is then
 * typed too low. After the last Tab the stored text, the cell markings and the status line must
 * agree, with no message box shown.
 */
#include "mainwindow/MainWindow.h"

#include "mainwindow/ExpenseGrid.h"
#include "storage/Table.h"
#include "support/MainWindowFixture.h"
#include "support/WindowHelpers.h"

#include <QStatusBar>

namespace tukan {
namespace {

using test::Str;

const std::string kGas = "\"My Car\",\"1/15/95\",\"850.0\"\r\n"
                         "\"1/5/25\",48830,49130,10.5,3.199,\"Shell\"\r\n";

struct OdometerSlipTest : test::MainWindowFixture {};

// The key filter drops the "l" of "49l20": 4920 stays in the cell, both
// mileages and the Miles are marked, and the status line names the slip.
TEST_F(OdometerSlipTest, AnEndMileageBelowItsStartIsKeptMarkedAndToldInTheStatusLine) {
    UseVehicle();
    Write(DataFileName("ABC123", Gasoline), kGas);
    state.CurrentMode = Gasoline;
    ShowMainWindow();
    Grid()->setFocus();
    Grid()->SetCurrentCell(2, 1);
    // The focused widget is looked up again for each key, so keys follow the focus if a cell
    // editor takes it.
    for (char ch : std::string("2/1/25\t")) QTest::keyClick(Grid()->focusWidget() ? Grid()->focusWidget() : Grid(), ch);
    QApplication::processEvents();
    // Nobody typed this value: 49130 is the end mileage of row 1, carried over once the date was
    // entered.
    EXPECT_EQ(state.TableData.Text(GasColumn::StartMiles, 2), "49130");
    Grid()->SetCurrentCell(2, GasColumn::EndMiles);
    for (char ch : std::string("49l20")) QTest::keyClick(QApplication::focusWidget(), ch);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(state.TableData.Text(GasColumn::EndMiles, 2), "4920");
    EXPECT_EQ(Str(window->statusBar()->currentMessage()), "End Mi. 4,920.0 is below Start Mi. 49,130.0");
    for (int column : {GasColumn::StartMiles, GasColumn::EndMiles, GasColumn::Miles}) {
        // Grid cells count from 1 but model indexes from 0, so row 2 is index 1 and column c is c
        // - 1.
        const QModelIndex cell = Grid()->model()->index(1, column - 1);
        EXPECT_TRUE(cell.data(Qt::BackgroundRole).isValid()) << column;
        EXPECT_EQ(Str(cell.data(Qt::ToolTipRole).toString()), "End Mi. 4,920.0 is below Start Mi. 49,130.0");
    }
    // Row 1 rises from 48,830 to 49,130, so its end mileage must stay unmarked.
    EXPECT_FALSE(Grid()->model()->index(0, GasColumn::EndMiles - 1).data(Qt::BackgroundRole).isValid());
}

} // namespace
} // namespace tukan
