/*
 * Exercises the expense grid through key presses, its editor and its delegate, and compares the
 * result with the stored table, the shown text or the saved file. Most tests write a data file
 * first and then call Open, which loads it into a new main window. Rows and columns count from 1
 * in the grid's own calls but from 0 in the Qt model, so the helpers and tests subtract one where
 * they cross over. The table's Text takes the column first and the row second, the reverse of
 * SetCurrentCell.
 */
#include "mainwindow/MainWindow.h"

#include "mainwindow/ExpenseGrid.h"
#include "mainwindow/ExpenseModel.h"
#include "mainwindow/GridLogic.h"
#include "platform/qt/NumberLocale.h"
#include "storage/Table.h"
#include "support/CommaLocale.h"
#include "support/StateFixture.h"
#include "support/WindowHelpers.h"

#include <QLineEdit>
#include <QStyleOptionViewItem>

namespace tukan {
namespace {

using test::Str;

// First line of a table file, which carries the vehicle's details; the expense rows follow it.
const std::string kHeader = "\"My Car\",\"1/15/95\",\"850.0\"\r\n";

// Typing and moving about the expense grid as a user does.
struct GridEntryTest : test::StateFixture {
    std::unique_ptr<MainWindow> window;

    // May be called several times in one test: the new window is built first, and the assignment
    // then destroys the old one. Vehicle and mode are set in the state before that.
    void Open(int mode) {
        UseVehicle();
        state.CurrentMode = mode;
        window = std::make_unique<MainWindow>(state);
        test::ShowActive(window.get());
        // A failed ASSERT inside ShowActive returns from that helper only, so the failure has to
        // be looked up here to stop as well. Callers that go on to use the window can check the
        // same flag.
        if (HasFatalFailure()) return;
        window->RefreshMainWindow(0);
        QApplication::processEvents();
    }
    ExpenseGrid* Grid() { return window->Grid(); }
    std::string Cell() { return std::to_string(Grid()->CurrentRow()) + "," + std::to_string(Grid()->CurrentColumn()); }
    // An open editor holds the focus and must get the keys; without any focus widget they go to
    // the grid.
    QWidget* Focus() { return QApplication::focusWidget() ? QApplication::focusWidget() : Grid(); }
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(Focus(), static_cast<Qt::Key>(key), mods);
        QApplication::processEvents();
    }
    // What the cell at row r, column c (from 1) paints in its rectangle.
    std::string Painted(int r, int c) {
        // Fills in the style option much as a view does before painting, with the grid's font and
        // the cell's present rectangle. The delegate then decides from that width what text to
        // show, so no pixels need to be examined.
        QStyleOptionViewItem option;
        option.initFrom(Grid()->viewport());
        option.font = Grid()->font();
        option.fontMetrics = QFontMetrics(Grid()->font());
        const QModelIndex i = Grid()->model()->index(r - 1, c - 1);
        option.rect = Grid()->visualRect(i);
        option.widget = Grid();
        return Str(Grid()->Delegate()->ShownText(option, i));
    }
};

// One key press: the starting cell, whether its editor is open, and the cell expected afterwards,
// written "row,column" as Cell() returns it.
struct MoveCase {
    int mode;
    int row, column;
    int key;
    Qt::KeyboardModifiers mods;
    bool editing;
    std::string after;
};

TEST_F(GridEntryTest, TabAndEnterSkipTheComputedColumns) {
    // Gasoline's columns 7 to 9 are computed, so Tab in 1,6 goes to 2,1 instead of 1,7, and going
    // back from 2,1 or 1,8 lands on 1,6. The other tables wrap after their last column, which is 6
    // for Maintenance and 3 for Insurance and Other.
    const std::vector<MoveCase> cases = {
        {Gasoline, 1, 5, Qt::Key_Tab, Qt::NoModifier, true, "1,6"},
        {Gasoline, 1, 6, Qt::Key_Tab, Qt::NoModifier, true, "2,1"},
        {Gasoline, 1, 6, Qt::Key_Return, Qt::NoModifier, true, "2,1"},
        {Gasoline, 1, 6, Qt::Key_Tab, Qt::NoModifier, false, "2,1"},
        {Gasoline, 1, 6, Qt::Key_Return, Qt::NoModifier, false, "2,1"},
        {Gasoline, 1, 7, Qt::Key_Tab, Qt::NoModifier, false, "2,1"},
        {Gasoline, 2, 1, Qt::Key_Backtab, Qt::ShiftModifier, false, "1,6"},
        {Gasoline, 1, 8, Qt::Key_Backtab, Qt::ShiftModifier, false, "1,6"},
        {Maintenance, 1, 6, Qt::Key_Tab, Qt::NoModifier, true, "2,1"},
        {Insurance, 1, 3, Qt::Key_Tab, Qt::NoModifier, true, "2,1"},
        {Other, 1, 3, Qt::Key_Return, Qt::NoModifier, true, "2,1"},
        {Other, 1, 2, Qt::Key_Return, Qt::NoModifier, true, "1,3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " from " + std::to_string(c.row) + "," +
                     std::to_string(c.column) + " key " + std::to_string(c.key) + (c.editing ? " editing" : ""));
        // A fresh window for each case, so a cell or editor left over from the previous one cannot
        // affect the move.
        Open(c.mode);
        ASSERT_FALSE(HasFatalFailure());
        Grid()->setFocus();
        Grid()->SetCurrentCell(c.row, c.column);
        if (c.editing) Grid()->OpenEditor();
        QApplication::processEvents();
        Key(c.key, c.mods);
        EXPECT_EQ(Cell(), c.after);
    }
}

TEST_F(GridEntryTest, ADateTypedOntoAComputedCellDoesNotJumpToAnotherRow) {
    folder.Write("ABC123.1DT", kHeader + "\"1/5/25\",210,530.5,10.2,1.159,\"\"\r\n"
                                         "\"1/19/25\",530.5,650,10,1.2,\"\"\r\n");
    Open(Gasoline);
    // Row 2's Miles are 650 - 530.5 = 119.5. Qt's item views search the current column for typed
    // text, and the "1" that begins the date would match this row.
    ASSERT_EQ(Str(Grid()->model()->index(1, 6).data().toString()), "119.5"); // starts as the date typed
    Grid()->setFocus();
    Grid()->SetCurrentCell(1, 7);
    for (char ch : std::string("1/19/25")) QTest::keyClick(Grid(), ch);
    QApplication::processEvents();
    EXPECT_EQ(Cell(), "1,7");
    // Column 1 of row 2 still holds its date, so the keys changed nothing there either.
    EXPECT_EQ(state.TableData.Text(1, 2), "1/19/25");
}

TEST_F(GridEntryTest, ANumberThatDoesNotFitShowsHashesNeverACutNumber) {
    folder.Write("ABC123.1DT", kHeader + "\"1/5/25\",123456789.5,123456790,10.2,1.159,\"a note far too long for "
                                         "its column is cut as text is\"\r\n"
                                         "\"1/19/25\",530.5,900,10,1.2,\"\"\r\n");
    Open(Gasoline);
    // With separators the value is 123,456,789.5, too wide for the column. A number cut at the
    // edge would read as a different, smaller number, so hashes stand in for all of it.
    EXPECT_EQ(Painted(1, 2), "###");
    EXPECT_EQ(Painted(1, 3), "###");
    EXPECT_EQ(Painted(1, 4), "10.2");
    EXPECT_EQ(Painted(2, 2), "530.5");
    // Text gets no hashes: the delegate hands back the whole note, and any cutting is left to the
    // painting.
    EXPECT_EQ(Painted(1, 6), "a note far too long for its column is cut as text is");
    EXPECT_EQ(Painted(1, 1), "1/5/25");
    // Wide enough, the whole number shows.
    Grid()->setColumnWidth(1, 400);
    // Model column 1 is the grid's column 2. Painted asks for the cell's rectangle anew, so the
    // wider column counts at once.
    EXPECT_EQ(Painted(1, 2), "123,456,789.5");
}

TEST_F(GridEntryTest, AFourDigitYearShowsWholeAtTheFactoryWidthOfEveryDateColumn) {
    for (int mode = Gasoline; mode <= Other; ++mode) {
        SCOPED_TRACE(mode);
        // Each mode has a data file of its own, so the same row is written under the name that
        // belongs to the mode about to be opened.
        folder.Write(DataFileName("ABC123", mode), kHeader + "\"12/31/1999\",1,2,3,4,\"\"\r\n");
        Open(mode);
        ASSERT_EQ(state.TableData.Text(1, 1), "12/31/1999");
        // Measured after Open, in the font the grid really uses, as the width of the text depends
        // on it.
        const int textWidth = QFontMetrics(Grid()->font()).horizontalAdvance("12/31/1999");
        EXPECT_GE(Grid()->columnWidth(0), textWidth + 6);
    }
}

TEST_F(GridEntryTest, PastedLineBreaksInACellBecomeBlanks) {
    Open(Gasoline);
    Grid()->setFocus();
    Grid()->SetCurrentCell(1, 6);
    Grid()->OpenEditor();
    QApplication::processEvents();
    QLineEdit* editor = Grid()->Delegate()->CurrentEditor();
    ASSERT_NE(editor, nullptr);
    // Setting the text directly gets past the filtering of single key presses, as a paste would.
    editor->setText("full\r\ntank\tof gas");
    Grid()->EndEditing();
    // Each control character becomes one blank: CR and LF give two after "full", the tab gives one
    // after "tank".
    EXPECT_EQ(state.TableData.Text(6, 1), "full  tank of gas");

    // The same replacement holds when the validation is called directly, and a number followed by
    // such blanks is accepted without a message.
    EXPECT_EQ(ValidateCell(state, 1, 2, "12.5\r\n").text, "12.5  ");
    EXPECT_TRUE(prompter.boxes.empty());
    StoreCell(state, 2, 6, "a\nb");
    EXPECT_EQ(state.TableData.Text(6, 2), "a b");
}

TEST_F(GridEntryTest, UnderACommaDecimalLocaleTheGridShowsAndSavesDecimalsUnchanged) {
    test::CommaLocale german;
    // Without the comma locale in force the checks below would pass without proving anything, so
    // the test stops here.
    ASSERT_TRUE(german.Active());
    KeepNumbersLocaleFree(); // as the program does right after its QApplication
    const std::string data = kHeader + "\"1/5/25\",1877.2,2210,11.05,1.209,\"Shell\"\r\n";
    folder.Write("ABC123.1DT", data);
    Open(Gasoline);
    auto shown = [&](int c) { return Str(Grid()->model()->index(0, c - 1).data(Qt::DisplayRole).toString()); };
    EXPECT_EQ(shown(2), "1,877.2");
    EXPECT_EQ(shown(3), "2,210.0");
    EXPECT_EQ(shown(4), "11.1");
    EXPECT_EQ(shown(5), "1.209");
    // Miles are 2210 - 1877.2 = 332.8; MPG is 332.8 / 11.05 = 30.12, shown as 30.1; the cost per
    // mile is 11.05 * 1.209 / 332.8 = 0.0401, shown as .040.
    EXPECT_EQ(shown(7), "332.8");
    EXPECT_EQ(shown(8), "30.1");
    EXPECT_EQ(shown(9), ".040");
    ASSERT_TRUE(SaveTable(state));
    // The file must come back byte for byte: 11.05 is not replaced by the 11.1 on display, and
    // numbers read without quotes are written without them.
    EXPECT_EQ(folder.Read("ABC123.1DT"), data);
}

} // namespace
} // namespace tukan
