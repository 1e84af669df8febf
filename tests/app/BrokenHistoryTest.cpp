// A history folder that cannot take the replaced file, or that is not what
// it seems, never costs a save, and nothing is written or deleted beyond it.

#include "app/Startup.h"

#include "history/VersionsLogic.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/History.h"
#include "storage/AppState.h"
#include "storage/Table.h"
#include "vehicles/NewVehicleLogic.h"
#include "vehicles/VehicleList.h"
#include "settings/SetupLogic.h"
#include "support/ChildProcess.h"
#include "support/RecordingMainView.h"
#include "support/FixedClock.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

namespace tukan {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

const std::string kHead = "\"My Car\",\"1/15/95\",\"850.0\"\r\n";
// The old row has a four-digit year and the new one two digits, because a save writes dates in the
// century form of the clock's year. A saved file therefore differs from kOld in the date as well
// as in the note.
const std::string kOld = kHead + "\"1/5/2025\",210,530.5,10.2,1.159,\"old\"\r\n";
const std::string kNew = kHead + "\"1/5/25\",210,530.5,10.2,1.159,\"new\"\r\n";

// Each test starts with a one-row table loaded from kOld, its note changed to "new" but not yet
// saved, so one SaveTable call has exactly one version to replace. The state is built from files,
// prompter and clock, so it is declared after them.
struct BrokenHistory : ::testing::Test {
    test::TempFolder folder;
    test::TempFolder elsewhere; // outside the data folder
    FileSystem files{folder.Path()};
    ScriptedPrompter prompter;
    FixedClock clock{year{2026} / 12 / 22};
    AppState state{files, prompter, clock};

