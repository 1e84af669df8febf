// What the history keeps over long use: nothing for a save that changes
// nothing, a week whole, a day each for three months, a month each for ever.

#include "platform/History.h"

#include "platform/Files.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace tukan {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// Builds a local time from calendar parts, at noon unless told otherwise. It carries no time zone,
// so the age of a version is a plain difference that no clock change can shift.
VersionTime At(int y, unsigned m, unsigned d, int h = 12, int mi = 0) {
    return local_days{year{y} / m / d} + hours{h} + minutes{mi};
}

// Numbers the months through the years, so that the same month of two years differs: December 2025
// gives 2025 * 12 + 12 = 24312 and January 2026 gives 24313.
int MonthOf(VersionTime t) {
    const year_month_day ymd{floor<days>(t)};
    return static_cast<int>(ymd.year()) * 12 + static_cast<int>(unsigned(ymd.month()));
}

struct KeptFiles : ::testing::Test {
    test::TempFolder folder;
    FileSystem files{folder.Path()};
    // The clock of the history. The lambda in SetUp reads this member at each call, so a test
    // moves time on by adding to it and never has to wait.
    system_clock::time_point now = system_clock::now();

    void SetUp() override {
        files.KeepHistory([](std::string_view n) { return n == "ABC123.1DT"; }, {}, [this] { return now; });
    }
    std::string Versions() const {
        std::string s;
        // A bar follows the bytes of each version, newest first, so an empty result means no
        // version at all, while a version without bytes would still show as a bar.
        for (const Version& v : ListVersions(folder.Path(), "ABC123.1DT")) s += test::TempFolder::Bytes(v.path) + "|";
        return s;
    }
};

TEST_F(KeptFiles, ASaveThatChangesNothingKeepsNoVersion) {
    files.Write("ABC123.1DT", "one");
    for (int i = 0; i < 5; ++i) {
        now += seconds{1};
        files.Write("ABC123.1DT", "one");
    }
    EXPECT_EQ(Versions(), "");
    EXPECT_FALSE(folder.Has("History"));
    now += seconds{1};
    files.Write("ABC123.1DT", "two");
    for (int i = 0; i < 4; ++i) {
        now += seconds{1};
        files.Write("ABC123.1DT", "two");
    }
    // One version, from the change of "one" to "two"; the four equal writes after it must neither
    // add "two" nor push "one" out.
    EXPECT_EQ(Versions(), "one|");
    EXPECT_EQ(folder.Read("ABC123.1DT"), "two");
}

// A year and more of saves twice a day, at 9:00 and 17:00, thinned on the
// evening of 25 December 2026; each case names a version by its age.
TEST(VersionThinningOverYears, AWeekWholeADayEachForThreeMonthsAMonthEachForEver) {
    const VersionTime now = At(2026, 12, 25, 20);
    const local_days today = floor<days>(now);
    std::vector<VersionTime> versions;
    for (int d = 0; d < 800; ++d) {
        // The list runs newest first, as in the other thinning tests, hence 17:00 before 9:00.
        versions.push_back(today - days{d} + hours{17});
        versions.push_back(today - days{d} + hours{9});
    }
    const std::vector<bool> keep = VersionsToKeep(versions, now);
    auto kept = [&](VersionTime t) {
        for (std::size_t i = 0; i < versions.size(); ++i)
            if (versions[i] == t) return static_cast<bool>(keep[i]);
        // Without this, a mistyped date in the table would read as "not kept" and could pass
        // unnoticed.
        ADD_FAILURE() << "no such version";
        return false;
    };
    struct Case {
        const char* what;
        VersionTime when;
        bool kept;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"this morning", today + hours{9}, true},
             {"6 days ago, morning", today - days{6} + hours{9}, true},
             {"8 days ago, evening", today - days{8} + hours{17}, true},
             {"8 days ago, morning", today - days{8} + hours{9}, false},
             {"60 days ago, evening", today - days{60} + hours{17}, true},
             {"60 days ago, morning", today - days{60} + hours{9}, false},
             {"89 days ago, evening", today - days{89} + hours{17}, true},
             {"the last of August 2026", At(2026, 8, 31, 17), true},
             {"the day before it", At(2026, 8, 30, 17), false},
             {"the last of January 2025", At(2025, 1, 31, 17), true},
             {"the middle of January 2025", At(2025, 1, 15, 17), false},
             {"the oldest month's last", At(2024, 10, 31, 17), true},
             {"the oldest version", today - days{799} + hours{9}, false},
         }) {
        EXPECT_EQ(kept(c.when), c.kept) << c.what;
    }
    // Every month older than three months keeps exactly one.
    std::set<int> oldMonths;
    std::multiset<int> keptOld;
    for (std::size_t i = 0; i < versions.size(); ++i) {
        // Ages count from 20:00, not from midnight: 17:00 on the day 89 days back is 89 days and 3
        // hours old and still falls under the daily rule, the same hour a day earlier is past it.
        if (now - versions[i] < days{90}) continue;
        oldMonths.insert(MonthOf(versions[i]));
        if (keep[i]) keptOld.insert(MonthOf(versions[i]));
    }
    // The set shows that no month is missing. The multiset keeps duplicates, so its size shows
    // that no month has two.
    EXPECT_EQ(std::set<int>(keptOld.begin(), keptOld.end()), oldMonths);
    EXPECT_EQ(keptOld.size(), oldMonths.size());
    // Days 0 to 6 keep both saves, 14 in all; days 7 to 89 keep one each, 83 in all; then one for
    // each old month. From October 2024 to September 2026 that is 24, so 121 stay, more than the
    // hundred that bounds a busy day.
    EXPECT_EQ(std::count(keep.begin(), keep.end(), true), 14 + 83 + static_cast<long>(oldMonths.size()));
}

