/*
 * Tests the main window as a whole: what it shows for each vehicle and mode, how cells are typed
 * and checked, and how tables are switched, saved, resized and closed. Each test calls Open, works
 * the buttons, menus or keys, and compares the widgets with the shared state and the files on
 * disk. Message boxes go to a scripted prompter, so an answer has to be queued before the action
 * that raises the question. Tests that write to the table directly must also set DataChanged
 * themselves if they want the window to treat it as an unsaved edit.
 */
#include "mainwindow/MainWindow.h"

#include "mainwindow/ExpenseGrid.h"
#include "mainwindow/ExpenseModel.h"
#include "support/MainWindowFixture.h"
#include "support/WindowHelpers.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <map>

namespace tukan {
namespace {

using test::Find;
using test::Str;

// The vehicle line that opens a table file. A table saved without any rows consists of this line
// alone.
const std::string kHeader = "\"My Car\",\"1/15/95\",\"850.0\"\r\n";

struct MainWindowTest : test::MainWindowFixture {
    // Sets the mode after the vehicle and before the window is shown, since the window takes its
    // first layout from both. Passing false leaves the state without a vehicle.
    void Open(int mode, bool vehicle = true) {
        if (vehicle) UseVehicle();
        state.CurrentMode = mode;
        ShowMainWindow();
    }
    // Reads the formatted text of a cell, with rows and columns counted from 1. The stored text
    // can differ, as 1000000 is shown as 1,000,000.0.
    std::string Shown(int row, int column) {
        return Str(Grid()->model()->index(row - 1, column - 1).data(Qt::DisplayRole).toString());
    }
    std::string Heading(int column) {
        return Str(Grid()->model()->headerData(column - 1, Qt::Horizontal, Qt::DisplayRole).toString());
    }
    // Joins the headings of the columns in view, each followed by a semicolon. The model has nine
    // columns in every mode, and tables that use fewer hide the rest.
    std::string VisibleHeadings() {
        std::string s;
        for (int c = 1; c <= 9; ++c) {
            if (!Grid()->isColumnHidden(c - 1)) s += Heading(c) + ";";
        }
        return s;
    }
    // Types into the grid's current cell as a user would, then leaves it with Enter.
    void TypeCell(int row, int column, const QString& text, bool leave = true) {
        // The first key reaches the grid and opens the editor, which then takes the focus. That is
        // why the target is looked up again for every character.
        Grid()->setFocus();
        Grid()->SetCurrentCell(row, column);
        for (QChar ch : text) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Grid();
            // toLatin1 gives 0 for a character outside Latin-1, and an 'x' is typed in its place.
            QTest::keyClick(target, ch.toLatin1() ? ch.toLatin1() : 'x');
        }
        // Return makes the grid validate and store the text. With leave set to false the editor
        // stays open, so that Editor() can show what the key filter let through.
        if (leave) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
    std::string Editor() {
        auto* e = Grid()->Delegate()->CurrentEditor();
        // The marker text keeps a closed editor apart from an open one that is empty.
        return e ? Str(e->text()) : "<no editor>";
    }
};

TEST_F(MainWindowTest, NoVehicleShowsSelectVehicle) {
    // The vehicle list has an entry but none is chosen, so the window must ask for a choice and
    // not take the only vehicle by itself.
    Write("TUKAN1VS.DAT", "\"My Car\",\"ABC123\",\"1/15/1995\",\"850.0\"\r\n");
    Open(Gasoline, false);
    EXPECT_EQ(Str(window->windowTitle()), "Tukan");
    EXPECT_EQ(Str(Find<QLabel>(window.get(), "NoTableMessage")->text()), "Select Vehicle");
    EXPECT_TRUE(Find<QLabel>(window.get(), "NoTableMessage")->isVisible());
    EXPECT_FALSE(Find(window.get(), "TopButtonHolder")->isVisible());
    EXPECT_FALSE(Find(window.get(), "ButtonHolder")->isVisible());
    EXPECT_FALSE(Grid()->isVisible());
    EXPECT_FALSE(Action("MPrint")->isEnabled());
    EXPECT_FALSE(Find<QMenu>(window.get(), "MAnalysis")->menuAction()->isEnabled());
    EXPECT_FALSE(Find(window.get(), "StartPanel")->isVisible());

    // The panel looks like a button and opens the vehicle list.
    bool opened = false;
    // Set up before the click, because the click opens the dialog modally. The handler notes which
    // dialog came up and closes it, which lets the click return.
    test::OnNextModal([&](QWidget* w) {
        opened = Str(w->objectName()) == "ChooseVehicle";
        w->close();
    });
    QTest::mouseClick(Find<QLabel>(window.get(), "NoTableMessage"), Qt::LeftButton);
    EXPECT_TRUE(opened);
}

TEST_F(MainWindowTest, SelectModeMovesToTheTableButtonsWhenClicked) {
    // With a vehicle chosen and no mode, the panel leads to the table buttons and not to the
    // vehicle list. Space on it counts as a click.
    Open(NoMode);
    auto* panel = Find<QLabel>(window.get(), "NoTableMessage");
    panel->setFocus();
    QTest::keyClick(panel, Qt::Key_Space);
    EXPECT_EQ(QApplication::focusWidget(), Find(window.get(), "MGas"));
}

TEST_F(MainWindowTest, VehicleWithoutModeShowsSelectMode) {
    Open(NoMode);
    EXPECT_EQ(Str(window->windowTitle()), "Tukan: My Car");
    EXPECT_EQ(Str(Find<QLabel>(window.get(), "NoTableMessage")->text()), "Select Mode");
    // The table buttons are in view because a mode can now be picked, while the row buttons, grid
    // and printing wait until there is a table.
    EXPECT_TRUE(Find(window.get(), "TopButtonHolder")->isVisible());
    EXPECT_FALSE(Find(window.get(), "ButtonHolder")->isVisible());
    EXPECT_FALSE(Grid()->isVisible());
    EXPECT_FALSE(Action("MPrint")->isEnabled());
}

TEST_F(MainWindowTest, GasolineTableOpensWithItsColumnsFormatsAndCursorAfterTheData) {
    // The second row has its numbers in quotes and the first does not; both must load alike.
    folder.Write("ABC123.1DT", kHeader + "\"1/5/25\",210,530.5,10.2,1.159,\"Shell\"\r\n"
                                         "\"1/19/25\",\"530.5\",\"1000000\",\"10\",\"1.2\",\"\"\r\n");
    Open(Gasoline);
    EXPECT_EQ(Str(window->windowTitle()), "Tukan: Gasoline For My Car");
    EXPECT_EQ(VisibleHeadings(), "Date;Start Mi.;End Mi.;Gal.;$/Gal.;Notes;Miles;MPG;$/Mi.;");
    EXPECT_TRUE(Grid()->isVisible());
    EXPECT_FALSE(Find<QLabel>(window.get(), "NoTableMessage")->isVisible());
    EXPECT_TRUE(Action("MPrint")->isEnabled());
    EXPECT_TRUE(Find<QMenu>(window.get(), "MAnalysis")->menuAction()->isEnabled());
    EXPECT_EQ(Str(Button("ReCalcButton")->text()), "Recalculate");
    EXPECT_TRUE(Button("ReCalcButton")->isVisible());

    std::string row1, row2;
    for (int c = 1; c <= 9; ++c) {
        row1 += Shown(1, c) + "|";
        row2 += Shown(2, c) + "|";
    }
    // The last three are computed: 530.5 - 210 = 320.5 miles, 320.5 / 10.2 = 31.42 MPG, and 10.2 *
    // 1.159 / 320.5 = 0.0369 dollars a mile. Values below one are shown without a leading zero.
    EXPECT_EQ(row1, "1/5/25|210.0|530.5|10.2|1.159|Shell|320.5|31.4|.037|");
    // Here 1000000 - 530.5 = 999469.5 miles on 10 gallons, and the cost per mile of about 0.00001
    // rounds to .000. The empty note stays empty.
    EXPECT_EQ(row2, "1/19/25|530.5|1,000,000.0|10.0|1.200||999,469.5|99,947.0|.000|");
    // The stored text is what an editor starts with.
    EXPECT_EQ(Str(Grid()->model()->index(1, 2).data(Qt::EditRole).toString()), "1000000");
    // Two rows are loaded, so the cursor waits on row 3, the first free one, and the state holds
    // the same row number.
    EXPECT_EQ(Grid()->CurrentRow(), 3);
    EXPECT_EQ(Grid()->CurrentColumn(), 1);
    EXPECT_EQ(state.CurrentGridRow, 3);
    auto align = Grid()->model()->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
    // The flag is tested with a mask because the alignment may also carry a vertical part.
    EXPECT_TRUE(align & Qt::AlignRight);
}

TEST_F(MainWindowTest, EachModeSetsTitleColumnsAndTheMiddleButton) {
    struct Case {
        int mode;
        std::string title, headings, middle;
        bool middleShown;
    };
    const std::vector<Case> cases = {
        {Maintenance, "Tukan: Maintenance For My Car", "Date;Mileage;Service Performed;Mechanic;Cost;Notes;", "", false},
        {Insurance, "Tukan: Insurance Expenses For My Car", "Date;Description;Cost;", "Table Filler", true},
        {DMV, "Tukan: DMV Expenses For My Car", "Date;Description;Cost;", "Table Filler", true},
        {Purchase, "Tukan: Purchase Expenses For  My Car", "Date;Description;Cost;", "Table Filler", true},
        {Other, "Tukan: Other Expenses For My Car", "Date;Description;Cost;", "Table Filler", true},
        {Gasoline, "Tukan: Gasoline For My Car", "Date;Start Mi.;End Mi.;Gal.;$/Gal.;Notes;Miles;MPG;$/Mi.;",
         "Recalculate", true},
    };
    // Gasoline is opened first and comes last in the table, so each click is a change of mode. A
    // click on the button of the mode already shown does nothing.
    Open(Gasoline);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Turns the mode number into the name of its button, with 6 falling through to MOther.
        Button(c.mode == 1 ? "MGas" : c.mode == 2 ? "MMaint" : c.mode == 3 ? "MInsurance" : c.mode == 4 ? "MDMV"
                                     : c.mode == 5 ? "MPurchase" : "MOther")
            ->click();
        EXPECT_EQ(state.CurrentMode, c.mode);
        EXPECT_EQ(Str(window->windowTitle()), c.title);
        EXPECT_EQ(VisibleHeadings(), c.headings);
        EXPECT_EQ(Button("ReCalcButton")->isVisible(), c.middleShown);
        // Maintenance has no middle button, and the caption of the hidden one is not looked at.
        if (c.middleShown) {
            EXPECT_EQ(Str(Button("ReCalcButton")->text()), c.middle);
        }
    }
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(MainWindowTest, CursorPlacementAfterALoad) {
    // How many rows the file holds, how many the grid has, and the row the cursor should open on.
    struct Case {
        int records, gridRows, row;
    };
    // 10 rows put the cursor on row 11; a table filling the grid but one row opens on row 1.
    for (Case c : {Case{0, 2000, 1}, Case{10, 2000, 11}, Case{5, 6, 1}, Case{4, 6, 5}}) {
        std::string data = kHeader;
        for (int i = 0; i < c.records; ++i) data += "\"1/1/20\",1,2,3,4,\"\"\r\n";
        folder.Write("ABC123.3DT", data);
        // The grid's size has to be set before Open, which loads the table and places the cursor.
        // Five rows in a grid of 6 fill all but one, so the cursor goes to row 1 and not 6; with
        // four it goes to row 5.
        state.MaxRows = c.gridRows;
        Open(Insurance);
        EXPECT_EQ(Grid()->CurrentRow(), c.row) << c.records << " rows in a grid of " << c.gridRows;
    }
}

TEST_F(MainWindowTest, ModeSwitchGuardsUnsavedEdits) {
    folder.Write("ABC123.1DT", kHeader + "\"1/5/25\",210,530.5,10.2,1.159,\"Shell\"\r\n");
    folder.Write("ABC123.2DT", kHeader + "\"2/5/25\",1000,\"Oil\",\"Joe\",25,\"\"\r\n");
    Open(Gasoline);
    // Writing to the table directly does not mark it as changed, so the flag is set by hand on the
    // next line.
    state.TableData.SetText(6, 1, "edited");
    state.DataChanged = 1;

    // The mode already shown: nothing at all.
    Button("MGas")->click();
    EXPECT_TRUE(prompter.boxes.empty());

    prompter.Queue(Answer::Cancel);
    Button("MMaint")->click();
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "Data has changed and has not been saved.  Save the changes first?");
    EXPECT_EQ(prompter.boxes[0].caption, "Tukan Caution");
    EXPECT_EQ(prompter.boxes[0].buttons, Buttons::SaveDiscardCancel);
    EXPECT_EQ(prompter.boxes[0].icon, Icon::Warning);
    // Cancel leaves everything as it was: the mode, the edited text and the flag that says it is
    // unsaved.
    EXPECT_EQ(state.CurrentMode, Gasoline);
    EXPECT_EQ(state.TableData.Text(6, 1), "edited");
    EXPECT_EQ(state.DataChanged, 1);

