/*
 * Drives the vehicle selection dialog with simulated clicks and keys against a temporary data
 * folder, then compares the state in memory, the texts on screen and the exact contents of the
 * files. The fixture writes the list file and the last-saved file but opens nothing, so a test
 * that needs other files or another state must set them up before it calls Open(). Message boxes
 * go to a scripted prompter, which records each one and takes queued answers, so a test can check
 * which box came and in what order. File failures are injected by counting operations, which ties
 * those tests to the order in which the dialog writes its files.
 */
#include "vehicles/ChooseVehicle.h"

#include <gtest/gtest.h>

#include "platform/qt/ElidedLabel.h"
#include "platform/qt/Twips.h"
#include "support/FixedClock.h"
#include "support/ScriptedPrompter.h"
#include "storage/LastState.h"
#include "storage/Table.h"
#include "support/TempFolder.h"
#include "support/WindowHelpers.h"
#include "vehicles/NewVehicle.h"
#include "vehicles/NewVehicleLogic.h"
#include "vehicles/VehicleFixtures.h"
#include "vehicles/VehicleGrid.h"
#include "vehicles/VehicleList.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <cerrno>
#include <cmath>
#include <functional>

namespace tukan {
namespace {

using test::Find;
using test::kBlankLine;
using test::Str;
using test::VehicleLine;

// A scripted prompter that also lets a test look at the window while a box is up.
struct WatchingPrompter : ScriptedPrompter {
    // Empty unless a test sets it. It runs before the base class handles the box, so what it sees
    // is the window as it stands while the question is still open.
    std::function<void(const std::string&)> onMessage;
    Answer Message(const std::string& text, const std::string& caption, Buttons buttons, Icon icon) override {
        // Calling an empty std::function throws, so tests that set no hook depend on this check.
        if (onMessage) onMessage(text);
        return ScriptedPrompter::Message(text, caption, buttons, icon);
    }
};

// The records differ on purpose: the truck's mileage holds a comma, which only the quotes keep
// inside one field, and the third plate holds a hyphen, which the LoadTable test needs. All three
// dates have four-digit years.
const std::string kCar = VehicleLine("My Car", "ABC123", "1/15/1995", "850.0");
const std::string kTruck = VehicleLine("Truck", "TRK9", "6/1/1998", "12,000.0");
const std::string kOdd = VehicleLine("Odd", "AB-1", "7/7/1997", "5.0");
// The same vehicle as kCar but with the year as 95. Selecting My Car writes 1/15/1995, so
// comparing with this text tells an untouched or restored file from one that was merely written
// again with the same vehicle.
const std::string kLastSaved = "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\",1\r\n";
const std::string kNote =
    "Note:  To completely remove the vehicle's files from your hard disk, the data files will also have to be "
    "deleted.";

// The order of the members matters. The file system needs the folder's path, the state is built on
// the file system, prompter and clock, and the dialog is given both the state and the main window.
// With the dialog declared last it is destroyed first, while all of these still exist.
struct ChooseVehicleTest : ::testing::Test {
    test::TempFolder folder;
    FileSystem files{folder.Path()};
    WatchingPrompter prompter;
    // The reminder texts are counted from this day. 1/3/2027 is 9 + 3 = 12 days after 12/22/2026,
    // which is where the expected "in 12 days" comes from; another date here would break that
    // text.
    FixedClock clock{std::chrono::year{2026} / 12 / 22};
    AppState state{files, prompter, clock};
    QWidget main; // stands in for the main window
    std::unique_ptr<ChooseVehicle> dialog;

    // Leaves the current vehicle and the last-saved file in agreement, both with the short year,
    // and the window caption naming the mode. Later checks use that caption as a sign that nothing
    // has set it anew.
    void SetUp() override {
        main.setObjectName("Tukan");
        main.setWindowTitle("Tukan: Gasoline For My Car");
        main.setGeometry(200, 150, 900, 600);
        main.show();
        state.CurrentVehicle = {"My Car", "ABC123", "1/15/95", "850.0"};
        state.CurrentMode = Gasoline;
        folder.Write(kVehicleListFile, kCar + kTruck + kOdd);
        folder.Write(kLastStateFile, kLastSaved);
    }
    // Builds the dialog from whatever the files and the state hold now, so later changes to the
    // files are not part of the setup. Waiting for exposure lets the tests read visibility and
    // geometry. A failed ASSERT here returns from Open() only, and the calling test goes on.
    void Open() {
        dialog = std::make_unique<ChooseVehicle>(state, &main);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    VehicleGrid* Grid() { return Find<VehicleGrid>(dialog.get(), "VehicleGrid"); }
    QPushButton* Button(const char* name) { return Find<QPushButton>(dialog.get(), name); }
    std::string LabelText(const char* name) { return Str(Find<QLabel>(dialog.get(), name)->text()); }
    // Joins the four labels with bars, so an empty panel reads "|||" and a missing date and
    // mileage leave the bars at the end, as in "Plate||".
    std::string Panel() {
        return LabelText("VNBox") + "|" + LabelText("LicenseBox") + "|" + LabelText("StartDateLabel") + "|" +
               LabelText("StartMiles");
    }
    // Rows and columns count from 1 here, as in the grid's own CurrentRow(), while the Qt model
    // counts from 0: Cell(1, 2) reads index(0, 1), the first vehicle's plate.
    std::string Cell(int row, int column) {
        return Str(Grid()->model()->index(row - 1, column - 1).data(Qt::DisplayRole).toString());
    }
    // Ends each row with a semicolon, so the string also proves the number of rows. Three plates
    // and a blank last row read "ABC123;TRK9;AB-1;;", with four semicolons for four rows.
    std::string Column(int column) {
        std::string s;
        for (int r = 1; r <= Grid()->model()->rowCount(); ++r) s += Cell(r, column) + ";";
        return s;
    }
    // visualRect gives viewport coordinates, so a click at this point must be sent to the grid's
    // viewport and not to the grid itself.
    QPoint CellCentre(int row) { return Grid()->visualRect(Grid()->model()->index(row - 1, 0)).center(); }
    std::string Caption() { return Str(main.windowTitle()); }
};

TEST_F(ChooseVehicleTest, OpeningShowsEveryControlTheCurrentVehicleAndTheList) {
    // The lowest byte of the colour is red: 0x00C0FFEE has EE as red, FF as green and C0 as blue,
    // which is the QColor expected below. Reading it as RGB would swap red and blue.
    state.TableColour = 0x00C0FFEE;
    Open();
    EXPECT_EQ(Str(dialog->windowTitle()), "Tukan Vehicle Selection");
    EXPECT_EQ(LabelText("NameHeadingLabel"), "Vehicle Name");
    EXPECT_EQ(LabelText("PlateHeadingLabel"), "License #");
    EXPECT_EQ(LabelText("DateHeadingLabel"), "Start Date");
    EXPECT_EQ(LabelText("MilesHeadingLabel"), "Start Mi.");
    EXPECT_EQ(Panel(), "My Car|ABC123|1/15/1995|850.0");
    QWidget* panel = Find(dialog.get(), "CurrentVehiclePanel");
    EXPECT_TRUE(panel->autoFillBackground());
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(0xEE, 0xFF, 0xC0));
    for (const char* name : {"VNBox", "LicenseBox", "StartDateLabel", "StartMiles"}) {
        EXPECT_EQ(Find<QLabel>(dialog.get(), name)->parentWidget(), panel) << name;
    }

