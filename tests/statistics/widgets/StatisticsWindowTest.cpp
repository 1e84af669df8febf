/*
 * Exercises the statistics window alone and as opened from the main window's menu, over one small
 * set of tables. The window tests click controls by name and compare labels, colours and
 * visibility before and after a calculation. The menu tests arm a callback that works on the modal
 * window and closes it, then check that the main window's table, mode and unsaved edits are as
 * they should be. Both groups share the table files and the application state, through which a
 * calculation could disturb the grid behind it.
 */
#include <gtest/gtest.h>

#include "mainwindow/MainWindow.h"
#include "platform/ControlNames.h"
#include "statistics/FloodBar.h"
#include "statistics/StatisticsWindow.h"
#include "statistics/StatsFixture.h"
#include "support/WindowHelpers.h"

#include <QCheckBox>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tukan {
namespace {

using test::Find;
using test::Str;

// Two fill-ups, an oil change and an insurance payment.
struct VehicleWithTables : test::StatsFixture {
    VehicleWithTables() {
        // The reading 1,000.04 has a thousands comma and two decimals, so these rows also test how
        // figures are parsed and how the range's end is rounded.
        Table(Gasoline, {{"3/1/25", "500", "700", "10", "4"}, {"1/10/26", "700", "1,000.04", "12", "3.5"}});
        Table(Maintenance, {{"4/1/25", "600", "Oil", "", "15.01"}});
        Table(Insurance, {{"2/1/25", "Policy", "1.50"}});
    }
};

struct StatisticsWindowTest : VehicleWithTables {
    std::unique_ptr<StatisticsWindow> window;
    void Open() {
        window = std::make_unique<StatisticsWindow>(state, nullptr);
        test::ShowActive(window.get());
    }
    std::string Text(const char* name) { return Str(Find<QLabel>(window.get(), name)->text()); }
    // Cells are numbered row by row. OS has 6 columns, so OS 7 is row 1, column 1 (Maintenance,
    // Total $); AH has 7, so AH 43 is row 6, column 1.
    std::string Cell(const char* array, int i) {
        return Str(Find<QLabel>(window.get(), ControlName(array, i).c_str())->text());
    }
    QLabel* CellLabel(const char* array, int i) { return Find<QLabel>(window.get(), ControlName(array, i).c_str()); }
    QLineEdit* Box(const char* name) { return Find<QLineEdit>(window.get(), name); }
    void Click(const char* name) { QTest::mouseClick(Find<QAbstractButton>(window.get(), name), Qt::LeftButton); }
    // isVisible() is true only when the parents are shown as well, so the window has to be on
    // screen before this means anything.
    bool Visible(const char* name) { return Find<QWidget>(window.get(), name)->isVisible(); }
};

TEST_F(StatisticsWindowTest, OpensOnTheDefaultRangeWithEmptyResults) {
    state.CurrentMode = Maintenance;
    // The low byte is red: 0xC0FFEE becomes red EE, green FF, blue C0. The three bytes differ, so
    // swapped channels would show up.
    state.TableColour = 0x00C0FFEE;
    Open();
    EXPECT_EQ(Str(window->windowTitle()), "Tukan Statistics");
    EXPECT_EQ(Text("VNLabel"), "Test Car");
    EXPECT_EQ(Str(Box("SDBox")->text()), "1/1/2025");
    EXPECT_EQ(Str(Box("EDBox")->text()), "12/22/2026");
    EXPECT_EQ(Str(Box("SMBox")->text()), "500.0");
    // The last reading, 1000.04, is rounded up to the next tenth. Rounding to the nearest would
    // give 1000.0 and leave the last fill-up beyond the end of the range.
    EXPECT_EQ(Str(Box("EMBox")->text()), "1000.1");
    EXPECT_EQ(Str(Find<QPushButton>(window.get(), "ReCalcButton")->text()), "Calculate");
    EXPECT_EQ(Str(Find<QPushButton>(window.get(), "PrintButton")->text()), "Print...");
    EXPECT_EQ(Str(Find<QPushButton>(window.get(), "CloseButton")->text()), "Close");
    EXPECT_TRUE(Find<QRadioButton>(window.get(), "OSOB")->isChecked());
    EXPECT_TRUE(Visible("OSPanel"));
    EXPECT_FALSE(Visible("AHPanel"));
    EXPECT_FALSE(Visible("AGPanel"));
    EXPECT_FALSE(Visible("CalculateNote"));
    EXPECT_EQ(Text("TMo"), "");
    EXPECT_EQ(Cell("OS", 1), "");
    for (int r = 0; r < 6; ++r) EXPECT_TRUE(Find<QCheckBox>(window.get(), ControlName("OSC", r).c_str())->isChecked());
    // Colours: the table's colour behind the name, the tables and the gallons; grey cells.
    const QColor table(0xEE, 0xFF, 0xC0);
    EXPECT_EQ(Find<QLabel>(window.get(), "VNLabel")->palette().color(QPalette::Window), table);
    EXPECT_EQ(Find<QWidget>(window.get(), "OSHolder")->palette().color(QPalette::Window), table);
    EXPECT_EQ(CellLabel("GS", 4)->palette().color(QPalette::Window), table);
    EXPECT_EQ(CellLabel("GS", 5)->palette().color(QPalette::Window), QColor(128, 128, 128));
    EXPECT_EQ(CellLabel("OS", 0)->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(Find<FloodBar>(window.get(), "PercentFinished")->FloodColour(), table);
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(StatisticsWindowTest, CalculateFillsAllThreeViewsWhicheverIsShown) {
    Open();
    // The gasoline view is chosen first, so the summary and history cells checked below are filled
    // while their panels are hidden.
    Click("AGOB");
    EXPECT_TRUE(Visible("AGPanel"));
    EXPECT_FALSE(Visible("OSPanel"));
    Click("ReCalcButton");
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(Str(Find<QPushButton>(window.get(), "ReCalcButton")->text()), "Recalculate");
    EXPECT_EQ(Find<FloodBar>(window.get(), "PercentFinished")->Percent(), 100);
    EXPECT_EQ(Str(Find<FloodBar>(window.get(), "PercentFinished")->Text()), "100%");
    EXPECT_FALSE(Visible("CalculateNote"));
    EXPECT_TRUE(Visible("AGPanel"));
    // Calculating rewrites the date box with two-digit month and day; it held 1/1/2025 before.
    EXPECT_EQ(Str(Box("SDBox")->text()), "01/01/2025");
    EXPECT_EQ(Str(Box("EMBox")->text()), "1000.1");
    // 720 days = 23.68 months over 500.1 miles: 500.1 / 23.7 x 12 a year.
    EXPECT_EQ(Text("TMo"), "23.7");
    EXPECT_EQ(Text("TMi"), "500.1");
    EXPECT_EQ(Text("AY"), "253.2");
    // Two fill-ups: $40 + $42, 22 gallons, 200 and 300.04 miles.
    EXPECT_EQ(Cell("OS", 0), "2");
    EXPECT_EQ(Cell("OS", 1), "82.00");
    EXPECT_EQ(Cell("OS", 7), "15.01");
    EXPECT_EQ(Cell("OS", 13), "1.50");
    // 82.00 + 15.01 + 1.50 = 98.51.
    EXPECT_EQ(Cell("OS", 37), "98.51");
    EXPECT_EQ(Cell("AHL", 0), "2026");
    EXPECT_EQ(Cell("AHL", 1), "2025");
    EXPECT_EQ(Cell("AHL", 2), "");
    EXPECT_EQ(Cell("AH", 0), "42.00");
    EXPECT_EQ(Cell("AH", 1), "40.00");
    // The 2025 column holds the first fill-up, the oil change and the insurance: 40.00 + 15.01 +
    // 1.50 = 56.51. The second fill-up, 42.00, falls in 2026.
    EXPECT_EQ(Cell("AH", 43), "56.51");
    EXPECT_EQ(Cell("GS", 0), "2");
    EXPECT_EQ(Cell("GS", 1), "22.0");
    // High and Low are taken per fill-up: 300.04 miles on 12 gallons is 25.0, and 200 miles on 10
    // gallons is 20.0.
    EXPECT_EQ(Cell("GS", 6), "25.0");
    EXPECT_EQ(Cell("GS", 7), "20.0");
    EXPECT_EQ(Cell("GS", 12), "4.00");
    EXPECT_EQ(Cell("GS", 13), "3.50");
    // Equal counts mean that each switch to the busy state was matched by one back to normal.
    EXPECT_EQ(prompter.busy, prompter.normal);

    Click("OSOB");
    EXPECT_TRUE(Visible("OSPanel"));
    Click("AHOB");
    EXPECT_TRUE(Visible("AHPanel"));
    EXPECT_FALSE(Visible("AGPanel"));
    EXPECT_EQ(Cell("OS", 1), "82.00");
}

TEST_F(StatisticsWindowTest, EveryFigureIsNamedByItsRowAndColumn) {
    Open();
    EXPECT_EQ(Str(CellLabel("OS", 7)->accessibleName()), "Maintenance: Total $");
    EXPECT_EQ(Str(CellLabel("OS", 41)->accessibleName()), "Totals: Avg. $/Mi.");
    EXPECT_EQ(Str(CellLabel("GS", 6)->accessibleName()), "Miles Per Gallon: High");
    EXPECT_EQ(Str(CellLabel("GS", 13)->accessibleName()), "Cost Per Gallon: Low");
    EXPECT_EQ(Str(CellLabel("GS", 2)->accessibleName()), "Gallons Used: Avg./ Year");
    // Before a calculation the ending year is not settled, so the history columns are named
    // relative to it. Calculating puts the actual year in the name.
    EXPECT_EQ(Str(CellLabel("AH", 43)->accessibleName()), "Annual History Totals: ending year - 1");
    EXPECT_EQ(Str(Find<QLabel>(window.get(), "TMo")->accessibleName()), "Total Months");
    Click("ReCalcButton");
    EXPECT_EQ(Str(CellLabel("AH", 43)->accessibleName()), "Annual History Totals: 2025");
    EXPECT_EQ(Str(CellLabel("AH", 7)->accessibleName()), "Annual History Maintenance: 2026");
}

TEST_F(StatisticsWindowTest, ARefusedRangeLeavesTheResultsAndTheCaption) {
    Open();
    Click("ReCalcButton");
    // This is the same day as the start, so the check refuses equal dates and not just earlier
    // ones.
    Box("EDBox")->setText("01/01/2025");
    Click("ReCalcButton");
    ExpectMessages({"Ending date must succeed starting date"});
    // Total Months is blanked by the refused attempt, while the miles and the table cells still
    // show the calculation before it.
    EXPECT_EQ(Text("TMo"), "");
    EXPECT_EQ(Text("TMi"), "500.1");
    EXPECT_EQ(Cell("OS", 1), "82.00");
    EXPECT_EQ(Str(Find<QPushButton>(window.get(), "ReCalcButton")->text()), "Recalculate");
}

TEST_F(StatisticsWindowTest, TheRangeBoxesDropKeysTheyDoNotTake) {
    Open();
    Box("SDBox")->clear();
    // Date boxes take digits, slash, hyphen and period; the comma, the letter and the space are
    // dropped.
    QTest::keyClicks(Box("SDBox"), "1,2a/3-4.5 ");
    EXPECT_EQ(Str(Box("SDBox")->text()), "12/3-4.5");
    Box("EMBox")->clear();
    // Mileage boxes take digits, comma and period, and drop the hyphen, the slash and the letter.
    QTest::keyClicks(Box("EMBox"), "1-2,3.5/x");
    EXPECT_EQ(Str(Box("EMBox")->text()), "12,3.5"); // the comma is kept for the check
    // Editing keys have to get past the filter too, or a typing error could not be corrected.
    QTest::keyClick(Box("EMBox"), Qt::Key_Backspace);
    EXPECT_EQ(Str(Box("EMBox")->text()), "12,3.");
    // Pasted text is not filtered, and the calculation reads what the box holds.
    Box("SMBox")->setText("1,000");
    EXPECT_EQ(window->Sheet().SMBox, "1,000");
}

TEST_F(StatisticsWindowTest, RowCheckBoxesTakeRowsOutOfTheTotalsAndColourThem) {
    Open();
    Click("ReCalcButton");
    Click("OSC0");
    EXPECT_FALSE(Find<QCheckBox>(window.get(), "OSC0")->isChecked());
    // Of four entries, the two fill-ups drop out, and the total falls by 82.00 from 98.51 to
    // 16.51. The row's own cells keep their figures and only turn black.
    EXPECT_EQ(Cell("OS", 36), "2");
    EXPECT_EQ(Cell("OS", 37), "16.51");
    EXPECT_EQ(Cell("OS", 1), "82.00");
    EXPECT_EQ(CellLabel("OS", 1)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(CellLabel("OS", 7)->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(CellLabel("OS", 37)->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    Click("OSC0");
    EXPECT_EQ(Cell("OS", 37), "98.51");
    EXPECT_EQ(CellLabel("OS", 1)->palette().color(QPalette::WindowText), QColor(255, 255, 255));

    Click("AHOB");
    Click("AHC1");
    // 56.51 less the 15.01 of maintenance is 41.50.
    EXPECT_EQ(Cell("AH", 43), "41.50");
    EXPECT_EQ(CellLabel("AH", 8)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    // The summary keeps its own.
    EXPECT_EQ(Cell("OS", 37), "98.51");
    EXPECT_TRUE(prompter.boxes.empty());
}

// Looks at the window each time the calculation lets the window system draw.
struct WatchingPrompter : ScriptedPrompter {
    std::function<void()> onEventsRun;
    void LetEventsRun() override {
        // The base class runs first, so its own handling still takes place for each call.
        ScriptedPrompter::LetEventsRun();
        // Calling an empty std::function throws, so the hook is skipped until a test sets it.
        if (onEventsRun) onEventsRun();
    }
};

TEST_F(StatisticsWindowTest, TheNoteAndTheBarAreDrawnBeforeTheWorkStarts) {
    WatchingPrompter watcher;
    // A second state is needed to put the watching prompter in place of the fixture's. It shares
    // the files and the clock, and the vehicle is copied so that the same tables are found.
    AppState watched(files, watcher, clock);
    watched.CurrentVehicle = state.CurrentVehicle;
    StatisticsWindow w(watched, nullptr);
    test::ShowActive(&w);
    std::vector<std::pair<bool, int>> seen;
    // Set after the window is shown, so that only calls made during the calculation are recorded.
    watcher.onEventsRun = [&] {
        seen.emplace_back(Find<QLabel>(&w, "CalculateNote")->isVisible(),
                          Find<FloodBar>(&w, "PercentFinished")->Percent());
    };
    QTest::mouseClick(Find<QPushButton>(&w, "ReCalcButton"), Qt::LeftButton);
    // The calculation lets events run once, with the note up and the bar at 10. This is an ASSERT
    // because the next line reads seen[0].
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::make_pair(true, 10));
    EXPECT_EQ(Str(Find<QLabel>(&w, "CalculateNote")->text()), "Calculating Statistics...");
    EXPECT_FALSE(Find<QLabel>(&w, "CalculateNote")->isVisible());
    EXPECT_EQ(watcher.busy, 1);
    EXPECT_EQ(watcher.normal, 1);
}

struct StatisticsMenuTest : VehicleWithTables {
    std::unique_ptr<MainWindow> main;

    // Builds the main window on the given table. The mode is set before construction, and
    // RefreshMainWindow runs before the tests look at the grid's contents.
    void OpenMain(int mode) {
        state.CurrentMode = mode;
        main = std::make_unique<MainWindow>(state);
        test::ShowActive(main.get());
        // A fatal failure inside ShowActive returns from that helper only, so it is checked here
        // before going on.
        if (HasFatalFailure()) return;
        main->RefreshMainWindow(0);
        QApplication::processEvents();
    }
    // "Statistics..." with `inside` run on the window once it is open, then Close.
    bool OpenStatistics(std::function<void(StatisticsWindow*)> inside) {
        // The watch outlives this call when no window opens: it must not act
        // on a later test's window.
        auto opened = std::make_shared<bool>(false);
        // Both flags are shared pointers captured by value, because the callback may run after
        // this function's locals are gone.
        auto watching = std::make_shared<bool>(true);
        test::OnNextModal([opened, watching, inside](QWidget* w) {
            auto* stats = qobject_cast<StatisticsWindow*>(w);
            // The callback acts only while this call is still waiting and only on a statistics
            // window, so `opened` stays false for anything else.
            if (!*watching || !stats) return;
            *opened = true;
            // Tests may pass nullptr when they only want the window opened and closed.
            if (inside) inside(stats);
            // The callback closes the window itself, so no modal window is left over the main one
            // for the checks that follow.
            QTest::mouseClick(Find<QPushButton>(stats, "CloseButton"), Qt::LeftButton);
        });
        Find<QAction>(main.get(), "MStats")->trigger();
        QApplication::processEvents();
        *watching = false;
        // False means that `inside` never ran, and neither did its checks, which is why callers
        // assert on the result.
        return *opened;
    }
};

TEST_F(StatisticsMenuTest, ACalculationLeavesTheMainWindowItsOwnTable) {
    OpenMain(Maintenance);
    // Text takes the column first and then the row, both counted from 1: column 3 of row 1 is the
    // description.
    ASSERT_EQ(state.TableData.Text(3, 1), "Oil");
    ASSERT_TRUE(OpenStatistics([this](StatisticsWindow* w) {
        // Centred over the main window (to within the window's own frame, not
        // known before it shows), at its top.
        const QRect m = main->frameGeometry();
        EXPECT_NEAR(w->frameGeometry().center().x(), m.center().x(), 4);
        EXPECT_EQ(w->frameGeometry().top(), m.top());
        QTest::mouseClick(Find<QPushButton>(w, "ReCalcButton"), Qt::LeftButton);
        // The calculation reads the other tables as well, so the maintenance table must be back in
        // the state before the window closes.
        EXPECT_EQ(SheetTexts(w->Sheet()).OS[7], "15.01");
        // Behind the window the grid still shows the maintenance rows.
        EXPECT_EQ(state.CurrentMode, Maintenance);
        EXPECT_EQ(state.TableData.Text(3, 1), "Oil");
    }));
    EXPECT_EQ(state.CurrentMode, Maintenance);
    EXPECT_EQ(state.RowCount, 1);
    EXPECT_EQ(state.TableData.Text(3, 1), "Oil");
    EXPECT_EQ(Str(main->windowTitle()), "Tukan: Maintenance For Test Car");
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(prompter.busy, prompter.normal);
}

TEST_F(StatisticsMenuTest, AMissingTableComesBackEmptyInItsOwnMode) {
    // The fixture writes no file for Other, so putting this table back has to give no rows, not
    // what the calculation read last.
    OpenMain(Other);
    ASSERT_TRUE(OpenStatistics(
        [](StatisticsWindow* w) { QTest::mouseClick(Find<QPushButton>(w, "ReCalcButton"), Qt::LeftButton); }));
    EXPECT_EQ(state.CurrentMode, Other);
    EXPECT_EQ(state.RowCount, 0);
    EXPECT_EQ(state.TableData.Text(1, 1), "");
    EXPECT_EQ(Str(main->windowTitle()), "Tukan: Other Expenses For Test Car");
}

TEST_F(StatisticsMenuTest, ClosingUncalculatedOverTheGasolineTableKeepsItsEdits) {
    OpenMain(Gasoline);
    // DataChanged stays unset, so no question about saving comes up. The fill-up rows have five
    // fields, so rereading the file would leave column 6 empty and lose this text.
    state.TableData.SetText(6, 1, "kept in memory");
    ASSERT_TRUE(OpenStatistics(nullptr));
    EXPECT_EQ(state.TableData.Text(6, 1), "kept in memory");
    EXPECT_EQ(state.CurrentMode, Gasoline);
}

// Opening the window already works out the default end of the range from the fill-ups, and that
// must not replace the insurance rows in the grid.
TEST_F(StatisticsMenuTest, ClosingUncalculatedOverAnotherTableKeepsIt) {
    OpenMain(Insurance);
    ASSERT_TRUE(OpenStatistics([](StatisticsWindow* w) { EXPECT_EQ(w->Sheet().EMBox, "1000.1"); }));
    EXPECT_EQ(state.CurrentMode, Insurance);
    EXPECT_EQ(state.TableData.Text(2, 1), "Policy");
}

TEST_F(StatisticsMenuTest, CancelToTheUnsavedQuestionOpensNothing) {
    OpenMain(Maintenance);
    state.TableData.SetText(3, 1, "typed, not saved");
    state.DataChanged = 1;
    prompter.Queue(Answer::Cancel);
    // No window opens, so the callback stays armed. Clearing `watching` is what keeps it from
    // acting later.
    EXPECT_FALSE(OpenStatistics(nullptr));
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "Data has changed and has not been saved.  Save the changes first?");
    EXPECT_EQ(prompter.boxes[0].caption, "Tukan Caution");
    EXPECT_EQ(prompter.boxes[0].buttons, Buttons::SaveDiscardCancel);
    EXPECT_EQ(prompter.boxes[0].icon, Icon::Exclamation);
    // Cancel must leave both the edit and its unsaved mark, so the user can still save.
    EXPECT_EQ(state.DataChanged, 1);
    EXPECT_EQ(state.TableData.Text(3, 1), "typed, not saved");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(StatisticsMenuTest, DiscardToTheUnsavedQuestionDropsTheEdits) {
    OpenMain(Maintenance);
    state.TableData.SetText(3, 1, "typed, not saved");
    state.DataChanged = 1;
    prompter.Queue(Answer::Discard);
    ASSERT_TRUE(OpenStatistics(nullptr));
    EXPECT_EQ(state.DataChanged, 0);
    // The discarded text is replaced by the file's own, and the unsaved mark is cleared with it.
    EXPECT_EQ(state.TableData.Text(3, 1), "Oil");
}

} // namespace
} // namespace tukan

namespace tukan {
namespace {

// Changes the view without a mouse click, by arrow key and by accessibility action, so the panels
// have to follow the checked button however it came to be checked.
TEST_F(StatisticsWindowTest, TheViewSwitchFollowsTheKeyboardAndAccessibilityActions) {
    Open();
    auto* summary = Find<QAbstractButton>(window.get(), "OSOB");
    summary->setFocus();
    // The right arrow moves from the summary to the history, the next button in the group, and
    // checks it.
    QTest::keyClick(summary, Qt::Key_Right);
    EXPECT_TRUE(Find<QAbstractButton>(window.get(), "AHOB")->isChecked());
    EXPECT_TRUE(Visible("AHPanel"));
    EXPECT_FALSE(Visible("OSPanel"));

    QAccessibleInterface* gas = QAccessible::queryAccessibleInterface(Find<QAbstractButton>(window.get(), "AGOB"));
    // The pointers are asserted because the lines after them dereference them.
    ASSERT_NE(gas, nullptr);
    ASSERT_NE(gas->actionInterface(), nullptr);
    gas->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(Visible("AGPanel"));
    EXPECT_FALSE(Visible("AHPanel"));
}

} // namespace
} // namespace tukan
