/*
 * Reads, writes and compares calendar dates, and takes the current day and time from the system
 * clock in local time. Typed text goes through ParseDate, which accepts only a complete and
 * existing date, and comes back as text through FormatDate. YearOfTwoDigits is the one rule for
 * short years: ParseDate applies it when reading and CenturyForm checks against it when writing,
 * so the two must stay in step or a written date would read back as another year.
 */
#include "platform/Dates.h"
#include "platform/Characters.h"

#include <cstdio>

namespace tukan {

using namespace std::chrono;

// Gives 0 to 1439: 13:05 is 13 * 60 + 5 = 785. localtime_r fills the caller's own tm, so no buffer
// is shared between threads.
int SystemClock::MinuteOfDay() const {
    std::time_t t = system_clock::to_time_t(system_clock::now());
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_hour * 60 + local.tm_min;
}

Date SystemClock::Today() const {
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0, while the calendar types take the real year and
    // months from 1.
    return Date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                day{static_cast<unsigned>(local.tm_mday)}};
}

namespace {


// Reads 1..maxLen digits at s[i]; returns the count read (0 when none).
int ReadDigits(std::string_view s, std::size_t& i, int& value) {
    // Stopping at a fifth digit also keeps value from overflowing on a long run of digits.
    int n = 0;
    value = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        if (n == 4) return 5; // too long for any part
        value = value * 10 + (s[i] - '0');
        ++i;
        ++n;
    }
    return n;
}

} // namespace

// With currentYear 2027, low is 1947 and the first guess lies in the 1900s: 47 stays 1947, while
// 46 gives 1946, below low, and becomes 2046.
int YearOfTwoDigits(int yy, int currentYear) {
    int low = currentYear - 80;
    int y = (low / 100) * 100 + yy;
    if (y < low) y += 100;
    return y;
}

std::optional<Date> ParseDate(std::string_view s, int currentYear) {
    s = Trim(s);

    std::size_t i = 0;
    int m = 0, d = 0, y = 0;
    int nm = ReadDigits(s, i, m);
    if (nm < 1 || nm > 2 || i >= s.size()) return std::nullopt;
    char sep = s[i];
    if (sep != '/' && sep != '-') return std::nullopt;
    ++i;
    int nd = ReadDigits(s, i, d);
    if (nd < 1 || nd > 2 || i >= s.size() || s[i] != sep) return std::nullopt;
    ++i;
    int ny = ReadDigits(s, i, y);
    // The year must end the text, so anything after it, such as a time, makes the whole text no
    // date.
    if (i != s.size()) return std::nullopt;
    if (ny == 2) {
        y = YearOfTwoDigits(y, currentYear);
    } else if (ny == 4) {
        // Rejects four-digit years such as 0025.
        if (y < 100) return std::nullopt;
    } else {
        return std::nullopt;
    }
    Date date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    // The parts have only been checked for length so far; this refuses a month 13 or a 2/30.
    if (!date.ok()) return std::nullopt;
    return date;
}

bool IsDate(std::string_view text, int currentYear) { return ParseDate(text, currentYear).has_value(); }

namespace {

// A number of at least `width` digits, with leading zeros.
void AppendNumber(std::string& out, unsigned n, int width) {
    // Ten places hold the largest 32-bit number. Digits are collected last one first and written
    // out in reverse; the do loop gives 0 its one digit.
    char digits[10];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    for (int i = count; i < width; ++i) out += '0';
    while (count > 0) out += digits[--count];
}

} // namespace

std::string FormatDate(const Date& date, std::string_view pattern) {
    int y = static_cast<int>(date.year());
    unsigned m = static_cast<unsigned>(date.month());
    unsigned d = static_cast<unsigned>(date.day());
    // A pattern not tested for here is written as m/d/yyyy.
    const bool twoDigits = pattern == "m/d/yy";
    const bool padded = pattern == "mm/dd/yyyy" || pattern == "mm-dd-yyyy";
    const char mark = pattern == "mm-dd-yyyy" ? '-' : '/';
    // AppendNumber takes unsigned numbers, so a negative year must not reach it. The remainder is
    // shifted to stay positive: -5 gives 95.
    if (y < 0 || y > 9999) {
        char buf[32];
        if (twoDigits) {
            std::snprintf(buf, sizeof buf, "%u/%u/%02d", m, d, ((y % 100) + 100) % 100);
        } else {
            std::snprintf(buf, sizeof buf, padded ? "%02u%c%02u%c%04d" : "%u%c%u%c%04d", m, mark, d, mark, y);
        }
        return buf;
    }
    // Every table read writes each row's date: the digits are put down without a format string.
    std::string out;
    out.reserve(10);
    AppendNumber(out, m, padded ? 2 : 1);
    out += mark;
    AppendNumber(out, d, padded ? 2 : 1);
    out += mark;
    // Four digits even before the year 1000, or the text would not read back.
    AppendNumber(out, static_cast<unsigned>(twoDigits ? y % 100 : y), twoDigits ? 2 : 4);
    return out;
}

std::string CenturyForm(const Date& date, int currentYear) {
    int y = static_cast<int>(date.year());
    // Both tests are needed. In 2027, 1950 would read back correctly from 50 but lies in another
    // century, and 2047 shares the century but 47 reads as 1947; both get four digits.
    bool sameCentury = y / 100 == currentYear / 100;
    if (sameCentury && YearOfTwoDigits(y % 100, currentYear) == y) return FormatDate(date, "m/d/yy");
    return FormatDate(date, "m/d/yyyy");
}

// Counting through sys_days takes care of month lengths and leap years: 2/28/2024 to 3/1/2024 is
// 2.
long DayCount(const Date& from, const Date& to) {
    return static_cast<long>((sys_days{to} - sys_days{from}).count());
}

} // namespace tukan
