// Conflict copies that sync engines leave beside the data files, merged back
// into the files they copy from the version both sides started from.

#include "app/ConflictCopyMerge.h"

#include "app/Startup.h"
#include "platform/Files.h"
#include "platform/History.h"
#include "platform/RowChooser.h"
#include "storage/AppState.h"
#include "storage/MainView.h"
#include "storage/Table.h"
#include "support/FixedClock.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>

namespace tukan {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// Each record carries its own CR LF, so a whole file is made by joining: H + A + B is the heading
// and two rows.
const std::string H = "\"My Car\",\"1/15/95\",\"850.0\"\r\n";
const std::string A = "\"1/5/25\",210,530.5,10.2,1.159,\"A\"\r\n";
// A2 changes only the price of A and A3 only its note, so together they stand for one row changed
// differently on two sides.
const std::string A2 = "\"1/5/25\",210,530.5,10.2,1.199,\"A\"\r\n";
const std::string A3 = "\"1/5/25\",210,530.5,10.2,1.159,\"A again\"\r\n";
const std::string B = "\"1/12/25\",530.5,800,9,1.2,\"B\"\r\n";
const std::string C = "\"1/19/25\",800,1100,9.5,1.25,\"C\"\r\n";
const std::string D = "\"1/26/25\",1100,1400,9.9,1.3,\"D\"\r\n";
// The conflict mark sits before the extension, so the copy still ends in .1DT like the file it
// belongs to.
const std::string kCopy = "ABC123.sync-conflict-20270104-013934-CPVCILK.1DT";

// Records each question and gives the queued answers in order. With an empty queue it answers
// nullopt, which puts the choice off, so an unexpected question changes nothing and shows up in
// `asked`.
struct ScriptedRows : RowChooser {
    std::optional<std::vector<Keep>> Choose(const RowQuestion& q) override {
        asked.push_back(q);
        if (answers.empty()) return std::nullopt;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    std::vector<RowQuestion> asked;
    std::deque<std::optional<std::vector<Keep>>> answers;
};

struct StatusView : MainView {
    void EndCellEditing() override {}
    void RefreshGrid() override { calls.push_back("RefreshGrid"); }
    void RefreshMainWindow(int) override {}
    void StoreColumnWidths() override {}
    void SetGridRows(int) override {}
    void ApplyTableFont() override {}
    void ApplyTableColour() override {}
    bool IsNormalState() const override { return true; }
    // The change has to run here, or the table would never receive the merged rows. It is logged
    // first, so calls made during or after it follow it in `calls`.
    void ChangeTable(const std::string& what, const std::function<void()>& change) override {
        calls.push_back("ChangeTable " + what);
        change();
    }
    void ShowStatus(const std::string& text) override { status.push_back(text); }
    std::vector<std::string> calls, status;
};

struct CopyMerge : ::testing::Test {
    test::TempFolder folder;
    FileSystem files{folder.Path()};
    ScriptedPrompter prompter;
    FixedClock clock{year{2027} / 1 / 4};
    AppState state{files, prompter, clock};
    ScriptedRows rows;
    StatusView view;
    ConflictCopyMerge merge{state};

