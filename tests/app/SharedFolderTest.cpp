// Two programs on one data folder, and a sync tool replacing files under a
// running program: no save is lost without the user choosing it.

#include "app/Startup.h"

#include "platform/Files.h"
#include "platform/History.h"
#include "platform/RowChooser.h"
#include "storage/AppState.h"
#include "platform/qt/FolderLock.h"
#include "storage/LastState.h"
#include "storage/OutsideChange.h"
#include "storage/Table.h"
#include "support/FixedClock.h"
#include "support/RecordingMainView.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"
#include "vehicles/NewVehicleLogic.h"
#include "vehicles/VehicleList.h"
#include "vehicles/VehicleSelection.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSysInfo>
#include <QProcess>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace tukan {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// The heading of a table file is the vehicle's name, start date and start mileage, as Program sets
// them below. The licence is not in the heading but in the file's name, ABC123.1DT. The text is
// compared byte for byte, so the line ends matter as well.
const std::string kHead = "\"My Car\",\"1/15/95\",\"850.0\"\r\n";
const std::string kRowA = "\"1/5/2025\",210,530.5,10.2,1.159,\"A's\"\r\n";
const std::string kRowB = "\"2/5/2025\",530.5,800,9,1.2,\"B's\"\r\n";

// One running program: its own file layer, prompter and state over the folder.
struct Program {
    explicit Program(const fs::path& folder) : files(folder) {
        // The first predicate decides which names have their earlier versions kept, the second
        // which are checked for outside changes before being replaced. The time is the same noon
        // for both programs, so versions made by one and then the other carry equal times and must
        // still list newest first.
        files.KeepHistory(IsKeptFile, IsGuardedFile, [] { return sys_days{year{2026} / 12 / 22} + hours{12}; });
        state.CurrentVehicle = {"My Car", "ABC123", "1/15/95", "850.0"};
    }
    void ShowGasoline() {
        LoadTable(state, Gasoline);
        state.CurrentMode = Gasoline; // also when there is no file yet
    }
    // TableStore::SetText leaves DataChanged alone, so it is set here to make the row count as an
    // unsaved edit. Columns 2 to 5 are not touched; in an empty row they are saved as nothing
    // between commas: "2/5/2025",,,,,"B's".
    void TypeRow(int row, const std::string& date, const std::string& note) {
        state.TableData.SetText(1, row, date);
        state.TableData.SetText(6, row, note);
        state.DataChanged = 1;
    }
    FileSystem files;
    ScriptedPrompter prompter;
    FixedClock clock{year{2026} / 12 / 22};
    // Must come after the three members above: it is built from them, and members are initialised
    // in the order they are declared.
    AppState state{files, prompter, clock};
};

struct SharedFolder : ::testing::Test {
    // Declared before the programs, so that it is destroyed after them.
    test::TempFolder folder;
    std::unique_ptr<Program> a = std::make_unique<Program>(folder.Path());
    std::unique_ptr<Program> b = std::make_unique<Program>(folder.Path());

    // Joins the bytes of the kept versions, each followed by "|", in the order ListVersions gives.
    // No versions give an empty string, so number, order and content are checked in one
    // comparison.
    std::string HistoryOf(const std::string& name) const {
        std::string s;
        for (const Version& v : ListVersions(folder.Path(), name)) s += test::TempFolder::Bytes(v.path) + "|";
        return s;
    }
};

// ---- The folder lock ---------------------------------------------------------

