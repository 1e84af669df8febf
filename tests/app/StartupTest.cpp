/*
 * Checks which vehicle, table, window placement, colour and fonts a start takes from the files in
 * the data folder, and what it does when they are absent or damaged. A test writes the files it
 * needs, builds a MainWindow on an AppState, calls StartUp and reads the result from both.
 * Tukan1LS.DAT supplies the last saved vehicle and mode, while TUKAN1DW.DAT can set them aside.
 * Another start on the same folder gets a new AppState, so that nothing is carried over in memory.
 */
#include "app/Startup.h"

#include "mainwindow/ExpenseGrid.h"
#include "mainwindow/MainWindow.h"
#include "support/StateFixture.h"
#include "support/WindowHelpers.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tukan {
namespace {

using test::Find;
using test::Str;

struct Startup : test::StateFixture {
    // Built in Start and not with the fixture, so that a test can fill the folder first.
    std::unique_ptr<MainWindow> window;
    void Start() {
        window = std::make_unique<MainWindow>(state);
        StartUp(state, *window);
    }
    std::string NoTable() { return Str(Find<QLabel>(window.get(), "NoTableMessage")->text()); }
};

TEST_F(Startup, FirstStartWithoutAnyFile) {
    Start();
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(NoTable(), "Select Vehicle");
    EXPECT_EQ(Str(window->windowTitle()), "Tukan");
    EXPECT_EQ(state.CurrentVehicle, VehicleRecord{});
    EXPECT_EQ(state.CurrentMode, 0);
    EXPECT_EQ(state.MainWindowState, 2);
    EXPECT_EQ(state.MainWindowWidth, 9336);
    EXPECT_EQ(state.MainWindowHeight, 6144);
    EXPECT_EQ(window->Grid()->model()->rowCount(), 2000);
    EXPECT_EQ(state.ColumnWidths, FactoryColumnWidths());
    EXPECT_EQ(state.TableFontName, "MS Sans Serif");
    EXPECT_EQ(state.TableFontSize, 10);
    EXPECT_EQ(state.PrinterFontName, "");
    EXPECT_EQ(state.PrinterFontSize, 0);
    // A start that finds nothing also leaves nothing behind: the defaults stay in memory and no
    // file is created.
    EXPECT_EQ(folder.Listing(), "");
}

TEST_F(Startup, OpensStraightOnTheTableOfTheLastSave) {
    folder.Write("Tukan1LS.DAT", "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\",1\r\n");
    folder.Write("TUKAN1DW.DAT", "1,7,0,9000,6000,300,200,13434828\r\n");
    folder.Write("TUKAN1SA.DAT", "100,\"DejaVu Sans\",\"11\",\"\",\"0\"\r\n");
    folder.Write("ABC123.1DT", "\"My Car\",\"1/15/95\",\"850.0\"\r\n\"1/5/25\",210,530.5,10.2,1.159,\"Shell\"\r\n");
    Start();
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(Str(window->windowTitle()), "Tukan: Gasoline For My Car");
    ExpenseGrid* grid = window->Grid();
    std::string headings;
    for (int c = 0; c < 9; ++c) {
        if (!grid->isColumnHidden(c)) headings += Str(grid->model()->headerData(c, Qt::Horizontal).toString()) + ";";
    }
    EXPECT_EQ(headings, "Date;Start Mi.;End Mi.;Gal.;$/Gal.;Notes;Miles;MPG;$/Mi.;");
    // Miles, MPG and $/Mi. are not in the six-field file row but worked out: 530.5 - 210 is 320.5
    // miles, and 320.5 / 10.2 gallons gives 31.4.
    EXPECT_EQ(Str(grid->model()->index(0, 7).data().toString()), "31.4");
    EXPECT_EQ(grid->model()->rowCount(), 100);
    EXPECT_EQ(Str(grid->font().family()), "DejaVu Sans");
    EXPECT_EQ(grid->CurrentRow(), 2);
    EXPECT_EQ(state.MainWindowState, 0);
    EXPECT_EQ(state.MainWindowWidth, 9000);
    EXPECT_EQ(state.MainWindowLeft, 300);
    EXPECT_EQ(state.TableColour, 13434828u);
    // 13434828 is 0xCCFFCC, which reads the same with red and blue exchanged, so this checks the
    // shade but not the byte order.
    EXPECT_EQ(grid->palette().color(QPalette::Base), QColor(0xCC, 0xFF, 0xCC));
}

TEST_F(Startup, DefaultSetupDecidesVehicleAndMode) {
    struct Case {
        const char* setup;
        std::string noTable; // "" when a table is shown
        int mode;
    };
    // Tukan1LS.DAT names mode 3 in each case. A 7 in the second field takes that mode over, an 8
    // leaves none (0), and a 2 opens mode 2 whatever was last saved. A 0 in the first field leaves
    // the vehicle unselected, though the mode still comes out as 3.
    const std::vector<Case> cases = {
        {"1,7,0,9000,6000,300,200,\r\n", "", 3},
        {"0,7,0,9000,6000,300,200,\r\n", "Select Vehicle", 3},
        {"1,8,0,9000,6000,300,200,\r\n", "Select Mode", 0},
        {"1,2,0,9000,6000,300,200,\r\n", "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setup);
        folder.Write("Tukan1LS.DAT", "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\",3\r\n");
        folder.Write("TUKAN1DW.DAT", c.setup);
        // A new AppState for each case, or the vehicle and mode of the previous one could hide a
        // setting that was not read.
        AppState fresh(files, prompter, clock);
        MainWindow w(fresh);
        StartUp(fresh, w);
        EXPECT_EQ(fresh.CurrentMode, c.mode);
        if (c.noTable.empty()) {
            EXPECT_FALSE(w.Grid()->isHidden());
        } else {
            EXPECT_TRUE(w.Grid()->isHidden());
            EXPECT_EQ(Str(Find<QLabel>(&w, "NoTableMessage")->text()), c.noTable);
        }
    }
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(Startup, BadLastSavedVehicleIsReportedOnceAndStartUpGoesOn) {
    folder.Write("Tukan1LS.DAT", "\"My Car\",\"ABC123\",\"abc\",\"850.0\",2\r\n");
    folder.Write("TUKAN1DW.DAT", "1,7,2,9000,6000,300,200,\r\n");
    Start();
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "Error loading `last saved' vehicle");
    EXPECT_EQ(prompter.boxes[0].caption, "Tukan");
    EXPECT_EQ(prompter.boxes[0].buttons, Buttons::OK);
    // The bad date "abc" costs one message and no more: the name and the mode 2 from the same line
    // are still used.
    EXPECT_EQ(Str(window->windowTitle()), "Tukan: Maintenance For My Car");
}

TEST_F(Startup, DamagedSettingsAreReportedAndTheProgramStillStarts) {
    // The explicit length carries the zero byte into the file; a plain C string would end at it.
    folder.Write("Tukan1LS.DAT", std::string("\"My\0Car\",\"AB", 13));
    folder.Write("TUKAN1DW.DAT", "1,7\r\n");
    folder.Write("TUKAN1SA.DAT", "\"never closed");
    folder.Write("TUKAN1CW.DAT", "1,2,3\r\n");
    Start();
    std::vector<std::string> want = {
        "Error loading `last saved' data: Input past end of file (Error # 62- 2)",
        "Error loading default setup data: Input past end of file (Error # 62- 2)",
        "Error loading advanced setup data: Input past end of file (Error # 62- 2)",
        "Error loading column widths: Input past end of file (Error # 62- 3).  Will use default settings instead.",
    };
    EXPECT_EQ(Texts(), want);
    EXPECT_EQ(NoTable(), "Select Vehicle");
    EXPECT_EQ(state.MainWindowState, 2);
    // The default widths are used in memory only; the damaged file is left as it was.
    EXPECT_EQ(folder.Read("TUKAN1CW.DAT"), "1,2,3\r\n");
}

} // namespace
} // namespace tukan