    prompter.Queue(Answer::Discard);
    Button("MMaint")->click();
    // Discard lets the switch go ahead, clears the flag and loads the other table from its file.
    EXPECT_EQ(state.CurrentMode, Maintenance);
    EXPECT_EQ(state.DataChanged, 0);
    EXPECT_EQ(state.TableData.Text(3, 1), "Oil");
    Button("MGas")->click();
    // The note is read from the file again, so the discarded edit is gone.
    EXPECT_EQ(state.TableData.Text(6, 1), "Shell");
    // Still two boxes in all: the way back to Gasoline asked nothing, as the new table had no
    // unsaved edits.
    EXPECT_EQ(prompter.boxes.size(), 2u);
}

TEST_F(MainWindowTest, EachModeKeepsItsOwnColumnWidthsForTheRun) {
    Open(Insurance);
    // Widths are kept in characters and turned into pixels as characters times unit plus 10.
    // Column 2 of Insurance starts at 61 characters.
    const double unit = Grid()->CharWidth();
    EXPECT_NEAR(Grid()->columnWidth(1), 61 * unit + 10, 1.0);
    // Qt's column 1 is entry 2 in ColumnWidths, which counts from 1.
    Grid()->setColumnWidth(1, static_cast<int>(30 * unit + 10));
    Button("MGas")->click();
    // The width is taken into the state when the mode is left, converted back from pixels to 30
    // characters.
    EXPECT_EQ(state.ColumnWidths[Insurance][2], 30);
    // Qt reports a width of 0 for a hidden column, so storing what it reports would lose the width
    // kept here.
    EXPECT_EQ(state.ColumnWidths[Insurance][4], 7); // hidden columns keep theirs
    EXPECT_NEAR(Grid()->columnWidth(1), 9 * unit + 10, 1.0);
    Button("MInsurance")->click();
    EXPECT_NEAR(Grid()->columnWidth(1), 30 * unit + 10, 1.0);

    // Widths changed without a mode switch are not stored.
    Grid()->setColumnWidth(0, static_cast<int>(20 * unit + 10));
    // The column is now 20 characters wide on screen, but the state keeps 10 until the next change
    // of mode.
    EXPECT_EQ(state.ColumnWidths[Insurance][1], 10);
}

TEST_F(MainWindowTest, ColumnsResizeOnlyWhileCtrlIsHeld) {
    Open(Gasoline);
    auto* header = Grid()->horizontalHeader();
    // Columns are fixed at rest, so a plain drag on the header cannot change a width by accident.
    EXPECT_EQ(header->sectionResizeMode(0), QHeaderView::Fixed);
    // Ctrl has to work whichever widget has the focus, so it is pressed on the grid, on a table
    // button and on the save button. Releasing it must fix the columns again.
    for (QWidget* w : std::vector<QWidget*>{Grid(), Button("MOther"), Button("SaveDataButton")}) {
        QTest::keyPress(w, Qt::Key_Control);
        EXPECT_EQ(header->sectionResizeMode(0), QHeaderView::Interactive);
        QTest::keyRelease(w, Qt::Key_Control);
        EXPECT_EQ(header->sectionResizeMode(0), QHeaderView::Fixed);
    }
    QTest::keyPress(Grid(), Qt::Key_Shift);
    EXPECT_EQ(header->sectionResizeMode(0), QHeaderView::Fixed);
}

TEST_F(MainWindowTest, KeyboardFilterOnTypedKeys) {
    Open(Gasoline);
    // In a date column letters, blanks and periods are dropped as they are typed, which leaves
    // 1/5/25.
    TypeCell(1, 1, "1a/ 5./2x5", false);
    EXPECT_EQ(Editor(), "1/5/25");
    // Escape gives up the edit, so the text is neither validated nor stored before the next cell
    // is tried.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    TypeCell(1, 2, "1,2/3 4:5-.6a", false);
    // Digits, commas, minus signs and periods pass; the slash, colon, blank and letter do not. The
    // filter judges one key at a time, so the result need not be a valid number; that is checked
    // when the cell is left.
    EXPECT_EQ(Editor(), "1,2345-.6");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    TypeCell(1, 6, "Joe's \"best\" / 1,2.", false);
    // Notes take nearly anything, but a double quote becomes an apostrophe, since double quotes
    // mark the ends of a text in the data file.
    EXPECT_EQ(Editor(), "Joe's 'best' / 1,2.");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

TEST_F(MainWindowTest, SpaceOnACellNotBeingEditedOpensTheEditorEmptyOfTheSpace) {
    Open(Gasoline);
    // Put straight into the table, which leaves DataChanged at 0, so the last check shows that
    // opening the editor does not count as an edit.
    state.TableData.SetText(6, 1, "note");
    Grid()->setFocus();
    Grid()->SetCurrentCell(1, 6);
    EXPECT_FALSE(Grid()->EditorActive());
    QTest::keyClick(Grid(), Qt::Key_Space);
    EXPECT_TRUE(Grid()->EditorActive());
    // The stored note is still there with no blank added: Space only opened the editor, unlike
    // other keys, which also become text.
    EXPECT_EQ(Editor(), "note");
    EXPECT_EQ(state.DataChanged, 0);
}

TEST_F(MainWindowTest, LeavingACellValidatesAndStores) {
    Open(Gasoline);
    TypeCell(1, 1, "2/30/95");
    ASSERT_EQ(prompter.boxes.size(), 1u);
    // The two-digit year 95 is read as 1995, which is not a leap year.
    EXPECT_EQ(prompter.boxes[0].text, "February 1995 has 28 days.");
    EXPECT_EQ(prompter.boxes[0].caption, "Tukan");
    EXPECT_EQ(prompter.boxes[0].buttons, Buttons::OK);
    EXPECT_EQ(state.TableData.Text(1, 1), "");
    // The refused date is not stored, yet the table counts as changed.
    EXPECT_EQ(state.DataChanged, 1);
    // The cell stays current and open with what was typed.
    EXPECT_EQ(Grid()->CurrentRow(), 1);
    EXPECT_EQ(Grid()->CurrentColumn(), 1);
    EXPECT_TRUE(Grid()->EditorActive());
    EXPECT_EQ(Editor(), "2/30/95");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    prompter.boxes.clear();
    TypeCell(1, 1, "2-3-25");
    EXPECT_TRUE(prompter.boxes.empty());
    // Dashes are accepted as separators and turned into slashes before the date is stored.
    EXPECT_EQ(state.TableData.Text(1, 1), "2/3/25");
    EXPECT_EQ(Shown(1, 1), "2/3/25");

    // Every character here passes the key filter, so the second period is only noticed when the
    // cell is left.
    TypeCell(1, 5, "12.3.4");
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "Error: Invalid number format");
    EXPECT_EQ(state.TableData.Text(5, 1), "");
    EXPECT_EQ(Editor(), "12.3.4");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    TypeCell(1, 2, "210");
    TypeCell(1, 3, "530.5");
    TypeCell(1, 4, "10.2");
    TypeCell(1, 5, "1.159");
    // The count is still the one box from 12.3.4, so the four valid numbers raised none.
    EXPECT_EQ(prompter.boxes.size(), 1u);
    // The computed columns follow from the typed values without a press on Recalculate: 530.5 -
    // 210 = 320.5 miles, then MPG and cost per mile from the gallons and price.
    EXPECT_EQ(Shown(1, 7), "320.5");
    EXPECT_EQ(Shown(1, 8), "31.4");
    EXPECT_EQ(Shown(1, 9), ".037");
}

TEST_F(MainWindowTest, DeleteRowAsksWithTheRowHighlightedAndShifts) {
    folder.Write("ABC123.3DT", kHeader + "\"1/1/20\",\"A\",1,,,\r\n\"1/2/20\",\"B\",2,,,\r\n\"1/3/20\",\"C\",3,,,\r\n");
    Open(Insurance);
    EXPECT_EQ(state.RowCount, 3);

    Grid()->SetCurrentCell(2, 2);
    bool wholeRow = false;
    // Runs while the question is up, the only time the whole row is highlighted. Qt's row 1 is the
    // grid's row 2.
    prompter.onMessage = [&](const ScriptedPrompter::Box&) {
        wholeRow = Grid()->selectionBehavior() == QAbstractItemView::SelectRows &&
                   Grid()->selectionModel()->isRowSelected(1, {});
    };
    prompter.Queue(Answer::No);
    Button("DeleteRowButton")->click();
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "Delete the highlighted row?");
    EXPECT_EQ(prompter.boxes[0].caption, "Tukan Warning");
    EXPECT_EQ(prompter.boxes[0].buttons, Buttons::YesNo);
    EXPECT_EQ(prompter.boxes[0].icon, Icon::Warning);
    EXPECT_EQ(state.TableData.Text(2, 2), "B");
    EXPECT_EQ(state.RowCount, 3);
    EXPECT_EQ(state.DataChanged, 0);
    EXPECT_TRUE(wholeRow);
    // The highlight and the selection mode are put back after the answer, so the user can again
    // select single cells.
    EXPECT_EQ(Grid()->selectionBehavior(), QAbstractItemView::SelectItems);
    EXPECT_FALSE(Grid()->selectionModel()->isRowSelected(1, {}));

