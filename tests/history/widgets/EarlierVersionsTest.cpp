/*
 * Drives the list of earlier versions through the main window and files in a temporary folder.
 * Each save moves the file it replaces into History under the file's name; the dialog compares
 * those copies with the present rows, and Restore brings one back. A restored table goes into the
 * grid and waits for Save Data, while a restored vehicle list is written at once. The dialog is
 * modal, so a test queues its steps with OnNextModal before it triggers the action that opens it.
 */
#include "history/EarlierVersions.h"
#include "history/HistoryMenu.h"
#include "history/VersionsLogic.h"

#include "platform/History.h"
#include "storage/Table.h"
#include "support/MainWindowFixture.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>

namespace tukan {
namespace {

namespace fs = std::filesystem;
using test::Find;
using test::OnNextModal;
using test::Str;

struct EarlierVersionsTest : test::MainWindowFixture {
    // Advanced by the clock given to KeepHistory, which returns the time after the step: the first
    // version kept is stamped 00:01 and the second 00:02, both in UTC.
    std::chrono::system_clock::time_point now = std::chrono::sys_days{std::chrono::year{2026} / 12 / 22};

    void SetUp() override {
        // History is kept for these two names alone, the gasoline table of ABC123 and the vehicle
        // list.
        files.KeepHistory([](std::string_view n) { return n == "ABC123.1DT" || n == "TUKAN1VS.DAT"; }, {},
                          [this] { return now += std::chrono::minutes{1}; });
        UseVehicle();
        state.CurrentMode = Gasoline;
    }
    // Lets queued events run after the click, so that the tests read the files and the state once
    // the window has settled.
    void Save() {
        Button("SaveDataButton")->click();
        QApplication::processEvents();
    }
    // Puts the text straight into the table, past the cell editor and its checks, and so has to
    // mark the table as changed and repaint the grid itself. The table takes the column before the
    // row, the other way round from this method.
    void Type(int row, int column, const std::string& text) {
        state.TableData.At(column, row) = Cell::Text(text);
        state.DataChanged = 1;
        Grid()->viewport()->update();
    }
};

// The first line of a table file: the vehicle's name, start date and start mileage. The rows
// follow it.
const std::string kHead = "\"My Car\",\"1/15/95\",\"850.0\"\r\n";

TEST_F(EarlierVersionsTest, RestoringTheFirstSaveAndSavingGivesItBackByteForByte) {
    Write("ABC123.1DT", kHead + "\"1/5/25\",210,530.5,10.2,1.159,\"Shell\"\r\n");
    ShowMainWindow();
    // A comma inside the note: the row would fall into seven fields if the quotes were lost on the
    // way through the file.
    Type(1, 6, "Shell, full");
    Save();
    // Taken after a save, so the comparison at the end is with bytes the program wrote, not with
    // the file set up by hand.
    const std::string first = Read("ABC123.1DT");
    Type(1, 6, "Exxon");
    Type(2, 1, "2/5/25");
    Save();
    ASSERT_NE(Read("ABC123.1DT"), first);
    prompter.Clear();

    std::string listed, shownChanges, where;
    // Runs while the trigger below waits for the dialog to close. What the dialog shows is copied
    // out here, because it is gone once trigger returns.
    OnNextModal([&](QWidget* w) {
        auto* list = Find<QTreeWidget>(w, "VersionList");
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* it = list->topLevelItem(i);
            listed += Str(it->text(0)) + " / " + Str(it->text(1)) + " / " + Str(it->text(2)) + "\n";
        }
        shownChanges = Str(Find<QPlainTextEdit>(w, "VersionChanges")->toPlainText());
        where = Str(Find<QLabel>(w, "HistoryFolderLabel")->text());
        // No line was picked, so this restores the one the dialog opens on, the newest.
        Find<QPushButton>(w, "RestoreButton")->click();
    });
    Action("MEarlierVersions")->trigger();

