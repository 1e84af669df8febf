/*
 * Works the Setup and Advanced Settings dialogs against a live main window, and checks both what
 * the grid shows and what reaches the disk. A choice takes effect on the grid at once, but files
 * are written on Save. Colour and font pickers are replaced by scripted dialogs that hand out
 * queued answers, while the other buttons are clicked for real. One test opens Setup through its
 * menu entry; the others construct it directly on the window and state that the fixture prepared.
 */
#include "mainwindow/ExpenseGrid.h"
#include "mainwindow/MainWindow.h"
#include "platform/qt/Twips.h"
#include "settings/Setup.h"
#include "settings/AdvancedSetupDialog.h"
#include "settings/SettingsFiles.h"
#include "support/ScriptedChoiceDialogs.h"
#include "support/MainWindowFixture.h"
#include "support/WindowHelpers.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

namespace tukan {
namespace {

using test::Find;
using test::Str;

// The Setup dialogs over the real main window and its grid.
struct SetupMenuTest : test::MainWindowFixture {
    test::ScriptedChoiceDialogs dialogs;

    void SetUp() override {
        UseVehicle();
        state.CurrentMode = Gasoline;
        ShowMainWindow();
    }
    void Click(QWidget* root, const char* name) { QTest::mouseClick(Find<QPushButton>(root, name), Qt::LeftButton); }
    // Opens Advanced Settings from a Setup dialog and runs `fn` in it before closing it.
    void InAdvanced(tukan::Setup& setup, std::function<void(QWidget*)> fn) {
        // Registered before the click below, because the click does not return until Advanced
        // Settings has been closed. `fn` is copied into the handler, so it does not depend on this
        // call's parameter.
        test::OnNextModal([&, fn](QWidget* w) {
            fn(w);
            QTest::mouseClick(Find<QPushButton>(w, "CloseButton"), Qt::LeftButton);
        });
        Click(&setup, "AdvSettingsButton");
    }
};

TEST_F(SetupMenuTest, SetupMenuStoresTheWidthsAndOpensTheDialog) {
    // Changes the width in the grid alone; the state must pick it up when the menu entry opens the
    // dialog.
    window->Grid()->SetColumnWidthChars(2, 20);
    std::string caption;
    test::OnNextModal([&](QWidget* w) {
        caption = Str(w->windowTitle());
        EXPECT_EQ(state.ColumnWidths[Gasoline][2], 20);
        QTest::mouseClick(Find<QPushButton>(w, "SaveButton"), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(w, "CloseButton"), Qt::LeftButton);
    });
    Find<QAction>(window.get(), "MSetup")->trigger();
    EXPECT_EQ(caption, "Tukan Setup");
    // The first 22 characters are the first line with its line end. The 20 stands second, matching
    // column 2.
    EXPECT_EQ(folder.Read(kColumnWidthFile).substr(0, 22), "10,20,9,5,6,19,7,5,5\r\n");
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(SetupMenuTest, ChosenColourShowsOnTheGridAtOnce) {
    tukan::Setup setup(state, *window, dialogs, window.get());
    // With no colour queued, the scripted dialog answers as if the user had cancelled, and the
    // grid stays white.
    Click(&setup, "ColorButton"); // cancelled
    EXPECT_EQ(window->Grid()->palette().color(QPalette::Base), QColor(255, 255, 255));
    // The stored number holds red in its lowest byte and blue in its highest, so 0xFF0000 is pure
    // blue, QColor(0, 0, 255).
    dialogs.colours.push_back(0xFF0000u);
    Click(&setup, "ColorButton");
    EXPECT_EQ(window->Grid()->palette().color(QPalette::Base), QColor(0, 0, 255));
    // Alternate rows have their own palette entry, which must follow or the grid would show
    // stripes.
    EXPECT_EQ(window->Grid()->palette().color(QPalette::AlternateBase), QColor(0, 0, 255));
    EXPECT_EQ(folder.Listing(), "");
}

TEST_F(SetupMenuTest, ChosenTableFontAndRowsReachTheGridAtOnce) {
    // Measured before the font changes, to prove below that the larger font also makes the rows
    // taller.
    const int rowHeight = window->Grid()->verticalHeader()->defaultSectionSize();
    tukan::Setup setup(state, *window, dialogs, window.get());
    dialogs.fonts.push_back(FontChoice{"DejaVu Serif", 16});
    InAdvanced(setup, [&](QWidget* adv) {
        QTest::mouseClick(Find<QPushButton>(adv, "Command1"), Qt::LeftButton);
        auto* rows = Find<QLineEdit>(adv, "NewRowsBox");
        QTest::keyClicks(rows, "500");
        QTest::mouseClick(Find<QPushButton>(adv, "SetButton"), Qt::LeftButton);
    });
    EXPECT_EQ(Str(window->Grid()->font().family()), "DejaVu Serif");
    EXPECT_EQ(window->Grid()->font().pointSizeF(), 16);
    EXPECT_GT(window->Grid()->verticalHeader()->defaultSectionSize(), rowHeight);
    EXPECT_EQ(window->Grid()->model()->rowCount(), 500);
    // Closed without Save: in effect for this run only.
    EXPECT_EQ(folder.Listing(), "");
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(SetupMenuTest, SaveWritesTheWindowStateAndTheNormalPlacement) {
    window->ShowWithPlacement();
    window->move(120, 90);
    window->resize(700, 500);
    QApplication::processEvents();
    ASSERT_TRUE(window->IsNormalState());
    // Taken while the window is in its normal state. The same text is expected again after
    // maximizing, so the saved size and position must not become those of the maximized window.
    const std::string placement = std::to_string(state.MainWindowWidth) + "," + std::to_string(state.MainWindowHeight) +
                                  "," + std::to_string(state.MainWindowLeft) + "," +
                                  std::to_string(state.MainWindowTop) + ",16777215\r\n";
    EXPECT_EQ(state.MainWindowWidth, PixelsToTwipsX(700, window.get()));
    {
        tukan::Setup setup(state, *window, dialogs, window.get());
        Click(&setup, "SaveButton");
    }
    EXPECT_EQ(folder.Read(kDefaultSetupFile), "1,7,0," + placement);

    window->showMaximized();
    QApplication::processEvents();
    ASSERT_FALSE(window->IsNormalState());
    {
        tukan::Setup setup(state, *window, dialogs, window.get());
        Click(&setup, "SaveButton");
    }
    // Between the two saves just the third field changes, from 0 to 2, for the maximized window.
    EXPECT_EQ(folder.Read(kDefaultSetupFile), "1,7,2," + placement);
    EXPECT_TRUE(prompter.boxes.empty());
}

} // namespace
} // namespace tukan
