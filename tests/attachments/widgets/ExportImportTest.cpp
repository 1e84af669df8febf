/*
 * Exports the maintenance table of vehicle ABC123 to a temporary folder, rows as CSV with the
 * attached files beside it, and imports it again to check which files end up on which rows. The
 * transfer calls run in a fixed order: start a session from the CSV text, plan it against the rows
 * already held, write the new rows, then attach the files. Each test begins with two files on row
 * 1, saved and reopened. The cases cover another vehicle taking the rows, rows the table already
 * holds, the import window, and a table without links.
 */
#include "attachments/RowAttachments.h"
#include "attachments/widgets/AttachmentsFixture.h"
#include "transfer/Export.h"
#include "transfer/Import.h"
#include "transfer/ImportAttachments.h"
#include "transfer/ImportDialog.h"
#include "support/WindowHelpers.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <filesystem>

namespace tukan {
namespace {

namespace fs = std::filesystem;
using Links = std::map<std::string, std::string>;

struct ExportImport : test::AttachmentsFixture {
    test::TempFolder exported;

    void SetUp() override {
        OpenMaintenance();
        Rows()->AttachToRow(1, {Outside("receipt.pdf"), Outside("photo.png")});
        SaveAndReopen();
    }
    transfer::ExportSummary Export(bool files) {
        FileSystem to(exported.Path());
        transfer::ExportOptions o;
        o.attachmentFiles = files;
        return transfer::ExportTables(state, to, {Maintenance}, o);
    }
    // Imports the exported maintenance table into the current vehicle as the Import button does.
    int Import() {
        // The name carries the plate of the exporting vehicle, yet the rows go into the vehicle
        // current in `state`: the first test imports this same file into XYZ9.
        const std::string name = "ABC123 - Maintenance.csv";
        transfer::ImportSession session = transfer::StartImport(exported.Read(name), name, state.CurrentYear());
        const transfer::ImportPlan plan =
            transfer::PlanImport(session, transfer::ReadExisting(state), state.CurrentYear());
        const transfer::ImportOutcome out = transfer::WriteImport(state, *window, session, plan);
        // Attaching comes after WriteImport because it needs the outcome of the writing, and it is
        // given the folder of the CSV to find the files. It returns the number of files newly
        // attached, so a repeated import gives 0.
        const int attached = transfer::AttachImportedFiles(state, *window, session, plan, out, exported.Path());
        window->RefreshMainWindow(0);
        return attached;
    }
};

TEST_F(ExportImport, TheExportNamesEachRowsFilesAndCopiesThemAndTheImportAttachesThemAgain) {
    const transfer::ExportSummary sum = Export(true);
    EXPECT_FALSE(sum.failed);
    // Both names share one field, parted by " | ". Rows without files still get the last field, so
    // the tyres row ends in two commas: one before the empty note, one before the empty
    // attachments.
    EXPECT_EQ(exported.Read("ABC123 - Maintenance.csv"),
              "Date,Mileage,Service Performed,Mechanic,Cost,Notes,Attachments\r\n"
              "2026-03-04,48210.0,Oil change,Quick Lube,39.95,,"
              "2026-03-04 Maintenance receipt.pdf | 2026-03-04 Maintenance photo.png\r\n"
              "2026-01-10,47000.0,Tyres,Tyre Shop,420.00,,\r\n"
              "2026-05-01,50000.0,Brakes,Garage,310.00,,\r\n");
    EXPECT_EQ(sum.text, "ABC123 - Maintenance.csv: 3 rows\r\nABC123 - Attachments: 2 files\r\n");
    EXPECT_EQ(test::TempFolder::Bytes(exported.Path() / "ABC123 - Attachments" / "2026-03-04 Maintenance receipt.pdf"),
              "%PDF-1.4 not a real one");

    // Handed over: another vehicle takes the history with its receipts.
    window->SaveShownTable();
    UseVehicle("XYZ9");
    state.CurrentMode = Maintenance;
    window->RefreshMainWindow(0);
    // XYZ9 starts without links, so the two files found below can only come from the import.
    EXPECT_FALSE(state.Attachments.Any());
    EXPECT_EQ(Import(), 2);
    EXPECT_EQ(LinksByService(), (std::map<std::string, std::string>{
                                    {"Oil change", "2026-03-04 Maintenance receipt.pdf+2026-03-04 Maintenance photo.png"}}));
    // The picture is compared with the one first attached, so its bytes must have come unchanged
    // through attaching, export and import.
    EXPECT_EQ(test::TempFolder::Bytes(folder.Path() / "XYZ9 Attachments" / "2026-03-04 Maintenance photo.png"),
              test::TempFolder::Bytes(Outside("photo.png")));
    EXPECT_TRUE(files.Exists("XYZ9.ATT"));
    // The plate in the CSV's name must not lead the import to touch the links of the first
    // vehicle.
    EXPECT_EQ(Read("ABC123.ATT").find("XYZ9"), std::string::npos);

    // Imported a second time, nothing is added, the links stay as they are.
    const std::string links = Read("XYZ9.ATT");
    EXPECT_EQ(Import(), 0);
    EXPECT_EQ(Read("XYZ9.ATT"), links);
}

// Rows the import skips because the table holds them take the files the
// export names for them: the open table's as an undo step kept by Save
// Data, beside an edit not saved yet; another table's in the links file.
TEST_F(ExportImport, RowsTheTableHoldsAlreadyTakeTheirFilesBack) {
    ASSERT_FALSE(Export(true).failed);
    const std::string links = Read("ABC123.ATT");
    const Links oil = {{"Oil change", "2026-03-04 Maintenance receipt.pdf+2026-03-04 Maintenance photo.png"}};
    // Unlike Import(), this does not refresh the window afterwards, so the checks see what the
    // import itself left in the open table and on disk. The plan must find all 3 rows held and 2
    // files for them, and the writing must add no row.
    auto importOnly = [&] {
        const std::string name = "ABC123 - Maintenance.csv";
        transfer::ImportSession session = transfer::StartImport(exported.Read(name), name, state.CurrentYear());
        const transfer::ImportPlan plan = transfer::PlanImport(session, transfer::ReadExisting(state), state.CurrentYear());
        EXPECT_EQ(plan.heldLines[Maintenance].size(), 3u);
        EXPECT_EQ(transfer::FilesForHeldRows(session, plan), 2);
        const transfer::ImportOutcome out = transfer::WriteImport(state, *window, session, plan);
        EXPECT_EQ(out.added[Maintenance], 0);
        return transfer::AttachImportedFiles(state, *window, session, plan, out, exported.Path());
    };

    // The open table, with an edit not saved yet.
    files.Remove("ABC123.ATT");
    window->RefreshMainWindow(0);
    ASSERT_TRUE(LinksByService().empty());
    // The model counts from 0 as row, column; TableData.Text counts from 1 as column, row. So
    // index(1, 5) here is Text(6, 2) below, the note of the tyres row.
    ASSERT_TRUE(Grid()->Model()->setData(Grid()->Model()->index(1, 5), "new tyres", Qt::EditRole));
    EXPECT_EQ(importOnly(), 2);
    EXPECT_EQ(LinksByService(), oil);
    EXPECT_EQ(state.TableData.Text(6, 2), "new tyres");
    EXPECT_EQ(state.DataChanged, 1);
    // Until Save Data the links live only in the open table, so no links file may exist yet.
    EXPECT_FALSE(files.Exists("ABC123.ATT"));
    EXPECT_EQ(Undo()->undoText().toStdString(), "Attach Imported Receipts");
    // The undo must take back the links alone. The note was typed before them and is an earlier
    // step, so it stays.
    Undo()->undo();
    EXPECT_TRUE(LinksByService().empty());
    EXPECT_EQ(state.TableData.Text(6, 2), "new tyres");
    Undo()->redo();
    SaveAndReopen();
    EXPECT_EQ(LinksByService(), oil);
    // The same text as before the loss: the files came back under their old names, not as renamed
    // second copies.
    EXPECT_EQ(Read("ABC123.ATT"), links);

    // Another table open: the links file takes them.
    files.Remove("ABC123.ATT");
    state.CurrentMode = Gasoline;
    window->RefreshMainWindow(0);
    EXPECT_EQ(importOnly(), 2);
    EXPECT_EQ(Read("ABC123.ATT"), links);
    // With gasoline open the links go straight to disk, so the open table has nothing to save.
    EXPECT_EQ(state.DataChanged, 0);
    state.CurrentMode = Maintenance;
    window->RefreshMainWindow(0);
    EXPECT_EQ(LinksByService(), oil);

    // Again: nothing new to attach.
    EXPECT_EQ(importOnly(), 0);
    EXPECT_EQ(state.DataChanged, 0);
}

// The preview of an export whose rows are all there already says it
// attaches their files, and Import does so.
TEST_F(ExportImport, TheImportWindowOffersToAttachTheFilesOfRowsAlreadyThere) {
    ASSERT_FALSE(Export(true).failed);
    files.Remove("ABC123.ATT");
    window->RefreshMainWindow(0);
    ASSERT_TRUE(LinksByService().empty());
    transfer::ImportDialog d(state, *window, exported.Read("ABC123 - Maintenance.csv"), "ABC123 - Maintenance.csv",
                             window.get());
    d.SourceFolder = exported.Path();
    test::ShowActive(&d);
    EXPECT_EQ(test::Str(test::Find<QLabel>(&d, "SummaryLabel")->text()),
              "0 new rows (0 with a warning), 3 already in the tables, 0 skipped. The file names 2 attached files for "
              "rows already in the tables: Import attaches them.");
    auto* import = test::Find<QPushButton>(&d, "ImportButton");
    // The button must be enabled although there are 0 new rows, since the files alone are worth
    // importing. A click on a disabled button would do nothing.
    ASSERT_TRUE(import->isEnabled());
    std::string report;
    // The handler is set before the click because the report opens as a modal window, and the
    // click does not return until that window is closed.
    test::OnNextModal([&](QWidget* w) {
        report = test::Str(test::Find<QPlainTextEdit>(w, "ReportText")->toPlainText());
        w->close();
    });
    QTest::mouseClick(import, Qt::LeftButton);
    EXPECT_NE(report.find("Line 2: duplicate, already in Maintenance"), std::string::npos) << report;
    // 59 is the length of the expected ending: 57 characters of text and the two line breaks.
    // Change both together.
    EXPECT_EQ(report.substr(report.size() - 59), "\n2 attached files named in the file are on their rows now.\n");
    EXPECT_EQ(LinksByService(), (Links{{"Oil change", "2026-03-04 Maintenance receipt.pdf+2026-03-04 Maintenance photo.png"}}));
    EXPECT_EQ(state.DataChanged, 1);
}

TEST_F(ExportImport, ATableWithoutAttachmentsIsExportedAsBeforeAndNoFolderIsMade) {
    // A links file with only its heading line: it exists but names no row. The refresh makes the
    // open table forget the files attached in SetUp.
    Write("ABC123.ATT", "\"Tukan Attachments\",1\r\n");
    window->RefreshMainWindow(0);
    const transfer::ExportSummary sum = Export(true);
    // Files were asked for, but no row has one, so the Attachments column is left out and each row
    // ends in the single comma before its empty note.
    EXPECT_EQ(exported.Read("ABC123 - Maintenance.csv"),
              "Date,Mileage,Service Performed,Mechanic,Cost,Notes\r\n"
              "2026-03-04,48210.0,Oil change,Quick Lube,39.95,\r\n"
              "2026-01-10,47000.0,Tyres,Tyre Shop,420.00,\r\n"
              "2026-05-01,50000.0,Brakes,Garage,310.00,\r\n");
    EXPECT_EQ(sum.text, "ABC123 - Maintenance.csv: 3 rows\r\n");
    EXPECT_FALSE(fs::exists(exported.Path() / "ABC123 - Attachments"));
}

} // namespace
} // namespace tukan