TEST_F(SharedFolder, TheSecondProgramIsToldAndOpensReadOnlyOrQuits) {
    // Constructing a FolderLock does not take the lock. OpenDataFolder does, so A, calling first,
    // becomes the holder.
    FolderLock lockA(folder.Path()), lockB(folder.Path());
    ASSERT_TRUE(OpenDataFolder(a->state, lockA));
    EXPECT_TRUE(a->prompter.boxes.empty());
    EXPECT_FALSE(a->files.ReadOnly());

    b->prompter.chosen = {1}; // Quit
    EXPECT_FALSE(OpenDataFolder(b->state, lockB));
    ASSERT_EQ(b->prompter.boxes.size(), 1u);
    const std::string where = fs::absolute(folder.Path()).lexically_normal().string();
    ASSERT_NE(where.back(), '/');
    // Both programs live in this one test process, so the holder B is told about carries the
    // test's own process number.
    const std::string holder = "process " + std::to_string(QCoreApplication::applicationPid()) + " on " +
                               QSysInfo::machineHostName().toStdString();
    EXPECT_EQ(b->prompter.boxes[0],
              (ScriptedPrompter::Box{"Another Tukan (" + holder + ") is using this data folder:\r" + where +
                                         "\r\rOpen it read-only (nothing can be saved), or quit?",
                                     "Tukan", Buttons::OK, Icon::Warning, {"Open Read-Only", "Quit"}}));

    b->prompter.chosen = {0};
    // True means that the program may start, not that it has the lock: it goes on read-only, and
    // lockB is not held.
    EXPECT_TRUE(OpenDataFolder(b->state, lockB));
    EXPECT_TRUE(b->files.ReadOnly());
    EXPECT_FALSE(lockB.Held());

    // The working directory as the program names it, ".", reads as the folder itself.
    Program c(folder.Path() / ".");
    FolderLock lockC(c.files.Folder());
    EXPECT_FALSE(OpenDataFolder(c.state, lockC));
    ASSERT_EQ(c.prompter.boxes.size(), 1u);
    EXPECT_EQ(c.prompter.boxes[0].text, b->prompter.boxes[0].text);
}

TEST_F(SharedFolder, ALockLeftByAProgramThatEndedIsTakenOver) {
    {
        FolderLock first(folder.Path());
        ASSERT_TRUE(first.Acquire());
    }
    // A killed program leaves its lock file, naming a process that is gone.
    QProcess gone;
    gone.start("true", {});
    ASSERT_TRUE(gone.waitForFinished());
    // QProcess reports 0 once its program has ended, and then 999999 is used as the process
    // number.
    const qint64 deadPid = gone.processId() ? gone.processId() : 999999;
    // Process number, program name and host name, one to a line. The host is this machine's,
    // because a process number can only be looked up on the machine it belongs to.
    folder.Write(kFolderLockFile, std::to_string(deadPid) + "\ntukan\n" + QSysInfo::machineHostName().toStdString() +
                                      "\n");
    FolderLock next(folder.Path());
    EXPECT_TRUE(next.Acquire());
}

TEST_F(SharedFolder, ReadOnlyKeepsEverySaveFromHappeningAndSaysSo) {
    folder.Write("ABC123.1DT", kHead + kRowA);
    folder.Write("TUKAN1VS.DAT", "\"My Car\",\"ABC123\",\"1/15/1995\",\"850.0\"\r\n");
    FolderLock lockA(folder.Path()), lockB(folder.Path());
    ASSERT_TRUE(OpenDataFolder(a->state, lockA));
    b->prompter.chosen = {0};
    ASSERT_TRUE(OpenDataFolder(b->state, lockB));
    b->prompter.Clear();
    const std::string before = folder.Listing();

    b->ShowGasoline();
    b->TypeRow(2, "2/5/2025", "B's");
    EXPECT_FALSE(SaveTable(b->state));
    EXPECT_EQ(b->state.DataChanged, 1) << "the edits stay to be saved elsewhere";
    EXPECT_FALSE(SaveLastState(b->state));
    LoadVehicleList(b->state);
    EXPECT_FALSE(EnterNewVehicle(b->state, {"Van", "XYZ9", "1/1/2020", "10", {}}));
    try {
        b->files.Write("TUKAN1DW.DAT", "x");
        ADD_FAILURE() << "written";
    } catch (const Failure& f) {
        EXPECT_EQ(f.Number(), err::PermissionDenied);
        EXPECT_EQ(f.Text(), kReadOnlyReason);
    }
    b->files.Write("TUKAN1XF.DAT", "hand-off"); // the graphing program's, not data

    EXPECT_EQ(b->prompter.boxes,
              (std::vector<ScriptedPrompter::Box>{{kReadOnlyText, "Tukan", Buttons::OK, Icon::Exclamation},
                                                  {kReadOnlyText, "Tukan", Buttons::OK, Icon::Exclamation}}));
    EXPECT_EQ(folder.Read("ABC123.1DT"), kHead + kRowA);
    EXPECT_EQ(before, "ABC123.1DT;TUKAN1VS.DAT;~$Tukan.lock;");
    EXPECT_EQ(folder.Listing(), "ABC123.1DT;TUKAN1VS.DAT;TUKAN1XF.DAT;~$Tukan.lock;");
}

