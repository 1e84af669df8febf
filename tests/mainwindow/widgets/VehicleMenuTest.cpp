/*
 * Follows the Vehicle menu entry from the unsaved-data question through the selection window to
 * the new window title, table and stored files. OnVehicleMenu returns after the selection window
 * has closed, so clicks in it are scheduled beforehand, and those for the nested New Vehicle
 * window from within the first handler. Selecting a vehicle changes the current vehicle at once,
 * while its table is loaded after the list closes. The vehicle list and the last state are
 * separate files, and the last test reads the latter into a second application state, as a new
 * start would.
 */
#include <gtest/gtest.h>

#include "mainwindow/MainWindow.h"

#include "storage/LastState.h"
#include "support/MainWindowFixture.h"
#include "support/WindowHelpers.h"
#include "vehicles/ChooseVehicle.h"
#include "vehicles/NewVehicle.h"
#include "vehicles/VehicleGrid.h"
#include "vehicles/VehicleList.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tukan {
namespace {

using test::Find;
using test::Str;

const std::string kList = "\"My Car\",\"ABC123\",\"1/15/1995\",\"850.0\"\r\n"
                          "\"Truck\",\"TRK9\",\"6/1/1998\",\"12,000.0\"\r\n";

struct VehicleMenuTest : test::MainWindowFixture {
    void Open() {
        ShowMainWindow();
    }
    // Opens "Vehicle..." and, in the selection window, selects `row` (0: none) before closing it.
    void ChooseRow(int row, std::string* captionAtSelection = nullptr) {
        test::OnNextModal([this, row, captionAtSelection](QWidget* w) {
            auto* chooser = qobject_cast<ChooseVehicle*>(w);
            ASSERT_NE(chooser, nullptr);
            if (row > 0) {
                Find<VehicleGrid>(chooser, "VehicleGrid")->SetCurrentRow(row);
                QTest::mouseClick(Find<QPushButton>(chooser, "SelectVehicleButton"), Qt::LeftButton);
                if (captionAtSelection) *captionAtSelection = Str(window->windowTitle());
            }
            QTest::mouseClick(Find<QPushButton>(chooser, "CloseButton"), Qt::LeftButton);
        });
        window->OnVehicleMenu();
    }
};

TEST_F(VehicleMenuTest, AnotherVehicleBringsItsTable) {
    folder.Write(kVehicleListFile, kList);
    folder.Write("ABC123.1DT", "\"My Car\",\"1/15/95\",\"850.0\"\r\n\"1/2/20\",1,2,3,4,\"a\"\r\n");
    // Truck has two rows and My Car one, so the row count alone shows whose table is loaded.
    folder.Write("TRK9.1DT", "\"Truck\",\"6/1/98\",\"12000\"\r\n\"1/2/20\",5,6,7,8,\"b\"\r\n\"1/3/20\",6,7,8,9,\"c\"\r\n");
    UseVehicle();
    state.CurrentMode = Gasoline;
    Open();
    ASSERT_EQ(state.RowCount, 1);

    std::string caption;
    ChooseRow(2, &caption);
    // While the list is open the title names the vehicle without a table. The mode returns to the
    // title once the list has closed and the table is loaded.
    EXPECT_EQ(caption, "Tukan: Truck");
    EXPECT_EQ(Str(window->windowTitle()), "Tukan: Gasoline For Truck");
    EXPECT_EQ(state.CurrentVehicle.LicensePlate, "TRK9");
    EXPECT_EQ(state.RowCount, 2);
    EXPECT_EQ(state.TableData.Text(6, 2), "c");
    // The plate noted for the time the dialog is open must be cleared afterwards, here and when
    // the vehicle stays the same.
    EXPECT_EQ(state.PlateAtDialogOpen, "");
    // The record has the list's four fields, followed by the mode: 1 for the gasoline table.
    EXPECT_EQ(folder.Read(kLastStateFile), "\"Truck\",\"TRK9\",\"6/1/1998\",\"12,000.0\",1\r\n");
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(VehicleMenuTest, TheSameVehicleAgainKeepsTheTableAfterTheEditsWereGivenUp) {
    folder.Write(kVehicleListFile, kList);
    UseVehicle();
    state.CurrentMode = Gasoline;
    Open();
    state.TableData.SetText(6, 1, "typed, not saved");
    state.DataChanged = 1;
    // Discard answers the question that comes before the selection window, so ChooseRow still
    // finds its dialog.
    prompter.Queue(Answer::Discard);
    ChooseRow(1);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "Data has changed and has not been saved.  Save the changes first?");
    EXPECT_EQ(prompter.boxes[0].caption, "Tukan Caution");
    // Choosing the vehicle that was already current does not reload its table. The typed text
    // therefore stays in place although its change flag has been cleared.
    EXPECT_EQ(state.TableData.Text(6, 1), "typed, not saved");
    EXPECT_EQ(state.DataChanged, 0);
    EXPECT_EQ(Str(window->windowTitle()), "Tukan: Gasoline For My Car");
    EXPECT_EQ(state.PlateAtDialogOpen, "");
}

TEST_F(VehicleMenuTest, AnsweringNoKeepsEverythingAndOpensNoWindow) {
    UseVehicle();
    state.CurrentMode = Gasoline;
    Open();
    state.TableData.SetText(6, 1, "typed");
    state.DataChanged = 1;
    // Cancel stops the command before the selection window is created, so no handler is registered
    // for one.
    prompter.Queue(Answer::Cancel);
    window->OnVehicleMenu();
    EXPECT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(window->findChild<ChooseVehicle*>(), nullptr);
    EXPECT_EQ(state.DataChanged, 1);
    EXPECT_EQ(state.TableData.Text(6, 1), "typed");
    // The vehicle list has not been written either: the command ended at the question.
    EXPECT_FALSE(folder.Has(kVehicleListFile));
}

TEST_F(VehicleMenuTest, ANewUserAddsAVehicleAndSelectsIt) {
    // No vehicle is set up first, so the window starts with its request to select one.
    Open();
    EXPECT_EQ(Str(Find<QLabel>(window.get(), "NoTableMessage")->text()), "Select Vehicle");
    test::OnNextModal([&](QWidget* w) {
        auto* chooser = qobject_cast<ChooseVehicle*>(w);
        ASSERT_NE(chooser, nullptr);
        // Registered inside the outer handler, right before Add is clicked, so that it meets the
        // New Vehicle window and not the list.
        test::OnNextModal([&](QWidget* nv) {
            ASSERT_NE(qobject_cast<NewVehicle*>(nv), nullptr);
            QTest::keyClicks(Find<QLineEdit>(nv, "VehicleNameBox"), "Van");
            QTest::keyClicks(Find<QLineEdit>(nv, "LicenseBox"), "van1");
            QTest::keyClicks(Find<QLineEdit>(nv, "StartDateBox"), "3/4/2021");
            QTest::keyClicks(Find<QLineEdit>(nv, "StartMileBox"), "120");
            QTest::mouseClick(Find<QPushButton>(nv, "OKButton"), Qt::LeftButton);
        });
        QTest::mouseClick(Find<QPushButton>(chooser, "AddVehicleButton"), Qt::LeftButton);
        auto* grid = Find<VehicleGrid>(chooser, "VehicleGrid");
        // One vehicle gives two rows, the second being the blank one; the highlight is on the new
        // vehicle in row 1.
        EXPECT_EQ(grid->model()->rowCount(), 2);
        EXPECT_EQ(grid->CurrentRow(), 1);
        // Enter chooses the highlighted vehicle and closes the list.
        QTest::keyClick(grid, Qt::Key_Return);
        EXPECT_FALSE(chooser->isVisible());
    });
    window->OnVehicleMenu();
    EXPECT_TRUE(prompter.boxes.empty());
    // The plate was typed in small letters and is stored in capitals, and the mileage 120 gains
    // its decimal.
    EXPECT_EQ(folder.Read(kVehicleListFile), "\"Van\",\"VAN1\",\"3/4/2021\",\"120.0\"\r\n");
    // The current vehicle holds the date as 3/4/21 although the list file keeps 3/4/2021. The last
    // state below repeats the short form.
    EXPECT_EQ(state.CurrentVehicle, (VehicleRecord{"Van", "VAN1", "3/4/21", "120.0"}));
    // The closing 0 means that no table has been chosen yet, which is also why the window now asks
    // for a mode.
    EXPECT_EQ(folder.Read(kLastStateFile), "\"Van\",\"VAN1\",\"3/4/21\",\"120.0\",0\r\n");
    EXPECT_EQ(Str(window->windowTitle()), "Tukan: Van");
    EXPECT_EQ(Str(Find<QLabel>(window.get(), "NoTableMessage")->text()), "Select Mode");
}

TEST_F(VehicleMenuTest, TwoVehiclesAddedOneUsedThenRemovedAndTheNextStartTakesTheLastSelection) {
    Open();
    // Adds one vehicle from the open list. The inner handler copies the two text pointers, so it
    // does not rely on this function's parameters, and the click returns once the New Vehicle
    // window is done.
    auto addVehicle = [](QWidget* chooser, const char* name, const char* plate) {
        test::OnNextModal([=](QWidget* nv) {
            QTest::keyClicks(Find<QLineEdit>(nv, "VehicleNameBox"), name);
            QTest::keyClicks(Find<QLineEdit>(nv, "LicenseBox"), plate);
            QTest::keyClicks(Find<QLineEdit>(nv, "StartDateBox"), "1/15/1995");
            QTest::keyClicks(Find<QLineEdit>(nv, "StartMileBox"), "850");
            QTest::mouseClick(Find<QPushButton>(nv, "OKButton"), Qt::LeftButton);
        });
        QTest::mouseClick(Find<QPushButton>(chooser, "AddVehicleButton"), Qt::LeftButton);
    };
    test::OnNextModal([&](QWidget* chooser) {
        addVehicle(chooser, "Van", "van1");
        addVehicle(chooser, "Truck", "trk9");
        // Van was added first and is row 1. The row is set explicitly because adding Truck may
        // have moved the highlight.
        Find<VehicleGrid>(chooser, "VehicleGrid")->SetCurrentRow(1);
        QTest::mouseClick(Find<QPushButton>(chooser, "SelectVehicleButton"), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(chooser, "CloseButton"), Qt::LeftButton);
    });
    window->OnVehicleMenu();
    EXPECT_EQ(Str(window->windowTitle()), "Tukan: Van");

    QTest::mouseClick(Find<QPushButton>(window.get(), "MGas"), Qt::LeftButton);
    EXPECT_EQ(Str(window->windowTitle()), "Tukan: Gasoline For Van");
    // Column comes first, then row: these fill date, start and end mileage of row 1. The flag is
    // set by hand since the grid is bypassed.
    state.TableData.SetText(1, 1, "1/5/26");
    state.TableData.SetText(2, 1, "850");
    state.TableData.SetText(3, 1, "1100");
    state.DataChanged = 1;
    QTest::mouseClick(Find<QPushButton>(window.get(), "SaveDataButton"), Qt::LeftButton);
    ASSERT_TRUE(folder.Has("VAN1.1DT"));
    EXPECT_NE(folder.Read("VAN1.1DT").find("\"1/5/26\""), std::string::npos);
    EXPECT_EQ(folder.Read(kLastStateFile), "\"Van\",\"VAN1\",\"1/15/1995\",\"850.0\",1\r\n");

    // Switch to the truck, then remove the van.
    test::OnNextModal([&](QWidget* chooser) {
        auto* grid = Find<VehicleGrid>(chooser, "VehicleGrid");
        grid->SetCurrentRow(2);
        // Truck is made the current vehicle before Van is removed, so the removed one is no longer
        // in use.
        QTest::mouseClick(Find<QPushButton>(chooser, "SelectVehicleButton"), Qt::LeftButton);
        grid->SetCurrentRow(1);
        QTest::mouseClick(Find<QPushButton>(chooser, "RemoveVehicleButton"), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(chooser, "CloseButton"), Qt::LeftButton);
    });
    window->OnVehicleMenu();
    EXPECT_EQ(Str(window->windowTitle()), "Tukan: Gasoline For Truck");
    // Truck has no data file yet, so its table is empty and Van's row must be gone from the state.
    EXPECT_EQ(state.RowCount, 0);
    ASSERT_EQ(prompter.boxes.size(), 2u);
    // No answer was queued for this question, so the prompter's default reply lets the removal go
    // ahead.
    EXPECT_EQ(prompter.boxes[0].text, "Delete the highlighted vehicle?");
    // Truck moves up to the first line, and a record of four empty fields is left at the end.
    EXPECT_EQ(folder.Read(kVehicleListFile),
              "\"Truck\",\"TRK9\",\"1/15/1995\",\"850.0\"\r\n\"\",\"\",\"\",\"\"\r\n");
    // Removing a vehicle takes it off the list but leaves its data file in the folder.
    EXPECT_TRUE(folder.Has("VAN1.1DT"));

    // The next start reopens the vehicle and mode last written.
    ScriptedPrompter nextPrompter;
    // A fresh state with its own prompter but the same files: what it knows about the vehicle can
    // come from the folder alone. Truck and the gasoline mode show that switching vehicles updated
    // the last state too.
    AppState next{files, nextPrompter, clock};
    LoadLastState(next);
    EXPECT_EQ(next.CurrentVehicle, (VehicleRecord{"Truck", "TRK9", "1/15/1995", "850.0"}));
    EXPECT_EQ(next.CurrentMode, Gasoline);
    EXPECT_TRUE(nextPrompter.boxes.empty());
}

} // namespace
} // namespace tukan
