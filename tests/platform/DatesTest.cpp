/*
 * Pins down how dates are read from typed text, written back, counted in days and taken from a
 * clock. Tables of inputs and expected results drive the checks, and Show turns dates into text so
 * that a failed comparison can be read. The rules lean on each other: a two-digit year is read
 * within a hundred-year window around the current year, and CenturyForm may shorten a year just
 * where that window gives the same year back.
 */
#include "platform/Dates.h"
#include "support/FixedClock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace tukan {
namespace {

using namespace std::chrono;

// Does not check that the date exists: a slip such as D(2023, 2, 29) in a table would be held as
// it stands.
Date D(int y, unsigned m, unsigned d) { return Date{year{y}, month{m}, day{d}}; }

// Numbers are not padded, so 5 January 1995 shows as 1995-1-5. A plain Date converts to the
// optional by itself, which lets both sides of a comparison be shown in one way.
std::string Show(const std::optional<Date>& d) {
    if (!d) return "none";
    return std::to_string(static_cast<int>(d->year())) + "-" + std::to_string(static_cast<unsigned>(d->month())) +
           "-" + std::to_string(static_cast<unsigned>(d->day()));
}

// ---- ParseDate ----------------------------------------------------------------

struct ParseCase {
    std::string text;
    std::optional<Date> date;
};

// The year must have two or four digits, so 1/5/5, 1/5/199 and 1/5/19955 are refused, and a
// four-digit year must be 100 or later: 0100 is taken, 0099 is not. Blanks and tabs around the
// text are dropped.
TEST(ParseDate, RecognisesMonthDayYearAndRefusesEverythingElse) {
    // Fixes the window for two-digit years at 1946 to 2045, so 95 reads as 1995 and 05 as 2005
    // whenever the test runs.
    const int currentYear = 2026;
    const std::vector<ParseCase> cases = {
        {"1/5/95", D(1995, 1, 5)},
        {"01/05/1995", D(1995, 1, 5)},
        {"1/5/1995", D(1995, 1, 5)},
        {"12-31-2001", D(2001, 12, 31)},
        {"1-5-95", D(1995, 1, 5)},
        {" 7/4/1976 ", D(1976, 7, 4)},
        {"\t3/4/05\t", D(2005, 3, 4)},
        {"2/29/2000", D(2000, 2, 29)},
        {"2/29/2024", D(2024, 2, 29)},
        {"2/29/96", D(1996, 2, 29)},
        {"12/31/9999", D(9999, 12, 31)},
        {"1/5/0999", D(999, 1, 5)},
        {"1/5/0100", D(100, 1, 5)},
        {"1/5/0099", std::nullopt},
        {"2/29/1900", std::nullopt},     // not a leap year
        {"2/29/2023", std::nullopt},
        {"2/29/2100", std::nullopt},
        {"2/30/95", std::nullopt},
        {"4/31/2020", std::nullopt},
        {"13/45/95", std::nullopt},
        {"13/1/95", std::nullopt},
        {"0/5/95", std::nullopt},
        {"1/0/95", std::nullopt},
        {"1/32/95", std::nullopt},
        {"abc", std::nullopt},
        {"0", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"1/5", std::nullopt},
        {"1/5/", std::nullopt},
        {"1/5/199", std::nullopt},
        {"1/5/5", std::nullopt},
        {"1/5/19955", std::nullopt},
        {"123/5/95", std::nullopt},
        {"1/123/95", std::nullopt},
        {"1/5-95", std::nullopt},         // one separator, used twice
        {"1-5/95", std::nullopt},
        {"1.5.95", std::nullopt},
        {"1/5/95x", std::nullopt},
        {"x1/5/95", std::nullopt},
        {"1/5/95/2", std::nullopt},
        {"-1/5/95", std::nullopt},
        {"1//95", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Show(ParseDate(c.text, currentYear)), Show(c.date)) << '"' << c.text << '"';
        // IsDate has to give the same verdict as ParseDate, so that the two cannot drift apart.
        EXPECT_EQ(IsDate(c.text, currentYear), c.date.has_value()) << '"' << c.text << '"';
    }
}

struct TwoDigitCase {
    int currentYear;
    std::string text;
    int year;
};

// The window runs from 80 years before the current year to 19 after it. In 2026 that is 1946 to
// 2045, so 46 gives 1946 and 45 gives 2045. In 2080 it is 2000 to 2099 and takes 00 as 2000; a
// year later it is 2001 to 2100 and takes 00 as 2100.
TEST(ParseDate, PutsATwoDigitYearIntoTheHundredYearsAroundToday) {
    const std::vector<TwoDigitCase> cases = {
        {2026, "1/1/46", 1946}, {2026, "1/1/45", 2045}, {2026, "1/1/00", 2000}, {2026, "1/1/99", 1999},
        {2026, "1/1/26", 2026}, {2026, "1/1/50", 1950}, {1995, "1/1/15", 1915}, {1995, "1/1/14", 2014},
        {1995, "1/1/95", 1995}, {2000, "1/1/20", 1920}, {2000, "1/1/19", 2019}, {2080, "1/1/00", 2000},
        {2081, "1/1/00", 2100}, {2099, "1/1/19", 2019}, {2099, "1/1/18", 2118},
    };
    for (const auto& c : cases) {
        auto d = ParseDate(c.text, c.currentYear);
        ASSERT_TRUE(d) << c.text << " in " << c.currentYear;
        EXPECT_EQ(static_cast<int>(d->year()), c.year) << c.text << " in " << c.currentYear;
    }
    for (int currentYear : {1900, 1950, 1999, 2000, 2026, 2079, 2080, 2099, 2150}) {
        for (int yy = 0; yy < 100; ++yy) {
            // The leading zero is needed for 0 to 9, since a year of one digit is refused.
            std::string text = "6/15/" + std::string(yy < 10 ? "0" : "") + std::to_string(yy);
            auto d = ParseDate(text, currentYear);
            ASSERT_TRUE(d) << text;
            int y = static_cast<int>(d->year());
            // The window spans 80 + 1 + 19 = 100 years, so each two-digit ending occurs in it
            // once; the two bounds and the remainder together leave a single right answer.
            EXPECT_GE(y, currentYear - 80) << text << " in " << currentYear;
            EXPECT_LE(y, currentYear + 19) << text << " in " << currentYear;
            EXPECT_EQ(y % 100, yy) << text << " in " << currentYear;
        }
    }
}

// 2050 lies outside the window of 2026, and 1995 outside that of 2090, yet both stand as written.
TEST(ParseDate, DoesNotDependOnTheCurrentYearForFourDigitYears) {
    for (int currentYear : {1950, 2026, 2090}) {
        EXPECT_EQ(Show(ParseDate("1/5/1995", currentYear)), "1995-1-5");
        EXPECT_EQ(Show(ParseDate("1/5/2050", currentYear)), "2050-1-5");
    }
}

// ---- FormatDate -------------------------------------------------------------

struct FormatCase {
    Date date;
    std::string pattern;
    std::string text;
};

// yy keeps the last two digits, so 12345 becomes 45, while yyyy pads to four digits but does not
// cut, so 7 becomes 0007 and 12345 stays whole.
TEST(FormatDate, WritesEachPattern) {
    const std::vector<FormatCase> cases = {
        {D(2001, 1, 5), "m/d/yy", "1/5/01"},
        {D(2001, 1, 5), "m/d/yyyy", "1/5/2001"},
        {D(2001, 1, 5), "mm/dd/yyyy", "01/05/2001"},
        {D(2001, 1, 5), "mm-dd-yyyy", "01-05-2001"},
        {D(1995, 12, 31), "m/d/yy", "12/31/95"},
        {D(1995, 12, 31), "m/d/yyyy", "12/31/1995"},
        {D(1995, 12, 31), "mm/dd/yyyy", "12/31/1995"},
        {D(1995, 12, 31), "mm-dd-yyyy", "12-31-1995"},
        {D(2000, 2, 29), "m/d/yy", "2/29/00"},
        {D(1900, 10, 1), "m/d/yy", "10/1/00"},
        {D(2100, 3, 9), "mm/dd/yyyy", "03/09/2100"},
        {D(999, 3, 9), "m/d/yyyy", "3/9/0999"},   // four digits, or it would not read back
        {D(150, 3, 9), "mm/dd/yyyy", "03/09/0150"},
        {D(2005, 11, 5), "m/d/yy", "11/5/05"},
        {D(7, 1, 2), "m/d/yyyy", "1/2/0007"},
        {D(7, 1, 2), "mm-dd-yyyy", "01-02-0007"},
        {D(12345, 6, 7), "m/d/yyyy", "6/7/12345"},
        {D(12345, 6, 7), "m/d/yy", "6/7/45"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDate(c.date, c.pattern), c.text) << c.pattern;
    }
}

// The yy pattern is left out because it drops the century: 1850 would be written as 50 and read
// back as 1950.
TEST(FormatDate, EveryPatternReadsBackAsTheSameDate) {
    const int currentYear = 2026;
    for (const char* pattern : {"m/d/yyyy", "mm/dd/yyyy", "mm-dd-yyyy"}) {
        for (Date d : {D(1946, 1, 1), D(1999, 12, 31), D(2000, 2, 29), D(2045, 7, 4), D(1850, 11, 30)}) {
            EXPECT_EQ(Show(ParseDate(FormatDate(d, pattern), currentYear)), Show(d)) << pattern;
        }
    }
}

// ---- CenturyForm ------------------------------------------------------------

struct CenturyCase {
    int currentYear;
    Date date;
    std::string text;
};

// The short form needs a year that shares its century with the current year and also lies in the
// reading window. In 2026 that leaves 2000 to 2045: 1995 would read back correctly from 95, but it
// belongs to another century and is written in full.
TEST(CenturyForm, UsesTwoDigitsOnlyForTheCurrentCenturyWhenTheyReadBackTheSame) {
    const std::vector<CenturyCase> cases = {
        {2026, D(2025, 1, 5), "1/5/25"},
        {2026, D(2026, 12, 22), "12/22/26"},
        {2026, D(2000, 2, 29), "2/29/00"},
        {2026, D(2045, 1, 5), "1/5/45"},
        {2026, D(1995, 1, 5), "1/5/1995"},
        {2026, D(1999, 12, 31), "12/31/1999"},
        {2026, D(2050, 1, 5), "1/5/2050"},   // "50" would read back as 1950
        {2026, D(2046, 1, 5), "1/5/2046"},
        {2026, D(2099, 1, 5), "1/5/2099"},
        {2026, D(2100, 1, 1), "1/1/2100"},
        {1995, D(1995, 1, 5), "1/5/95"},
        {1995, D(1915, 6, 1), "6/1/15"},
        {1995, D(1914, 6, 1), "6/1/1914"},   // "14" would read back as 2014
        {1995, D(2001, 1, 5), "1/5/2001"},
        {2090, D(2005, 1, 5), "1/5/2005"},   // "05" would read back as 2105
        {2090, D(2010, 1, 5), "1/5/10"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CenturyForm(c.date, c.currentYear), c.text) << Show(c.date) << " in " << c.currentYear;
    }
}

TEST(CenturyForm, AlwaysReadsBackAsTheSameDate) {
    std::string firstLost;
    for (int currentYear : {1900, 1920, 1950, 1995, 1999, 2000, 2026, 2079, 2080, 2081, 2090, 2099}) {
        // 9900 years, two days in each and twelve current years make 237600 dates, so just the
        // first loss is kept and checked once after the loops.
        for (int y = 100; y <= 9999; ++y) {
            for (Date d : {D(y, 1, 1), D(y, 12, 31)}) {
                std::string text = CenturyForm(d, currentYear);
                if (Show(ParseDate(text, currentYear)) != Show(d) && firstLost.empty())
                    firstLost = Show(d) + " as " + text + " in " + std::to_string(currentYear);
            }
        }
    }
    EXPECT_EQ(firstLost, "");
}

// ---- DayCount -----------------------------------------------------------------

struct DayCountCase {
    Date from, to;
    long days;
};

// The result is to minus from, so swapping the dates flips the sign. From 1995 to 2026 there are
// 31 * 365 = 11315 days plus 8 leap days, hence 11323.
TEST(DayCount, CountsSignedDaysAcrossMonthsYearsAndLeapDays) {
    const std::vector<DayCountCase> cases = {
        {D(2000, 1, 1), D(2000, 1, 2), 1},
        {D(2000, 1, 2), D(2000, 1, 1), -1},
        {D(2000, 1, 1), D(2000, 1, 1), 0},
        {D(2000, 2, 28), D(2000, 3, 1), 2},
        {D(1900, 2, 28), D(1900, 3, 1), 1},
        {D(2023, 2, 28), D(2023, 3, 1), 1},
        {D(1999, 12, 31), D(2000, 12, 31), 366},
        {D(2001, 12, 31), D(2002, 12, 31), 365},
        {D(1995, 1, 5), D(2026, 1, 5), 11323},
        {D(2026, 1, 5), D(1995, 1, 5), -11323},
        {D(1969, 12, 31), D(1970, 1, 1), 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DayCount(c.from, c.to), c.days) << Show(c.from) << " to " << Show(c.to);
    }
}

// ---- Clocks -------------------------------------------------------------------

TEST(FixedClock, GivesTheDateItWasSetTo) {
    FixedClock clock{D(2026, 12, 22)};
    // Reading goes through the base class, and the same reference must see the later Set.
    const Clock& asClock = clock;
    EXPECT_EQ(Show(asClock.Today()), "2026-12-22");
    EXPECT_EQ(asClock.CurrentYear(), 2026);
    clock.Set(D(1999, 12, 31));
    EXPECT_EQ(Show(asClock.Today()), "1999-12-31");
    EXPECT_EQ(asClock.CurrentYear(), 1999);
}

// The date may change at midnight while the test runs, so the time is taken before and after the
// call and the result may match the local date of either moment.
TEST(SystemClock, GivesTodaysLocalDate) {
    SystemClock clock;
    std::time_t before = std::time(nullptr);
    Date today = clock.Today();
    std::time_t after = std::time(nullptr);
    ASSERT_TRUE(today.ok());
    std::vector<std::string> allowed;
    for (std::time_t t : {before, after}) {
        std::tm local{};
        localtime_r(&t, &local);
        // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
        allowed.push_back(Show(D(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday)));
    }
    EXPECT_TRUE(Show(today) == allowed[0] || Show(today) == allowed[1]) << Show(today);
    EXPECT_EQ(clock.CurrentYear(), static_cast<int>(today.year()));
}

} // namespace
} // namespace tukan
