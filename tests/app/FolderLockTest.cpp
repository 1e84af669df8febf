// The folder lock on a folder that a sync engine shares between computers:
// this computer's locks as before, another computer's shown with its name and
// age, taken over at the user's word or after a day, and a lock looked after
// while the program runs.

#include "app/Startup.h"

#include "platform/Files.h"
#include "platform/qt/FolderLock.h"
#include "storage/AppState.h"
#include "storage/OutsideChange.h"
#include "storage/Table.h"
#include "support/FixedClock.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QSysInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>

namespace tukan {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

const std::string kHead = "\"My Car\",\"1/15/95\",\"850.0\"\r\n";
const std::string kRow = "\"1/5/2025\",210,530.5,10.2,1.159,\"A's\"\r\n";
const std::string kSaved = "\"1/5/2025\",,,,,\"A's\"\r\n"; // as SaveNote("A's") writes it

// One running Tukan with its own files, prompter and state; two of these on one folder act as two
// programs. The members are built in the order they are declared, and state takes references to
// the three above it, so it stays last.
struct Program {
    explicit Program(const fs::path& folder) : files(folder) {
        state.CurrentVehicle = {"My Car", "ABC123", "1/15/95", "850.0"};
    }
    // Loads the table afresh and then overwrites row 1, so that repeated saves leave one row
    // rather than a growing table. After a failed save the typed note and DataChanged stay in
    // state, which the tests look at.
    bool SaveNote(const std::string& note) {
        LoadTable(state, Gasoline);
        state.CurrentMode = Gasoline;
        state.TableData.SetText(1, 1, "1/5/2025");
        state.TableData.SetText(6, 1, note);
        state.DataChanged = 1;
        return SaveTable(state);
    }
    FileSystem files;
    ScriptedPrompter prompter;
    // Lock ages do not follow this clock: SetAge and AgeOf count from the system time.
    FixedClock clock{year{2027} / 1 / 4};
    AppState state{files, prompter, clock};
};

// The boxes show the folder as an absolute, normalised path, so the expected texts need the same
// form.
std::string Where(const test::TempFolder& f) { return fs::absolute(f.Path()).lexically_normal().string(); }

// Gives a process number under which nothing runs. QProcess reports 0 for a process that is no
// longer running, and 0 would not do as a holder's number, so 999999 takes its place.
long long DeadPid() {
    QProcess gone;
    gone.start("true", {});
    gone.waitForFinished();
    return gone.processId() ? gone.processId() : 999999;
}

// Sets the access and modification times back by the given age. A failed ASSERT leaves only this
// helper, not the test that called it.
void SetAge(const fs::path& file, seconds age) {
    const time_t when = ::time(nullptr) - static_cast<time_t>(age.count());
    const struct timespec times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

seconds AgeOf(const fs::path& file) {
    // Zeroed first, so a file that cannot be read counts as modified in 1970. Its age is then
    // enormous and a check for "younger than a minute" fails as it should.
    struct stat st {};
    ::stat(file.c_str(), &st);
    return seconds(::time(nullptr) - st.st_mtime);
}

enum class Who { LiveHere, DeadHere, Beta };

struct LockCase {
    const char* name;
    Who who;
    seconds age;
    int chosen;           // the answer to the box, if one comes
    const char* box;      // "" none, "here", "beta"
    // What OpenDataFolder returns, whether the lock is ours, and whether the files are read-only.
    // Three combinations occur in the cases: not opened, opened read-only without the lock, and
    // opened with the lock.
    bool opens, held, readOnly;
};

class LockCases : public ::testing::TestWithParam<LockCase> {};

TEST_P(LockCases, ALockFoundAtStart) {
    const LockCase& c = GetParam();
    test::TempFolder folder;
    Program p(folder.Path());
    FolderLock lock(folder.Path());
    LockHolder found;
    switch (c.who) {
    // The process number is the test's own and so surely alive; only the different mark makes the
    // lock somebody else's.
    case Who::LiveHere: found = lock.Me(); found.Mark = "other one"; break;
    case Who::DeadHere: found = lock.Me(); found.Pid = DeadPid(); found.Mark = "gone"; break;
    case Who::Beta: found = {5528, "tukan", "beta", "beta-machine", "m"}; break;
    }
    folder.Write(kFolderLockFile, LockFileText(found));
    // Has to follow the write, which sets the file's time to now.
    SetAge(folder.Path() / kFolderLockFile, c.age);
    p.prompter.chosen = {c.chosen};

    EXPECT_EQ(OpenDataFolder(p.state, lock), c.opens);
    EXPECT_EQ(lock.Held(), c.held);
    EXPECT_EQ(p.files.ReadOnly(), c.readOnly);
    // Taking over replaces the text with our own. Quitting or opening read-only must leave the
    // other holder's lock exactly as found.
    EXPECT_EQ(folder.Read(kFolderLockFile), LockFileText(c.held ? lock.Me() : found));
    const std::string box = c.box;
    if (box.empty()) {
        EXPECT_TRUE(p.prompter.boxes.empty());
    } else if (box == "here") {
        ASSERT_EQ(p.prompter.boxes.size(), 1u);
        EXPECT_EQ(p.prompter.boxes[0],
                  (ScriptedPrompter::Box{"Another Tukan (" + HolderText(found) + ") is using this data folder:\r" +
                                             Where(folder) + "\r\rOpen it read-only (nothing can be saved), or quit?",
                                         "Tukan", Buttons::OK, Icon::Warning, {"Open Read-Only", "Quit"}}));
    } else {
        ASSERT_EQ(p.prompter.boxes.size(), 1u);
        // An age of 23 hours 30 minutes is shown as "23 hours": whole hours, rounded down.
        EXPECT_EQ(p.prompter.boxes[0],
                  (ScriptedPrompter::Box{
                      "Another Tukan (process 5528 on beta) is using this data folder:\r" + Where(folder) +
                          "\r\rIts lock was written 23 hours ago on another computer, so this one cannot tell whether "
                          "that Tukan still runs. Open the folder read-only (nothing can be saved), take it over, or "
                          "quit?\r\rTake over only when that Tukan has ended: two Tukans saving into one folder "
                          "replace each other's changes. A lock not written for a day is taken over without asking.",
                      "Tukan", Buttons::OK, Icon::Warning, {"Open Read-Only", "Take Over", "Quit"}}));
    }
}

// On this computer the process decides and not the age: a live holder is asked about even after 50
// hours, a dead one replaced after 5 seconds. For beta only the age counts: 23:30 still asks,
// 24:01 does not. The answer 1 means Quit in the "here" box but Take Over in the "beta" box, which
// has three buttons. Cases without a box ignore the answer.
INSTANTIATE_TEST_SUITE_P(
    Cases, LockCases,
    ::testing::Values(LockCase{"SameHostLiveQuits", Who::LiveHere, hours{50}, 1, "here", false, false, false},
                      LockCase{"SameHostLiveReadOnly", Who::LiveHere, hours{50}, 0, "here", true, false, true},
                      LockCase{"SameHostDeadIsTakenOver", Who::DeadHere, seconds{5}, 0, "", true, true, false},
                      LockCase{"OtherHostFreshReadOnly", Who::Beta, hours{23} + minutes{30}, 0, "beta", true, false,
                               true},
                      LockCase{"OtherHostFreshTakenOver", Who::Beta, hours{23} + minutes{30}, 1, "beta", true, true,
                               false},
                      LockCase{"OtherHostFreshQuits", Who::Beta, hours{23} + minutes{30}, 2, "beta", false, false,
                               false},
                      LockCase{"OtherHostADayOldIsTakenOver", Who::Beta, hours{24} + minutes{1}, 0, "", true, true,
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FolderLock, EachWriteRenewsTheLockAndTheEndOfTheProgramRemovesIt) {
    test::TempFolder folder;
    Program p(folder.Path());
    {
        // The inner block ends the lock's life before the check that its file is gone.
        FolderLock lock(folder.Path());
        ASSERT_TRUE(OpenDataFolder(p.state, lock));
        const fs::path file = folder.Path() / kFolderLockFile;
        // Thirty hours is past the day after which another computer takes over without asking, so
        // only the renewal by the save can make the lock young again.
        SetAge(file, hours{30});
        ASSERT_TRUE(p.SaveNote("A's"));
        EXPECT_LT(AgeOf(file), seconds{60}) << "a lock in use is never a day old";
        EXPECT_TRUE(p.prompter.boxes.empty());
    }
    EXPECT_FALSE(folder.Has(kFolderLockFile));
    // A lock that is not this one's stays.
    FolderLock mine(folder.Path());
    ASSERT_TRUE(mine.Acquire());
    // Another holder's text now stands in the file that mine created. Release must therefore go by
    // what the file says, not by the fact that it once took the lock.
    folder.Write(kFolderLockFile, LockFileText({5528, "tukan", "beta", "beta-machine", "m"}));
    mine.Release();
    EXPECT_TRUE(folder.Has(kFolderLockFile));
}

TEST(FolderLock, ALockDeletedUnderTheProgramIsPutBackAtTheNextSaveWithAWord) {
    test::TempFolder folder;
    Program p(folder.Path());
    FolderLock lock(folder.Path());
    ASSERT_TRUE(OpenDataFolder(p.state, lock));
    fs::remove(folder.Path() / kFolderLockFile); // a sync tool deleted it
    // The missing lock does not stop the save: the lock is put back, the table is written and one
    // box tells of it.
    ASSERT_TRUE(p.SaveNote("A's"));
    EXPECT_EQ(folder.Read(kFolderLockFile), LockFileText(lock.Me()));
    EXPECT_EQ(p.prompter.boxes,
              (std::vector<ScriptedPrompter::Box>{
                  {"The lock file ~$Tukan.lock had been deleted from this data folder while Tukan was using it (a sync "
                   "tool may have done so). Tukan has put it back, so that a Tukan started here finds the folder in "
                   "use.",
                   "Tukan"}}));
    EXPECT_EQ(folder.Read("ABC123.1DT"), kHead + kSaved);
    p.prompter.Clear();
    // The word comes once; with the lock back in place the next save is silent.
    ASSERT_TRUE(p.SaveNote("again"));
    EXPECT_TRUE(p.prompter.boxes.empty());

    // A second Tukan now meets the lock.
    Program q(folder.Path());
    FolderLock second(folder.Path());
    // 1 is Quit. Without the restored lock there would be nothing to ask about and the folder
    // would open, so the false below proves the lock was found.
    q.prompter.chosen = {1};
    EXPECT_FALSE(OpenDataFolder(q.state, second));
}

TEST(FolderLock, ALockTakenOverByAnotherComputerEndsTheSavingOfThisOne) {
    test::TempFolder folder;
    Program p(folder.Path());
    FolderLock lock(folder.Path());
    ASSERT_TRUE(OpenDataFolder(p.state, lock));
    ASSERT_TRUE(p.SaveNote("A's"));
    // The Tukan on beta took the folder over; its lock arrives through the engine.
    const std::string beta = LockFileText({5528, "tukan", "beta", "beta-machine", "m"});
    // Replaces our lock text behind the program's back; lock itself learns of it only at the next
    // save.
    folder.Write(kFolderLockFile, beta);

    // The takeover is noticed before the table is replaced, so the disk keeps the row with "A's"
    // while "mine" stays in memory.
    EXPECT_FALSE(p.SaveNote("mine"));
    EXPECT_EQ(folder.Read("ABC123.1DT"), kHead + kSaved);
    EXPECT_EQ(p.state.DataChanged, 1) << "the edits stay on screen";
    ASSERT_EQ(p.prompter.boxes.size(), 1u);
    EXPECT_EQ(p.prompter.boxes[0].text,
              "Error saving data to disk: Another Tukan (process 5528 on beta) took over this data folder (Error # "
              "70- 5- 1- 0- 0)");
    // Once lost, the lock is not taken back. The next save is refused with a different box, which
    // says how to go on instead of giving an error number.
    EXPECT_FALSE(lock.Held());
    p.prompter.Clear();
    EXPECT_FALSE(p.SaveNote("mine"));
    EXPECT_EQ(p.prompter.boxes,
              (std::vector<ScriptedPrompter::Box>{
                  {"Another Tukan (process 5528 on beta) took over this data folder, so nothing was saved.\rTo save "
                   "here, quit this Tukan, end the other one, and start Tukan again.",
                   "Tukan", Buttons::OK, Icon::Exclamation}}));
    EXPECT_EQ(folder.Read(kFolderLockFile), beta) << "the other computer's lock stays";
}

TEST(FolderLock, AFolderTukanMayNotWriteIsSaidToBeReadOnly) {
    test::TempFolder folder;
    folder.Write("ABC123.1DT", kHead + kRow);
    Program p(folder.Path());
    FolderLock lock(folder.Path());
    lock.FailCreateWith(EACCES); // tests run as root, whom no folder refuses
    // 0 is Open Read-Only, so the folder opens and the call returns true although no lock file
    // could be made.
    p.prompter.chosen = {0};
    ASSERT_TRUE(OpenDataFolder(p.state, lock));
    EXPECT_FALSE(folder.Has(kFolderLockFile));
    ASSERT_EQ(p.prompter.boxes.size(), 1u);
    EXPECT_EQ(p.prompter.boxes[0],
              (ScriptedPrompter::Box{"This data folder is read-only: Tukan may not write there (Permission denied):\r" +
                                         Where(folder) + "\r\rOpen it read-only (nothing can be saved), or quit?",
                                     "Tukan", Buttons::OK, Icon::Warning, {"Open Read-Only", "Quit"}}));
    p.prompter.Clear();
    // The note differs from the one in kRow, so the comparison below would show it if the save had
    // reached the disk.
    EXPECT_FALSE(p.SaveNote("B's"));
    EXPECT_EQ(p.prompter.boxes,
              (std::vector<ScriptedPrompter::Box>{{kReadOnlyFolderText, "Tukan", Buttons::OK, Icon::Exclamation}}));
    EXPECT_EQ(folder.Read("ABC123.1DT"), kHead + kRow);
}

} // namespace
} // namespace tukan