    void SetUp() override {
        // The history gets its own time source, fixed at noon on the same day as the clock.
        files.KeepHistory(IsKeptFile, IsGuardedFile, [] { return sys_days{year{2026} / 12 / 22} + hours{12}; });
        TellHistoryTrouble(state);
        state.CurrentVehicle = {"My Car", "ABC123", "1/15/95", "850.0"};
        folder.Write("ABC123.1DT", kOld);
        LoadTable(state, 1);
        state.TableData.SetText(6, 1, "new");
        // SetText does not mark the table as changed, so the flag is set by hand.
        state.DataChanged = 1;
    }
    // lexically_normal works on the text of the path alone, so a History that is a link appears
    // under its own name and not under its target's.
    std::string Where(const std::string& inside) const {
        return fs::absolute(folder.Path() / inside).lexically_normal().string();
    }
    // `why` ends inside an open bracket, as in "(Error # 76", and the text added after it closes
    // the bracket.
    std::string Message(const std::string& why) const {
        return "ABC123.1DT was saved, but the version it replaced could not be kept in the history folder " +
               Where("History/ABC123.1DT") + ": " + why +
               ").\rThe file itself is saved; only the version it replaced is missing from the history.";
    }
    // The trouble with the history must not turn into a failed save: the result is true, the new
    // bytes are on disk and the changed flag is down. The box count is asserted before boxes[0] is
    // read, and a failed assert leaves only this helper, not the test that called it.
    void ExpectSavedWithOneWarning(const std::string& why) {
        EXPECT_TRUE(SaveTable(state));
        EXPECT_EQ(folder.Read("ABC123.1DT"), kNew);
        EXPECT_EQ(state.DataChanged, 0);
        ASSERT_EQ(prompter.boxes.size(), 1u);
        EXPECT_EQ(prompter.boxes[0], (ScriptedPrompter::Box{Message(why), "Tukan Warning", Buttons::OK, Icon::Warning}));
    }
};

TEST_F(BrokenHistory, AFileWhereTheHistoryFolderShouldBe) {
    folder.Write("History", "not a folder");
    ExpectSavedWithOneWarning("History is a file, not a folder (Error # 76");
    EXPECT_EQ(folder.Read("History"), "not a folder");
    // The listing also shows that the save left no temporary file behind.
    EXPECT_EQ(folder.Listing(), "ABC123.1DT;History;");
}

// The same trouble one level down: History is a real folder, but the name that should hold this
// file's versions is taken by a file. The message names the inner path.
TEST_F(BrokenHistory, AFileWhereTheFilesOwnFolderShouldBe) {
    fs::create_directory(folder.Path() / "History");
    folder.Write("History/ABC123.1DT", "not a folder");
    ExpectSavedWithOneWarning("History/ABC123.1DT is a file, not a folder (Error # 76");
    EXPECT_EQ(folder.Read("History/ABC123.1DT"), "not a folder");
}

// The link leads to an existing folder, so a save that followed it would leave a version there.
// The error is 75 here, against 76 for a plain file in the way.
TEST_F(BrokenHistory, AHistoryThatIsALinkIsNotFollowed) {
    fs::create_directory_symlink(elsewhere.Path(), folder.Path() / "History");
    ExpectSavedWithOneWarning("History is a link, and the history follows no links (Error # 75");
    EXPECT_EQ(elsewhere.Listing(), "") << "nothing written beyond the data folder";
}

TEST_F(BrokenHistory, AFilesFolderThatIsALinkIsNotFollowedNorThinned) {
    fs::create_directory(folder.Path() / "History");
    fs::create_directory_symlink(elsewhere.Path(), folder.Path() / "History" / "ABC123.1DT");
    // Date-named files out there would be thinned if the link were followed.
    for (const char* name : {"2020-01-01 10.00.00", "2020-01-01 11.00.00"}) elsewhere.Write(name, "theirs");
    ExpectSavedWithOneWarning("History/ABC123.1DT is a link, and the history follows no links (Error # 75");
    // Both names must still be listed, with no third one beside them: nothing was thinned and
    // nothing added.
    EXPECT_EQ(elsewhere.Listing(), "2020-01-01 10.00.00;2020-01-01 11.00.00;");
    // Listing refuses the link too, although the names behind it look like versions.
    EXPECT_TRUE(ListVersions(folder.Path(), "ABC123.1DT").empty());
}

// Setup's save and a vehicle's edit rewrite two files each: one warning
// names them both.
TEST_F(BrokenHistory, ASaveOfSeveralFilesWarnsOnceNamingThemAll) {
    folder.Write("History", "not a folder");
    folder.Write("TUKAN1CW.DAT", "old");
    folder.Write("TUKAN1DW.DAT", "old");
    folder.Write("TUKAN1VS.DAT", "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\"\r\n");
    folder.Write("ABC123.UDT", "\"mi\",\"gal\",\"MPG\",\"$\",\"before\",\"point\",\"m/d/y\"\r\n");
    // The text for several files differs from Message: it names the History folder itself, and the
    // file names stand on a line of their own, in the order they were saved.
    auto message = [&](const std::string& names) {
        return "These files were saved, but the versions they replaced could not be kept in the history folder " +
               Where("History") + ": History is a file, not a folder (Error # 76).\r" + names +
               "\rThe files themselves are saved; only the versions they replaced are missing from the history.";
    };
    test::RecordingMainView view(state);
    SaveSetup(state, view, SetupChoices{});
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0],
              (ScriptedPrompter::Box{message("TUKAN1CW.DAT, TUKAN1DW.DAT"), "Tukan Warning", Buttons::OK, Icon::Warning}));
    EXPECT_NE(folder.Read("TUKAN1CW.DAT"), "old");

    // Emptied so that the count below covers the edit alone.
    prompter.boxes.clear();
    ASSERT_EQ(LoadVehicleList(state), ListLoad::Complete);
    // The kilometres change the units file and the new name changes the vehicle list, so this one
    // edit rewrites both.
    VehicleUnits km;
    km.distance = Distance::Kilometres;
    const NewVehicleEntry edit{"Blue Car", "ABC123", "1/15/95", "850.0", km};
    ASSERT_TRUE(EditVehicle(state, 1, edit));
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0],
              (ScriptedPrompter::Box{message("ABC123.UDT, TUKAN1VS.DAT"), "Tukan Warning", Buttons::OK, Icon::Warning}));
    // The date entered as 1/15/95 is written with its full year, and a record of four empty fields
    // follows the vehicle.
    EXPECT_EQ(folder.Read("TUKAN1VS.DAT"), "\"Blue Car\",\"ABC123\",\"1/15/1995\",\"850.0\"\r\n\"\",\"\",\"\",\"\"\r\n");
}

