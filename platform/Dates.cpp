#include "platform/Dates.h"
#include "platform/Characters.h"

#include <cstdio>

namespace tukan {

using namespace std::chrono;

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
    return Date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                day{static_cast<unsigned>(local.tm_mday)}};
}

namespace {


// Reads 1..maxLen digits at s[i]; returns the count read (0 when none).
int ReadDigits(std::string_view s, std::size_t& i, int& value) {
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

int TwoDigitYear(int yy, int currentYear) {
    int low = currentYear - 80;
    int y = (low / 100) * 100 + yy;
    if (y < low) y += 100;
    return y;
}

} // namespace

std::optional<Date> ParseDate(std::string_view s, int currentYear) {
    std::size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    s = s.substr(b, e - b);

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
    if (i != s.size()) return std::nullopt;
    if (ny == 2) {
        y = TwoDigitYear(y, currentYear);
    } else if (ny == 4) {
        if (y < 100) return std::nullopt;
    } else {
        return std::nullopt;
    }
    Date date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    if (!date.ok()) return std::nullopt;
    return date;
}

bool IsDate(std::string_view text, int currentYear) { return ParseDate(text, currentYear).has_value(); }

std::string FormatDate(const Date& date, std::string_view pattern) {
    int y = static_cast<int>(date.year());
    unsigned m = static_cast<unsigned>(date.month());
    unsigned d = static_cast<unsigned>(date.day());
    char buf[32];
    if (pattern == "m/d/yy") {
        std::snprintf(buf, sizeof buf, "%u/%u/%02d", m, d, ((y % 100) + 100) % 100);
    } else if (pattern == "mm/dd/yyyy") {
        std::snprintf(buf, sizeof buf, "%02u/%02u/%04d", m, d, y);
    } else if (pattern == "mm-dd-yyyy") {
        std::snprintf(buf, sizeof buf, "%02u-%02u-%04d", m, d, y);
    } else {
        // Four digits even before the year 1000, or the text would not read back.
        std::snprintf(buf, sizeof buf, "%u/%u/%04d", m, d, y);
    }
    return buf;
}

std::string CenturyForm(const Date& date, int currentYear) {
    int y = static_cast<int>(date.year());
    bool sameCentury = y / 100 == currentYear / 100;
    if (sameCentury && TwoDigitYear(y % 100, currentYear) == y) return FormatDate(date, "m/d/yy");
    return FormatDate(date, "m/d/yyyy");
}

long DayCount(const Date& from, const Date& to) {
    return static_cast<long>((sys_days{to} - sys_days{from}).count());
}

} // namespace tukan