namespace tukan {
namespace {

TEST_F(Startup, AnEmptyFolderGuidesToTheFirstVehicleAndTheNextStartReturnsToItsTable) {
    Start();
    // isVisible is true only for a widget whose window has been shown, so the checks below need
    // this.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QWidget* panel = Find(window.get(), "StartPanel");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(Find(window.get(), "NoTableMessage")->isVisible());
    EXPECT_EQ(Str(Find<QPushButton>(window.get(), "AddFirstVehicleButton")->text()), "Add your first vehicle");
    EXPECT_EQ(Str(Find<QLabel>(window.get(), "ImportNoteLabel")->text()),
              "Kept your costs in another logbook app? Add the vehicle first, then File \u2192 Import History... "
              "brings that history in.");
    EXPECT_EQ(Str(Find<QLabel>(window.get(), "FirstStepsLink")->text()),
              "<a href=\"getting-started\">Read the first steps in the manual</a>");

    test::OnNextModal([](QWidget* w) {
        QTest::keyClicks(Find<QLineEdit>(w, "VehicleNameBox"), "Blue Civic");
        QTest::keyClicks(Find<QLineEdit>(w, "LicenseBox"), "bc2024");
        QTest::keyClicks(Find<QLineEdit>(w, "StartDateBox"), "6/1/24");
        QTest::keyClicks(Find<QLineEdit>(w, "StartMileBox"), "41200");
        QTest::mouseClick(Find<QPushButton>(w, "OKButton"), Qt::LeftButton);
    });
    QTest::mouseClick(Find<QPushButton>(window.get(), "AddFirstVehicleButton"), Qt::LeftButton);
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(Str(window->windowTitle()), "Tukan: Gasoline For Blue Civic");
    // The entry is normalised: the licence goes to capitals and 41200 becomes 41,200.0, while the
    // date stays as typed.
    EXPECT_EQ(state.CurrentVehicle, (VehicleRecord{"Blue Civic", "BC2024", "6/1/24", "41,200.0"}));

    state.TableData.SetText(1, 1, "6/3/24");
    state.TableData.SetText(3, 1, "41525");
    window->OnSaveData();
    // The final 1 is the Gasoline mode, which the next start uses to reopen this table.
    EXPECT_EQ(Read("Tukan1LS.DAT"), "\"Blue Civic\",\"BC2024\",\"6/1/24\",\"41,200.0\",1\r\n");
    window.reset();

    // Started again on the same folder, without a setup saved: the last save's table.
    ScriptedPrompter again;
    AppState next{files, again, clock};
    MainWindow second(next);
    StartUp(next, second);
    EXPECT_TRUE(again.boxes.empty());
    EXPECT_EQ(Str(second.windowTitle()), "Tukan: Gasoline For Blue Civic");
    EXPECT_EQ(next.TableData.Text(3, 1), "41525");
    EXPECT_FALSE(Find(&second, "StartPanel")->isVisible());

    // A setup that says "no vehicle" keeps that choice.
    Write("TUKAN1DW.DAT", "0,8,0,9000,6000,300,200,16777215\r\n");
    ScriptedPrompter third;
    AppState chosen{files, third, clock};
    MainWindow window3(chosen);
    StartUp(chosen, window3);
    // Tukan1LS.DAT still names Blue Civic; the 0 at the head of the setup line outranks it.
    EXPECT_EQ(chosen.CurrentVehicle, VehicleRecord{});
    EXPECT_EQ(Str(window3.windowTitle()), "Tukan");
}

} // namespace
} // namespace tukan