TEST(VersionThinningOverYears, AHundredSavesInADayEraseNoOlderVersion) {
    const VersionTime now = At(2026, 12, 25, 20);
    std::vector<VersionTime> versions;
    // 150 saves a minute apart, from 20:00 back to 17:31, so all fall on one day.
    for (int i = 0; i < 150; ++i) versions.push_back(now - minutes{i});
    const std::vector<VersionTime> older = {At(2026, 12, 23, 10), At(2026, 12, 23, 9), At(2026, 11, 30),
                                            At(2026, 6, 1), At(2024, 2, 29)};
    versions.insert(versions.end(), older.begin(), older.end());
    const std::vector<bool> keep = VersionsToKeep(versions, now);
    EXPECT_EQ(std::count(keep.begin(), keep.begin() + 150, true), 100) << "the busy day keeps its newest 100";
    // Of the two saves on 23 December the 9:00 one goes although it is within the week, because
    // the busy day has used up the count.
    EXPECT_EQ(std::vector<bool>(keep.begin() + 150, keep.end()), (std::vector<bool>{true, false, true, true, true}))
        << "another day of the week past the count keeps its newest; older ones stay as they would";
}

TEST_F(KeptFiles, OneSaveOverEightHundredDaysOfVersionsKeepsAMonthEach) {
    const VersionTime today = LocalTime(now);
    const fs::path dir = folder.Path() / "History" / "ABC123.1DT";
    fs::create_directories(dir);
    std::set<int> months;
    for (int i = 0; i < 820; ++i) {
        // Spreads 820 versions over 800 days in whole hours, 23 or 24 apart, so no two share a
        // name. The last lies 819 * 19200 / 820 = 19176 hours, or 799 days, before the first.
        const VersionTime t = today - days{1} - hours{i * 800 * 24 / 820};
        folder.Write("History/ABC123.1DT/" + VersionName(t), "v");
        if (today - t >= days{90}) months.insert(MonthOf(t));
    }
    // Written past the FileSystem, so this makes no version; the one save under test is the next
    // line, which has to thin the whole folder by itself.
    folder.Write("ABC123.1DT", "old");
    files.Write("ABC123.1DT", "new");
    std::set<int> keptMonths;
    int keptOld = 0;
    for (const Version& v : ListVersions(folder.Path(), "ABC123.1DT")) {
        if (today - v.when < days{90}) continue;
        ++keptOld;
        keptMonths.insert(MonthOf(v.when));
    }
    EXPECT_EQ(keptMonths, months);
    EXPECT_EQ(keptOld, static_cast<int>(months.size()));
    // Guards the comparisons above, which two empty sets would pass as well: ages from 90 to 800
    // days must touch some two years of months.
    EXPECT_GE(months.size(), 23u);
}

} // namespace
} // namespace tukan
