/*
 * Drives the history import and export entries of the main window's menu: where they sit, when
 * they are enabled, and what an import does to the open table. A callback stands in for the file
 * picker, and modal windows are answered by handlers queued before the import starts. Results are
 * read from the shared state and from the messages caught by the fixture.
 */
#include "mainwindow/MainWindow.h"
#include "transfer/TransferMenu.h"

#include "Fixtures.h"
#include "support/MainWindowFixture.h"
#include "support/WindowHelpers.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tukan::transfer {
namespace {

using test::Find;
using test::Str;

struct Menu : test::MainWindowFixture {
    void Open() { ShowMainWindow(); }
};

TEST_F(Menu, TheEntriesFollowPrintAndNeedAVehicle) {
    Open();
    auto* file = Find<QMenu>(window.get(), "MFile");
    std::vector<std::string> names;
    for (QAction* a : file->actions()) names.push_back(Str(a->objectName()));
    auto print = std::find(names.begin(), names.end(), "MPrint");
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
    // Mode 0 comes first: a vehicle is enough to enable both entries, no table need be open.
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
    // The handlers nest as the dialogs do: the click on ImportButton leads to the report, so the
    // report's handler must be queued before that click, and the preview's before
    // ImportHistoryMenu is called.
    test::OnNextModal([&](QWidget* preview) {
        test::OnNextModal([&](QWidget* report) {
            EXPECT_EQ(Str(report->objectName()), "ImportReport");
            QTest::mouseClick(Find<QPushButton>(report, "CloseButton"), Qt::LeftButton);
        });
        QTest::mouseClick(Find<QPushButton>(preview, "ImportButton"), Qt::LeftButton);
    });
    ImportHistoryMenu(state, *window, window.get(), [&](QWidget*) { return (folder.Path() / "fuelly.csv").string(); });
    // Gasoline is the open table, so the new rows must show in state without a refresh by the
    // test.
    EXPECT_EQ(state.RowCount, 4);
    EXPECT_EQ(state.TableData.Text(1, 1), "1/20/24");
    EXPECT_EQ(state.TableData.Text(3, 4), "12620");
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(Menu, AFileThatCannotBeReadIsSaidSo) {
    UseVehicle();
    Open();
    // Nothing was written under this name, so the import must end in a message before any preview.
    ImportHistoryMenu(state, *window, window.get(), [&](QWidget*) { return (folder.Path() / "missing.csv").string(); });
    ExpectMessages({"Error importing history: File not found (Error # 53- 2)"});
}

} // namespace
} // namespace tukan::transfer