    // The clock moves a minute at every save.
    const auto saved = [&](int minutes) {
        return WhenText(LocalTime(std::chrono::sys_days{std::chrono::year{2026} / 12 / 22} + std::chrono::minutes{minutes}));
    };
    // The version of minute 2 is the first save, with "Shell, full"; that of minute 1 is the file
    // set up by hand, with "Shell". Against the present table each lacks row 2 and has another
    // note in row 1, hence the same summary twice.
    EXPECT_EQ(listed, saved(2) + " / 1 / 1 added, 1 changed since\n" + saved(1) + " / 1 / 1 added, 1 changed since\n");
    EXPECT_EQ(shownChanges, "+ 2/5/25\n"
                            "~ 1/5/25 | 210 | 530.5 | 10.2 | 1.159 | Shell, full\n"
                            "  now 1/5/25 | 210 | 530.5 | 10.2 | 1.159 | Exxon\n");
    EXPECT_EQ(where, "Each save of ABC123.1DT kept the one it replaced, in " +
                         (fs::absolute(folder.Path()) / "History" / "ABC123.1DT").lexically_normal().string() + ".");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"The earlier version is in the grid now. Save Data writes it; the "
                                                 "table it replaces stays among the earlier versions."}));
    // The restore changed the grid only: it counts as an unsaved edit, and row 2, typed after that
    // version, is gone again.
    EXPECT_EQ(state.DataChanged, 1);
    EXPECT_EQ(state.TableData.Text(6, 1), "Shell, full");
    EXPECT_TRUE(state.TableData.RowEmpty(2));

    Save();
    EXPECT_EQ(Read("ABC123.1DT"), first);
    // The third version is the table with "Exxon", which this last save replaced.
    EXPECT_EQ(ListVersions(folder.Path(), "ABC123.1DT").size(), 3u);
}

TEST_F(EarlierVersionsTest, UndoTakesARestoreBackToTheTableItReplaced) {
    Write("ABC123.1DT", kHead + "\"1/5/25\",210,530.5,10.2,1.159,\"Shell\"\r\n");
    ShowMainWindow();
    Type(1, 6, "Exxon");
    Save();
    prompter.Clear();
    OnNextModal([&](QWidget* w) { Find<QPushButton>(w, "RestoreButton")->click(); });
    Action("MEarlierVersions")->trigger();
    ASSERT_EQ(state.TableData.Text(6, 1), "Shell");

    // The whole restore is one step, so a single undo brings back "Exxon" and a single redo
    // "Shell".
    Action("MUndo")->trigger();
    EXPECT_EQ(state.TableData.Text(6, 1), "Exxon");
    Action("MRedo")->trigger();
    EXPECT_EQ(state.TableData.Text(6, 1), "Shell");
}

TEST_F(EarlierVersionsTest, RestoreAsksBeforeItReplacesUnsavedEdits) {
    Write("ABC123.1DT", kHead + "\"1/5/25\",210,530.5,10.2,1.159,\"Shell\"\r\n");
    ShowMainWindow();
    Type(1, 6, "saved");
    Save();
    Type(1, 6, "typed, not saved");
    prompter.Clear();
    // The answer has to be queued before Restore asks its question.
    prompter.Queue(Answer::Cancel);
    bool stillOpen = false;
    OnNextModal([&](QWidget* w) {
        Find<QPushButton>(w, "RestoreButton")->click();
        // Read between the two clicks, since Close hides the dialog. Without that second click the
        // modal dialog would stay open and trigger would not return.
        stillOpen = w->isVisible();
        Find<QPushButton>(w, "CloseButton")->click();
    });
    Action("MEarlierVersions")->trigger();
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"The table has unsaved edits, which the earlier version replaces.\r"
                                                 "Save them first?"}));
    EXPECT_EQ(state.TableData.Text(6, 1), "typed, not saved");
}

TEST_F(EarlierVersionsTest, OpenFolderShowsTheFilesHistoryFolder) {
    Write("ABC123.1DT", kHead);
    ShowMainWindow();
    // Built directly and never shown, with no present rows and a callback in place of the real
    // restore. As nothing has been saved yet, there is no version to restore and the label says
    // where the first will go.
    EarlierVersions none(state, {"ABC123.1DT", VersionedFile::Kind::Table}, {}, [](const std::string&) { return true; });
    EXPECT_FALSE(Find<QPushButton>(&none, "RestoreButton")->isEnabled());
    EXPECT_EQ(Str(Find<QLabel>(&none, "HistoryFolderLabel")->text()),
              "No earlier version of ABC123.1DT has been kept yet. Each save keeps the one it replaces in " +
                  (fs::absolute(folder.Path()) / "History" / "ABC123.1DT").lexically_normal().string() + ".");
    Type(1, 1, "1/5/25");
    Save();
    EarlierVersions dialog(state, {"ABC123.1DT", VersionedFile::Kind::Table}, OpenTableRows(state),
                           [](const std::string&) { return true; });
    std::vector<fs::path> opened;
    dialog.OpenFolder = [&](const fs::path& p) { opened.push_back(p); };
    Find<QPushButton>(&dialog, "OpenFolderButton")->click();
    EXPECT_EQ(opened, (std::vector<fs::path>{fs::absolute(folder.Path() / "History" / "ABC123.1DT")}));
}