    const std::vector<std::pair<const char*, const char*>> buttons = {
        {"CloseButton", "Close"}, {"AddVehicleButton", "Add..."}, {"EditVehicleButton", "Edit..."},
        {"RemoveVehicleButton", "Remove"}, {"SelectVehicleButton", "Select"}};
    // Starts below zero so that a button at the very left edge passes. Since each button must lie
    // to the right of the one before, the list above has to stay in the order seen on screen.
    int lastX = -1;
    for (auto [name, caption] : buttons) {
        QPushButton* b = Button(name);
        EXPECT_EQ(Str(b->text()), caption);
        EXPECT_TRUE(b->isVisible() && b->isEnabled()) << name;
        EXPECT_GT(b->x(), lastX) << name << " stands left to right";
        EXPECT_GT(b->y(), Grid()->y()) << name << " stands below the grid";
        lastX = b->x();
    }

    ASSERT_EQ(Grid()->model()->columnCount(), 5);
    // The file holds three records, but the grid adds a blank row after them. VehicleCount
    // includes that blank row too, which is why it is 4 and not 3 below.
    EXPECT_EQ(Grid()->model()->rowCount(), 4);
    std::string headings;
    for (int c = 0; c < 5; ++c) headings += Str(Grid()->model()->headerData(c, Qt::Horizontal).toString()) + ";";
    EXPECT_EQ(headings, "Vehicle Name;License Plate;;;Next Reminder;");
    EXPECT_EQ(Column(2), "ABC123;TRK9;AB-1;;");
    EXPECT_EQ(Column(3), "1/15/1995;6/1/1998;7/7/1997;;");
    EXPECT_EQ(Grid()->CurrentRow(), 1);
    EXPECT_EQ(state.PlateAtDialogOpen, "ABC123");
    EXPECT_EQ(state.VehicleCount, 4);
    for (int c = 1; c <= 4; ++c) EXPECT_NEAR(Grid()->ColumnWidthChars(c), c == 1 ? 24 : 10, 0.5) << c;
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(ChooseVehicleTest, PanelLeavesOutAMileageOrDateThatIsNoNumberOrDate) {
    state.CurrentVehicle = {"<b>Odd</b>", "AB-1", "soon", "lots"};
    Open();
    EXPECT_EQ(Panel(), "<b>Odd</b>|AB-1||");
    // QLabel::text() gives back the string as it was set whatever the format, so the panel text
    // alone cannot show that the tags are displayed as typed. The format has to be checked as
    // well.
    EXPECT_EQ(Find<QLabel>(dialog.get(), "VNBox")->textFormat(), Qt::PlainText);
}

TEST_F(ChooseVehicleTest, NoListFileGivesAnEmptyGridWhereSelectDoesNothing) {
    std::filesystem::remove(folder.Path() / kVehicleListFile);
    Open();
    // A missing file gives no rows at all, not even the blank last row that follows the records of
    // a list that exists.
    EXPECT_EQ(Grid()->model()->rowCount(), 0);
    QTest::mouseClick(Button("SelectVehicleButton"), Qt::LeftButton);
    QTest::mouseClick(Button("RemoveVehicleButton"), Qt::LeftButton);
    EXPECT_EQ(state.CurrentVehicle.LicensePlate, "ABC123");
    EXPECT_EQ(folder.Read(kLastStateFile), kLastSaved);
    EXPECT_EQ(Caption(), "Tukan: Gasoline For My Car");
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(ChooseVehicleTest, WindowIsCentredOverTheMainWindow) {
    // The second rectangle is narrow and starts at the left edge, which forces the lower limit.
    // For a dialog 600 pixels wide, the centred position would be 0 + 60 - 300 = -240, and the
    // window must open at 0 instead.
    for (QRect r : {QRect(200, 150, 900, 600), QRect(0, 40, 120, 300)}) {
        main.setGeometry(r);
        Open();
        const QRect m = main.frameGeometry();
        // The expected position is worked out in twips with whole-number halves, so going to twips
        // and back can be off by a pixel, hence the tolerance. Only the horizontal position is
        // centred; the top edge lines up with the main window's top.
        int left = PixelsToTwipsX(m.x(), dialog.get()) + PixelsToTwipsX(m.width(), dialog.get()) / 2 -
                   PixelsToTwipsX(dialog->width(), dialog.get()) / 2;
        EXPECT_NEAR(dialog->frameGeometry().x(), TwipsToPixelsX(std::max(0, left), dialog.get()), 1);
        EXPECT_GE(dialog->frameGeometry().x(), 0);
        EXPECT_EQ(dialog->frameGeometry().y(), m.y());
        dialog.reset();
    }
}

TEST_F(ChooseVehicleTest, GridWidthsComeFromTheWidthsFileWithinBounds) {
    struct Case {
        std::string file;
        std::vector<double> widths;
    };
    // In the first file 40 and 2 are out of bounds and abc is no number, so those columns fall
    // back to 24, 10 and 10, each on its own. The last file has only two lines, and then even its
    // 30 and 12, accepted in the case before, give way to the defaults.
    const std::vector<Case> cases = {
        {"40\r\n2\r\n10\r\nabc\r\n", {24, 10, 10, 10}},
        {"30\r\n12\r\n8\r\n15\r\n", {30, 12, 8, 15}},
        {"30\r\n12\r\n", {24, 10, 10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        folder.Write(kSelectionWidthsFile, c.file);
        Open();
        for (int col = 1; col <= 4; ++col) EXPECT_NEAR(Grid()->ColumnWidthChars(col), c.widths[col - 1], 0.5);
        dialog.reset();
    }
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(ChooseVehicleTest, SelectsByButtonDoubleClickEnterAndSpace) {
    struct Case {
        const char* way;
        int row;
        std::function<void(ChooseVehicleTest&)> act;
        VehicleRecord vehicle;
        std::string lastSaved;
        bool closes; // Enter and a double-click choose and close; the button and Space keep the list open
    };
    // Return and the keypad's Enter are different keys in Qt, and both are used. The blank last
    // row can be chosen too: it gives an empty record, a last-saved file of four empty fields and
    // a caption without a name.
    const std::vector<Case> cases = {
        {"button", 2, [](ChooseVehicleTest& t) { QTest::mouseClick(t.Button("SelectVehicleButton"), Qt::LeftButton); },
         {"Truck", "TRK9", "6/1/1998", "12,000.0"}, "\"Truck\",\"TRK9\",\"6/1/1998\",\"12,000.0\",1\r\n", false},
        {"double-click", 3,
         [](ChooseVehicleTest& t) { QTest::mouseDClick(t.Grid()->viewport(), Qt::LeftButton, {}, t.CellCentre(3)); },
         {"Odd", "AB-1", "7/7/1997", "5.0"}, "\"Odd\",\"AB-1\",\"7/7/1997\",\"5.0\",1\r\n", true},
        {"Enter", 1, [](ChooseVehicleTest& t) { QTest::keyClick(t.Grid(), Qt::Key_Return); },
         {"My Car", "ABC123", "1/15/1995", "850.0"}, "\"My Car\",\"ABC123\",\"1/15/1995\",\"850.0\",1\r\n", true},
        {"Space", 2, [](ChooseVehicleTest& t) { QTest::keyClick(t.Grid(), Qt::Key_Space); },
         {"Truck", "TRK9", "6/1/1998", "12,000.0"}, "\"Truck\",\"TRK9\",\"6/1/1998\",\"12,000.0\",1\r\n", false},
        {"blank last row", 4, [](ChooseVehicleTest& t) { QTest::keyClick(t.Grid(), Qt::Key_Enter); }, {},
         "\"\",\"\",\"\",\"\",1\r\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        Open();
        // Puts in a vehicle that no row holds and removes both files, so the checks below can pass
        // only if this very action wrote them. It has to come after Open(), and again in each
        // round, because the round before left its own results.
        state.CurrentVehicle = {"Other", "OTHER", "1/1/1990", "1.0"};
        std::filesystem::remove(folder.Path() / kLastStateFile);
        std::filesystem::remove(folder.Path() / kSelectionWidthsFile);
        Grid()->setFocus();
        // The double-click case starts on row 1, so the click itself has to move the current row
        // to 3. The other cases act on the row that is current already.
        Grid()->SetCurrentRow(c.row == 3 ? 1 : c.row);
        c.act(*this);
        EXPECT_EQ(state.CurrentVehicle, c.vehicle);
        EXPECT_EQ(folder.Read(kLastStateFile), c.lastSaved);
        // One line for each of the first four columns. The reminder column's width is not saved.
        EXPECT_EQ(folder.Read(kSelectionWidthsFile), "24\r\n10\r\n10\r\n10\r\n");
        EXPECT_EQ(Panel(), c.vehicle.Name + "|" + c.vehicle.LicensePlate + "|" + c.vehicle.StartDate + "|" +
                               c.vehicle.StartMileage);
        // Selecting rewrites the caption with the name alone, without the "Gasoline For" that the
        // fixture put there.
        EXPECT_EQ(Caption(), c.vehicle.Name.empty() ? "Tukan" : "Tukan: " + c.vehicle.Name);
        EXPECT_EQ(dialog->isVisible(), !c.closes);
        if (c.closes) EXPECT_EQ(dialog->result(), QDialog::Accepted);
    }
    EXPECT_TRUE(prompter.boxes.empty());
    // The list is only shown, never changed, by selecting.
    EXPECT_EQ(folder.Read(kVehicleListFile), kCar + kTruck + kOdd);
}

TEST_F(ChooseVehicleTest, EnterInAnEmptyListChoosesNothingAndKeepsItOpen) {
    std::filesystem::remove(folder.Path() / kVehicleListFile);
    Open();
    ASSERT_EQ(Grid()->model()->rowCount(), 0);
    Grid()->setFocus();
    // The same key closes the dialog on the blank last row of a filled list. Here there is no row
    // at all, so it must neither choose an empty record nor close.
    QTest::keyClick(Grid(), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(state.CurrentVehicle, (VehicleRecord{"My Car", "ABC123", "1/15/95", "850.0"}));
    EXPECT_EQ(folder.Read(kLastStateFile), kLastSaved);
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(ChooseVehicleTest, OtherKeysInTheGridDoNotSelect) {
    Open();
    Grid()->setFocus();
    for (Qt::Key k : {Qt::Key_A, Qt::Key_Down, Qt::Key_1, Qt::Key_Escape}) {
        // Each key needs an open dialog, so it is shown again if the key before closed it. Escape,
        // which can close a QDialog, comes last.
        if (!dialog->isVisible()) dialog->show();
        QTest::keyClick(Grid(), k);
    }
    EXPECT_EQ(state.CurrentVehicle.LicensePlate, "ABC123");
    EXPECT_EQ(folder.Read(kLastStateFile), kLastSaved);
    // Each way of selecting writes the widths file, so its absence shows that none of these keys
    // selected, even if the vehicle had stayed the same.
    EXPECT_FALSE(folder.Has(kSelectionWidthsFile));
}

TEST_F(ChooseVehicleTest, AVehicleWithAnUnsafePlateIsSelectedButNamesNoFile) {
    Open();
    Grid()->SetCurrentRow(3);
    QTest::mouseClick(Button("SelectVehicleButton"), Qt::LeftButton);
    EXPECT_EQ(state.CurrentVehicle.LicensePlate, "AB-1");
    // The hyphenated plate may be the current one, but loading its table gives no rows and leaves
    // no file named after it. The listing holds just the list file, the last-saved file and the
    // widths file that selecting added.
    LoadTable(state, Gasoline);
    EXPECT_EQ(state.RowCount, 0);
    EXPECT_EQ(folder.Listing(), "TUKAN1CC.DAT;TUKAN1VS.DAT;Tukan1LS.DAT;");
}

TEST_F(ChooseVehicleTest, RemovingAVehicleThatIsNotCurrentLeavesTheCurrentOneAndTheLastSavedFile) {
    Open();
    Grid()->SetCurrentRow(2);
    bool wholeRow = false;
    // Looks only at the question, because the note that follows also comes through this hook, and
    // by then the whole-row highlight may be gone. Row 1 of the model is row 2 of the grid.
    prompter.onMessage = [&](const std::string& text) {
        if (text != "Delete the highlighted vehicle?") return;
        auto rows = Grid()->selectionModel()->selectedRows();
        wholeRow = rows.size() == 1 && rows[0].row() == 1 &&
                   Grid()->selectionBehavior() == QAbstractItemView::SelectRows;
    };
    // No answer is queued, and the removal goes ahead, so the prompter's unscripted reply to the
    // question counts as a yes.
    QTest::mouseClick(Button("RemoveVehicleButton"), Qt::LeftButton);

    ASSERT_EQ(prompter.boxes.size(), 2u);
    EXPECT_EQ(prompter.boxes[0].text, "Delete the highlighted vehicle?");
    EXPECT_EQ(prompter.boxes[0].caption, "Tukan Warning");
    EXPECT_EQ(prompter.boxes[0].buttons, Buttons::YesNo);
    EXPECT_EQ(prompter.boxes[0].icon, Icon::Exclamation);
    EXPECT_TRUE(wholeRow);
    EXPECT_EQ(Grid()->selectionBehavior(), QAbstractItemView::SelectItems);
    EXPECT_EQ(prompter.boxes[1].text, kNote);
    EXPECT_EQ(prompter.boxes[1].caption, "Tukan");
    EXPECT_EQ(prompter.boxes[1].buttons, Buttons::OK);
    // Busy is switched on once and off once. After a No it stays at 0, so it must start only once
    // the question has been answered.
    EXPECT_EQ(prompter.busy, 1);
    EXPECT_EQ(prompter.normal, 1);

    // The blank last row is written back as a record of its own: four rows less one leave two
    // vehicles and a blank line, which matches a VehicleCount of 3.
    EXPECT_EQ(folder.Read(kVehicleListFile), kCar + kOdd + kBlankLine);
    EXPECT_EQ(folder.Read(kLastStateFile), kLastSaved);
    EXPECT_EQ(state.CurrentVehicle, (VehicleRecord{"My Car", "ABC123", "1/15/95", "850.0"}));
    EXPECT_EQ(Panel(), "My Car|ABC123|1/15/1995|850.0");
    EXPECT_EQ(Caption(), "Tukan: Gasoline For My Car");
    // The grid keeps its row count; the removed row's place shows the next vehicle.
    EXPECT_EQ(Column(2), "ABC123;AB-1;;;");
    EXPECT_EQ(state.VehicleCount, 3);
    // Removing the current vehicle does write the widths file, as a selection would. Its absence
    // shows that removing another vehicle does not go that way.
    EXPECT_FALSE(folder.Has(kSelectionWidthsFile));
}

TEST_F(ChooseVehicleTest, RemovingTheCurrentVehicleEmptiesItAndTheLastSavedFile) {
    folder.Write("ABC123.1DT", "\"My Car\",\"1/15/95\",\"850.0\"\r\n");
    Open();
    Grid()->SetCurrentRow(1);
    QTest::mouseClick(Button("RemoveVehicleButton"), Qt::LeftButton);

    ASSERT_EQ(prompter.boxes.size(), 2u);
    EXPECT_EQ(prompter.boxes[1].text, kNote);
    // Removing the current vehicle has the effect of selecting an empty record: panel, caption,
    // last-saved file and widths file all end as they do when the blank row is chosen.
    EXPECT_EQ(state.CurrentVehicle, VehicleRecord{});
    EXPECT_EQ(Panel(), "|||");
    EXPECT_EQ(Caption(), "Tukan");
    EXPECT_EQ(state.VehicleListChanged, 0);
    EXPECT_EQ(folder.Read(kLastStateFile), "\"\",\"\",\"\",\"\",1\r\n");
    EXPECT_EQ(folder.Read(kVehicleListFile), kTruck + kOdd + kBlankLine);
    EXPECT_EQ(folder.Read(kSelectionWidthsFile), "24\r\n10\r\n10\r\n10\r\n");
    // Removal deletes no data file.
    EXPECT_TRUE(folder.Has("ABC123.1DT"));
    EXPECT_EQ(Column(2), "TRK9;AB-1;;;");
}

TEST_F(ChooseVehicleTest, TheLastSavedFileIsWrittenBeforeTheListFile) {
    Open();
    Grid()->SetCurrentRow(1);
    // Writes: the widths file, the last-saved file, then the list file, which fails.
    files.FailAt(FileSystem::Op::Rename, 3, ENOSPC);
    QTest::mouseClick(Button("RemoveVehicleButton"), Qt::LeftButton);
    ASSERT_EQ(prompter.boxes.size(), 2u);
    // The error takes the place of the note, which is shown only after a removal that worked. With
    // the list written earlier than third, it would already have lost My Car, and the comparison
    // below would fail.
    EXPECT_EQ(prompter.boxes[1].text, "Error removing vehicle from list: Disk full (Error # 61- 8- 4)");
    EXPECT_EQ(prompter.boxes[1].caption, "Tukan");
    EXPECT_EQ(folder.Read(kVehicleListFile), kCar + kTruck + kOdd);
    EXPECT_EQ(prompter.busy, prompter.normal);
}

TEST_F(ChooseVehicleTest, ARemovalReportedAsFailedPutsTheListAndTheCurrentVehicleBack) {
    Open();
    Grid()->SetCurrentRow(1);
    files.FailAt(FileSystem::Op::Rename, 3, ENOSPC);
    QTest::mouseClick(Button("RemoveVehicleButton"), Qt::LeftButton);
    ASSERT_EQ(prompter.boxes.size(), 2u);
    EXPECT_EQ(prompter.boxes[1].text, "Error removing vehicle from list: Disk full (Error # 61- 8- 4)");

    EXPECT_EQ(state.VehicleCount, 4);
    EXPECT_EQ(Column(2), "ABC123;TRK9;AB-1;;");
    // The record comes back as it was in memory, with the year 95, and not as the list spells it.
    // The caption is set anew from the name, so it no longer mentions the mode.
    EXPECT_EQ(state.CurrentVehicle, (VehicleRecord{"My Car", "ABC123", "1/15/95", "850.0"}));
    EXPECT_EQ(Panel(), "My Car|ABC123|1/15/1995|850.0");
    EXPECT_EQ(Caption(), "Tukan: My Car");
    EXPECT_EQ(state.VehicleListChanged, 0);
    // By the time the list write fails, this file has already been replaced by an empty record, so
    // it must be written back, not just left alone.
    EXPECT_EQ(folder.Read(kLastStateFile), kLastSaved);

    // The next rewrite of the list still holds the vehicle.
    EXPECT_TRUE(EnterNewVehicle(state, {"Van", "VAN1", "3/3/2003", "5"}));
    // The blank last row is written as a record and the new vehicle goes after it. Had the failed
    // removal left the list in memory without My Car, this rewrite would have lost the vehicle for
    // good.
    EXPECT_EQ(folder.Read(kVehicleListFile),
              kCar + kTruck + kOdd + kBlankLine + VehicleLine("Van", "VAN1", "3/3/2003", "5.0"));
}

TEST_F(ChooseVehicleTest, RemovingABlankRowOrOnePastTheListDoesNothing) {
    const std::string van = VehicleLine("Van", "VAN1", "3/3/1999", "5.0");
    folder.Write(kVehicleListFile, kTruck + van);
    Open();
    ASSERT_EQ(Grid()->model()->rowCount(), 3);
    Grid()->SetCurrentRow(3);
    // Two clicks, so that a first one which changed the count or the current row would show up in
    // the second.
    for (int i = 0; i < 2; ++i) QTest::mouseClick(Button("RemoveVehicleButton"), Qt::LeftButton);
    EXPECT_EQ(prompter.boxes.size(), 0u);
    EXPECT_EQ(state.VehicleCount, 3);
    EXPECT_EQ(folder.Read(kVehicleListFile), kTruck + van);

    // Once a removal has left the grid's last row past the list, that row is no vehicle either.
    Grid()->SetCurrentRow(1);
    QTest::mouseClick(Button("RemoveVehicleButton"), Qt::LeftButton);
    ASSERT_EQ(prompter.boxes.size(), 2u);
    EXPECT_EQ(folder.Read(kVehicleListFile), van + kBlankLine);
    prompter.Clear();
    // After the removal the list counts 2, one vehicle and a blank, while the grid still has 3
    // rows. Row 2 is therefore the blank record and row 3 lies past the end of the list.
    for (int row : {2, 3}) {
        Grid()->SetCurrentRow(row);
        QTest::mouseClick(Button("RemoveVehicleButton"), Qt::LeftButton);
    }
    EXPECT_EQ(prompter.boxes.size(), 0u);
    EXPECT_EQ(state.VehicleCount, 2);
    EXPECT_EQ(folder.Read(kVehicleListFile), van + kBlankLine);
}

TEST_F(ChooseVehicleTest, AnsweringNoToTheQuestionChangesNothing) {
    Open();
    Grid()->SetCurrentRow(1);
    prompter.Queue(Answer::No);
    QTest::mouseClick(Button("RemoveVehicleButton"), Qt::LeftButton);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(Column(2), "ABC123;TRK9;AB-1;;");
    EXPECT_EQ(state.VehicleCount, 4);
    // The whole-row highlight used for the question has to be undone on a No as well as after a
    // removal.
    EXPECT_EQ(Grid()->selectionBehavior(), QAbstractItemView::SelectItems);
    EXPECT_EQ(folder.Read(kVehicleListFile), kCar + kTruck + kOdd);
    EXPECT_EQ(folder.Read(kLastStateFile), kLastSaved);
    EXPECT_EQ(state.CurrentVehicle.LicensePlate, "ABC123");
    EXPECT_EQ(prompter.busy, 0);
}

TEST_F(ChooseVehicleTest, AddedVehicleAppearsAfterTheListIsLoadedAgain) {
    Open();
    bool sawDialog = false;
    // Must be set before the click on Add: the click does not return until the new dialog has
    // closed, so everything done in that dialog happens inside this function. The flag proves that
    // it ran.
    test::OnNextModal([&](QWidget* w) {
        auto* nv = qobject_cast<NewVehicle*>(w);
        ASSERT_NE(nv, nullptr);
        sawDialog = true;
        // Placed over the selection window, 400 twips below its top.
        EXPECT_NEAR(nv->frameGeometry().y(), dialog->frameGeometry().y() + TwipsToPixelsY(400, nv), 1);
        QTest::keyClicks(Find<QLineEdit>(nv, "VehicleNameBox"), "Van");
        QTest::keyClicks(Find<QLineEdit>(nv, "LicenseBox"), "trk9");
        QTest::keyClicks(Find<QLineEdit>(nv, "StartDateBox"), "2/3/99");
        QTest::keyClicks(Find<QLineEdit>(nv, "StartMileBox"), "1500");
        QTest::mouseClick(Find<QPushButton>(nv, "OKButton"), Qt::LeftButton);
        // A plate already in the list in another case is refused; the dialog stays.
        EXPECT_TRUE(nv->isVisible());
        Find<QLineEdit>(nv, "LicenseBox")->clear();
        QTest::keyClicks(Find<QLineEdit>(nv, "LicenseBox"), "van1");
        QTest::mouseClick(Find<QPushButton>(nv, "OKButton"), Qt::LeftButton);
    });
    QTest::mouseClick(Button("AddVehicleButton"), Qt::LeftButton);
    EXPECT_TRUE(sawDialog);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text,
              "Error: A vehicle with this license plate has already been entered into the list");
    // What was typed is stored in a fixed form: van1 becomes VAN1, 2/3/99 becomes 2/3/1999 and
    // 1500 becomes 1,500.0.
    EXPECT_EQ(folder.Read(kVehicleListFile),
              kCar + kTruck + kOdd + kBlankLine + VehicleLine("Van", "VAN1", "2/3/1999", "1,500.0"));
    EXPECT_EQ(state.VehicleListChanged, 0);
    // The file now has a blank record between Odd and Van, but loading it again drops that one and
    // adds a new blank row at the end: four vehicles and one blank make 5.
    EXPECT_EQ(state.VehicleCount, 5);
    EXPECT_EQ(Column(2), "ABC123;TRK9;AB-1;VAN1;;");
    EXPECT_EQ(Grid()->CurrentRow(), 1);
    // Adding does not select.
    EXPECT_EQ(state.CurrentVehicle.LicensePlate, "ABC123");
    EXPECT_EQ(folder.Read(kLastStateFile), kLastSaved);
}

TEST_F(ChooseVehicleTest, CancelledAddChangesNothing) {
    Open();
    test::OnNextModal([&](QWidget* w) {
        QTest::keyClicks(Find<QLineEdit>(w, "VehicleNameBox"), "Van");
        // With three boxes still empty, OK is refused and the dialog stays open. The click on
        // Close is then what ends it and lets the click on Add return.
        QTest::mouseClick(Find<QPushButton>(w, "OKButton"), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(w, "CloseButton"), Qt::LeftButton);
    });
    QTest::mouseClick(Button("AddVehicleButton"), Qt::LeftButton);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "All information is necessary to enter a new vehicle");
    EXPECT_EQ(state.VehicleCount, 4);
    EXPECT_EQ(Column(2), "ABC123;TRK9;AB-1;;");
    EXPECT_EQ(folder.Read(kVehicleListFile), kCar + kTruck + kOdd);
}

TEST_F(ChooseVehicleTest, AListThatWasNotReadWholeCannotBeWrittenBack) {
    // One record more than the 500 that fit; the last number in the error text is the record that
    // did not. The grid is then full, without a blank last row, so row 500 is the vehicle P500.
    const std::string big = test::NumberedVehicles(501);
    folder.Write(kVehicleListFile, big);
    Open();
    ASSERT_EQ(prompter.boxes.size(), 1u);
    // Retry could never succeed: the box says what to do instead.
    EXPECT_EQ(prompter.boxes[0], (ScriptedPrompter::Box{"Error loading vehicle list: Subscript out of range (Error # "
                                                         "9- 4- 501)\r\r" +
                                                             std::string(kTooManyVehiclesText),
                                                         "Tukan Error", Buttons::OK, Icon::Exclamation}));
    EXPECT_EQ(Grid()->model()->rowCount(), 500);
    EXPECT_FALSE(Button("AddVehicleButton")->isEnabled());
    EXPECT_FALSE(Button("RemoveVehicleButton")->isEnabled());
    EXPECT_FALSE(Button("EditVehicleButton")->isEnabled());
    QLabel* note = Find<QLabel>(dialog.get(), "ListNoteLabel");
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(Str(note->text()),
              "The vehicle list could not be read whole, so vehicles cannot be added, edited or removed.");
    // A disabled button ignores clicks, so Remove() is called directly to show that it refuses by
    // itself. Writing the list back from memory would drop record 501.
    dialog->Selection().Remove();
    EXPECT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(folder.Read(kVehicleListFile), big);

    // Selecting still works.
    Grid()->SetCurrentRow(500);
    QTest::mouseClick(Button("SelectVehicleButton"), Qt::LeftButton);
    EXPECT_EQ(state.CurrentVehicle.LicensePlate, "P500");
}

// Replaces the texts of the edit dialog's open boxes and presses Save Changes.
void ChangeInEditDialog(QWidget* w, const QString& name, const QString& date, const QString& miles) {
    // The plate box is left out because the edit dialog makes it read-only. Each box is cleared
    // first, since keyClicks would add to the text already there.
    for (auto [box, text] : {std::pair{"VehicleNameBox", name}, {"StartDateBox", date}, {"StartMileBox", miles}}) {
        auto* edit = Find<QLineEdit>(w, box);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    QTest::mouseClick(Find<QPushButton>(w, "OKButton"), Qt::LeftButton);
}

TEST_F(ChooseVehicleTest, EditChangesTheCurrentVehicleEverywhereButItsPlate) {
    Open();
    bool sawDialog = false;
    test::OnNextModal([&](QWidget* w) {
        sawDialog = true;
        EXPECT_EQ(Str(w->objectName()), "EditVehicle");
        EXPECT_EQ(Str(w->windowTitle()), "Tukan:  Edit Vehicle");
        EXPECT_EQ(Str(Find<QPushButton>(w, "OKButton")->text()), "Save Changes");
        EXPECT_EQ(Str(Find<QLabel>(w, "PlateNoteLabel")->text()),
                  "The license plate names this vehicle's data files, so it stays as it is.");
        std::string boxes;
        for (const char* b : {"VehicleNameBox", "LicenseBox", "StartDateBox", "StartMileBox"}) {
            boxes += Str(Find<QLineEdit>(w, b)->text()) + "|";
        }
        EXPECT_EQ(boxes, "My Car|ABC123|1/15/1995|850.0|");
        auto* plate = Find<QLineEdit>(w, "LicenseBox");
        EXPECT_TRUE(plate->isReadOnly());
        QTest::keyClicks(plate, "X");
        EXPECT_EQ(Str(plate->text()), "ABC123");
        // A refused entry leaves the dialog open with what was typed.
        ChangeInEditDialog(w, "Blue Civic", "6/31/24", "41200");
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(Str(Find<QLineEdit>(w, "StartDateBox")->text()), "6/31/24");
        ChangeInEditDialog(w, "Blue Civic", "6/1/24", "41200");
    });
    QTest::mouseClick(Button("EditVehicleButton"), Qt::LeftButton);
    ASSERT_TRUE(sawDialog);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "Date is not in a valid format. Type the date as month/day/year, for example 4/15/25.");
    // The list gets the four-digit year, 6/1/2024, while the panel, the current vehicle and the
    // last-saved file keep 6/1/24. Both forms are expected, and the checks below depend on which
    // goes where.
    EXPECT_EQ(folder.Read(kVehicleListFile),
              VehicleLine("Blue Civic", "ABC123", "6/1/2024", "41,200.0") + kTruck + kOdd + kBlankLine);
    EXPECT_EQ(Column(1), "Blue Civic;Truck;Odd;;");
    EXPECT_EQ(Panel(), "Blue Civic|ABC123|6/1/24|41,200.0");
    EXPECT_EQ(state.CurrentVehicle, (VehicleRecord{"Blue Civic", "ABC123", "6/1/24", "41,200.0"}));
    EXPECT_EQ(Caption(), "Tukan: Blue Civic");
    EXPECT_EQ(folder.Read(kLastStateFile), "\"Blue Civic\",\"ABC123\",\"6/1/24\",\"41,200.0\",1\r\n");
    EXPECT_EQ(state.VehicleListChanged, 0);
}

TEST_F(ChooseVehicleTest, EditOfAnotherVehicleLeavesTheCurrentOneAndKeepsItsRow) {
    Open();
    Grid()->SetCurrentRow(2);
    test::OnNextModal([&](QWidget* w) { ChangeInEditDialog(w, "Pickup", "6/1/1998", "12,500"); });
    QTest::mouseClick(Button("EditVehicleButton"), Qt::LeftButton);
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(folder.Read(kVehicleListFile),
              kCar + VehicleLine("Pickup", "TRK9", "6/1/1998", "12,500.0") + kOdd + kBlankLine);
    // An edit returns to the row it changed, whereas adding a vehicle puts the grid back on row 1.
    EXPECT_EQ(Grid()->CurrentRow(), 2);
    EXPECT_EQ(Panel(), "My Car|ABC123|1/15/1995|850.0");
    EXPECT_EQ(state.CurrentVehicle.Name, "My Car");
    EXPECT_EQ(folder.Read(kLastStateFile), kLastSaved);

    // The blank last row holds no vehicle to edit; a cancelled edit changes nothing.
    const std::string edited = folder.Read(kVehicleListFile);
    Grid()->SetCurrentRow(4);
    // No handler is set for this click, since no dialog may open for the blank row.
    QTest::mouseClick(Button("EditVehicleButton"), Qt::LeftButton);
    Grid()->SetCurrentRow(3);
    test::OnNextModal([&](QWidget* w) {
        Find<QLineEdit>(w, "VehicleNameBox")->setText("Never");
        QTest::mouseClick(Find<QPushButton>(w, "CloseButton"), Qt::LeftButton);
    });
    QTest::mouseClick(Button("EditVehicleButton"), Qt::LeftButton);
    EXPECT_EQ(folder.Read(kVehicleListFile), edited);
    EXPECT_EQ(Column(1), "My Car;Pickup;Odd;;");
}

TEST_F(ChooseVehicleTest, AListReadWholeShowsNoNote) {
    Open();
    EXPECT_TRUE(Button("AddVehicleButton")->isEnabled());
    EXPECT_FALSE(Find<QLabel>(dialog.get(), "ListNoteLabel")->isVisible());
}

TEST_F(ChooseVehicleTest, AReadOnlyFolderOffersNoAddEditOrRemove) {
    const std::string before = folder.Read(kVehicleListFile);
    files.SetReadOnly("read-only");
    Open();
    // Unlike a list that is too long, a read-only folder is reported only by the note in the
    // window, not by a box.
    EXPECT_TRUE(prompter.boxes.empty());
    for (const char* name : {"AddVehicleButton", "EditVehicleButton", "RemoveVehicleButton"})
        EXPECT_FALSE(Button(name)->isEnabled()) << name;
    QLabel* note = Find<QLabel>(dialog.get(), "ListNoteLabel");
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(Str(note->text()), "This data folder is open read-only (another Tukan holds it), so vehicles cannot be "
                                 "added, edited or removed here.");
    // Looking and selecting still work.
    EXPECT_TRUE(Button("SelectVehicleButton")->isEnabled());
    EXPECT_TRUE(Button("EarlierVersionsButton")->isEnabled());
    EXPECT_EQ(folder.Read(kVehicleListFile), before);
}

TEST_F(ChooseVehicleTest, ALongNameOrPlateIsCutInThePanelNotWideningTheWindow) {
    const std::string longName(300, 'W');
    const std::string longPlate(80, 'P');
    folder.Write(kVehicleListFile, VehicleLine(longName, longPlate, "1/15/1995", "850.0") + kTruck);
    Open();
    // Measured while an ordinary vehicle is current, though the long one is already in the list.
    // Between this opening and the next only the current vehicle changes, so any difference in the
    // minimum width could come only from the panel.
    const int ordinaryMinimum = dialog->minimumSizeHint().width();
    state.CurrentVehicle = {longName, longPlate, "1/15/95", "850.0"};
    Open();
    const int screenWidth = dialog->screen()->availableGeometry().width();
    EXPECT_LT(dialog->width(), screenWidth);
    EXPECT_EQ(dialog->minimumSizeHint().width(), ordinaryMinimum);
    EXPECT_EQ(LabelText("VNBox"), longName); // the text itself stays whole
    auto* name = Find<ElidedLabel>(dialog.get(), "VNBox");
    // The label keeps the full text and shortens only what it draws, so the two have to be read
    // separately. 0x2026 is the ellipsis character.
    const QString shown = name->ShownText();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << Str(shown);
    EXPECT_LT(shown.size(), 300);
    EXPECT_TRUE(Find<ElidedLabel>(dialog.get(), "LicenseBox")->ShownText().endsWith(QChar(0x2026)));
}

TEST_F(ChooseVehicleTest, ColumnsResizeOnlyWhileCtrlIsHeld) {
    Open();
    QHeaderView* header = Grid()->horizontalHeader();
    EXPECT_EQ(header->sectionResizeMode(0), QHeaderView::Fixed);
    for (const char* name : {"VehicleGrid", "CloseButton", "AddVehicleButton", "EditVehicleButton",
                             "RemoveVehicleButton", "SelectVehicleButton"}) {
        SCOPED_TRACE(name);
        QWidget* w = Find(dialog.get(), name);
        // The press goes to each control in turn, because the key event arrives at whichever one
        // has the focus and the columns must become resizable from all of them.
        QTest::keyPress(w, Qt::Key_Control, Qt::ControlModifier);
        EXPECT_EQ(header->sectionResizeMode(0), QHeaderView::Interactive);
        QTest::keyRelease(w, Qt::Key_Control);
        EXPECT_EQ(header->sectionResizeMode(0), QHeaderView::Fixed);
    }
    QTest::keyPress(Grid(), Qt::Key_Shift);
    EXPECT_EQ(header->sectionResizeMode(0), QHeaderView::Fixed);
    QTest::keyPress(Grid(), Qt::Key_Control, Qt::ControlModifier);
    QTest::keyRelease(Grid(), Qt::Key_Shift);
    EXPECT_EQ(header->sectionResizeMode(0), QHeaderView::Fixed) << "releasing any key ends the permission";

    // Widths dragged to 30 and 12.5 characters are what the next selection
    // saves, and what the next opening shows.
    QTest::keyPress(Grid(), Qt::Key_Control, Qt::ControlModifier);
    Grid()->SetColumnWidthChars(1, 30);
    Grid()->SetColumnWidthChars(3, 12.5);
    QTest::keyRelease(Grid(), Qt::Key_Control);
    QTest::mouseClick(Button("SelectVehicleButton"), Qt::LeftButton);
    // Whole widths are saved without decimals, and 12.5 keeps its fraction.
    EXPECT_EQ(folder.Read(kSelectionWidthsFile), "30\r\n10\r\n12.5\r\n10\r\n");
    dialog.reset();
    Open();
    EXPECT_NEAR(Grid()->ColumnWidthChars(1), 30, 0.2);
    EXPECT_NEAR(Grid()->ColumnWidthChars(3), 12.5, 0.2);
    // Selecting again without touching the columns must give the same file. If widths were saved
    // from rounded pixels, they could drift a little with each opening.
    QTest::mouseClick(Button("SelectVehicleButton"), Qt::LeftButton);
    EXPECT_EQ(folder.Read(kSelectionWidthsFile), "30\r\n10\r\n12.5\r\n10\r\n");
}

TEST_F(ChooseVehicleTest, ClosingSavesNothing) {
    Open();
    // Moves to another row first, so the test shows that the highlighted row is not taken over on
    // closing.
    Grid()->SetCurrentRow(2);
    QTest::mouseClick(Button("CloseButton"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(state.CurrentVehicle.LicensePlate, "ABC123");
    EXPECT_EQ(folder.Listing(), "TUKAN1VS.DAT;Tukan1LS.DAT;");
    EXPECT_EQ(folder.Read(kLastStateFile), kLastSaved);
}

const std::string kRemindersHead = "\"Tukan Reminders\",1\r\n";

TEST_F(ChooseVehicleTest, TheReminderColumnShowsEachVehiclesMostUrgentReminder) {
    // Two reminders for one vehicle, of which only the more urgent may show: the tyres are due
    // months after the fixed day, while the oil change was due at 20,000 miles.
    folder.Write("ABC123.RMD", kRemindersHead + "\"Tyres\",2,\"6/1/2027\",,0,0,\"from done\",,,,,\r\n" +
                                   "\"Oil change\",2,,20000,0,5000,\"from done\",,,,,\r\n");
    // The entry's higher reading, 20,120, is the one that counts: 20,120 - 20,000 = 120 miles
    // overdue. With 19,800 the oil change would not be due yet.
    folder.Write("ABC123.1DT", "\"My Car\",\"1/15/95\",\"850.0\"\r\n\"12/20/26\",\"19,800\",\"20,120\",\"9\",\"3\",\"\"\r\n");
    // The file name is in lower case while the plate is TRK9, so the reminders have to be found
    // whatever the case of the name.
    folder.Write("trk9.rmd", kRemindersHead + "\"Registration\",4,\"1/3/2027\",,12,0,\"fixed\",,,,,\r\n");
    Open();
    EXPECT_EQ(Column(5), "Oil change: overdue by 120 miles;Registration: in 12 days;;;");
    // With reminders to show, this column is 30 characters wide, yet the widths file below still
    // has four lines.
    EXPECT_NEAR(Grid()->ColumnWidthChars(5), 30, 0.5);
    // Selecting takes the four fields of the vehicle, nothing of the column.
    Grid()->SetCurrentRow(2);
    QTest::mouseClick(Button("SelectVehicleButton"), Qt::LeftButton);
    EXPECT_EQ(state.CurrentVehicle, (VehicleRecord{"Truck", "TRK9", "6/1/1998", "12,000.0"}));
    EXPECT_EQ(folder.Read(kSelectionWidthsFile), "24\r\n10\r\n10\r\n10\r\n");
}

TEST_F(ChooseVehicleTest, RemovingAVehicleRemovesItsRemindersAfterTheSameQuestion) {
    const std::string reminders = kRemindersHead + "\"Registration\",4,\"1/3/2027\",,12,0,\"fixed\",,,,,\r\n";
    folder.Write("TRK9.RMD", reminders);
    folder.Write("TRK9.4DT", "\"Truck\",\"6/1/1998\",\"12,000.0\"\r\n");
    Open();
    Grid()->SetCurrentRow(2);
    prompter.Queue(Answer::No);
    QTest::mouseClick(Button("RemoveVehicleButton"), Qt::LeftButton);
    EXPECT_EQ(folder.Read("TRK9.RMD"), reminders);

    QTest::mouseClick(Button("RemoveVehicleButton"), Qt::LeftButton);
    // The question answered No, the question again and then the note make three boxes. No box of
    // its own announces that the reminders go.
    ASSERT_EQ(prompter.boxes.size(), 3u);
    EXPECT_EQ(prompter.boxes[2].text, kNote);
    EXPECT_FALSE(folder.Has("TRK9.RMD"));
    EXPECT_TRUE(folder.Has("TRK9.4DT"));
    EXPECT_EQ(folder.Read(kVehicleListFile), kCar + kOdd + kBlankLine);
    // Four semicolons for four rows: the grid keeps its row count, and no reminder is left in any
    // of them.
    EXPECT_EQ(Column(5), ";;;;");
}

TEST_F(ChooseVehicleTest, AFailedListWriteKeepsTheRemovedVehiclesReminders) {
    const std::string reminders = kRemindersHead + "\"Registration\",4,\"1/3/2027\",,12,0,\"fixed\",,,,,\r\n";
    folder.Write("TRK9.RMD", reminders);
    Open();
    Grid()->SetCurrentRow(2);
    // The truck is not the current vehicle, so no last-saved or widths file is written first and
    // the first write is the list itself. The reminders must go only after that write has worked,
    // or a failed removal would leave the vehicle without them.
    files.FailAt(FileSystem::Op::Write, 1, ENOSPC);
    QTest::mouseClick(Button("RemoveVehicleButton"), Qt::LeftButton);
    ASSERT_EQ(prompter.boxes.size(), 2u);
    EXPECT_EQ(prompter.boxes[1].text, "Error removing vehicle from list: Disk full (Error # 61- 8- 4)");
    EXPECT_EQ(folder.Read("TRK9.RMD"), reminders);
    EXPECT_EQ(folder.Read(kVehicleListFile), kCar + kTruck + kOdd);
}

} // namespace
} // namespace tukan
