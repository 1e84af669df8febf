/*
 * Checks the history of replaced files in two layers. The naming and thinning rules are tested as
 * plain functions on fixed times, with no disk involved. The rest writes through a FileSystem in a
 * temporary folder, whose fixture supplies the filter for kept names and the clock, and then reads
 * the versions back with ListVersions. Since that clock moves only when a test moves it, several
 * writes can share one second. Failures are provoked with FailAt or by a plain file in the way of
 * the history folder.
 */
#include "platform/History.h"

#include "platform/Failure.h"
#include "platform/Files.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace tukan {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

VersionTime At(int y, unsigned m, unsigned d, int h = 12, int mi = 0, int s = 0) {
    return local_days{year{y} / m / d} + hours{h} + minutes{mi} + seconds{s};
}

// The name has the resolution of a second. Going back, the number that tells versions of one
// second apart is checked but does not enter the time, so three spellings below give the same
// 14:03:09.
TEST(VersionNames, ReadBackAsTheTimeTheyWereMadeFor) {
    EXPECT_EQ(VersionName(At(2026, 12, 25, 14, 3, 9)), "2026-12-25 14.03.09");
    // The year is padded to four digits, which keeps all names the same length.
    EXPECT_EQ(VersionName(At(999, 1, 2, 0, 0, 0)), "0999-01-02 00.00.00");
    struct Case {
        const char* name;
        std::optional<VersionTime> when;
    };
    // The number in brackets starts at 2, as the first version of a second has none, so "(1)" is
    // refused. 1000 is still read, while 66666666666 is more than 32 bits hold. A well-formed name
    // must also be a real time: 30 February and hour 24 are refused, and so is the name of a
    // temporary file.
    for (const Case& c : std::initializer_list<Case>{
             {"2026-12-25 14.03.09", At(2026, 12, 25, 14, 3, 9)},
             {"2026-12-25 14.03.09 (2)", At(2026, 12, 25, 14, 3, 9)},
             {"2026-12-25 14.03.09 (12)", At(2026, 12, 25, 14, 3, 9)},
             {"2026-12-25 14.03.09 (1)", std::nullopt},
             {"2026-12-25 14.03.09 (x)", std::nullopt},
             {"2026-12-25 14.03.09 (1000)", At(2026, 12, 25, 14, 3, 9)},
             {"2026-12-25 14.03.09 (66666666666)", std::nullopt},
             {"2026-12-25 14.03.09.bak", std::nullopt},
             {"2026-02-30 14.03.09", std::nullopt},
             {"2026-12-25 24.00.00", std::nullopt},
             {"2026-12-25", std::nullopt},
             {".tukan-save-Ab12Cd", std::nullopt},
         }) {
        EXPECT_EQ(ParseVersionName(c.name), c.when) << c.name;
    }
}

