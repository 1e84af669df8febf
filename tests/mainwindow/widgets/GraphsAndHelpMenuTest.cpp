/*
 * Presses the menu entries and the F1 key and checks which outside program the application asks to
 * start, with which arguments. A recording starter takes the place of the one that launches
 * programs, so nothing runs and each request can be read back from its call list. The fixture
 * prepares a program folder and opens the main window on a Gasoline table. The tests then go from
 * the menus to F1 in the main window, in dialogs with a help section, and in windows covered by
 * the installed fallback. Where a test loops over windows, the call list is cleared before each
 * key press.
 */
#include <gtest/gtest.h>

#include "mainwindow/ExpenseGrid.h"
#include "mainwindow/MainWindow.h"

#include "platform/Programs.h"
#include "support/MainWindowFixture.h"
#include "support/WindowHelpers.h"
#include "settings/Setup.h"
#include "settings/AdvancedSetupDialog.h"
#include "compare/CompareWindow.h"
#include "history/EarlierVersions.h"
#include "output/Help.h"
#include "platform/qt/HelpKey.h"
#include "platform/qt/QtRowChooser.h"
#include "reminders/ReminderDialog.h"
#include "reminders/RemindersWindow.h"
#include "statistics/StatisticsWindow.h"
#include "support/ScriptedChoiceDialogs.h"
#include "tools/Sorter.h"
#include "tools/TableFiller.h"
#include "transfer/ExportDialog.h"
#include "transfer/ImportDialog.h"
#include "vehicles/ChooseVehicle.h"
#include "vehicles/NewVehicle.h"

#include <QAction>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include <filesystem>

namespace tukan {
namespace {

namespace fs = std::filesystem;
using test::Find;

// Everything the window reads at start is put in place before ShowMainWindow: the starter, the
// program folder, the vehicle and the mode. The base class's prompter records message boxes, so an
// empty list means that no error was reported.
struct GraphsAndHelpMenuTest : test::MainWindowFixture {
    test::TempFolder programFolder;
    RecordingStarter starter;
    // For the Setup dialog at the end of the last test. As a fixture member it outlives that
    // dialog, which is a local of the test body.
    test::ScriptedChoiceDialogs choices_;

