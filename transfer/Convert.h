#pragma once

#include "platform/Dates.h"
#include "units/Units.h"

#include <optional>
#include <string>
#include <string_view>

namespace tukan::transfer {

// A source text as a cell can hold it: '"' becomes an apostrophe, line breaks
// and tabs one blank, blanks around it dropped.
std::string Cleaned(std::string_view text);

// A number as a source file writes it, with '.' or ',' as the decimal mark:
// blanks, currency signs and unit words around it are dropped, and the other
// mark groups thousands only in groups of three ("1,249.00", "52.310" with a
// comma mark). Anything else (no digits, "9,99" with a '.' mark) is nullopt.
std::optional<double> ParseNumber(std::string_view text, char decimalMark);

// Lower case of ASCII, Latin-1 and basic Cyrillic letters in UTF-8 text, for
// matching header and category words.
std::string LowerText(std::string_view text);

// The largest magnitude the tables' four-decimal arithmetic takes.
inline constexpr double kLargestValue = 9.0e14;
// Finite and within kLargestValue either side of zero.
bool InRange(double value);

// Fixed decimals (0 to 9), '.' as the point, whatever the locale ("10.570").
// A value not InRange throws Failure 6 ("Overflow").
std::string Fixed(double value, int decimals);
// Rounded to at most `decimals` places, trailing zeros dropped ("12345.6", "812").
std::string Trimmed(double value, int decimals);

// The $/Gal. to write for a fill-up of `gallons` (the text written, 3
// decimals) that cost `total`: `price` when gallons x price rounds to the
// total's cents, else total / gallons with the fewest decimals (3 to 6) that
// does. `exact` says whether the total is reproduced.
struct FittedPrice {
    std::string text;
    bool exact = true;
};
FittedPrice FitPrice(double gallons, double total, std::optional<double> price);

// A date and time of day as source files write them: year first
// (2024-01-06, 2024-1-6, 2024/01/06), day.month.year, or a/b/year read day
// first for DateOrder::DayMonthYear and month first otherwise; a time after
// the date or on its own is kept as minutes.
struct SourceDate {
    Date date;
    int minutes = -1;
};
std::optional<SourceDate> ParseSourceDate(std::string_view text, DateOrder order, int currentYear);
// Minutes of "15:04", "3:04 PM", "15:04:05"; -1 when not a time.
int ParseTime(std::string_view text);

// What a slash or dash date with the day and month both up front says
// about the order: 1 day-first (the first part is above 12), 2 month-first
// (the second is), 0 nothing.
int DateOrderEvidence(std::string_view text);

} // namespace tukan::transfer