    // Connects the chooser and opens the vehicle whose plate the file names carry; a test that
    // wants no chooser sets Rows back to null.
    CopyMerge() {
        files.KeepHistory(IsKeptFile, IsGuardedFile);
        state.Rows = &rows;
        state.CurrentVehicle = {"My Car", "ABC123", "1/15/95", "850.0"};
    }
    // A version of `name` kept in its history, as a save there kept it.
    void Kept(const std::string& name, const std::string& bytes, int minute) {
        KeepVersion(folder.Path(), name, bytes, local_days{year{2027} / 1 / 3} + hours{9} + minutes{minute});
    }
    // Joins the bytes of the versions in the order ListVersions gives them, each closed by "|", so
    // one comparison checks their content, number and order.
    std::string History(const std::string& name) const {
        std::string s;
        for (const Version& v : ListVersions(folder.Path(), name)) s += test::TempFolder::Bytes(v.path) + "|";
        return s;
    }
};

// The plain three-way case: from the common start H + A one side added B and the other C. No row
// was changed twice, so no question is asked, and the copy's new row goes after the file's own.
TEST_F(CopyMerge, EveryRowOfBothIsKeptAndTheCopyGoesIntoTheHistory) {
    Kept("ABC123.1DT", H + A, 0); // both computers started here
    folder.Write("ABC123.1DT", H + A + B);
    folder.Write(kCopy, H + A + C);
    merge.Run(&view);
    EXPECT_EQ(folder.Read("ABC123.1DT"), H + A + B + C);
    EXPECT_FALSE(folder.Has(kCopy));
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_TRUE(rows.asked.empty());
    EXPECT_EQ(view.status, (std::vector<std::string>{"Merged " + kCopy +
                                                     " into ABC123.1DT (1 row added); the copy is kept in the history."}));
    // Newest first: the copy, the file it replaced, the version both started from.
    EXPECT_EQ(History("ABC123.1DT"), H + A + C + "|" + H + A + B + "|" + H + A + "|");
    // Nothing is left to do.
    view.status.clear();
    // The copy is gone from the folder, so a second run finds nothing and reports nothing.
    merge.Run(&view);
    EXPECT_TRUE(view.status.empty());
}

// One run over four kinds of file, with the copies named in four different ways. The vehicle list,
// the reminders and the table are merged by record; the settings file is not, and its copy goes
// into the history whole.
TEST_F(CopyMerge, EachKindOfDataFileIsMergedAndASettingsFileKeepsItself) {
    const std::string car = "\"My Car\",\"ABC123\",\"1/15/1995\",\"850.0\"\r\n";
    const std::string van = "\"Van\",\"VAN42\",\"1/1/2020\",\"10.0\"\r\n";
    const std::string mine = "\"Mine\",\"MINE1\",\"2/2/2021\",\"20.0\"\r\n";
    Kept("TUKAN1VS.DAT", car, 0);
    folder.Write("TUKAN1VS.DAT", car + mine);
    folder.Write("TUKAN1VS-LAPTOP.DAT", car + van); // OneDrive's name
    const std::string rmd = "\"Tukan Reminders\",1\r\n";
    const std::string oil = "\"Oil change\",\"6/1/2025\",,,,,,,,,,\r\n", tyres = "\"Tyres\",\"9/1/2025\",,,,,,,,,,\r\n";
    Kept("ABC123.RMD", rmd, 0);
    folder.Write("ABC123.RMD", rmd + oil);
    folder.Write("ABC123 (conflicted copy 2027-01-04 013934).RMD", rmd + tyres); // Nextcloud's
    Kept("ABC123.7DT", H, 0);
    folder.Write("ABC123.7DT", H + A);
    folder.Write("ABC123 (beta's conflicted copy 2027-01-04).7DT", H + B); // Dropbox's
    const std::string setup = "\"1\",\"2\"\r\n", otherSetup = "\"3\",\"4\"\r\n";
    // No earlier version is kept for this file, and the merge does not need one, since the file
    // stays as it is.
    folder.Write("TUKAN1DW.DAT", setup);
    folder.Write("TUKAN1DW.sync-conflict-20270104-013934-CPVCILK.DAT", otherSetup);

    merge.Run(&view);
    // The added rows keep the usual order: first the file's own, then the copy's.
    EXPECT_EQ(folder.Read("TUKAN1VS.DAT"), car + mine + van);
    EXPECT_EQ(folder.Read("ABC123.RMD"), rmd + oil + tyres);
    EXPECT_EQ(folder.Read("ABC123.7DT"), H + A + B);
    EXPECT_EQ(folder.Read("TUKAN1DW.DAT"), setup) << "the last one written wins";
    EXPECT_EQ(History("TUKAN1DW.DAT"), otherSetup + "|");
    EXPECT_EQ(folder.Listing(), "ABC123.7DT;ABC123.RMD;History;TUKAN1DW.DAT;TUKAN1VS.DAT;");
    EXPECT_TRUE(prompter.boxes.empty());
    // The whole run gives a single status text, its sentences in the order of the copies' names:
    // "(beta's" comes before "(conflicted", then TUKAN1DW and TUKAN1VS.
    ASSERT_EQ(view.status.size(), 1u);
    EXPECT_EQ(view.status[0],
              "Merged ABC123 (beta's conflicted copy 2027-01-04).7DT into ABC123.7DT (1 row added); the copy is kept "
              "in the history. Merged ABC123 (conflicted copy 2027-01-04 013934).RMD into ABC123.RMD (1 row added); "
              "the copy is kept in the history. TUKAN1DW.DAT stays as it is; its copy "
              "TUKAN1DW.sync-conflict-20270104-013934-CPVCILK.DAT is kept in the history. Merged TUKAN1VS-LAPTOP.DAT "
              "into TUKAN1VS.DAT (1 row added); the copy is kept in the history.");
}

// Both sides changed row A, and each also added a row of its own. Only A is asked about; C and D
// are merged without a question.
TEST_F(CopyMerge, RowsChangedDifferentlyOnBothSidesAreChosenSideBySide) {
    Kept("ABC123.1DT", H + A + B, 0);
    folder.Write("ABC123.1DT", H + A2 + B + C);
    folder.Write(kCopy, H + A3 + B + D);
    rows.answers = {std::nullopt}; // put off
    merge.Run(&view);
    ASSERT_EQ(rows.asked.size(), 1u);
    const RowQuestion& q = rows.asked[0];
    EXPECT_EQ(q.text, "ABC123.1DT and its copy " + kCopy +
                          ", made by a sync tool, changed 1 row differently. Choose what to keep:");
    EXPECT_EQ(q.oursTitle, "ABC123.1DT");
    EXPECT_EQ(q.theirsTitle, kCopy);
    // The question holds records without their line ends, so the two characters CR LF are cut off.
    auto line = [](std::string r) { return r.substr(0, r.size() - 2); };
    // The order within a conflict is the common version, the file's, then the copy's.
    EXPECT_EQ(q.rows, (std::vector<RecordConflict>{{line(A), line(A2), line(A3)}}));
    EXPECT_EQ(q.headings, (std::vector<std::string>{"Date", "Start Mi.", "End Mi.", "Gal.", "$/Gal.", "Notes"}));
    EXPECT_FALSE(q.keyed);
    // Put off: nothing changes, and this run asks no more.
    EXPECT_EQ(folder.Read("ABC123.1DT"), H + A2 + B + C);
    EXPECT_TRUE(folder.Has(kCopy));
    // The same object remembers that the choice was put off, so the count of questions stays at 1.
    merge.Run(&view);
    EXPECT_EQ(rows.asked.size(), 1u);

    // A new object has no such memory and asks again, as the next start of the program would.
    ConflictCopyMerge nextStart(state);
    rows.answers = {std::vector<Keep>{Keep::Theirs}};
    nextStart.Run(&view);
    // A3 takes the place of A, B is unchanged, and then come the added rows, C from the file and D
    // from the copy. The status counts only D as added, because C was already in the file.
    EXPECT_EQ(folder.Read("ABC123.1DT"), H + A3 + B + C + D);
    EXPECT_FALSE(folder.Has(kCopy));
    EXPECT_EQ(view.status.back(), "Merged " + kCopy +
                                      " into ABC123.1DT (1 row added, 1 row chosen side by side); the copy is kept in "
                                      "the history.");
}

TEST_F(CopyMerge, WithoutAChooserBothVersionsOfACollisionAreKept) {
    state.Rows = nullptr;
    Kept("ABC123.1DT", H + A, 0);
    folder.Write("ABC123.1DT", H + A2);
    folder.Write(kCopy, H + A3);
    merge.Run(&view);
    // With nobody to ask, neither change is dropped: A2 and A3 both stay, the file's first, and
    // the A they came from is gone.
    EXPECT_EQ(folder.Read("ABC123.1DT"), H + A2 + A3);
}

TEST_F(CopyMerge, TheOpenTableShowsTheMergeAsAnUndoStepUnlessItHoldsEdits) {
    Kept("ABC123.1DT", H + A, 0);
    folder.Write("ABC123.1DT", H + A + B);
    // Loaded before the copy appears, so the open table holds two rows and has to be brought up to
    // date by the merge.
    LoadTable(state, Gasoline);
    folder.Write(kCopy, H + A + C);
    merge.Run(&view);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"ChangeTable Merge", "RefreshGrid"}));
    EXPECT_EQ(state.RowCount, 3);
    EXPECT_EQ(state.TableData.Text(6, 3), "C");
    // The merged table equals the file on disk, so it does not count as edited.
    EXPECT_EQ(state.DataChanged, 0);

    // With unsaved edits the table stays; the save merges them.
    view.calls.clear();
    state.TableData.SetText(6, 1, "typed");
    state.DataChanged = 1;
    // This copy already has A, B and C, so D is the one row it adds to the file.
    folder.Write(kCopy, H + A + B + C + D);
    merge.Run(&view);
    EXPECT_TRUE(view.calls.empty());
    // The file on disk has moved on while the table still shows what was typed.
    EXPECT_EQ(state.TableData.Text(6, 1), "typed");
    EXPECT_EQ(folder.Read("ABC123.1DT"), H + A + B + C + D);
    EXPECT_EQ(view.status.back(), "Merged " + kCopy +
                                      " into ABC123.1DT (1 row added); the copy is kept in the history. Your unsaved "
                                      "edits are merged with it when you save.");
}