    void SetUp() override {
        for (const char* name : {"tukang1", "tukanhelp"}) {
            programFolder.Write(name, "#!/bin/sh\n");
            // The owner's execute bit is set along with read and write, since a freshly written
            // text file is not executable on a Unix-like system.
            fs::permissions(programFolder.Path() / name, fs::perms::owner_all);
        }
        programFolder.Write("TUKAN1.HLP", "<html></html>");
        state.Programs = &starter;
        state.ProgramDirectory = programFolder.Path();
        UseVehicle();
        state.CurrentMode = Gasoline;
        ShowMainWindow();
    }
};

TEST_F(GraphsAndHelpMenuTest, MenuEntriesStartTheirPrograms) {
    Find<QAction>(window.get(), "MGraphs")->trigger();
    Find<QAction>(window.get(), "MVHelp")->trigger();
    EXPECT_TRUE(prompter.boxes.empty());
    // An ASSERT, because the lines below index into the calls; a missing call would otherwise be
    // an out-of-range access.
    ASSERT_EQ(starter.calls.size(), 2u);
    EXPECT_EQ(starter.calls[0].program, programFolder.Path() / "tukang1");
    // The vehicle's details are expected in this file, with the texts quoted, the last number bare
    // and a CR LF at the end.
    EXPECT_EQ(Read("TUKAN1XF.DAT"), "\"ABC123\",\"My Car\",\"1/15/95\",\"850.0\",16777215\r\n");
    EXPECT_EQ(starter.calls[1].program, programFolder.Path() / "tukanhelp");
    // The whole argument list is compared, so opening help from the menu must pass the manual's
    // path and no section after it.
    EXPECT_EQ(starter.calls[1].arguments, std::vector<std::string>{(programFolder.Path() / "TUKAN1.HLP").string()});
}

TEST_F(GraphsAndHelpMenuTest, F1OpensTheManualFromTheMainWindowAndADialog) {
    QTest::keyClick(window->Grid(), Qt::Key_F1);
    ASSERT_EQ(starter.calls.size(), 1u);
    EXPECT_EQ(starter.calls[0].arguments.size(), 1u);

    // The handler is set before OnVehicleMenu, which opens the dialog it acts on. It has to close
    // the dialog as its last step, or the modal call would not come back to the checks below.
    test::OnNextModal([this](QWidget* w) {
        QApplication::setActiveWindow(w);
        QTest::keyClick(w, Qt::Key_F1);
        QTest::mouseClick(Find<QPushButton>(w, "CloseButton"), Qt::LeftButton);
    });
    window->OnVehicleMenu();
    ASSERT_EQ(starter.calls.size(), 2u);
    // Index 1 is the call made from inside the dialog; index 0 is still the one from the grid, as
    // the list is not cleared in between.
    EXPECT_EQ(starter.calls[1].program, programFolder.Path() / "tukanhelp");
    EXPECT_EQ(starter.calls[1].arguments.back(), "vehicle-selection");
}

TEST_F(GraphsAndHelpMenuTest, F1InEveryDialogOpensItsSection) {
    test::ScriptedChoiceDialogs choices;
    // Pairs a way to build a dialog with the section its F1 key should name. A function is stored
    // instead of a dialog, so each one is built only when its turn comes and no two are open
    // together.
    struct Case {
        std::function<QDialog*()> make;
        std::string topic;
    } cases[] = {
        {[&] { return new NewVehicle(state, window.get()); }, "new-vehicle"},
        {[&] { return new tukan::Setup(state, *window, choices, window.get()); }, "setup"},
        {[&] { return new AdvancedSetupDialog(state, *window, choices, window.get()); }, "advanced-setup"},
        {[&] { return new StatisticsWindow(state, window.get()); }, "statistics"},
        {[&] { return new TableFiller(state, *window, window.get()); }, "table-filler"},
        {[&] { return new Sorter(state, *window, window.get()); }, "sorter"},
        {[&] { return new transfer::ExportDialog(state, window.get()); }, "export"},
        {[&] { return new transfer::ImportDialog(state, *window, "", "empty.csv", window.get()); }, "import"},
        {[&] { return new transfer::ImportReport(state, "2 rows added", window.get()); }, "import"},
        {[&] { return new reminders::RemindersWindow(state, window.get()); }, "reminders"},
        {[&] { return new reminders::ReminderDialog(state, reminders::Reminder{}, reminders::SoonDefaults{}, window.get()); },
         "reminders"},
        {[&] { return new compare::CompareWindow(state, {}, window.get()); }, "compare"},
        {[&] {
             // The versions list is empty and the callback answers false, which is enough here as
             // the test only needs the window to show and take a key.
             return new EarlierVersions(state, VersionedFile{"ABC123.1DT", VersionedFile::Kind::Table}, {},
                                        [](const std::string&) { return false; }, window.get());
         },
         "history"},
    };
    for (const Case& c : cases) {
        // Deleting the dialog at the end of each round also takes it off its parent's list of
        // children, so the main window does not delete it a second time.
        std::unique_ptr<QDialog> dialog(c.make());
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        // Waits for activation before the key is sent. The topic is printed on failure because the
        // loop has no other trace of which dialog it was on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get())) << c.topic;
        starter.calls.clear();
        QTest::keyClick(dialog.get(), Qt::Key_F1);
        ASSERT_EQ(starter.calls.size(), 1u) << c.topic;
        EXPECT_EQ(starter.calls[0].program, programFolder.Path() / "tukanhelp");
        // Two arguments are expected, the manual's path and then the section, so index 1 below is
        // the topic.
        ASSERT_EQ(starter.calls[0].arguments.size(), 2u) << c.topic;
        EXPECT_EQ(starter.calls[0].arguments[1], c.topic);
    }
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(GraphsAndHelpMenuTest, F1InAWindowWithoutAHelpKeyOfItsOwnOpensTheManualToo) {
    // As the program installs it at start.
    std::unique_ptr<QObject> fallback(InstallHelpFallback([this](const std::string& topic) { HelpMenu(state, topic); }));
    // Declared ahead of the table because the second factory captures it by reference and runs
    // later, inside the loop.
    RowQuestion question;
    question.fileName = "ABC123.1DT";
    struct Case {
        const char* name;
        std::function<QWidget*()> make;
        std::vector<std::string> arguments; // after the manual's path
    } cases[] = {
        {"a message box", [] { return new QMessageBox(QMessageBox::Warning, "Tukan", "Delete the highlighted row?"); },
         {"messages"}},
        {"the rows changed on both sides", [&] { return new RowChoiceDialog(question); }, {"shared-folder"}},
        {"a file dialog", [] { return new QFileDialog(nullptr, "Save Image"); }, {}},
        {"a colour dialog", [] { return new QColorDialog; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> w(c.make());
        w->show();
        QApplication::setActiveWindow(w.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        starter.calls.clear();
        // F1 is sent where a user's key press would land, which may be a child such as a file name
        // field. The window itself is the target only when no widget has the focus.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
        QTest::keyClick(target, Qt::Key_F1);
        ASSERT_EQ(starter.calls.size(), 1u);
        EXPECT_EQ(starter.calls[0].program, programFolder.Path() / "tukanhelp");
        // Builds the full list to compare: the manual's path, then the case's own arguments. For
        // the file and colour dialogs nothing is added, so the manual must open without a section.
        std::vector<std::string> expected{(programFolder.Path() / "TUKAN1.HLP").string()};
        expected.insert(expected.end(), c.arguments.begin(), c.arguments.end());
        EXPECT_EQ(starter.calls[0].arguments, expected);
    }
    // A window with its own help key opens its own section, once.
    starter.calls.clear();
    tukan::Setup setup(state, *window, choices_, window.get());
    setup.show();
    QApplication::setActiveWindow(&setup);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&setup));
    QTest::keyClick(&setup, Qt::Key_F1);
    // The fallback is still installed at this point, so one call shows that it stays quiet when
    // the window has answered the key itself.
    ASSERT_EQ(starter.calls.size(), 1u);
    EXPECT_EQ(starter.calls[0].arguments.back(), "setup");
    EXPECT_TRUE(prompter.boxes.empty());
}

} // namespace
} // namespace tukan