TEST_F(BrokenHistory, AReadOnlyHistoryFolder) {
    // Root writes anywhere: the save runs as another user, for whom the
    // data folder is writable and the history is not.
    fs::create_directories(folder.Path() / "History" / "ABC123.1DT");
    // The empty name stands for the data folder itself. Changing owners takes root's rights, so
    // the assert stops the test when it runs without them.
    for (const char* p : {"", "ABC123.1DT", "History", "History/ABC123.1DT"}) {
        ASSERT_EQ(::chown((folder.Path() / p).c_str(), test::kOtherUser, test::kOtherGroup), 0);
    }
    ::chmod((folder.Path() / "History").c_str(), 0555);
    ::chmod((folder.Path() / "History" / "ABC123.1DT").c_str(), 0555);
    // The child works on its own copy of the state and the prompter, so the parent would see none
    // of its changes. It returns the result and each box as one text, which the parent compares.
    const test::ChildResult r = test::RunInChild(
        [&] {
            const bool saved = SaveTable(state);
            std::string out = saved ? "saved" : "not saved";
            for (const auto& b : prompter.boxes) out += "|" + b.caption + "|" + b.text;
            return out;
        },
        true);
    ASSERT_TRUE(r.Exited()) << r.status;
    EXPECT_EQ(r.out, "saved|Tukan Warning|" + Message("Permission denied (Error # 70"));
    EXPECT_EQ(folder.Read("ABC123.1DT"), kNew);
    // The failed attempt leaves no partial version in the folder.
    EXPECT_TRUE(fs::is_empty(folder.Path() / "History" / "ABC123.1DT"));
}

// All three entries have names that read as version dates, but one is a link, one a folder and one
// a regular file. Only the last may be listed.
TEST_F(BrokenHistory, AVersionThatIsNoRegularFileIsNotListed) {
    const fs::path dir = folder.Path() / "History" / "ABC123.1DT";
    fs::create_directories(dir);
    elsewhere.Write("secret", "theirs");
    fs::create_symlink(elsewhere.Path() / "secret", dir / "2026-12-20 10.00.00");
    fs::create_directory(dir / "2026-12-20 11.00.00");
    folder.Write("History/ABC123.1DT/2026-12-20 12.00.00", "kept");
    const std::vector<Version> v = ListVersions(folder.Path(), "ABC123.1DT");
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].path.filename().string(), "2026-12-20 12.00.00");
    // A save keeps its version beside them and thins no link away.
    EXPECT_TRUE(SaveTable(state));
    EXPECT_TRUE(prompter.boxes.empty());
    // The version from before and the one this save replaced; the link and the folder still do not
    // count.
    EXPECT_EQ(ListVersions(folder.Path(), "ABC123.1DT").size(), 2u);
    EXPECT_TRUE(fs::is_symlink(dir / "2026-12-20 10.00.00"));
    EXPECT_EQ(elsewhere.Read("secret"), "theirs");
}

// Listing and reading happen at different moments, so the check made while listing is not enough:
// VersionBytes has to refuse a link by itself.
TEST_F(BrokenHistory, AVersionSwappedForALinkAfterListingIsNotRead) {
    const fs::path dir = folder.Path() / "History" / "ABC123.1DT";
    fs::create_directories(dir);
    folder.Write("History/ABC123.1DT/2026-12-20 12.00.00", kOld);
    const std::vector<Version> v = ListVersions(folder.Path(), "ABC123.1DT");
    ASSERT_EQ(v.size(), 1u);
    // Shows that the version reads well before the swap, so the failure further down can only come
    // from the link.
    EXPECT_EQ(VersionBytes(v[0]), kOld);
    elsewhere.Write("secret", "theirs");
    fs::remove(v[0].path);
    fs::create_symlink(elsewhere.Path() / "secret", v[0].path);
    try {
        VersionBytes(v[0]);
        // Reached only when VersionBytes did not throw.
        ADD_FAILURE() << "a link was read";
    } catch (const Failure& f) {
        EXPECT_EQ(f.Number(), err::PathFileAccess);
    }
}

// Three leftovers with the same kind of name: one in a history folder, one in the data folder and
// one behind a link. The first two go, the third stays.
TEST_F(BrokenHistory, TheTemporaryFilesOfKilledSavesAreRemovedOnlyInsideTheHistory) {
    fs::create_directories(folder.Path() / "History" / "ABC123.1DT");
    fs::create_directory_symlink(elsewhere.Path(), folder.Path() / "History" / "XYZ.1DT");
    folder.Write("History/ABC123.1DT/.tukan-save-Ab12Cd", "half");
    folder.Write(".tukan-save-Ef34Gh", "half");
    elsewhere.Write(".tukan-save-Ij56Kl", "theirs");
    RemoveStaleSaveFiles(folder.Path());
    EXPECT_FALSE(folder.Has("History/ABC123.1DT/.tukan-save-Ab12Cd"));
    EXPECT_FALSE(folder.Has(".tukan-save-Ef34Gh"));
    EXPECT_EQ(elsewhere.Listing(), ".tukan-save-Ij56Kl;");
}

} // namespace
} // namespace tukan
