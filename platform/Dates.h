#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tukan {

using Date = std::chrono::year_month_day;

// Today's date; tests hand in a clock of their own (FixedClock, tests/support).
class Clock {
public:
    virtual ~Clock() = default;
    virtual Date Today() const = 0;
    // Minutes since local midnight, for the times the status line tells.
    virtual int MinuteOfDay() const { return 0; }
    int CurrentYear() const { return static_cast<int>(Today().year()); }
};

class SystemClock : public Clock {
public:
    Date Today() const override;
    int MinuteOfDay() const override;
};

// Recognises month/day/year, separated by "/" or "-" (the same one twice),
// one- or two-digit month and day, two- or four-digit year, blanks around.
// A two-digit year falls in the hundred years from currentYear - 80 to
// currentYear + 19.
std::optional<Date> ParseDate(std::string_view text, int currentYear);
bool IsDate(std::string_view text, int currentYear);
// The year a two-digit year (0..99) stands for: the one in the hundred years
// from currentYear - 80 to currentYear + 19.
int YearOfTwoDigits(int twoDigits, int currentYear);

// What every date box and cell says when its text is not a date.
inline constexpr const char* kDateFormMessage = "Type the date as month/day/year, for example 4/15/25.";

// Patterns "m/d/yy", "m/d/yyyy", "mm/dd/yyyy" and "mm-dd-yyyy".
std::string FormatDate(const Date& date, std::string_view pattern);

// "m/d/yy" when the date lies in the current hundred years and its two-digit
// year reads back as the same year; "m/d/yyyy" otherwise.
std::string CenturyForm(const Date& date, int currentYear);

// Signed number of days from `from` to `to` (positive when `to` is later).
long DayCount(const Date& from, const Date& to);

} // namespace tukan
