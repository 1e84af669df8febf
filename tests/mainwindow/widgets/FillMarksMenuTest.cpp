/*
 * Marks fill-ups as partial or as following a missed one through the window's menus, and checks
 * what that does to the Notes, the economy columns, the tooltips, the status line and the saved
 * file. The mark is kept as text in the Notes, so it travels with the table and needs no field of
 * its own. A menu has to be announced as about to show before its entries are read, because that
 * is when they are matched to the row under the cursor.
 */
#include "mainwindow/MainWindow.h"

#include "mainwindow/ExpenseGrid.h"
#include "storage/Table.h"
#include "support/MainWindowFixture.h"
#include "support/WindowHelpers.h"

#include <QMenu>
#include <QStatusBar>

namespace tukan {
namespace {

using test::Str;

const std::string kHeader = "\"My Car\",\"1/15/95\",\"850.0\"\r\n";
// Each row starts at the mileage where the one before it ended, so the fuel of a partial fill-up
// can be carried into the next row.
const std::string kGas = kHeader + "\"1/5/25\",41200,41525,10.5,3.199,\"Shell\"\r\n"
                                   "\"1/19/25\",41525,41700,5.2,3.259,\"Top up\"\r\n"
                                   "\"2/2/25\",41700,41900,6,3.199,\r\n";

struct FillMarksMenuTest : test::MainWindowFixture {
    void Open(int mode) {
        UseVehicle();
        Write(DataFileName("ABC123", Gasoline), kGas);
        state.CurrentMode = mode;
        ShowMainWindow();
    }
    // Rows and columns are given from 1. The role chooses between the shown text and the tooltip.
    std::string Cell(int row, int column, int role = Qt::DisplayRole) {
        return Str(Grid()->model()->index(row - 1, column - 1).data(role).toString());
    }
    std::string Status() { return Str(window->statusBar()->currentMessage()); }
    void ShowMenu(const char* name) {
        QMenu* menu = test::Find<QMenu>(window.get(), name);
        ASSERT_NE(menu, nullptr);
        // The signal is sent by hand, so the entries are brought up to date without a menu popping
        // up and waiting for input.
        emit menu->aboutToShow();
    }
};

// Row 2 on its own: 175 / 5.2 = 33.7 MPG; row 3: 200 / 6 = 33.3. Marked
// partial, row 2 shows the mark and row 3 runs (175 + 200) / (5.2 + 6) = 33.5.
TEST_F(FillMarksMenuTest, TheEditMenuMarksTheRowUnderTheCursorAndUndoTakesItBack) {
    Open(Gasoline);
    ASSERT_EQ(Cell(2, 8), "33.7");
    Grid()->SetCurrentCell(2, 1);
    ShowMenu("MEdit");
    QAction* partial = Action("MPartialFill");
    ASSERT_NE(partial, nullptr);
    EXPECT_TRUE(partial->isVisible());
    EXPECT_TRUE(partial->isEnabled());
    EXPECT_FALSE(partial->isChecked());
    partial->trigger();
    // The mark goes in front of the text already there, parted by "; ".
    EXPECT_EQ(state.TableData.Text(GasColumn::Notes, 2), "[partial]; Top up");
    EXPECT_EQ(Status(), "Row 2 is marked as a partial fill-up.");
    EXPECT_EQ(state.DataChanged, 1);
    EXPECT_EQ(Cell(2, 6), "[partial]; Top up");
    EXPECT_EQ(Cell(2, 8), "partial");
    // Cost per mile is left blank, as the row has no economy of its own to show.
    EXPECT_EQ(Cell(2, 9), "");
    EXPECT_EQ(Cell(2, 8, Qt::ToolTipRole),
              "A partial fill-up: no economy of its own; its fuel counts toward the next full fill-up.");
    EXPECT_EQ(Cell(3, 8), "33.5");
    EXPECT_EQ(Cell(3, 8, Qt::ToolTipRole), "Economy since the last full fill-up, with the fuel of 1 partial fill-up.");
    // Row 1 comes before the mark and is an ordinary fill-up, so it has nothing to explain.
    EXPECT_EQ(Cell(1, 8, Qt::ToolTipRole), "");
    // Shown again so that the tick is read after the entry has been matched to the marked row.
    ShowMenu("MEdit");
    EXPECT_TRUE(partial->isChecked());

    // The row after it marked as following a missed fill-up has no economy either.
    Grid()->SetCurrentCell(3, 2);
    Action("MMissedFill")->trigger();
    // These Notes were empty, so the mark stands alone without a separator.
    EXPECT_EQ(state.TableData.Text(GasColumn::Notes, 3), "[missed fill-up before]");
    EXPECT_EQ(Status(), "Row 3 is marked: a fill-up before it was missed.");
    EXPECT_EQ(Cell(3, 8), "missed before");
    EXPECT_EQ(Cell(3, 8, Qt::ToolTipRole),
              "A fill-up before this one was not logged: this fill-up shows no economy.");

    // Each mark is one undo step, so two undos clear both rows and the changed flag.
    Action("MUndo")->trigger();
    Action("MUndo")->trigger();
    EXPECT_EQ(state.TableData.Text(GasColumn::Notes, 2), "Top up");
    EXPECT_EQ(state.TableData.Text(GasColumn::Notes, 3), "");
    EXPECT_EQ(Cell(2, 8), "33.7");
    // Without the mark on row 2, row 3 is back to its own 200 / 6.
    EXPECT_EQ(Cell(3, 8), "33.3");
    EXPECT_EQ(state.DataChanged, 0);

    // Taking the mark out again, and saving, keep the rest of the Notes as typed.
    Grid()->SetCurrentCell(2, 1);
    // Three triggers in turn set, remove and set the mark, so the file saved at the end contains
    // it.
    partial->trigger();
    ShowMenu("MEdit");
    partial->trigger();
    EXPECT_EQ(Status(), "Row 2 is no longer marked as a partial fill-up.");
    EXPECT_EQ(state.TableData.Text(GasColumn::Notes, 2), "Top up");
    partial->trigger();
    EXPECT_TRUE(SaveTable(state));
    EXPECT_EQ(Read(DataFileName("ABC123", Gasoline)),
              kHeader + "\"1/5/25\",41200,41525,10.5,3.199,\"Shell\"\r\n"
                        "\"1/19/25\",41525,41700,5.2,3.259,\"[partial]; Top up\"\r\n"
                        "\"2/2/25\",41700,41900,6,3.199,\r\n");
}

TEST_F(FillMarksMenuTest, TheGridsContextMenuHoldsTheEditEntriesAndTheMarks) {
    Open(Gasoline);
    QMenu* context = test::Find<QMenu>(Grid(), "GridContextMenu");
    ASSERT_NE(context, nullptr);
    std::vector<std::string> names;
    for (QAction* a : context->actions()) names.push_back(a->isSeparator() ? "-" : Str(a->objectName()));
    // The order is checked along with the names, and "-" stands for a separator.
    EXPECT_EQ(names, (std::vector<std::string>{"MCut", "MCopy", "MPaste", "MClear", "-", "MAttachReceipt",
                                               "MAttachments", "-", "MPartialFill", "MMissedFill"}));
    // A blank row has no fill-up to mark.
    Grid()->SetCurrentCell(5, 1);
    emit context->aboutToShow();
    EXPECT_FALSE(Action("MPartialFill")->isEnabled());
    // Qt ignores a trigger on a disabled action, so the blank row must stay blank and unchanged.
    Action("MPartialFill")->trigger();
    EXPECT_EQ(state.TableData.Text(GasColumn::Notes, 5), "");
    EXPECT_EQ(state.DataChanged, 0);
}

TEST_F(FillMarksMenuTest, OtherTablesHaveNoMarks) {
    // Open writes the gasoline file whatever the mode, so the marks are hidden because of the
    // table shown and not for want of fill-ups on disk.
    Open(Insurance);
    Grid()->SetCurrentCell(1, 1);
    ShowMenu("MEdit");
    EXPECT_FALSE(Action("MPartialFill")->isVisible());
    EXPECT_FALSE(Action("MMissedFill")->isVisible());
}

} // namespace
} // namespace tukan