TEST_F(SharedFolder, OnlyTheHolderRemovesTheTemporaryFilesOfKilledSaves) {
    folder.Write(".tukan-save-Ab12Cd", "half a table");
    fs::create_directories(folder.Path() / "History" / "ABC123.1DT");
    folder.Write("History/ABC123.1DT/.tukan-save-Zz99Yy", "half a version");
    folder.Write(".tukan-saved-notes", "someone else's");
    auto lockA = std::make_unique<FolderLock>(folder.Path());
    FolderLock lockB(folder.Path());
    ASSERT_TRUE(lockA->Acquire());
    b->prompter.chosen = {0};
    ASSERT_TRUE(OpenDataFolder(b->state, lockB));
    EXPECT_EQ(folder.Listing(), ".tukan-save-Ab12Cd;.tukan-saved-notes;History;~$Tukan.lock;")
        << "a save of the holder may be under way";
    lockA.reset(); // the holder ends; the next program starts
    FolderLock lockNext(folder.Path());
    ASSERT_TRUE(OpenDataFolder(a->state, lockNext));
    EXPECT_EQ(folder.Listing(), ".tukan-saved-notes;History;~$Tukan.lock;");
    EXPECT_FALSE(folder.Has("History/ABC123.1DT/.tukan-save-Zz99Yy"));
}

// ---- A file changed outside since it was read --------------------------------

// As a save writes them: dates of this century with two digits.
const std::string kRowA25 = "\"1/5/25\",210,530.5,10.2,1.159,\"A's\"\r\n";
const std::string kRowAMended = "\"1/5/25\",210,530.5,10.2,1.159,\"A's mended\"\r\n";
const std::string kRowBMended = "\"1/5/25\",210,530.5,10.2,1.159,\"B's mended\"\r\n";

struct Choice {
    const char* name;
    int chosen;
    std::optional<Keep> side; // chosen side by side, after Choose...
    std::string file;         // the table file after B's save
    std::string bShows;       // notes of B's rows 1 and 2 after it
    int bDataChanged;
    bool historyHasA;         // A's file is kept among the versions
};

class OutsideChangeChoice : public SharedFolder, public ::testing::WithParamInterface<Choice> {};

struct OneAnswer : RowChooser {
    std::optional<std::vector<Keep>> Choose(const RowQuestion& q) override {
        asked.push_back(q);
        if (!side) return std::nullopt;
        return std::vector<Keep>(q.rows.size(), *side);
    }
    std::optional<Keep> side;
    std::vector<RowQuestion> asked;
};

TEST_P(OutsideChangeChoice, OfTwoProgramsChangingOneRowTheSecondSaveAsks) {
    const Choice& c = GetParam();
    folder.Write("ABC123.1DT", kHead + kRowA);
    a->ShowGasoline();
    b->ShowGasoline();
    a->state.TableData.SetText(6, 1, "A's mended");
    a->state.DataChanged = 1;
    ASSERT_TRUE(SaveTable(a->state));
    const std::string aFile = folder.Read("ABC123.1DT");
    ASSERT_EQ(aFile, kHead + kRowAMended);

    OneAnswer rows;
    rows.side = c.side;
    b->state.Rows = &rows;
    b->state.TableData.SetText(6, 1, "B's mended");
    b->state.DataChanged = 1;
    b->prompter.chosen = {c.chosen};
    const bool saved = SaveTable(b->state);
    EXPECT_EQ(saved, c.chosen == 0 || (c.chosen == 1 && c.side));
    ASSERT_EQ(b->prompter.boxes.size(), 1u);
    EXPECT_EQ(b->prompter.boxes[0],
              (ScriptedPrompter::Box{
                  "ABC123.1DT (the table shown) was changed by another program after Tukan read it, and 1 row was "
                  "changed both there and here.\r\rKeep Both: save the changes of both, with both versions of that "
                  "row.\rChoose...: show that row side by side, to choose.\rReload: show the file as it is now, "
                  "without your changes.\rCancel: save nothing now.",
                  "Tukan Warning", Buttons::OK, Icon::Warning, {"Keep Both", "Choose...", "Reload", "Cancel"}}));
    if (c.chosen == 1) {
        ASSERT_EQ(rows.asked.size(), 1u);
        auto line = [](const std::string& r) { return r.substr(0, r.size() - 2); };
        EXPECT_EQ(rows.asked[0].rows, (std::vector<RecordConflict>{{line(kRowA25), line(kRowBMended), line(kRowAMended)}}));
        EXPECT_EQ(rows.asked[0].oursTitle, "Here (not saved yet)");
        EXPECT_EQ(rows.asked[0].theirsTitle, "Saved by the other program");
    }
    EXPECT_EQ(folder.Read("ABC123.1DT"), c.file == "A" ? aFile : c.file);
    EXPECT_EQ(b->state.TableData.Text(6, 1) + "|" + b->state.TableData.Text(6, 2), c.bShows);
    EXPECT_EQ(b->state.DataChanged, c.bDataChanged);
    EXPECT_EQ(HistoryOf("ABC123.1DT"), c.historyHasA ? aFile + "|" + kHead + kRowA + "|" : kHead + kRowA + "|");
}