    // The cursor is still on row 2 after the No, so the second press asks about the same row.
    prompter.Queue(Answer::Yes);
    Button("DeleteRowButton")->click();
    EXPECT_EQ(state.TableData.Text(2, 1), "A");
    // Row 3 moves up into the gap and its old place is emptied, so C is not left in the table
    // twice.
    EXPECT_EQ(state.TableData.Text(2, 2), "C");
    EXPECT_EQ(state.TableData.Text(2, 3), "");
    EXPECT_EQ(state.RowCount, 2);
    EXPECT_EQ(state.DataChanged, 1);
    EXPECT_EQ(Shown(2, 2), "C");
}

TEST_F(MainWindowTest, MiddleButtonRecalculatesOrOpensTheTableFiller) {
    Open(Gasoline);
    int fillerOpened = 0;
    // A counter replaces the callback that opens the filler, so the test can count presses without
    // a dialog waiting to be closed.
    window->OpenTableFiller = [&] { ++fillerOpened; };
    // Start and end miles go directly into the table, and the button then works out 350 - 100 =
    // 250 miles.
    state.TableData.SetText(2, 1, "100");
    state.TableData.SetText(3, 1, "350");
    Button("ReCalcButton")->click();
    EXPECT_EQ(Shown(1, 7), "250.0");
    EXPECT_EQ(fillerOpened, 0);
    for (const char* mode : {"MInsurance", "MDMV", "MPurchase", "MOther"}) {
        Button(mode)->click();
        Button("ReCalcButton")->click();
    }
    EXPECT_EQ(fillerOpened, 4);
    // No box from the mode switches either, so recalculating did not mark the table as having
    // unsaved edits.
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(MainWindowTest, TypeAGasolineRowAndSaveData) {
    Open(Gasoline);
    TypeCell(1, 1, "1-5-25");
    TypeCell(1, 2, "210");
    TypeCell(1, 3, "530.5");
    TypeCell(1, 4, "10.2");
    TypeCell(1, 5, "1.159");
    TypeCell(1, 6, "Shell \"V-Power\"");
    EXPECT_EQ(state.DataChanged, 1);
    // One press writes both the table and the vehicle list, and clears the flag.
    Button("SaveDataButton")->click();
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(state.DataChanged, 0);
    // Typed values are saved in quotes, the numbers too. The dashes in the date have become
    // slashes and the quotes in the note apostrophes.
    EXPECT_EQ(folder.Read("ABC123.1DT"),
              kHeader + "\"1/5/25\",\"210\",\"530.5\",\"10.2\",\"1.159\",\"Shell 'V-Power'\"\r\n");
    // The number at the end is the mode that was open, 1 for Gasoline.
    EXPECT_EQ(folder.Read("Tukan1LS.DAT"), "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\",1\r\n");
}

TEST_F(MainWindowTest, SaveDataWithATableNeverEditedStillWritesBothFiles) {
    Open(DMV);
    Button("SaveDataButton")->click();
    // Neither file depends on an edit: the table is written with its vehicle line alone, and the
    // list with 4 for DMV.
    EXPECT_EQ(folder.Read("ABC123.4DT"), kHeader);
    EXPECT_EQ(folder.Read("Tukan1LS.DAT"), "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\",4\r\n");
}

TEST_F(MainWindowTest, ExitAsksOnlyWithUnsavedEdits) {
    Open(Gasoline);
    Action("MExit")->trigger();
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_TRUE(prompter.ended);

    // Reset because the first exit set it; otherwise the check further down would see the old
    // value.
    prompter.ended = false;
    state.TableData.SetText(6, 1, "edit");
    state.DataChanged = 1;
    prompter.Queue(Answer::No);
    Action("MExit")->trigger();
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "Data has changed but has not been saved.\rSave the changes before exiting?");
    EXPECT_EQ(prompter.boxes[0].caption, "Tukan Warning");
    EXPECT_FALSE(prompter.ended);
    EXPECT_EQ(state.TableData.Text(6, 1), "edit");

    prompter.Queue(Answer::Cancel);
    // close() returns false when the window refuses to close. Closing the window asks the same
    // kind of question as the menu entry, and Cancel keeps it open.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(prompter.boxes.size(), 2u);
    // With Discard queued the window may close even though the edit is still unsaved.
    prompter.Queue(Answer::Discard);
    EXPECT_TRUE(window->close());
}

