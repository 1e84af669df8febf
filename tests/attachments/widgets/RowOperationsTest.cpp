/*
 * Runs a table of row operations against the same three maintenance rows and checks after each
 * that the attached files still belong to the right services. Each case starts from restored table
 * and links files, runs its operation through the window, grid or undo stack, and is checked
 * twice: on the open table, then after saving and reading it back. Links are compared by service
 * name, so a row may move without a mismatch; its place is checked separately. The cases share one
 * window and one attachments folder, and only the two data files are put back between them.
 */
#include "attachments/RowAttachments.h"
#include "attachments/widgets/AttachmentsFixture.h"
#include "history/VersionsLogic.h"
#include "mainwindow/ExpenseModel.h"
#include "mainwindow/GridCommands.h"
#include "mainwindow/MainHandlers.h"
#include "transfer/Export.h"
#include "transfer/ImportAttachments.h"

#include <QGuiApplication>
#include <QClipboard>

#include <functional>

namespace tukan {
namespace {

using Links = std::map<std::string, std::string>;

// Every operation a row lives through in the running program, each followed
// by Save Data and the table opened again from its files: the receipt and
// the photo stay on the oil change, the invoice on the brakes.
struct RowOperations : test::AttachmentsFixture {
    test::TempFolder exported;

    // Export to CSV with the files, `between` done, then Import History... of the export: the files attached anew.
    int ExportAndImport(const std::function<void()>& between, int expectAdded) {
        FileSystem to(exported.Path());
        transfer::ExportOptions o;
        o.attachmentFiles = true;
        EXPECT_FALSE(transfer::ExportTables(state, to, {Maintenance}, o).failed);
        between();
        EXPECT_TRUE(LinksByService().empty());
        const std::string name = "ABC123 - Maintenance.csv";
        transfer::ImportSession session = transfer::StartImport(exported.Read(name), name, state.CurrentYear());
        const transfer::ImportPlan plan =
            transfer::PlanImport(session, transfer::ReadExisting(state), state.CurrentYear());
        const transfer::ImportOutcome out = transfer::WriteImport(state, *window, session, plan);
        EXPECT_EQ(out.added[Maintenance], expectAdded);
        return transfer::AttachImportedFiles(state, *window, session, plan, out, exported.Path());
    }
    // Every row deleted and saved: the links file still names the rows, so they come back with their files.
    void ExportEmptyAndImport() {
        const int attached = ExportAndImport(
            [&] {
                window->ChangeTable("Delete", [&] {
                    state.TableData.Clear();
                    state.DataChanged = 1;
                });
                window->SaveShownTable();
            },
            3);
        // 3 rows are added but 0 files attached, because the rows find their links in the links
        // file again. The refresh then reads those links into the open table.
        EXPECT_EQ(attached, 0);
        window->RefreshMainWindow(0);
    }
    // The links file lost: every row is one the table holds, and takes its files back.
    void ExportLoseLinksAndImport() {
        const int attached = ExportAndImport(
            [&] {
                files.Remove("ABC123.ATT");
                window->RefreshMainWindow(0);
            },
            0);
        // Receipt, photo and invoice: all three return although no row was added.
        EXPECT_EQ(attached, 3);
    }
    void SetUp() override {
        OpenMaintenance();
        Rows()->AttachToRow(1, {Outside("receipt.pdf"), Outside("photo.png")});
        Rows()->AttachToRow(3, {Outside("invoice.pdf")});
        SaveAndReopen();
        // A copy of the links as first saved. Each case restores ABC123.ATT from it, since saving
        // within a case may change that file.
        Write("ABC123.ATT.start", Read("ABC123.ATT"));
    }
    // Row and column count from 1 here and from 0 in the model: Edit(1, 5, ...) sets index(0, 4),
    // the cost of the oil change.
    void Edit(int row, int column, const std::string& text) {
        ASSERT_TRUE(Grid()->Model()->setData(Grid()->Model()->index(row - 1, column - 1), QString::fromStdString(text),
                                             Qt::EditRole));
    }
    void SelectRow(int row) {
        Grid()->clearSelection();
        Grid()->SetCurrentCell(row, 1);
        Grid()->selectRow(row - 1);
    }
};

const Links kExpected = {{"Oil change", "2026-03-04 Maintenance receipt.pdf+2026-03-04 Maintenance photo.png"},
                         {"Brakes", "2026-05-01 Maintenance invoice.pdf"}};

TEST_F(RowOperations, LinksStayOnTheirRowsThroughEverythingARowLivesThrough) {
    ASSERT_EQ(LinksByService(), kExpected);
    struct Case {
        const char* operation;
        std::function<void(RowOperations&)> run;
        Links expected;
        // Counted from 1. 0 leaves the place unchecked, as after the renaming, where no row is
        // called "Oil change" any more.
        int oilRow; // where the oil change stands after it
    } cases[] = {
        {"sort by date (heading click)", [](RowOperations& t) { t.window->Commands()->SortByHeading(1); }, kExpected, 2},
        {"sort by date, undo",
         [](RowOperations& t) {
             t.window->Commands()->SortByHeading(1);
             t.Undo()->undo();
         },
         kExpected, 1},
        {"sort twice (descending), undo, redo",
         [](RowOperations& t) {
             // The first click sorts upwards, the second downwards: 5/1, 3/4, 1/10. The oil change
             // of 3/4 is in the middle both ways, hence row 2.
             t.window->Commands()->SortByHeading(1);
             t.window->Commands()->SortByHeading(1);
             t.Undo()->undo();
             t.Undo()->redo();
         },
         kExpected, 2},
        {"edit the oil change's cost and service",
         [](RowOperations& t) {
             t.Edit(1, 5, "41.50");
             // The links must follow the row and not its text: the new service name keeps the
             // files, under the names they already had.
             t.Edit(1, 3, "Oil and filter");
         },
         {{"Oil and filter", kExpected.at("Oil change")}, {"Brakes", kExpected.at("Brakes")}}, 0},
        {"edit, undo",
         [](RowOperations& t) {
             t.Edit(1, 3, "Oil and filter");
             t.Undo()->undo();
         },
         kExpected, 1},
        {"delete the tyres row",
         [](RowOperations& t) {
             t.window->MoveGridCursor(2, 1);
             DeleteRow(t.state, *t.window);
         },
         kExpected, 1},
        {"delete the oil change, undo",
         [](RowOperations& t) {
             t.window->MoveGridCursor(1, 1);
             DeleteRow(t.state, *t.window);
             t.Undo()->undo();
         },
         kExpected, 1},
        {"cut the oil change row, paste it below the brakes",
         [](RowOperations& t) {
             t.SelectRow(1);
             t.window->Commands()->Cut();
             // Row 5 lies below the data. Saving and reopening leaves no gap, so the oil change
             // ends as row 3, after tyres and brakes.
             t.SelectRow(5);
             t.window->Commands()->PasteClipboard();
         },
         kExpected, 3},
        {"an earlier version restored: the brakes not yet there",
         [](RowOperations& t) {
             t.window->ChangeTable("Restore Earlier Version", [&] {
                 // The first line is the vehicle, the others are rows. The brakes are not in this
                 // version, so their link must go with them, while the oil change keeps both
                 // files.
                 RestoreTableVersion(t.state, "\"My Car\",\"1/15/95\",\"850.0\"\r\n"
                                              "\"3/4/26\",48210,\"Oil change\",\"Quick Lube\",39.95,\r\n"
                                              "\"1/10/26\",47000,\"Tyres\",\"Tyre Shop\",420,\r\n");
             });
         },
         {{"Oil change", kExpected.at("Oil change")}}, 1},
        {"an earlier version restored, undone",
         [](RowOperations& t) {
             // This version has the vehicle line and no rows, so the table is emptied and the undo
             // has to bring back rows and links together.
             t.window->ChangeTable("Restore Earlier Version",
                                   [&] { RestoreTableVersion(t.state, "\"My Car\",\"1/15/95\",\"850.0\"\r\n"); });
             t.Undo()->undo();
         },
         kExpected, 1},
        {"the file changed outside (a row added above), Reload chosen at Save Data",
         [](RowOperations& t) {
             // The text of kTable after its first line break is appended, so the wipers row lands
             // between the vehicle line and the oil change, which moves from row 1 to row 2.
             t.Write("ABC123.2DT", "\"My Car\",\"1/15/95\",\"850.0\"\r\n"
                                   "\"12/30/25\",46000,\"Wipers\",\"\",12,\r\n" +
                                       std::string(kTable).substr(std::string(kTable).find("\r\n") + 2));
             t.Edit(2, 6, "my edit");
             // The answer is queued before the save, which asks as soon as it finds the file
             // changed.
             t.prompter.chosen.push_back(1);
             t.window->SaveShownTable();
         },
         kExpected, 2},
        {"the file changed outside (a row added above, the oil change's cost changed), merged at Save Data",
         [](RowOperations& t) {
             t.Write("ABC123.2DT", "\"My Car\",\"1/15/95\",\"850.0\"\r\n"
                                   "\"12/30/25\",46000,\"Wipers\",\"\",12,\r\n"
                                   "\"3/4/26\",48210,\"Oil change\",\"Quick Lube\",41.50,\r\n"
                                   "\"1/10/26\",47000,\"Tyres\",\"Tyre Shop\",420,\r\n"
                                   "\"5/1/26\",50000,\"Brakes\",\"Garage\",310,\r\n");
             // Row 3 is still the brakes in the open table. After the merge the wipers stand
             // above, so this note is expected in row 4, and the cost from the file in row 2,
             // where 41.50 reads as 41.5.
             t.Edit(3, 6, "my edit");
             t.window->SaveShownTable();
             EXPECT_EQ(t.state.TableData.Text(5, 2), "41.5");
             EXPECT_EQ(t.state.TableData.Text(6, 4), "my edit");
         },
         kExpected, 2},
        {"the oil change edited and moved by another program while the table was closed",
         [](RowOperations& t) {
             // Both the place and the cost differ from what was last saved, so neither the row
             // number nor an exact match of the whole row is enough to find the link again.
             t.Write("ABC123.2DT", "\"My Car\",\"1/15/95\",\"850.0\"\r\n"
                                   "\"1/10/26\",47000,\"Tyres\",\"Tyre Shop\",420,\r\n"
                                   "\"5/1/26\",50000,\"Brakes\",\"Garage\",310,\r\n"
                                   "\"3/4/26\",48210,\"Oil change\",\"Quick Lube\",41.50,\r\n");
             t.window->RefreshMainWindow(0);
         },
         {{"Oil change", kExpected.at("Oil change")}, {"Brakes", kExpected.at("Brakes")}}, 3},
        {"exported with the files, every row deleted and saved, the export imported",
         [](RowOperations& t) { t.ExportEmptyAndImport(); }, kExpected, 0},
        {"exported with the files, the links file lost, the export imported onto the rows still there",
         [](RowOperations& t) { t.ExportLoseLinksAndImport(); }, kExpected, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        // Both files are put back before the refresh, which reads them together. The check after
        // it stops the test if the start is wrong, so a case is not blamed for what an earlier one
        // left behind.
        Write("ABC123.2DT", kTable);
        Write("ABC123.ATT", Read("ABC123.ATT.start"));
        window->RefreshMainWindow(0);
        ASSERT_EQ(LinksByService(), kExpected);
        c.run(*this);
        // Checked before and after saving, because a link can be right in the open table and still
        // be written for the wrong row.
        EXPECT_EQ(LinksByService(), c.expected) << "before saving";
        SaveAndReopen();
        EXPECT_EQ(LinksByService(), c.expected) << "after saving and opening again";
        if (c.oilRow) EXPECT_EQ(RowOf("Oil change"), c.oilRow);
    }
}

} // namespace
} // namespace tukan