INSTANTIATE_TEST_SUITE_P(
    Choices, OutsideChangeChoice,
    ::testing::Values(
        Choice{"KeepBothSavesBothVersionsOfTheRow", 0, std::nullopt, kHead + kRowBMended + kRowAMended,
               "B's mended|A's mended", 0, true},
        // The file as it is: a save that changes nothing keeps no version.
        Choice{"ChooseKeepsTheSideChosen", 1, Keep::Theirs, kHead + kRowAMended, "A's mended|", 0, false},
        Choice{"ChoosePutOffSavesNothing", 1, std::nullopt, "A", "B's mended|", 1, false},
        Choice{"ReloadShowsTheFileAsItIsNow", 2, std::nullopt, "A", "A's mended|", 0, false},
        Choice{"CancelSavesNothingAndKeepsTheEdits", 3, std::nullopt, "A", "B's mended|", 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SharedFolder, RowsAddedByTwoProgramsAreAllSavedWithoutAQuestion) {
    folder.Write("ABC123.1DT", kHead);
    a->ShowGasoline();
    b->ShowGasoline();
    a->TypeRow(1, "1/5/2025", "A's");
    ASSERT_TRUE(SaveTable(a->state));
    const std::string aFile = folder.Read("ABC123.1DT");
    test::RecordingMainView view(b->state);
    b->TypeRow(1, "2/5/2025", "B's");
    ASSERT_TRUE(SaveTable(b->state, &view));
    EXPECT_TRUE(b->prompter.boxes.empty());
    EXPECT_EQ(folder.Read("ABC123.1DT"), kHead + "\"2/5/25\",,,,,\"B's\"\r\n" + "\"1/5/25\",,,,,\"A's\"\r\n");
    EXPECT_EQ(b->state.TableData.Text(6, 1) + "|" + b->state.TableData.Text(6, 2), "B's|A's");
    EXPECT_EQ(b->state.SaveNote, "merged with the changes another program saved meanwhile (1 row added)");
    EXPECT_EQ(HistoryOf("ABC123.1DT"), aFile + "|" + kHead + "|");
    // A's next save takes B's row the same way.
    a->TypeRow(2, "3/5/2025", "A's second");
    ASSERT_TRUE(SaveTable(a->state));
    // B's row stood before A's there, so it stands before the rows both hold.
    EXPECT_EQ(folder.Read("ABC123.1DT"), kHead + "\"2/5/25\",,,,,\"B's\"\r\n" + "\"1/5/25\",,,,,\"A's\"\r\n" +
                                             "\"3/5/25\",,,,,\"A's second\"\r\n");
    EXPECT_TRUE(a->prompter.boxes.empty());
}

TEST_F(SharedFolder, AFileReplacedBySyncKeepingSizeAndTimeIsStillNoticed) {
    folder.Write("ABC123.1DT", kHead + kRowA);
    b->ShowGasoline();
    const fs::path file = folder.Path() / "ABC123.1DT";
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The sync tool brings another device's table of the same length and
    // sets the time it had there.
    std::string other = kHead + kRowA;
    other.replace(other.find("A's"), 3, "C's");
    folder.Write("ABC123.1DT", other);
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);

    EXPECT_TRUE(b->files.ChangedOutside("abc123.1dt"));
    // Nothing that writes without merging replaces it.
    try {
        b->files.Write("ABC123.1DT", kHead);
        ADD_FAILURE() << "replaced";
    } catch (const Failure& f) {
        EXPECT_EQ(f.Number(), err::PathFileAccess);
        EXPECT_EQ(f.Text(), "ABC123.1DT was changed by another program after Tukan read it, so it was not replaced");
    }
    EXPECT_EQ(folder.Read("ABC123.1DT"), other);
    // A save takes the other device's change with this one's row.
    b->TypeRow(2, "2/5/2025", "B's");
    EXPECT_TRUE(SaveTable(b->state));
    for (const auto& box : b->prompter.boxes) ADD_FAILURE() << box.text;
    std::string cRow = kRowA25;
    cRow.replace(cRow.find("A's"), 3, "C's");
    EXPECT_EQ(folder.Read("ABC123.1DT"), kHead + cRow + "\"2/5/25\",,,,,\"B's\"\r\n");
}

TEST_F(SharedFolder, AChangeMadeInPlaceAfterThisProgramsSaveIsMergedAtTheNext) {
    folder.Write("ABC123.1DT", kHead + kRowA);
    a->ShowGasoline();
    a->TypeRow(2, "2/5/2025", "A's second");
    ASSERT_TRUE(SaveTable(a->state));
    const fs::path file = folder.Path() / "ABC123.1DT";
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // Another program mends the first row in place, a clock tick later (older
    // kernels stamp changes by the tick), keeping the length and the time.
    ::usleep(20000);
    std::string other = folder.Read("ABC123.1DT");
    other.replace(other.find("A's\""), 3, "C's");
    folder.Write("ABC123.1DT", other);
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);

    a->TypeRow(3, "3/5/2025", "A's third");
    ASSERT_TRUE(SaveTable(a->state));
    for (const auto& box : a->prompter.boxes) ADD_FAILURE() << box.text;
    std::string cRow = kRowA25;
    cRow.replace(cRow.find("A's"), 3, "C's");
    EXPECT_EQ(folder.Read("ABC123.1DT"),
              kHead + cRow + "\"2/5/25\",,,,,\"A's second\"\r\n" + "\"3/5/25\",,,,,\"A's third\"\r\n");
    EXPECT_EQ(a->state.SaveNote, "merged with the changes another program saved meanwhile (1 row changed)");
}

