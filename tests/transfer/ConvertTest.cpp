/*
 * Checks the conversions between the texts of other programs' exports and the values and texts of
 * the data files: prices, numbers, dates, times and notes. The tests are tables of cases run
 * through one function each, with no shared state. Text that cannot be read with certainty must
 * come back as no value rather than a guess, and a number too large to write must throw.
 */
#include "transfer/Convert.h"

#include "platform/EntryFilter.h"
#include "platform/Failure.h"

#include <gtest/gtest.h>

#include <limits>

namespace tukan::transfer {
namespace {

// The price text times the gallons has to round to the total. For 10 gallons at 35.00, a source
// price of 3.459 gives only 34.59, so 35 / 10 is written as "3.500". Fitted prices show at least
// three decimals, while a kept one may have fewer, as "3.49" does.
TEST(Convert, PricesReproduceTheTotalToTheCent) {
    struct Case {
        double gallons, total;
        std::optional<double> price;
        std::string text;
        bool exact;
    } cases[] = {
        // The source's own price fits: kept.
        {10.567, 58.36, 5.52291, "5.5229", true},
        {12.0, 41.88, 3.49, "3.49", true},
        // It does not (rounded by the source): the fewest decimals that do.
        {10.0, 35.0, 3.459, "3.500", true},
        {5.283, 29.98, std::nullopt, "5.675", true},
        {3.333, 10.0, std::nullopt, "3.000", true},
        {7.777, 23.45, std::nullopt, "3.015", true},
        {0.001, 12.34, std::nullopt, "12340.000", true},
    };
    for (const auto& c : cases) {
        FittedPrice p = FitPrice(c.gallons, c.total, c.price);
        EXPECT_EQ(p.text, c.text) << c.gallons << " " << c.total;
        EXPECT_EQ(p.exact, c.exact);
    }
}

// The mark names the decimal sign, and the other sign may only separate groups of three: with a
// comma as mark "52.310" is 52310, while "1,23,456" is refused for its group of two. Currency
// signs, quotes and a unit after the number are skipped.
TEST(Convert, NumbersInEitherDecimalMark) {
    struct Case {
        std::string text;
        char mark;
        std::optional<double> value;
    } cases[] = {
        {"12.5", '.', 12.5},
        {"12,5", ',', 12.5},
        {"1,249.00", '.', 1249.0},
        {"\"$1,249.00\"", '.', 1249.0},
        {"52.310", ',', 52310.0},
        {"1.234,56", ',', 1234.56},
        {"$3.969", '.', 3.969},
        {"23,07 \xE2\x82\xAC", ',', 23.07},
        {"-4.5", '.', -4.5},
        {"25.158 km/L", '.', 25.158},
        {"10 000,5", ',', 10000.5},
        {"40137.0", '.', 40137.0},
        {".5", '.', 0.5},
        // A comma mark read with '.' would turn 9,99 into 999: refused instead.
        {"9,99", '.', std::nullopt},
        {"1.5.6", '.', std::nullopt},
        {"abc", '.', std::nullopt},
        {"", '.', std::nullopt},
        {"1,23,456", '.', std::nullopt},
        {"2024-01-05", '.', std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseNumber(c.text, c.mark), c.value) << c.text;
}

TEST(Convert, FixedAndTrimmedIgnoreTheLocale) {
    EXPECT_EQ(Fixed(2.5, 3), "2.500");
    EXPECT_EQ(Fixed(-0.0001, 2), "0.00");
    EXPECT_EQ(Trimmed(12345.04, 1), "12345");
    // 812.25 is exact in binary, so this pins that a half rounds up, where rounding to even would
    // give 812.2.
    EXPECT_EQ(Trimmed(812.25, 1), "812.3");
    EXPECT_EQ(Fixed(900000000000000, 6), "900000000000000.000000");
    // The first value is the next double above 900000000000000, which is still written above, so
    // the two pin the limit from both sides.
    for (double v : {9.000000000000001e14, -1e17, 1e300, std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        try {
            Fixed(v, 2);
            ADD_FAILURE() << v << " was written";
        } catch (const Failure& f) {
            EXPECT_EQ(f.Number(), err::Overflow) << v;
        }
    }
}

// A year in front or dots between the parts settle the order by themselves, so DateOrder decides
// only for slashes: "06.01.2024" is 6 January even under MonthDayYear. Minutes count from midnight
// without the seconds, 17:14:58 giving 17 * 60 + 14 = 1034, and -1 means no time. An unreadable
// tail such as "noon" refuses the whole text.
TEST(Convert, SourceDates) {
    using namespace std::chrono;
    struct Case {
        std::string text;
        DateOrder order;
        std::optional<Date> date;
        int minutes;
    } cases[] = {
        {"2024-03-01", DateOrder::MonthDayYear, 2024y / 3 / 1, -1},
        {"2023-2-3 18:39", DateOrder::MonthDayYear, 2023y / 2 / 3, 18 * 60 + 39},
        {"2019-10-16 17:14:58", DateOrder::MonthDayYear, 2019y / 10 / 16, 17 * 60 + 14},
        {"06.01.2024", DateOrder::MonthDayYear, 2024y / 1 / 6, -1},
        {"06/01/2024", DateOrder::DayMonthYear, 2024y / 1 / 6, -1},
        {"06/01/2024", DateOrder::MonthDayYear, 2024y / 6 / 1, -1},
        {"1/6/24", DateOrder::MonthDayYear, 2024y / 1 / 6, -1},
        {"2024-01-06T07:05", DateOrder::MonthDayYear, 2024y / 1 / 6, 7 * 60 + 5},
        {"2024-01-06 3:04 PM", DateOrder::MonthDayYear, 2024y / 1 / 6, 15 * 60 + 4},
        {"2024-02-30", DateOrder::MonthDayYear, std::nullopt, -1},
        {"13/13/2024", DateOrder::DayMonthYear, std::nullopt, -1},
        {"yesterday", DateOrder::MonthDayYear, std::nullopt, -1},
        {"2024-01-06 noon", DateOrder::MonthDayYear, std::nullopt, -1},
    };
    for (const auto& c : cases) {
        auto d = ParseSourceDate(c.text, c.order, 2026);
        // Stops the test on a mismatch, so both optionals hold a value when they are dereferenced
        // below.
        ASSERT_EQ(d.has_value(), c.date.has_value()) << c.text;
        if (!d) continue;
        EXPECT_EQ(d->date, *c.date) << c.text;
        EXPECT_EQ(d->minutes, c.minutes) << c.text;
    }
    EXPECT_EQ(ParseTime("3:04 PM"), 15 * 60 + 4);
    EXPECT_EQ(ParseTime("12:30 am"), 30);
    EXPECT_EQ(ParseTime("25:00"), -1);
}

} // namespace
} // namespace tukan::transfer

namespace tukan::transfer {
namespace {

// A run of control characters becomes one blank and the ends are trimmed, but blanks typed inside
// the text stay as they are.
TEST(Convert, ASourceTextBecomesTextADataFileCanHold) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"Oil \"5W30\"", "Oil '5W30'"},
        {"  two\r\nlines\t ", "two lines"},
        {"a\x01\x02z", "a z"},           // other control characters too, never into a file
        {"bell\x07" "and del\x7f", "bell and del"},
        {"keeps  two blanks", "keeps  two blanks"},
        {"\n\t", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Cleaned(c.in), c.out) << c.in;
    // The same rule as text typed into the grid, a character at a time.
    EXPECT_EQ(FileSafeText("a\"b\x01" "c\x7f"), "a'b c ");
}

} // namespace
} // namespace tukan::transfer