TEST_F(EarlierVersionsTest, ALongHistoryOpensComparingTheNewestAndTheRestWhenIdle) {
    // Three versions of 2000 rows each, one row different in each.
    const fs::path kept = folder.Path() / "History" / "ABC123.1DT";
    // The versions are laid down by hand under names made of date and time, the form in which the
    // dialog finds and orders them.
    fs::create_directories(kept);
    auto table = [](const std::string& note) {
        std::string t = kHead;
        // Row 700 alone carries the note. Its mileages are 1000 + 700 * 300 = 211000 and 1300 +
        // 700 * 300 = 211300, the ones in the expected changes.
        for (int r = 0; r < 2000; ++r)
            t += "\"1/5/25\"," + std::to_string(1000 + r * 300) + "," + std::to_string(1300 + r * 300) +
                 ",10.2,1.159,\"" + (r == 700 ? note : std::string("Regular unleaded, Main Street")) + "\"\r\n";
        return t;
    };
    for (const char* name : {"2026-12-20 10.00.00", "2026-12-21 10.00.00", "2026-12-22 10.00.00"}) {
        std::ofstream(kept / name, std::ios::binary) << table(std::string("version of ") + name);
    }
    Write("ABC123.1DT", table("now"));
    LoadTable(state, Gasoline);
    // Makes sure the versions are long enough for this test. They hold about 133,000 bytes, so a
    // filler note only a few letters shorter would fail here.
    ASSERT_GT(fs::file_size(kept / "2026-12-22 10.00.00"), 128u * 1024);

    EarlierVersions dialog(state, {"ABC123.1DT", VersionedFile::Kind::Table}, OpenTableRows(state),
                           [](const std::string&) { return true; });
    auto* list = Find<QTreeWidget>(&dialog, "VersionList");
    auto line = [&](int i) { return Str(list->topLevelItem(i)->text(1)) + " / " + Str(list->topLevelItem(i)->text(2)); };
    // Only the newest, the one looked at, is read before the window shows.
    EXPECT_EQ(line(0), "2000 / 1 changed since");
    EXPECT_EQ(line(1), " / ");
    EXPECT_EQ(line(2), " / ");
    EXPECT_EQ(Str(Find<QPlainTextEdit>(&dialog, "VersionChanges")->toPlainText()),
              "~ 1/5/25 | 211000 | 211300 | 10.2 | 1.159 | version of 2026-12-22 10.00.00\n"
              "  now 1/5/25 | 211000 | 211300 | 10.2 | 1.159 | now\n");
    // Keeps the event loop running until the oldest line is filled in. The check after it does not
    // wait, so the middle version must have been compared by then: the work goes from newest to
    // oldest.
    QTRY_COMPARE(list->topLevelItem(2)->text(2), QString("1 changed since"));
    EXPECT_EQ(line(1), "2000 / 1 changed since");

    list->setCurrentItem(list->topLevelItem(2));
    EXPECT_EQ(Str(Find<QPlainTextEdit>(&dialog, "VersionChanges")->toPlainText()),
              "~ 1/5/25 | 211000 | 211300 | 10.2 | 1.159 | version of 2026-12-20 10.00.00\n"
              "  now 1/5/25 | 211000 | 211300 | 10.2 | 1.159 | now\n");
}

TEST_F(EarlierVersionsTest, TheVehicleListComesBackThroughItsOwnVersions) {
    const std::string one = "\"My Car\",\"ABC123\",\"1/15/1995\",\"850.0\"\r\n";
    const std::string two = one + "\"Van\",\"VAN1\",\"1/1/2020\",\"10.0\"\r\n";
    Write("TUKAN1VS.DAT", one);
    files.Read("TUKAN1VS.DAT");
    // Replaces the list through files, which keeps the list of one vehicle as a version.
    files.Write("TUKAN1VS.DAT", two);
    std::string listed;
    OnNextModal([&](QWidget* w) {
        auto* list = Find<QTreeWidget>(w, "VersionList");
        listed = Str(list->topLevelItem(0)->text(1)) + " / " + Str(list->topLevelItem(0)->text(2));
        Find<QPushButton>(w, "RestoreButton")->click();
    });
    // Returns true after a restore; the queued steps above run before it comes back.
    EXPECT_TRUE(VehicleListVersions(state, "TUKAN1VS.DAT", nullptr));
    EXPECT_EQ(listed, "1 / 1 added since");
    EXPECT_EQ(Read("TUKAN1VS.DAT"), one);
    // The restore is itself a write that keeps what it replaced, so the list of two vehicles is
    // now the newest version, at the front.
    EXPECT_EQ(test::TempFolder::Bytes(ListVersions(folder.Path(), "TUKAN1VS.DAT").front().path), two);
}

} // namespace
} // namespace tukan