// Thinning at noon on 25 December 2026 of versions given by age; each case
// lists the versions newest first and which of them stay.
TEST(VersionThinning, AWeekWholeThenOnePerDayThenOnePerMonth) {
    // The limits count back from the hour of now: the week ends at 12:00 on 18 December, the 90
    // days at 12:00 on 26 September.
    const VersionTime now = At(2026, 12, 25, 12);
    struct Case {
        const char* what;
        std::vector<VersionTime> versions;
        std::vector<bool> kept;
    };
    // Where a limit cuts through a day or a month, the part before it is thinned by itself.
    // September 2026 shows it: the 27th and the 26th at 13:00 are within the 90 days and stay as
    // days, and the 25th stays as the newest of the older part, which drops the 1st. Months are
    // told apart by year too, so August 2025 stays beside August 2026.
    const std::vector<Case> cases = {
        {"all of the last week, however many a day",
         {At(2026, 12, 25, 11), At(2026, 12, 25, 9), At(2026, 12, 20, 8), At(2026, 12, 20, 7), At(2026, 12, 18, 13)},
         {true, true, true, true, true}},
        {"a week and older: the newest of each day",
         {At(2026, 12, 18, 11), At(2026, 12, 18, 10), At(2026, 12, 17, 23), At(2026, 12, 17, 1), At(2026, 12, 16, 9)},
         {true, false, true, false, true}},
        {"the day the week ends on splits at the hour",
         {At(2026, 12, 18, 13), At(2026, 12, 18, 12), At(2026, 12, 18, 11)},
         {true, true, false}},
        {"90 days and older: the newest of each month",
         {At(2026, 9, 20), At(2026, 9, 10), At(2026, 8, 31), At(2026, 8, 1), At(2025, 8, 15)},
         {true, false, true, false, true}},
        {"a month split by the 90 days keeps one on each side",
         {At(2026, 9, 27, 13), At(2026, 9, 26, 13), At(2026, 9, 25, 11), At(2026, 9, 1)},
         {true, true, true, false}},
        {"nothing to thin", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(VersionsToKeep(c.versions, now), c.kept) << c.what;
}

TEST(VersionThinning, KeepsTheNewestHundredOfWhatItWouldKeep) {
    const VersionTime now = At(2026, 12, 25, 12);
    std::vector<VersionTime> versions;
    // One version a minute from 12:00 back to 9:51. The week rule alone would keep all 130; the
    // count lets the first 100 stay and drops the 30 oldest.
    for (int i = 0; i < 130; ++i) versions.push_back(now - minutes{i});
    const std::vector<bool> kept = VersionsToKeep(versions, now);
    EXPECT_EQ(std::vector<bool>(kept.begin(), kept.begin() + 100), std::vector<bool>(100, true));
    EXPECT_EQ(std::vector<bool>(kept.begin() + 100, kept.end()), std::vector<bool>(30, false));
}

struct HistoryFiles : ::testing::Test {
    test::TempFolder folder;
    FileSystem files{folder.Path()};
    system_clock::time_point now = system_clock::now();

    void SetUp() override {
        // The filter compares exact spellings, one name in capitals and one in small letters,
        // which lets a test see which spelling it is asked about. Other names, such as
        // TUKAN1LS.DAT, get no history.
        files.KeepHistory([](std::string_view n) { return n == "ABC123.1DT" || n == "abc.2dt"; }, {},
                          [this] { return now; });
    }
    std::string Versions(const std::string& name) const {
        std::string s;
        for (const Version& v : ListVersions(folder.Path(), name)) s += test::TempFolder::Bytes(v.path) + "|";
        return s;
    }
};

// A version holds the content that was replaced and bears the time of the write that replaced it.
// So "four" is in no version, and the history ends with "three".
TEST_F(HistoryFiles, EachRewriteKeepsTheFileItReplaces) {
    files.Write("ABC123.1DT", "one");
    EXPECT_FALSE(folder.Has("History")) << "a new file replaces nothing";
    files.Write("ABC123.1DT", "two");
    now += seconds{1};
    files.Write("ABC123.1DT", "three");
    files.Write("ABC123.1DT", "four"); // the same second
    EXPECT_EQ(folder.Read("ABC123.1DT"), "four");
    EXPECT_EQ(Versions("ABC123.1DT"), "three|two|one|");
    // Asked for in small letters, the versions are still found in the folder spelled in capitals.
    const auto v = ListVersions(folder.Path(), "abc123.1dt");
    ASSERT_EQ(v.size(), 3u);
    // Two versions of one second: the later gets the number and must sort before the plain name,
    // or the order newest first would break.
    EXPECT_EQ(v[0].path.filename().string(), VersionName(LocalTime(now)) + " (2)");
    EXPECT_EQ(v[1].path.filename().string(), VersionName(LocalTime(now)));
    EXPECT_EQ(v[0].path.parent_path(), folder.Path() / "History" / "ABC123.1DT");

    files.Write("TUKAN1LS.DAT", "a");
    files.Write("TUKAN1LS.DAT", "b");
    EXPECT_EQ(Versions("TUKAN1LS.DAT"), "") << "not a kept file";
}

// A history that cannot keep versions is told once a write, or once for all
// the writes of a save, however deep its groups are nested.
TEST_F(HistoryFiles, TroublesAreToldOnceAWriteOrOnceASave) {
    files.Write("ABC123.1DT", "one");
    files.Write("abc.2dt", "one");
    // A plain file where the folder should be makes it impossible to keep a version. The writes
    // must succeed all the same, as the trouble goes to the handler and not to the caller.
    folder.Write("History", "not a folder");
    std::vector<std::string> told;
    // Each call of the handler adds one string, so the size of told counts the calls and each
    // string lists the files told of in that call.
    files.OnHistoryTrouble([&](const std::vector<FileSystem::HistoryTrouble>& troubles) {
        std::string t;
        for (const auto& trouble : troubles) t += trouble.fileName + "|";
        told.push_back(t);
    });
    files.Write("ABC123.1DT", "two");
    files.Write("abc.2dt", "two");
    EXPECT_EQ(told, (std::vector<std::string>{"ABC123.1DT|", "abc.2dt|"}));

    told.clear();
    {
        // The inner group ends first and must stay silent. What it gathered is told when the outer
        // one is destroyed, in a single call that lists the files in the order they were written.
        FileSystem::SaveGroup save(files);
        files.Write("ABC123.1DT", "three");
        {
            FileSystem::SaveGroup inner(files);
            files.Write("abc.2dt", "three");
        }
        EXPECT_TRUE(told.empty()) << "not before the save has ended";
        files.Write("TUKAN1LS.DAT", "a"); // not kept: no trouble
    }
    EXPECT_EQ(told, (std::vector<std::string>{"ABC123.1DT|abc.2dt|"}));
    EXPECT_EQ(folder.Read("ABC123.1DT"), "three");
    EXPECT_EQ(folder.Read("abc.2dt"), "three");

    // A group in which nothing went wrong must not call the handler with an empty list.
    told.clear();
    { FileSystem::SaveGroup nothingToTell(files); }
    EXPECT_TRUE(told.empty());
}

TEST_F(HistoryFiles, AnExistingSpellingOfTheFileOrItsFolderIsKept) {
    folder.Write("abc.2dt", "old");
    fs::create_directories(folder.Path() / "History" / "ABC.2DT");
    // Asked for in capitals, the write goes to the file already there in small letters. The filter
    // accepts just "abc.2dt", so a version appears only if the filter is asked about the name on
    // disk.
    files.Write("ABC.2DT", "new");
    EXPECT_EQ(folder.Listing(), "History;abc.2dt;");
    EXPECT_EQ(Versions("abc.2dt"), "old|");
    // The version went into the folder that existed, and no second one was made in the spelling of
    // the file.
    EXPECT_EQ(fs::exists(folder.Path() / "History" / "abc.2dt"), false);
}

TEST_F(HistoryFiles, TheReplacedFileIsKeptByAHardLinkElseByACopy) {
    // Gives the inode number and the link count: equal numbers mean one file under two names, and
    // the count tells how many names it has.
    auto inode = [](const fs::path& p) {
        struct stat st {};
        EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
        return std::pair{st.st_ino, st.st_nlink};
    };
    const fs::path data = folder.Path() / "ABC123.1DT";
    files.Write("ABC123.1DT", "one");
    const auto one = inode(data);
    files.Write("ABC123.1DT", "two");
    // The old file itself is the version: nothing was copied, and the new file is another.
    const Version linked = ListVersions(folder.Path(), "ABC123.1DT").front();
    // Compares the link count as well. It is 1 again because the data name has moved on to the new
    // file, leaving the version as the old file's single name.
    EXPECT_EQ(inode(linked.path), one);
    EXPECT_EQ(one.second, 1u);
    EXPECT_NE(inode(data).first, one.first);

    // A file system without hard links: the version is a copy.
    const auto two = inode(data);
    now += seconds{1};
    // Makes the first hard link fail with the error for a link across devices, so that the write
    // has to fall back to copying.
    files.FailAt(FileSystem::Op::Link, 1, EXDEV);
    files.Write("ABC123.1DT", "three");
    const Version copied = ListVersions(folder.Path(), "ABC123.1DT").front();
    // The copy is made from a file that still exists, so the two cannot share an inode number.
    EXPECT_NE(inode(copied.path).first, two.first);
    EXPECT_EQ(Versions("ABC123.1DT"), "two|one|");
    EXPECT_EQ(folder.Read("ABC123.1DT"), "three");
}

TEST_F(HistoryFiles, AFailedSaveLeavesTheOldFileAndItsCopyInTheHistory) {
    files.Write("ABC123.1DT", "kept");
    // Each round breaks a different step of the write. The version is taken before the step that
    // fails, so every round leaves one more "kept" in the history while the file itself stays.
    for (FileSystem::Op op : {FileSystem::Op::Open, FileSystem::Op::Write, FileSystem::Op::Flush,
                              FileSystem::Op::Rename}) {
        files.FailAt(op, 1, ENOSPC);
        EXPECT_THROW(files.Write("ABC123.1DT", "lost"), Failure);
        EXPECT_EQ(folder.Read("ABC123.1DT"), "kept");
    }
    const std::string versions = Versions("ABC123.1DT");
    EXPECT_EQ(versions, "kept|kept|kept|kept|");
    // Each is a file of its own, not a second name of the file that stays.
    struct stat live {};
    ASSERT_EQ(::stat((folder.Path() / "ABC123.1DT").c_str(), &live), 0);
    // If a version were still a link to the live file, the count here would be above 1 and both
    // names would share one content.
    EXPECT_EQ(live.st_nlink, 1u);
    // No temporary file is left, in the folder or the history.
    EXPECT_EQ(folder.Listing(), "ABC123.1DT;History;");
    // The name of a temporary file does not parse as a version name, so one left behind would show
    // here.
    for (const auto& e : fs::directory_iterator(folder.Path() / "History" / "ABC123.1DT"))
        EXPECT_EQ(ParseVersionName(e.path().filename().string()).has_value(), true) << e.path();
}

TEST_F(HistoryFiles, ThinningRunsAtEverySave) {
    const fs::path dir = folder.Path() / "History" / "ABC123.1DT";
    fs::create_directories(dir);
    const VersionTime today = LocalTime(now);
    // Ten days ago, twice on one day; 200 days ago, twice in one month.
    for (VersionTime t : {today - days{10}, today - days{10} - hours{1}, today - days{200}, today - days{200} - hours{1}})
        folder.Write("History/ABC123.1DT/" + VersionName(t), VersionName(t));
    files.Write("ABC123.1DT", "a");
    // The first write had nothing to replace. This one turns "a" into a version and thins the
    // folder.
    files.Write("ABC123.1DT", "b");
    // The planted versions hold their own names as text, so the listing tells which of each pair
    // is left: the newer one.
    EXPECT_EQ(Versions("ABC123.1DT"), "a|" + VersionName(today - days{10}) + "|" + VersionName(today - days{200}) + "|");
}

} // namespace
} // namespace tukan