TEST_F(SharedFolder, ATableMadeElsewhereAfterThisOneFoundNoneIsAChangeToo) {
    b->ShowGasoline(); // no file: an empty table
    a->ShowGasoline();
    a->TypeRow(1, "1/5/2025", "A's");
    ASSERT_TRUE(SaveTable(a->state));
    b->TypeRow(1, "2/5/2025", "B's");
    EXPECT_TRUE(SaveTable(b->state));
    EXPECT_TRUE(b->prompter.boxes.empty());
    EXPECT_EQ(b->state.TableData.Text(6, 1) + "|" + b->state.TableData.Text(6, 2), "B's|A's");
}

TEST_F(SharedFolder, AReadingOfTheFileElsewhereHidesNoChange) {
    folder.Write("ABC123.1DT", kHead + kRowA);
    b->ShowGasoline();
    a->ShowGasoline();
    a->TypeRow(2, "2/5/2025", "A's second");
    ASSERT_TRUE(SaveTable(a->state));
    // Another window of B reads the table file (the reminders' mileage does).
    (void)ReadVehicleTable(b->files, "ABC123", Gasoline, 2026);
    b->TypeRow(3, "3/5/2025", "B's");
    ASSERT_TRUE(SaveTable(b->state));
    EXPECT_EQ(folder.Read("ABC123.1DT"), kHead + kRowA25 + "\"3/5/25\",,,,,\"B's\"\r\n" +
                                             "\"2/5/25\",,,,,\"A's second\"\r\n");
}

TEST_F(SharedFolder, OwnSavesInARowAskNothing) {
    folder.Write("ABC123.1DT", kHead);
    a->ShowGasoline();
    // Each save has to renew what the program remembers of the file, or the second pass would take
    // its own first save for an outside change.
    for (const char* note : {"one", "two", "three"}) {
        a->TypeRow(1, "1/5/2025", note);
        ASSERT_TRUE(SaveTable(a->state));
    }
    EXPECT_TRUE(a->prompter.boxes.empty());
}

// ---- The vehicle list --------------------------------------------------------

