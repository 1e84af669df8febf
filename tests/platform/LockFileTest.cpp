/*
 * Checks the lock file in three steps: its text written and parsed back, the judgement of a lock
 * that was found, and the wording for the user. Parsing gives no holder for text that is not a
 * lock. JudgeLock then weighs a parsed holder against our own, using whether its process runs and
 * how long ago the lock was written.
 */
#include "platform/LockFile.h"

#include <gtest/gtest.h>

namespace tukan {
namespace {

using namespace std::chrono;

TEST(LockFile, ReadsWhatItWritesAndRefusesWhatIsNoLock) {
    const LockHolder h{5528, "tukan", "alpha", "0f3c", "9a1b"};
    EXPECT_EQ(LockFileText(h), "5528\ntukan\nalpha\n0f3c\n9a1b\n");
    EXPECT_EQ(ParseLockFile(LockFileText(h)), h);
    struct Case {
        const char* bytes;
        std::optional<LockHolder> holder;
    };
    // The first three lines are required; the last two may be missing and then read as empty, as
    // does an empty second line. An empty third line is refused. The number must be positive,
    // digits from its first character on, and small enough to hold: a blank before it, an "x"
    // inside it or twenty nines make the text no lock.
    for (const Case& c : std::initializer_list<Case>{
             {"5528\ntukan\nalpha\n", LockHolder{5528, "tukan", "alpha", "", ""}},
             {"5528\r\ntukan\r\nalpha\r\nm1\r\n", LockHolder{5528, "tukan", "alpha", "m1", ""}},
             {"5528\n\nalpha", LockHolder{5528, "", "alpha", "", ""}},
             {"", std::nullopt},
             {"5528\ntukan\n", std::nullopt},
             {"5528\ntukan\n\n", std::nullopt},
             {"0\ntukan\nalpha\n", std::nullopt},
             {"-4\ntukan\nalpha\n", std::nullopt},
             {"55x28\ntukan\nalpha\n", std::nullopt},
             {" 5528\ntukan\nalpha\n", std::nullopt},
             {"99999999999999999999\ntukan\nalpha\n", std::nullopt}}) {
        EXPECT_EQ(ParseLockFile(c.bytes), c.holder) << c.bytes;
    }
}

TEST(LockFile, ALockElsewhereIsLeftBehindOnlyAfterADayWithoutAWrite) {
    const LockHolder me{100, "tukan", "alpha", "m-alpha", "x"};
    const LockHolder here{200, "tukan", "alpha", "m-alpha", "y"};
    const LockHolder beta{200, "tukan", "beta", "m-beta", "y"};
    // Host names can repeat, so a differing machine id outweighs an equal name. The name decides
    // only where the lock has no id, as in the next holder.
    const LockHolder sameNameOtherMachine{200, "tukan", "alpha", "m-other", "y"};
    const LockHolder oldFormat{200, "tukan", "alpha", "", ""};
    struct Case {
        const char* name;
        LockHolder found;
        bool running;
        seconds age;
        LockStanding standing;
    };
    // On the same machine the process decides and age counts for nothing: 500 hours old and
    // running is live, one second old and dead is left behind. A process elsewhere cannot be
    // looked up, so beta is judged by age although running is true, and the limit is inclusive:
    // 23:59 is still held, 24:00 is left.
    for (const Case& c : std::initializer_list<Case>{
             {"same host live", here, true, hours{500}, LockStanding::LiveHere},
             {"same host dead", here, false, seconds{1}, LockStanding::LeftHere},
             {"no machine id, same host name", oldFormat, false, seconds{1}, LockStanding::LeftHere},
             {"other host fresh", beta, true, hours{23} + minutes{59}, LockStanding::Elsewhere},
             {"other host a day old", beta, true, hours{24}, LockStanding::LeftElsewhere},
             {"same host name, other machine", sameNameOtherMachine, false, hours{1}, LockStanding::Elsewhere}}) {
        EXPECT_EQ(JudgeLock(c.found, me, c.running, c.age), c.standing) << c.name;
    }
}

TEST(LockFile, AgesInWords) {
    struct Case {
        seconds age;
        const char* words;
    };
    // Units are cut off, not rounded: 725 hours are 30 days and 5 hours and read "30 days". Hours
    // run up to 47, so "1 day" does not occur.
    for (const Case& c : std::initializer_list<Case>{{seconds{0}, "less than a minute"},
                                                    {seconds{59}, "less than a minute"},
                                                    {seconds{60}, "1 minute"},
                                                    {minutes{59}, "59 minutes"},
                                                    {hours{1}, "1 hour"},
                                                    {hours{47}, "47 hours"},
                                                    {hours{48}, "2 days"},
                                                    {hours{24 * 30 + 5}, "30 days"}}) {
        EXPECT_EQ(AgeText(c.age), c.words) << c.age.count();
    }
    EXPECT_EQ(HolderText({5528, "tukan", "alpha", "", ""}), "process 5528 on alpha");
}

} // namespace
} // namespace tukan