TEST_F(MainWindowTest, ATableFontChangeReachesCellsAndBothHeaders) {
    Open(Gasoline);
    state.TableFontName = "DejaVu Serif";
    state.TableFontSize = 17;
    // Changing the state alone does not touch the widgets; this call carries the new font over to
    // them.
    window->ApplyTableFont();
    QApplication::processEvents();
    // The two headers are widgets of their own, so each is checked in addition to the grid.
    for (QWidget* w : {static_cast<QWidget*>(Grid()), static_cast<QWidget*>(Grid()->horizontalHeader()),
                       static_cast<QWidget*>(Grid()->verticalHeader())}) {
        EXPECT_EQ(Str(w->font().family()), "DejaVu Serif") << Str(w->objectName());
        EXPECT_EQ(w->font().pointSizeF(), 17.0) << Str(w->objectName());
    }
}

TEST_F(MainWindowTest, MenusShowEveryKeyAndTheKeysAreTheDesktopsOwn) {
    Open(NoMode, false);
    struct Case {
        const char* name;
        const char* caption;
        const char* shortcut;
    };
    // Object name, caption and key for each entry. The ampersand marks the letter underlined in
    // the menu, and an empty key means the entry has none.
    const std::vector<Case> cases = {
        {"MOpen", "&Vehicle...", "Ctrl+O"},   {"MSaveData", "Save &Data", "Ctrl+S"},
        {"MSetup", "&Setup...", "Ctrl+,"},    {"MPrint", "&Print...", "Ctrl+P"},
        {"MExit", "E&xit", "Ctrl+Q"},         {"MUndo", "&Undo", "Ctrl+Z"},
        {"MRedo", "&Redo", "Ctrl+Shift+Z"},   {"MCut", "Cu&t", "Ctrl+X"},
        {"MCopy", "&Copy", "Ctrl+C"},         {"MPaste", "&Paste", "Ctrl+V"},
        {"MClear", "&Delete", "Del"},         {"MTableGas", "&Gasoline", "Ctrl+1"},
        {"MTableMaint", "&Maintenance", "Ctrl+2"}, {"MTableInsurance", "&Insurance", "Ctrl+3"},
        {"MTableDMV", "&DMV", "Ctrl+4"},      {"MTablePurchase", "&Purchase", "Ctrl+5"},
        {"MTableOther", "&Other Expenses", "Ctrl+6"}, {"MSort", "&Sort Table...", ""},
        {"MStats", "S&tatistics...", ""},     {"MGraphs", "&Graphs...", ""},
        {"MVHelp", "&Tukan Help", "F1"},      {"MAbout", "&About ...", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAction* a = Action(c.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(Str(a->text()), c.caption);
        // toString gives Qt's portable form by default, so the expected texts do not depend on the
        // desktop's language.
        EXPECT_EQ(Str(a->shortcut().toString()), c.shortcut);
    }
    // No key is claimed twice.
    std::map<std::string, std::string> owners;
    // Goes through every action below the window, not just those in the table above, so a key
    // taken by an action outside the menus is found too.
    for (QAction* a : window->findChildren<QAction*>()) {
        for (const QKeySequence& k : a->shortcuts()) {
            const std::string key = Str(k.toString());
            // emplace leaves an existing entry alone, so the map keeps the first owner of a key.
            // Meeting the key again passes only if the action has the same name.
            auto [it, fresh] = owners.emplace(key, Str(a->objectName()));
            EXPECT_TRUE(fresh || it->second == Str(a->objectName())) << key << ": " << it->second << " and "
                                                                     << Str(a->objectName());
        }
    }
    std::string menus;
    for (QAction* a : window->menuBar()->actions()) menus += Str(a->text()) + ";";
    EXPECT_EQ(menus, "&File;&Edit;&Table;&Analyze;&Help;");
}

TEST_F(MainWindowTest, AboutBoxShowsIconNameAndVersionWithoutButtons) {
    Open(NoMode, false);
    std::string title, version;
    // Starts at -1 so that a box that never opened fails the check for 0 buttons.
    int buttons = -1;
    bool icon = false;
    // The widgets are read into locals while the box is open, because it may be gone once trigger
    // returns. Without a button to press, the handler closes the window itself.
    test::OnNextModal([&](QWidget* w) {
        title = Str(w->windowTitle());
        version = Str(Find<QLabel>(w, "AboutVersion")->text());
        icon = !Find<QLabel>(w, "AboutIcon")->pixmap().isNull();
        buttons = static_cast<int>(w->findChildren<QAbstractButton*>().size());
        w->close();
    });
    Action("MAbout")->trigger();
    EXPECT_EQ(title, "About Tukan");
    EXPECT_EQ(version, "Version 1.0");
    EXPECT_TRUE(icon);
    EXPECT_EQ(buttons, 0);
}

TEST_F(MainWindowTest, NormalPlacementIsRecordedAndSurvivesMaximizeAndRestore) {
    Open(NoMode, false);
    window->showNormal();
    window->ShowWithPlacement();
    window->resize(800, 500);
    // Lets the resize event arrive, as the size in the state is read right after this.
    QApplication::processEvents();
    const int width = state.MainWindowWidth, height = state.MainWindowHeight;
    EXPECT_EQ(state.MainWindowState, 0);
    // Sizes are kept in units of 1440 to the inch, not in pixels. At 96 pixels an inch, 800 pixels
    // become 800 * 1440 / 96 = 12000.
    EXPECT_EQ(width, 800 * 1440 / window->logicalDpiX());
    window->showMaximized();
    QApplication::processEvents();
    // The state tells the two apart by number: 0 for normal and 2 for maximized.
    EXPECT_EQ(state.MainWindowState, 2);
    window->showMinimized();
    QApplication::processEvents();
    window->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(state.MainWindowState, 0);
    // The recorded size is the one from before maximizing; had the full-screen size been stored,
    // the window could not return to 800 pixels.
    EXPECT_EQ(state.MainWindowWidth, width);
    EXPECT_EQ(state.MainWindowHeight, height);
    EXPECT_EQ(window->width(), 800);
}

} // namespace
} // namespace tukan
