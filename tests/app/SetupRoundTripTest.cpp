/*
 * Drives the setup window and its advanced dialog by simulated clicks, then checks that a second
 * start on the same folder comes up with what was saved. The first AppState and the scripted
 * colour and font choices supply the values, and the exact text of two of the saved files is
 * compared. A second AppState then reads the folder, so nothing can pass from one start to the
 * next except through the files.
 */
#include "app/Startup.h"

#include "mainwindow/ExpenseGrid.h"
#include "mainwindow/MainWindow.h"
#include "settings/Setup.h"
#include "storage/LastState.h"
#include "support/ScriptedChoiceDialogs.h"
#include "support/StateFixture.h"
#include "support/WindowHelpers.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tukan {
namespace {

using test::Find;
using test::Str;

struct SetupRoundTrip : test::StateFixture {};

// Everything the two dialogs save comes back at the next start on the same folder.
TEST_F(SetupRoundTrip, EverySettingIsBackAtTheNextStart) {
    const VehicleRecord car{"My Car", "ABC123", "1/15/1995", "850.0"};
    folder.Write("Tukan1LS.DAT", "\"My Car\",\"ABC123\",\"1/15/1995\",\"850.0\",3\r\n");
    // This is the one table file written, and it is for mode 2. The first start opens on
    // Insurance, mode 3, without a file and must still ask nothing.
    folder.Write("ABC123.2DT", "\"My Car\",\"1/15/1995\",\"850.0\"\r\n\"3/4/26\",\"Oil\",\"\",\"\",45.5,\"\"\r\n");
    {
        MainWindow window(state);
        StartUp(state, window);
        ASSERT_TRUE(prompter.boxes.empty());
        // No default setup yet: the last save's vehicle and table.
        ASSERT_EQ(state.CurrentVehicle, car);
        ASSERT_EQ(state.CurrentMode, Insurance);
        // The normal placement the window has recorded, and widths of a mode.
        state.MainWindowState = 0;
        state.MainWindowLeft = 300;
        state.MainWindowTop = 200;
        state.MainWindowWidth = 9000;
        state.MainWindowHeight = 6000;
        state.ColumnWidths[Maintenance][3] = 30;
        state.ColumnWidths[Other][9] = 1;

        test::ScriptedChoiceDialogs dialogs;
        dialogs.colours.push_back(0xFF0000u);
        // The order matters: the next start has the first font as the table font and the second as
        // the printer font.
        dialogs.fonts.push_back(FontChoice{"DejaVu Serif", 14.5});
        dialogs.fonts.push_back(FontChoice{"Nimbus Mono PS", 9});
        tukan::Setup setup(state, window, dialogs, &window);
        QTest::mouseClick(Find<QRadioButton>(&setup, "VL"), Qt::LeftButton);
        QTest::mouseClick(Find<QRadioButton>(&setup, "MM"), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(&setup, "ColorButton"), Qt::LeftButton);
        // Set before the click on AdvSettingsButton, because a modal dialog holds up that click
        // until it closes.
        test::OnNextModal([](QWidget* adv) {
            QTest::mouseClick(Find<QPushButton>(adv, "Command1"), Qt::LeftButton);
            QTest::mouseClick(Find<QPushButton>(adv, "Command3"), Qt::LeftButton);
            QTest::keyClicks(Find<QLineEdit>(adv, "NewRowsBox"), "500");
            QTest::mouseClick(Find<QPushButton>(adv, "SetButton"), Qt::LeftButton);
            QTest::mouseClick(Find<QPushButton>(adv, "SaveButton"), Qt::LeftButton);
            QTest::mouseClick(Find<QPushButton>(adv, "CloseButton"), Qt::LeftButton);
        });
        QTest::mouseClick(Find<QPushButton>(&setup, "AdvSettingsButton"), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(&setup, "SaveButton"), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(&setup, "CloseButton"), Qt::LeftButton);
    }
    // 16711680 is 0xFF0000. The placement is stored as width, height, left, top, a different order
    // from the assignments above.
    EXPECT_EQ(folder.Read("TUKAN1DW.DAT"), "1,2,0,9000,6000,300,200,16711680\r\n");
    EXPECT_EQ(folder.Read("TUKAN1SA.DAT"), "500,\"DejaVu Serif\",\"14.5\",\"Nimbus Mono PS\",\"9\"\r\n");
    ASSERT_TRUE(prompter.boxes.empty());

    AppState next(files, prompter, clock);
    MainWindow window(next);
    StartUp(next, window);
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(next.CurrentVehicle, car);
    // The last save said 3, Insurance; the 2 now in TUKAN1DW.DAT takes precedence.
    EXPECT_EQ(next.CurrentMode, Maintenance);
    EXPECT_EQ(Str(window.windowTitle()), "Tukan: Maintenance For My Car");
    EXPECT_EQ(next.TableData.Text(2, 1), "Oil");
    EXPECT_EQ(next.MainWindowState, 0);
    EXPECT_EQ(next.MainWindowLeft, 300);
    EXPECT_EQ(next.MainWindowTop, 200);
    EXPECT_EQ(next.MainWindowWidth, 9000);
    EXPECT_EQ(next.MainWindowHeight, 6000);
    EXPECT_EQ(next.TableColour, 0xFF0000u);
    // The colour number has blue in its high byte, so 0xFF0000 shows as red 0, green 0, blue 255.
    EXPECT_EQ(window.Grid()->palette().color(QPalette::Base), QColor(0, 0, 255));
    // Comparing whole tables also proves that no width but the two changed above differs from the
    // factory ones.
    ColumnWidthTable widths = FactoryColumnWidths();
    widths[Maintenance][3] = 30;
    widths[Other][9] = 1;
    EXPECT_EQ(next.ColumnWidths, widths);
    EXPECT_EQ(next.MaxRows, 500);
    EXPECT_EQ(window.Grid()->model()->rowCount(), 500);
    EXPECT_EQ(next.TableFontName, "DejaVu Serif");
    EXPECT_EQ(next.TableFontSize, 14.5);
    EXPECT_EQ(Str(window.Grid()->font().family()), "DejaVu Serif");
    EXPECT_EQ(window.Grid()->font().pointSizeF(), 14.5);
    EXPECT_EQ(next.PrinterFontName, "Nimbus Mono PS");
    EXPECT_EQ(next.PrinterFontSize, 9);
}

} // namespace
} // namespace tukan