TEST_F(SharedFolder, TwoSelectionWindowsAddingVehiclesLoseNeither) {
    folder.Write("TUKAN1VS.DAT", "\"My Car\",\"ABC123\",\"1/15/1995\",\"850.0\"\r\n"
                                 "\"Van\",\"VAN42\",\"1/1/2020\",\"10.0\"\r\n");
    ASSERT_EQ(LoadVehicleList(a->state), ListLoad::Complete);
    ASSERT_EQ(LoadVehicleList(b->state), ListLoad::Complete);
    ASSERT_TRUE(EnterNewVehicle(a->state, {"Other", "OTH1", "1/1/2020", "10", {}}));
    const std::string aList = folder.Read("TUKAN1VS.DAT");
    ASSERT_TRUE(EnterNewVehicle(b->state, {"Mine", "MINE1", "2/2/2021", "20", {}}));
    // Both new vehicles, this side's last, and no blank entry between.
    EXPECT_EQ(folder.Read("TUKAN1VS.DAT"), "\"My Car\",\"ABC123\",\"1/15/1995\",\"850.0\"\r\n"
                                           "\"Van\",\"VAN42\",\"1/1/20\",\"10.0\"\r\n"
                                           "\"Other\",\"OTH1\",\"1/1/20\",\"10.0\"\r\n"
                                           "\"Mine\",\"MINE1\",\"2/2/21\",\"20.0\"\r\n");
    EXPECT_EQ(b->prompter.boxes,
              (std::vector<ScriptedPrompter::Box>{
                  {"TUKAN1VS.DAT (the vehicle list) was changed by another program after Tukan read it. Both are "
                   "kept: this change, and the other program's (Other (OTH1)).",
                   "Tukan"}}));
    EXPECT_EQ(b->state.VehicleCount, 5) << "four vehicles and the blank last entry";
    EXPECT_EQ(b->state.VehicleList[4].LicensePlate, "MINE1");
    EXPECT_EQ(HistoryOf("TUKAN1VS.DAT").substr(0, aList.size() + 1), aList + "|");
    // The new vehicle is the one selected.
    ASSERT_TRUE(SelectAddedVehicle(b->state));
    EXPECT_EQ(b->state.CurrentVehicle.LicensePlate, "MINE1");
}

TEST_F(SharedFolder, AVehicleListChangedOnlyHereIsWrittenAsAlways) {
    folder.Write("TUKAN1VS.DAT", "\"My Car\",\"ABC123\",\"1/15/1995\",\"850.0\"\r\n");
    LoadVehicleList(a->state);
    ASSERT_TRUE(EnterNewVehicle(a->state, {"Van", "VAN1", "1/1/2020", "10", {}}));
    ASSERT_TRUE(EnterNewVehicle(a->state, {"Truck", "TRK2", "2/2/2021", "20", {}}));
    EXPECT_TRUE(a->prompter.boxes.empty());
    EXPECT_EQ(folder.Read("TUKAN1VS.DAT"), "\"My Car\",\"ABC123\",\"1/15/1995\",\"850.0\"\r\n"
                                           "\"\",\"\",\"\",\"\"\r\n"
                                           "\"Van\",\"VAN1\",\"1/1/2020\",\"10.0\"\r\n"
                                           "\"Truck\",\"TRK2\",\"2/2/2021\",\"20.0\"\r\n");
}

const std::string kCarAndVan = "\"My Car\",\"ABC123\",\"1/15/1995\",\"850.0\"\r\n"
                               "\"Van\",\"VAN42\",\"1/1/2020\",\"10.0\"\r\n";
const std::string kRemovedNote = "Note:  To completely remove the vehicle's files from your hard disk, the data files "
                                 "will also have to be deleted.";

