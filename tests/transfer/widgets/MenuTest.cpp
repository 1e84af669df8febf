/*
 * Checks the import and export entries of the main window's File menu and the way from a chosen
 * file to a reloaded table or an error box. ImportHistoryMenu receives the file chooser as a
 * function, so each test hands it a path without a chooser opening. Modal windows are answered by
 * handlers set beforehand, and errors are read from the prompter.
 */
#include "mainwindow/MainWindow.h"
#include "transfer/TransferMenu.h"

#include "transfer/Fixtures.h"
#include "support/MainWindowFixture.h"
#include "support/WindowHelpers.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tukan::transfer {
namespace {

using test::Find;
using test::Str;

struct Menu : test::MainWindowFixture {
    // Kept apart from the fixture's setup so that a test can show the window before or after it
    // chooses a vehicle.
    void Open() { ShowMainWindow(); }
};

TEST_F(Menu, TheEntriesFollowPrintAndNeedAVehicle) {
    Open();
    auto* file = Find<QMenu>(window.get(), "MFile");
    std::vector<std::string> names;
    for (QAction* a : file->actions()) names.push_back(Str(a->objectName()));
    auto print = std::find(names.begin(), names.end(), "MPrint");
    // Must stop the test when the entry is absent, because the next lines step on from this
    // position.
    ASSERT_NE(print, names.end());
    EXPECT_EQ(*(print + 1), "MImport");
    EXPECT_EQ(*(print + 2), "MExport");
    auto* import = Find<QAction>(window.get(), "MImport");
    auto* exp = Find<QAction>(window.get(), "MExport");
    EXPECT_EQ(Str(import->text()), "&Import History...");
    EXPECT_EQ(Str(exp->text()), "&Export to CSV...");
    EXPECT_FALSE(import->isEnabled());
    EXPECT_FALSE(exp->isEnabled());

    UseVehicle();
    // The entries follow the state only when the window is refreshed. A vehicle is enough for
    // both, even with no table chosen.
    window->RefreshMainWindow(0); // "Select Mode"
    EXPECT_TRUE(import->isEnabled());
    EXPECT_TRUE(exp->isEnabled());
    state.CurrentMode = Gasoline;
    window->RefreshMainWindow(0);
    EXPECT_TRUE(import->isEnabled());
}

TEST_F(Menu, AnImportIntoTheOpenTableReloadsIt) {
    UseVehicle();
    state.CurrentMode = Gasoline;
    Open();
    Write("fuelly.csv", fixtures::kFuellyWeb);
    // The handlers are nested because the windows are: the click on Import does not return until
    // the report is closed, so the report's handler has to be in place before that click.
    test::OnNextModal([&](QWidget* preview) {
        test::OnNextModal([&](QWidget* report) {
            EXPECT_EQ(Str(report->objectName()), "ImportReport");
            QTest::mouseClick(Find<QPushButton>(report, "CloseButton"), Qt::LeftButton);
        });
        QTest::mouseClick(Find<QPushButton>(preview, "ImportButton"), Qt::LeftButton);
    });
    ImportHistoryMenu(state, *window, window.get(), [&](QWidget*) { return (folder.Path() / "fuelly.csv").string(); });
    // Nothing in the test reloads the table, so these rows can only have come from the import
    // refreshing the open one. Cells are given as column, then row: column 3 of row 4 is the end
    // reading of the last fill-up.
    EXPECT_EQ(state.RowCount, 4);
    EXPECT_EQ(state.TableData.Text(1, 1), "1/20/24");
    EXPECT_EQ(state.TableData.Text(3, 4), "12620");
    EXPECT_TRUE(prompter.boxes.empty());
}

// A file that cannot be read says why, with its name; a pipe or a device is
// refused before a byte is read, so nothing can block the window.
TEST_F(Menu, AFileThatCannotBeReadIsSaidSo) {
    UseVehicle();
    Open();
    Write("locked.csv", fixtures::kFuellyWeb);
    // Replaces the whole set of permissions, leaving the owner able to write but not to read.
    std::filesystem::permissions(folder.Path() / "locked.csv", std::filesystem::perms::owner_write);
    // Opening a pipe for reading waits until something opens it for writing, and nothing does
    // here, so a mistake would hang the test.
    ASSERT_EQ(::mkfifo((folder.Path() / "pipe.csv").c_str(), 0600), 0);
    {
        // A sparse file: larger than any logbook, without writing its bytes.
        std::ofstream big(folder.Path() / "big.csv");
        // The inner block closes the stream, so this line is on disk before the file is resized.
        // The new size is 67108865 bytes, one more than 64 MiB.
        big << "Date,Odometer\n";
    }
    std::filesystem::resize_file(folder.Path() / "big.csv", (64u << 20) + 1);
    // CI runs as root, whom no permission bit stops: judge them as a user.
    files.ActAs(1000, 1000);
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {(folder.Path() / "missing.csv").string(),
         "Error importing history from `missing.csv': File not found (Error # 53- 2)"},
        {(folder.Path() / "locked.csv").string(),
         "Error importing history from `locked.csv': Permission denied (Error # 70- 2)"},
        {(folder.Path() / "pipe.csv").string(), "pipe.csv is not a file that can be imported: only regular files can."},
        {"/dev/zero", "zero is not a file that can be imported: only regular files can."},
        {(folder.Path() / "big.csv").string(), "The file is too large to be a logbook's export."},
    };
    for (const auto& c : cases) {
        // Cleared for each case so that the count of one below speaks of this path alone. No
        // handler waits for a preview, because none of these files should get that far.
        prompter.boxes.clear();
        ImportHistoryMenu(state, *window, window.get(), [&](QWidget*) { return c.path; });
        ASSERT_EQ(prompter.boxes.size(), 1u) << c.path;
        EXPECT_EQ(prompter.boxes[0].text, c.message);
        EXPECT_EQ(prompter.boxes[0].caption, "Tukan");
    }
}

} // namespace
} // namespace tukan::transfer
