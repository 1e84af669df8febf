/*
 * Drives the main window with key presses, mouse clicks and the clipboard, and checks the table,
 * the message boxes, the status line and the saved file. Each test begins with Open, which puts a
 * data file in place and shows the window; the helpers then send keys to whichever widget has the
 * focus. Table, prompter and undo history are shared with the window, so a test can read the
 * effect of a key directly. Many tests end by undoing everything and comparing the saved bytes
 * with the original file.
 */
#include "mainwindow/MainWindow.h"

#include "mainwindow/ExpenseGrid.h"
#include "mainwindow/ExpenseModel.h"
#include "mainwindow/TableHistory.h"
#include "storage/Table.h"
#include "support/MainWindowFixture.h"
#include "support/WindowHelpers.h"
#include "tools/FillerLogic.h"
#include "tools/SortLogic.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QStatusBar>
#include <QUndoStack>

namespace tukan {
namespace {

using test::Str;

const std::string kHeader = "\"My Car\",\"1/15/95\",\"850.0\"\r\n";
// These strings are compared byte for byte with saved files, so the CRLF endings and the empty
// last field of the second row matter.
const std::string kGas = kHeader + "\"1/5/25\",41200,41525,10.5,3.199,\"Shell\"\r\n"
                                   "\"1/19/25\",41525,41830.5,9.8,3.259,\r\n";
const std::string kInsurance = kHeader + "\"1/1/25\",\"Premium\",612,,,\r\n\"2/1/25\",\"Premium\",612,,,\r\n";

// The main window as a new user drives it: typed keys, menu keys, the clipboard.
struct DesktopHabitsTest : test::MainWindowFixture {
    // The file and the mode have to be in place before the window is shown. An empty file argument
    // writes nothing, so the table opens without data of its own. Clearing the clipboard keeps one
    // test's copy out of another's paste.
    void Open(int mode, const std::string& file = "") {
        UseVehicle();
        if (!file.empty()) Write(DataFileName("ABC123", mode), file);
        state.CurrentMode = mode;
        ShowMainWindow();
        QGuiApplication::clipboard()->clear();
    }
    // While a cell is being edited the focus is in its editor, not in the grid. The grid stands in
    // when no widget has the focus, since keyClick needs a widget to send to.
    QWidget* Focus() { return QApplication::focusWidget() ? QApplication::focusWidget() : Grid(); }
    void Press(QKeySequence keys) {
        // A key sequence can hold several chords; the first one is sent, so this does not suit
        // multi-step shortcuts.
        const QKeyCombination k = keys[0];
        QTest::keyClick(Focus(), k.key(), k.keyboardModifiers());
        QApplication::processEvents();
    }
    // Types into a cell as a user does and leaves it with Tab.
    void TypeCell(int row, int column, const std::string& text) {
        Grid()->setFocus();
        Grid()->SetCurrentCell(row, column);
        // The focus is looked up again for each character because typing opens an editor that
        // takes it over. The text is sent byte by byte, so it has to be ASCII.
        for (char ch : text) QTest::keyClick(Focus(), ch);
        QTest::keyClick(Focus(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    std::string Editor() {
        QLineEdit* e = Grid()->Delegate()->CurrentEditor();
        return e && Grid()->EditorActive() ? Str(e->text()) : "<none>";
    }
    std::string Status() { return Str(window->statusBar()->currentMessage()); }
    // This overwrites the data file, so a test that needs the old file must read it first.
    std::string SavedBytes(int mode) {
        EXPECT_TRUE(SaveTable(state));
        return Read(DataFileName("ABC123", mode));
    }
    // Cells are given from 1 and the model counts from 0. The current cell is set first because
    // doing so changes the selection; the wanted block then replaces it.
    void SelectCells(int top, int left, int bottom, int right) {
        const QModelIndex a = Grid()->model()->index(top - 1, left - 1);
        const QModelIndex b = Grid()->model()->index(bottom - 1, right - 1);
        Grid()->setCurrentIndex(a);
        Grid()->selectionModel()->select(QItemSelection(a, b), QItemSelectionModel::ClearAndSelect);
    }
    // The limit of 50 turns an undo that never empties the stack into a failed expectation instead
    // of an endless loop.
    void UndoAll() {
        for (int i = 0; i < 50 && window->History()->Stack()->canUndo(); ++i) Press(QKeySequence::Undo);
        EXPECT_FALSE(window->History()->Stack()->canUndo());
    }
};

TEST_F(DesktopHabitsTest, TypedTextIsTakenOrRefusedWithItsMessageAndKeptForMending) {
    struct Case {
        int column;
        std::string typed;
        std::string stored;  // what the table holds after leaving the cell
        std::string message; // "" when taken
    };
    const std::string comma = "Use a point for decimals: 44.1";
    const std::string date = "Type the date as month/day/year, for example 4/15/25.";
    // A comma is taken where it groups thousands, as in "12,345.6", and refused where it would be
    // a decimal, as in "44,1". "41.200" is taken as typed, with its point. Dashes in a date are
    // rewritten to the vehicle's form, a bare 41525 is no date, and column 6 is free text where a
    // comma means nothing.
    const std::vector<Case> cases = {
        {4, "44,1", "", comma},
        {4, "12,5", "", comma},
        {5, "1,2,3", "", comma},
        {3, "41.200", "41.200", ""},
        {3, "12,345.6", "12,345.6", ""},
        {4, "44.1", "44.1", ""},
        {1, "4/15/25", "4/15/25", ""},
        {1, "4/31/25", "", "April has 30 days."},
        {1, "41525", "", date},
        {1, "4-15-2025", "4/15/25", ""},
        {4, "12.3.4", "", "Error: Invalid number format"},
        {6, "15,65 at Shell", "15,65 at Shell", ""},
    };
    Open(Gasoline);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        prompter.boxes.clear();
        // Starting from an empty table makes an empty cell afterwards proof that the refused text
        // was not stored.
        state.TableData.Clear();
        TypeCell(3, c.column, c.typed);
        EXPECT_EQ(state.TableData.Text(c.column, 3), c.stored);
        if (c.message.empty()) {
            EXPECT_TRUE(prompter.boxes.empty());
            // Tab went on to the next cell.
            EXPECT_NE(Grid()->CurrentColumn(), c.column);
        } else {
            ExpectMessages({c.message});
            // Still the same cell, open, with the text as typed.
            EXPECT_EQ(Grid()->CurrentRow(), 3);
            EXPECT_EQ(Grid()->CurrentColumn(), c.column);
            EXPECT_EQ(Editor(), c.typed);
            // The refused text is still open in the editor and would be in the way of the next
            // case.
            QTest::keyClick(Focus(), Qt::Key_Escape);
        }
    }
}

TEST_F(DesktopHabitsTest, AMendedEntryIsTakenOnceTheTextIsRight) {
    Open(Gasoline, kGas);
    TypeCell(3, 4, "9,7");
    ExpectMessages({"Use a point for decimals: 44.1"});
    QLineEdit* editor = Grid()->Delegate()->CurrentEditor();
    ASSERT_NE(editor, nullptr);
    // The refusal left the editor open, so the mended text goes straight into it without selecting
    // the cell again.
    editor->setText("9.7");
    QTest::keyClick(Focus(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(state.TableData.Text(4, 3), "9.7");
    // The one box is from the first attempt; the mended text raised none.
    EXPECT_EQ(prompter.boxes.size(), 1u);
}

TEST_F(DesktopHabitsTest, ADateBeforeTheStartIsKeptMarkedAndToldInTheStatusLine) {
    Open(Gasoline, kGas);
    TypeCell(3, 1, "5/16/52");
    EXPECT_TRUE(prompter.boxes.empty());
    // The two-digit 52 is taken as 1952, and the year is stored in full so that it can't be read
    // as another century.
    EXPECT_EQ(state.TableData.Text(1, 3), "5/16/1952");
    EXPECT_EQ(Status(), "5/16/1952 is before My Car's start date 1/15/95");
    // Model indexes count from 0, so this is row 3, column 1.
    const QModelIndex marked = Grid()->model()->index(2, 0);
    EXPECT_TRUE(marked.data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(Str(marked.data(Qt::ToolTipRole).toString()), "5/16/1952 is before My Car's start date 1/15/95");
    // The date in row 2 is after the start, so the mark belongs to the single cell and not to the
    // column.
    EXPECT_FALSE(Grid()->model()->index(1, 0).data(Qt::BackgroundRole).isValid());
}

TEST_F(DesktopHabitsTest, ANewFillUpStartsAtTheLastEndMileageAndTheUserMayOverwriteIt) {
    Open(Gasoline, kGas);
    TypeCell(3, 1, "2/2/25");
    // Row 2 ends at 41830.5, and typing a date into the blank row 3 copies that into its start
    // mileage. The table keeps the plain text; the thousands comma below appears in the display
    // alone.
    EXPECT_EQ(state.TableData.Text(2, 3), "41830.5");
    EXPECT_EQ(Str(Grid()->model()->index(2, 1).data().toString()), "41,830.5");
    TypeCell(3, 2, "41900");
    EXPECT_EQ(state.TableData.Text(2, 3), "41900");
    // A date typed again into a row that holds data leaves its Start Mi.
    TypeCell(3, 1, "2/3/25");
    EXPECT_EQ(state.TableData.Text(2, 3), "41900");
}

TEST_F(DesktopHabitsTest, EveryStandardKeyDoesItsWork) {
    Open(Gasoline, kGas);
    // Ctrl+S saves and says so.
    state.TableData.SetText(6, 2, "Costco");
    // Writing to the table directly goes round the grid, so the changed flag has to be set by
    // hand.
    state.DataChanged = 1;
    Press(QKeySequence::Save);
    EXPECT_EQ(Read("ABC123.1DT"), kHeader + "\"1/5/25\",41200,41525,10.5,3.199,\"Shell\"\r\n"
                                            "\"1/19/25\",41525,41830.5,9.8,3.259,\"Costco\"\r\n");
    EXPECT_EQ(state.DataChanged, 0);
    EXPECT_EQ(Status(), "Saved 2 rows of My Car's gasoline table at 10:42");

    // Ctrl+C copies the selected cells, Ctrl+V pastes them elsewhere.
    Grid()->setFocus();
    SelectCells(1, 2, 2, 3);
    Press(QKeySequence::Copy);
    // The copy carries the stored text without display commas, with a tab between columns and a
    // newline after each row, the last included.
    EXPECT_EQ(Str(QGuiApplication::clipboard()->text()), "41200\t41525\n41525\t41830.5\n");
    // One selected cell serves as the top left corner: the 2 by 2 block spreads over rows 5 and 6,
    // columns 2 and 3. The check below looks at two opposite corners.
    SelectCells(5, 2, 5, 2);
    Press(QKeySequence::Paste);
    EXPECT_EQ(state.TableData.Text(2, 5) + "|" + state.TableData.Text(3, 6), "41200|41830.5");
    // Delete clears the selection; Ctrl+X copies and clears.
    SelectCells(5, 2, 5, 3);
    Press(QKeySequence::Delete);
    EXPECT_EQ(state.TableData.Text(2, 5) + "|" + state.TableData.Text(3, 5), "|");
    SelectCells(2, 6, 2, 6);
    Press(QKeySequence::Cut);
    EXPECT_EQ(Str(QGuiApplication::clipboard()->text()), "Costco\n");
    EXPECT_EQ(state.TableData.Text(6, 2), "");
    // Ctrl+Z and Ctrl+Shift+Z step through them.
    Press(QKeySequence::Undo);
    EXPECT_EQ(state.TableData.Text(6, 2), "Costco");
    // The redo keys are spelled out because Qt's standard redo shortcut differs between platforms.
    Press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EXPECT_EQ(state.TableData.Text(6, 2), "");
    // Undoing ends at the saved state. "Costco" was written without an undo step and then saved,
    // so it stays and the table counts as unchanged.
    UndoAll();
    EXPECT_EQ(state.DataChanged, 0);
    EXPECT_EQ(state.TableData.Text(6, 2), "Costco");

    // Ctrl+1 .. Ctrl+6 choose the tables.
    Press(QKeySequence(Qt::CTRL | Qt::Key_3));
    EXPECT_EQ(state.CurrentMode, Insurance);
    EXPECT_EQ(Str(window->windowTitle()), "Tukan: Insurance Expenses For My Car");
    Press(QKeySequence(Qt::CTRL | Qt::Key_1));
    EXPECT_EQ(state.CurrentMode, Gasoline);

    // Ctrl+Q ends the program (F1 is the manual's key everywhere).
    EXPECT_FALSE(prompter.ended);
    Press(QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_TRUE(prompter.ended);
}

// The question about unsaved edits answered each way, by the keys a user presses.
TEST_F(DesktopHabitsTest, UnsavedEditsAreSavedDiscardedOrKeptAsAnswered) {
    const std::string savedGas = kHeader + "\"1/5/25\",41200,41525,10.5,3.199,\"Shell\"\r\n"
                                           "\"1/19/25\",41525,41830.5,9.8,3.259,\"Costco\"\r\n";
    Open(Gasoline, kGas);
    TypeCell(2, 6, "Costco");
    // The answer is queued before the key press because the question comes up while the key is
    // handled. Cancel has to leave the table shown, the edit and the file as they were.
    prompter.Queue(Answer::Cancel);
    Press(QKeySequence(Qt::CTRL | Qt::Key_3));
    EXPECT_EQ(state.CurrentMode, Gasoline);
    EXPECT_EQ(state.TableData.Text(6, 2), "Costco");
    EXPECT_EQ(Read("ABC123.1DT"), kGas);

    prompter.Queue(Answer::Save);
    Press(QKeySequence(Qt::CTRL | Qt::Key_3));
    EXPECT_EQ(Read("ABC123.1DT"), savedGas);
    EXPECT_EQ(state.CurrentMode, Insurance);
    EXPECT_EQ(Status(), "Saved 2 rows of My Car's gasoline table at 10:42");

    // Insurance has no file yet, so after discarding this entry the file must still not exist.
    TypeCell(1, 2, "Premium");
    prompter.Queue(Answer::Discard);
    Press(QKeySequence(Qt::CTRL | Qt::Key_1));
    EXPECT_EQ(state.CurrentMode, Gasoline);
    EXPECT_FALSE(folder.Has("ABC123.3DT"));

    // The gasoline table was loaded again from the file saved above, so the bytes expected below
    // hold both the earlier "Costco" and this "Exxon".
    TypeCell(1, 6, "Exxon");
    prompter.Queue(Answer::Save);
    Press(QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_TRUE(prompter.ended);
    EXPECT_EQ(Read("ABC123.1DT"), kHeader + "\"1/5/25\",41200,41525,10.5,3.199,\"Exxon\"\r\n"
                                            "\"1/19/25\",41525,41830.5,9.8,3.259,\"Costco\"\r\n");
    // The three table changes ask this question; quitting asks in its own words, which makes four
    // boxes in order.
    const ScriptedPrompter::Box question{"Data has changed and has not been saved.  Save the changes first?",
                                         "Tukan Caution", Buttons::SaveDiscardCancel, Icon::Warning};
    EXPECT_EQ(prompter.boxes,
              (std::vector<ScriptedPrompter::Box>{
                  question, question, question,
                  {"Data has changed but has not been saved.\rSave the changes before exiting?", "Tukan Warning",
                   Buttons::SaveDiscardCancel, Icon::Warning}}));
}

TEST_F(DesktopHabitsTest, ThreePastedRowsFillTheTableAndOneMessageListsTheRefusedCell) {
    Open(Gasoline, kGas);
    // The second line has "12,5" for gallons. It lands in row 4 and is refused alone: its
    // neighbours in the same row are still stored, and the one message names the row, the column
    // and the reason.
    const std::string tsv = "2/2/25\t41830.5\t42100\t8.9\t3.299\tBP\r\n"
                            "2/16/25\t42100\t42390\t12,5\t3.319\t\r\n"
                            "3/1/25\t42390\t42700\t9.6\t3.349\tShell\r\n";
    Grid()->setFocus();
    SelectCells(3, 1, 3, 1);
    QGuiApplication::clipboard()->setText(QString::fromStdString(tsv));
    Press(QKeySequence::Paste);
    ExpectMessages({"These cells were not pasted and keep what they held:\r"
                    "Row 4, Gal.: \"12,5\" - Use a point for decimals: 44.1"});
    std::string rows;
    for (int r = 3; r <= 5; ++r) {
        for (int c = 1; c <= 6; ++c) rows += state.TableData.Text(c, r) + (c < 6 ? "," : "\n");
    }
    EXPECT_EQ(rows, "2/2/25,41830.5,42100,8.9,3.299,BP\n"
                    "2/16/25,42100,42390,,3.319,\n"
                    "3/1/25,42390,42700,9.6,3.349,Shell\n");
    EXPECT_EQ(state.DataChanged, 1);
    // Whole rows selected paste from the first column.
    Grid()->selectionModel()->clearSelection();
    Grid()->SetCurrentCell(7, 4);
    // selectRow counts from 0, so 6 is row 7. The paste must begin in column 1 although the cursor
    // was put in column 4.
    Grid()->selectRow(6);
    QGuiApplication::clipboard()->setText("3/15/25\t42700\n");
    Press(QKeySequence::Paste);
    EXPECT_EQ(state.TableData.Text(1, 7) + "|" + state.TableData.Text(2, 7), "3/15/25|42700");
    UndoAll();
    EXPECT_EQ(SavedBytes(Gasoline), kGas);
}

// Each case makes its change through a different route, then must undo back to the loaded row
// count, a cleared changed flag and the same bytes when saved.
TEST_F(DesktopHabitsTest, UndoTakesEveryKindOfChangeBackToTheLoadedBytes) {
    struct Case {
        const char* what;
        int mode;
        std::string file;
        std::function<void(DesktopHabitsTest&)> change;
    };
    const std::vector<Case> cases = {
        {"typing", Gasoline, kGas,
         [](DesktopHabitsTest& t) {
             t.TypeCell(1, 4, "10.75");
             // The date also fills the start mileage of the blank row, so undoing has to take back
             // both cells.
             t.TypeCell(3, 1, "2/2/25");
             t.TypeCell(2, 6, "Costco");
         }},
        {"paste", Gasoline, kGas,
         [](DesktopHabitsTest& t) {
             t.SelectCells(2, 2, 2, 2);
             // The second line lands in row 3, beyond the two loaded rows, so undoing must also
             // bring the row count back.
             QGuiApplication::clipboard()->setText("1\t2\t3\n4\t5\t6\n");
             t.Press(QKeySequence::Paste);
         }},
        {"Delete Row", Gasoline, kGas, [](DesktopHabitsTest& t) {
             t.Grid()->SetCurrentCell(1, 2);
             t.Button("DeleteRowButton")->click();
         }},
        {"Delete and cut", Insurance, kInsurance,
         [](DesktopHabitsTest& t) {
             t.SelectCells(1, 1, 2, 3);
             t.Press(QKeySequence::Delete);
             // The Delete before it has already emptied this cell, so the cut meets a blank one.
             t.SelectCells(1, 2, 1, 2);
             t.Press(QKeySequence::Cut);
         }},
        {"filler rows", Insurance, kInsurance,
         [](DesktopHabitsTest& t) {
             std::optional<std::string> label;
             // The filler changes the table through the state; running it inside ChangeTable is
             // how the change reaches the undo history.
             t.window->ChangeTable("Table Filler", [&] {
                 EnterFillerData(t.state, *t.window, {"Policy", "1200", "3/1/25", "12"}, label);
             });
             // Twelve monthly rows follow the two loaded ones and fill rows 3 to 14. The first is
             // 3/1/25, so the twelfth is eleven months later, 2/1/26.
             EXPECT_EQ(t.state.TableData.Text(1, 14), "2/1/26");
         }},
        {"sort by heading", Gasoline, kGas,
         [](DesktopHabitsTest& t) {
             // Sections count from 0, so 6 is column 7; the 5 pixels put the click inside the
             // heading. The rows run 325 and 305.5 miles, so ascending order brings 1/19/25 to the
             // top.
             QTest::mouseClick(t.Grid()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                               QPoint(t.Grid()->horizontalHeader()->sectionViewportPosition(6) + 5, 5));
             EXPECT_EQ(t.Status(), "Sorted by Miles, ascending");
             EXPECT_EQ(t.state.TableData.Text(1, 1), "1/19/25");
         }},
        {"Sort Table", Insurance, kInsurance,
         [](DesktopHabitsTest& t) {
             t.window->ChangeTable("Sort", [&] { SortButton(t.state, *t.window, {DateSort, 1, Descending}); });
             EXPECT_EQ(t.state.TableData.Text(1, 1), "2/1/25");
         }},
        {"restored earlier version", Gasoline, kGas,
         [](DesktopHabitsTest& t) {
             TableStore earlier;
             earlier.SetText(1, 1, "12/1/24");
             // The last argument is the number of rows that replace the two loaded ones.
             t.window->History()->ReplaceRows("Restore", earlier, 1);
             EXPECT_EQ(t.state.RowCount, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.boxes.clear();
        // The window is opened anew for each case over a freshly written file, so no undo steps
        // carry over.
        Open(c.mode, c.file);
        Grid()->setFocus();
        // Taken before the change, since filling, pasting and restoring can alter it.
        const int rows = state.RowCount;
        c.change(*this);
        EXPECT_EQ(state.DataChanged, 1);
        // Without an undo step UndoAll would pass at once and prove nothing, so the test stops
        // here.
        ASSERT_TRUE(window->History()->Stack()->canUndo());
        UndoAll();
        EXPECT_EQ(state.DataChanged, 0);
        EXPECT_EQ(state.RowCount, rows);
        EXPECT_EQ(SavedBytes(c.mode), c.file);
    }
}

TEST_F(DesktopHabitsTest, AHeadingClickedAgainSortsDescendingAndAComputedOneByItsFigure) {
    Open(Gasoline, kGas + "");
    auto click = [&](int column) {
        QHeaderView* h = Grid()->horizontalHeader();
        // The column is given from 1 and the header counts from 0, hence the minus one.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(column - 1) + 5, 5));
        QApplication::processEvents();
    };
    // The file holds 10.5 and then 9.8 gallons, so the first click swaps the rows and the second
    // puts them back. The table still counts as changed after that, because each click is an undo
    // step of its own.
    click(4);
    EXPECT_EQ(state.TableData.Text(4, 1) + "," + state.TableData.Text(4, 2), "9.8,10.5");
    EXPECT_EQ(Status(), "Sorted by Gallons, ascending");
    click(4);
    EXPECT_EQ(state.TableData.Text(4, 1) + "," + state.TableData.Text(4, 2), "10.5,9.8");
    EXPECT_EQ(Status(), "Sorted by Gallons, descending");
    EXPECT_EQ(state.DataChanged, 1);
    EXPECT_TRUE(prompter.boxes.empty());
    // Back to the file's order in two steps.
    Press(QKeySequence::Undo);
    Press(QKeySequence::Undo);
    EXPECT_EQ(SavedBytes(Gasoline), kGas);
}

} // namespace
} // namespace tukan