// Another program's change to other vehicles is merged into a removal here
// without a question, as the tables merge; a change to the vehicle removed asks.
TEST_F(SharedFolder, RemovingAVehicleAsksOnlyWhenTheOtherProgramChangedThatOne) {
    struct Case {
        const char* name;
        NewVehicleEntry otherSide; // entered, or the Van edited, by the other program
        bool editsTheVan;
        std::vector<ScriptedPrompter::Box> boxes;
        std::string list;
    };
    const ScriptedPrompter::Box deleteIt{"Delete the highlighted vehicle?", "Tukan Warning", Buttons::YesNo,
                                         Icon::Exclamation};
    const std::vector<std::string> threeButtons{"Keep Both", "Reload", "Cancel"};
    const Case cases[] = {
        {"another vehicle added there",
         {"Other", "OTH1", "1/1/2020", "10", {}},
         false,
         {deleteIt,
          {"TUKAN1VS.DAT (the vehicle list) was changed by another program after Tukan read it. Both are kept: this "
           "change, and the other program's (Other (OTH1)).",
           "Tukan"},
          {kRemovedNote, "Tukan"}},
         "\"My Car\",\"ABC123\",\"1/15/1995\",\"850.0\"\r\n\"Other\",\"OTH1\",\"1/1/20\",\"10.0\"\r\n"},
        {"the van renamed there",
         {"Blue Van", "VAN42", "1/1/2020", "10", {}},
         true,
         {deleteIt,
          {"TUKAN1VS.DAT (the vehicle list) was changed by another program after Tukan read it.\r\rKeep Both: save "
           "yours together with what the other program saved; its version stays in the history (Earlier "
           "Versions...).\rReload: show the list as it is now, to choose the vehicle again.\rCancel: save nothing now.",
           "Tukan Warning", Buttons::OK, Icon::Warning, threeButtons}},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write("TUKAN1VS.DAT", kCarAndVan);
        a = std::make_unique<Program>(folder.Path());
        b = std::make_unique<Program>(folder.Path());
        ASSERT_EQ(LoadVehicleList(a->state), ListLoad::Complete);
        VehicleSelection list(b->state, {});
        list.LoadList();
        if (c.editsTheVan) {
            ASSERT_TRUE(EditVehicle(a->state, 2, c.otherSide));
        } else {
            ASSERT_TRUE(EnterNewVehicle(a->state, c.otherSide));
        }
        const std::string theirs = folder.Read("TUKAN1VS.DAT");
        list.SetCurrentRow(2);
        b->prompter.Queue(Answer::Yes);
        b->prompter.chosen.push_back(2); // Cancel, where asked
        list.Remove();
        EXPECT_EQ(b->prompter.boxes, c.boxes);
        EXPECT_EQ(folder.Read("TUKAN1VS.DAT"), c.list.empty() ? theirs : c.list);
    }
}

// An edit merged with another program's new vehicle keeps the edited vehicle
// in its place; only this side's new vehicles go last.
TEST_F(SharedFolder, AnEditedVehicleKeepsItsPlaceWhenTheListIsMerged) {
    folder.Write("TUKAN1VS.DAT", kCarAndVan);
    ASSERT_EQ(LoadVehicleList(a->state), ListLoad::Complete);
    ASSERT_EQ(LoadVehicleList(b->state), ListLoad::Complete);
    ASSERT_TRUE(EnterNewVehicle(a->state, {"Other", "OTH1", "1/1/2020", "10", {}}));
    ASSERT_TRUE(EditVehicle(b->state, 1, {"Red Car", "ABC123", "1/15/1995", "850.0", {}}));
    EXPECT_EQ(folder.Read("TUKAN1VS.DAT"), "\"Red Car\",\"ABC123\",\"1/15/1995\",\"850.0\"\r\n"
                                           "\"Van\",\"VAN42\",\"1/1/20\",\"10.0\"\r\n"
                                           "\"Other\",\"OTH1\",\"1/1/20\",\"10.0\"\r\n");
    EXPECT_EQ(b->prompter.boxes.size(), 1u) << "the line that says what came from there";
}

TEST(DataFiles, WhichAreGuardedAndWhichKeepAHistory) {
    struct Case {
        const char* name;
        bool guarded, kept;
    };
    for (const Case& c : std::initializer_list<Case>{{"ABC123.1DT", true, true},
                                                    {"abc123.6dt", true, true},
                                                    {"ABC123.7DT", true, true},
                                                    {"ABC123.8DT", false, false},
                                                    {"ABC-1.1DT", false, false},
                                                    {".1DT", false, false},
                                                    {"ABC123.1DT.bak", false, false},
                                                    {"ABC123.UDT", true, true},
                                                    {"abc123.rmd", true, true},
                                                    {"ABC123.RM", false, false},
                                                    {"abc123.att", true, true},
                                                    {"TUKAN1RM.DAT", false, true},
                                                    {"TUKAN1VS.DAT", true, true},
                                                    {"tukan1dw.dat", false, true},
                                                    {"TUKAN1CW.DAT", false, true},
                                                    {"TUKAN1SA.DAT", false, true},
                                                    {"Tukan1LS.DAT", false, false},
                                                    {"TUKAN1CC.DAT", false, false},
                                                    {"TUKAN1XF.DAT", false, false}}) {
        EXPECT_EQ(IsGuardedFile(c.name), c.guarded) << c.name;
        EXPECT_EQ(IsKeptFile(c.name), c.kept) << c.name;
    }
}

} // namespace
} // namespace tukan
