/*
 * Opens the table filler and the table sorter from the main window and checks the grid, the state
 * and the saved file afterwards. The dialogs run modally, so their input is scheduled before the
 * button or menu entry that opens them is triggered. Two tests cover the question about unsaved
 * data that comes before the sorter: Cancel keeps it from opening, while Discard lets it open.
 * DataChanged is the flag that raises the question, and a completed fill or sort sets it again.
 */
#include "mainwindow/ExpenseGrid.h"
#include "mainwindow/MainWindow.h"
#include "support/MainWindowFixture.h"
#include "support/WindowHelpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace tukan {
namespace {

using test::Find;
using test::Str;

// Economy works out as 300 / 10 = 30, 400 / 12.5 = 32 and 350 / 10 = 35, and the notes spell out
// these results so that a row can be recognised after sorting.
const std::string kGasFile = "\"My Car\",\"1/15/95\",\"850.0\"\r\n"
                             "\"1/5/26\",1000,1300,10,3.1,\"thirty\"\r\n"
                             "\"2/9/26\",1300,1700,12.5,2.9,\"thirty-two\"\r\n"
                             "\"4/4/26\",1700,2050,10,3.1,\"thirty-five\"\r\n";

// The table filler and the sorter opened from the real main window.
struct ToolsMenuTest : test::MainWindowFixture {
    // Owns the timer made by CountModals. It is destroyed with this struct's members, before the
    // base fixture, so no tick can reach a fixture that is half gone.
    QObject guard;

    void Open(int mode) {
        UseVehicle();
        state.CurrentMode = mode;
        ShowMainWindow();
    }
    // Row and column count from 1, and the result is the text as displayed, such as "$100.00", not
    // the stored value.
    std::string Shown(int row, int column) {
        return Str(window->Grid()->model()->index(row - 1, column - 1).data(Qt::DisplayRole).toString());
    }
    // Closes any modal window that opens while the test runs, and counts them.
    int* CountModals() {
        // A timer also fires inside a dialog's own event loop. That lets it close a window whose
        // opening call has not returned yet, which would otherwise block the test.
        auto* timer = new QTimer(&guard);
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, &guard, [this] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                ++modals;
                w->close();
            }
        });
        timer->start();
        return &modals;
    }
    int modals = 0;
};

TEST_F(ToolsMenuTest, TableFillerWritesTwelveInsuranceRowsIntoTheGrid) {
    Write("ABC123.3DT", "\"My Car\",\"1/15/95\",\"850.0\"\r\n\"1/20/95\",\"First policy\",400,,,\r\n");
    Open(Insurance);
    std::string label;
    test::OnNextModal([&](QWidget* w) {
        EXPECT_EQ(Str(w->windowTitle()), "Tukan Table Filler");
        QTest::keyClicks(Find<QLineEdit>(w, "DescriptionBox"), "Policy 2026");
        QTest::keyClicks(Find<QLineEdit>(w, "CostBox"), "1200");
        QTest::keyClicks(Find<QLineEdit>(w, "DateBox"), "1/31/26");
        QTest::keyClicks(Find<QLineEdit>(w, "MonthsBox"), "12");
        QTest::mouseClick(Find<QPushButton>(w, "EnterButton"), Qt::LeftButton);
        // Read while the dialog is still open; the label belongs to it.
        label = Str(Find<QLabel>(w, "ExpenseLabel")->text());
        QTest::mouseClick(Find<QPushButton>(w, "CloseButton"), Qt::LeftButton);
    });
    // In the insurance table this button opens the filler.
    QTest::mouseClick(Find<QPushButton>(window.get(), "ReCalcButton"), Qt::LeftButton);
    // 1200 spread over 12 months is 100.00 a month.
    EXPECT_EQ(label, "$100.00");
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(Shown(1, 2), "First policy");
    EXPECT_EQ(Shown(2, 1), "1/31/26");
    EXPECT_EQ(Shown(2, 3), "$100.00");
    // February has no 31st, so the date falls back to the 28th. December shows the 31st again:
    // later months follow the starting day, not the shortened one.
    EXPECT_EQ(Shown(3, 1), "2/28/26");
    EXPECT_EQ(Shown(13, 1), "12/31/26");
    EXPECT_EQ(Shown(14, 1), "");
    // One row from the file plus the twelve filled in.
    EXPECT_EQ(state.RowCount, 13);
    EXPECT_EQ(state.DataChanged, 1);
    EXPECT_EQ(state.FillerError, 0);
}