// The second copy's name carries two conflict marks, and both must come off to reach ABC123.1DT.
// The rows C and D each come from a different copy, and no copy may be left in the folder.
TEST_F(CopyMerge, ACopyOfACopyAndTwoCopiesOfOneFileAreAllMerged) {
    Kept("ABC123.1DT", H + A, 0);
    folder.Write("ABC123.1DT", H + A + B);
    folder.Write(kCopy, H + A + C);
    folder.Write("ABC123.sync-conflict-20270104-013934-CPVCILK.sync-conflict-20270104-020000-ZZ22QQA.1DT", H + A + D);
    merge.Run(&view);
    EXPECT_EQ(folder.Read("ABC123.1DT"), H + A + B + C + D);
    EXPECT_EQ(folder.Listing(), "ABC123.1DT;History;");
}

// With the folder read-only the run must change nothing: the file keeps its rows, the copy stays
// where it is and no status is shown.
TEST_F(CopyMerge, AFolderOpenReadOnlyIsLeftToTheTukanThatHoldsIt) {
    folder.Write("ABC123.1DT", H + A + B);
    folder.Write(kCopy, H + A + C);
    files.SetReadOnly("read-only");
    merge.Run(&view);
    EXPECT_EQ(folder.Read("ABC123.1DT"), H + A + B);
    EXPECT_TRUE(folder.Has(kCopy));
    EXPECT_TRUE(view.status.empty());
}

TEST_F(CopyMerge, ASaveMergesTheCopiesFirst) {
    // Gives the save a way to run the merge, which it would otherwise not know of.
    state.MergeConflictCopies = [&] { merge.Run(&view); };
    Kept("ABC123.1DT", H + A, 0);
    folder.Write("ABC123.1DT", H + A);
    LoadTable(state, Gasoline);
    state.TableData.SetText(1, 2, "1/12/25");
    state.TableData.SetText(6, 2, "B");
    state.DataChanged = 1;
    // Written after the table was loaded, so the save meets both an unsaved row B in memory and a
    // row C that only the copy has.
    folder.Write(kCopy, H + A + C);
    ASSERT_TRUE(SaveTable(state, &view));
    EXPECT_FALSE(folder.Has(kCopy));
    // Row B was typed with just a date and a note, so the test looks for the two notes rather than
    // comparing the whole file.
    const std::string file = folder.Read("ABC123.1DT");
    EXPECT_NE(file.find("\"C\""), std::string::npos) << file;
    EXPECT_NE(file.find("\"B\""), std::string::npos) << file;
}

} // namespace
} // namespace tukan