TEST_F(ToolsMenuTest, SortTableSortsTheShownTableAndSaveKeepsTheOrder) {
    Write("ABC123.1DT", kGasFile);
    Open(Gasoline);
    test::OnNextModal([&](QWidget* w) {
        EXPECT_EQ(Str(w->windowTitle()), "Tukan Table Sorter");
        // The click goes near the left edge, onto the radio button's indicator, as the centre of a
        // wide button can lie outside the part that reacts.
        QTest::mouseClick(Find<QRadioButton>(w, "G8"), Qt::LeftButton, {}, QPoint(4, 4));
        QTest::mouseClick(Find<QRadioButton>(w, "DSort"), Qt::LeftButton, {}, QPoint(4, 4));
        QTest::mouseClick(Find<QPushButton>(w, "DoItButton"), Qt::LeftButton);
        // DoItButton sorts but leaves the dialog open. Cancel then closes it without taking the
        // sort back.
        QTest::mouseClick(Find<QPushButton>(w, "CancelButton"), Qt::LeftButton);
    });
    Find<QAction>(window.get(), "MSort")->trigger();
    EXPECT_EQ(Shown(1, 6) + ";" + Shown(2, 6) + ";" + Shown(3, 6), "thirty-five;thirty-two;thirty");
    EXPECT_EQ(Shown(1, 8), "35.0");
    EXPECT_EQ(state.DataChanged, 1);
    EXPECT_TRUE(prompter.boxes.empty());
    QTest::mouseClick(Find<QPushButton>(window.get(), "SaveDataButton"), Qt::LeftButton);
    // The rows are saved in their new order, with their numbers still written as they were in the
    // file.
    EXPECT_EQ(Read("ABC123.1DT"), "\"My Car\",\"1/15/95\",\"850.0\"\r\n"
                                  "\"4/4/26\",1700,2050,10,3.1,\"thirty-five\"\r\n"
                                  "\"2/9/26\",1300,1700,12.5,2.9,\"thirty-two\"\r\n"
                                  "\"1/5/26\",1000,1300,10,3.1,\"thirty\"\r\n");
}

TEST_F(ToolsMenuTest, CancelToTheUnsavedDataQuestionKeepsTheEdits) {
    Write("ABC123.1DT", kGasFile);
    Open(Gasoline);
    state.TableData.SetText(6, 1, "edited");
    state.DataChanged = 1;
    prompter.Queue(Answer::Cancel);
    int* opened = CountModals();
    Find<QAction>(window.get(), "MSort")->trigger();
    // Leaves time for several ticks of the 10 ms timer, so a dialog that opened late would be
    // counted too.
    QTest::qWait(50);
    EXPECT_EQ(*opened, 0);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text,
              "Data has changed and has not been saved (and will be lost if it isn't).  Save the changes first?");
    EXPECT_EQ(prompter.boxes[0].caption, "Tukan Caution");
    EXPECT_EQ(state.DataChanged, 1);
    EXPECT_EQ(Shown(1, 6), "edited");
}

TEST_F(ToolsMenuTest, DiscardAndCloseWithoutSortingLeavesTheEditsUnflagged) {
    Write("ABC123.1DT", kGasFile);
    Open(Gasoline);
    state.TableData.SetText(6, 1, "edited");
    state.DataChanged = 1;
    prompter.Queue(Answer::Discard);
    int* opened = CountModals();
    Find<QAction>(window.get(), "MSort")->trigger();
    EXPECT_EQ(*opened, 1);
    // Discard clears the flag, but the table is not read again from the file: the edited text
    // stays, and no longer counts as unsaved.
    EXPECT_EQ(state.DataChanged, 0);
    EXPECT_EQ(Shown(1, 6), "edited");
    EXPECT_EQ(state.TableData.Text(6, 1), "edited");
}

} // namespace
} // namespace tukan
