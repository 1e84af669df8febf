/*
 * Turns text from source files into clean cells, numbers, dates and times, and writes numbers back
 * as text that does not depend on the locale. The parsers report unusable input through an empty
 * optional or -1, while the formatting and price functions throw an overflow Failure for values
 * they cannot hold. Numbers pass through a plain digit string before conversion. Price fitting
 * compares whole cents in 128-bit integers, so binary fractions cannot tip a comparison.
 */
#include "transfer/Convert.h"
#include "platform/Characters.h"
#include "platform/EntryFilter.h"

#include "platform/Failure.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace tukan::transfer {

std::string Cleaned(std::string_view text) {
    std::string t;
    for (char c : text) {
        // A run of control characters gives one blank, and none at the start: "a\r\n\tb" becomes
        // "a b". Ordinary blanks inside the text are not merged.
        if (IsControlChar(c)) {
            if (!t.empty() && t.back() != ' ') t += ' ';
        } else {
            t += FileSafeChar(c);
        }
    }
    const std::size_t first = t.find_first_not_of(' ');
    // Text of blanks alone must leave here, as substr would throw on npos.
    if (first == std::string::npos) return {};
    return t.substr(first, t.find_last_not_of(' ') - first + 1);
}

namespace {


// Reads digits grouped by `group` (in threes after the first group) and an
// optional fraction after `mark`; false on any other character.
bool ReadGrouped(std::string_view s, char mark, char group, std::string& plain) {
    // Splits at the first mark; a second one lands in the fraction and fails the digit test there.
    std::size_t point = s.find(mark);
    std::string_view whole = s.substr(0, point);
    std::string_view frac = point == std::string_view::npos ? std::string_view{} : s.substr(point + 1);
    if (point != std::string_view::npos && frac.empty() && whole.empty()) return false;
    std::size_t groupAt = whole.find(group);
    if (groupAt != std::string_view::npos) {
        // The first group has one to three digits, so "1234,567" is refused.
        if (groupAt == 0 || groupAt > 3) return false;
        std::size_t run = 0;
        for (std::size_t i = groupAt; i < whole.size(); ++i) {
            if (whole[i] == group) {
                // Each later group must be complete when the next sign or the end is reached:
                // "1,249" ends with a run of 3, "9,99" with 2 and is refused.
                if (i != groupAt && run != 3) return false;
                run = 0;
            } else if (IsDigit(whole[i])) {
                ++run;
            } else {
                return false;
            }
        }
        if (run != 3) return false;
    }
    for (char c : whole) {
        if (IsDigit(c))
            plain += c;
        else if (c != group)
            return false;
    }
    // A number that starts with its mark gets a leading zero: ".5" becomes "0.5".
    if (plain.empty()) plain.push_back('0');
    if (point != std::string_view::npos) {
        plain += '.';
        for (char c : frac) {
            if (!IsDigit(c)) return false;
            plain += c;
        }
    }
    return true;
}

} // namespace

std::optional<double> ParseNumber(std::string_view s, char mark) {
    // Keep the run from the first sign or digit to the last digit; what is
    // around it is currency and unit text.
    std::size_t b = 0;
    // The mark counts as a start only right before a digit, so ".5" keeps its point while the dot
    // in "Rs. 500" is skipped.
    while (b < s.size() && !IsDigit(s[b]) && s[b] != '-' && !(s[b] == mark && b + 1 < s.size() && IsDigit(s[b + 1])))
        ++b;
    std::size_t e = s.size();
    while (e > b && !IsDigit(s[e - 1])) --e;
    if (b >= e) return std::nullopt;
    std::string_view body = s.substr(b, e - b);
    bool negative = false;
    if (body.front() == '-') {
        negative = true;
        body.remove_prefix(1);
        while (!body.empty() && body.front() == ' ') body.remove_prefix(1);
    }
    if (body.empty()) return std::nullopt;
    const char group = mark == ',' ? '.' : ',';
    std::string cleaned;
    for (char c : body) {
        // Blanks and apostrophes group thousands in some locales.
        if (c == ' ' || c == '\'') continue;
        cleaned += c;
    }
    // A non-breaking or narrow blank inside the number.
    for (std::string_view nb : {std::string_view("\xC2\xA0"), std::string_view("\xE2\x80\xAF")}) {
        for (std::size_t p; (p = cleaned.find(nb)) != std::string::npos;) cleaned.erase(p, nb.size());
    }
    std::string plain;
    if (!ReadGrouped(cleaned, mark, group, plain)) return std::nullopt;
    double v = 0;
    // from_chars ignores the locale and wants '.', which ReadGrouped writes for either mark.
    // "$1,249.00" arrives here as "1249.00".
    auto r = std::from_chars(plain.data(), plain.data() + plain.size(), v);
    if (r.ec != std::errc() || r.ptr != plain.data() + plain.size() || !std::isfinite(v)) return std::nullopt;
    return negative ? -v : v;
}

std::string LowerText(std::string_view s) {
    std::string t(s);
    for (std::size_t i = 0; i < t.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(t[i]);
        if (c >= 'A' && c <= 'Z') {
            t[i] = static_cast<char>(c + 32);
        } else if (i + 1 < t.size()) {
            unsigned char n = static_cast<unsigned char>(t[i + 1]);
            // 0x97 is the multiplication sign, which sits among the capitals but has no lower
            // case.
            if (c == 0xC3 && n >= 0x80 && n <= 0x9E && n != 0x97) {
                t[i + 1] = static_cast<char>(n + 0x20); // À..Þ
            } else if (c == 0xD0 && n >= 0x90 && n <= 0x9F) {
                t[i + 1] = static_cast<char>(n + 0x20); // А..П
            } else if (c == 0xD0 && n >= 0xA0 && n <= 0xAF) {
                // The lower case of these letters lies in the next lead-byte block: D0 A0 becomes
                // D1 80. The text keeps its length in all branches.
                t[i] = static_cast<char>(0xD1); // Р..Я
                t[i + 1] = static_cast<char>(n - 0x20);
            }
            // Steps over the byte after a lead byte, which has been dealt with as part of the
            // pair.
            if (c >= 0xC0) ++i;
        }
    }
    return t;
}

bool InRange(double value) { return std::isfinite(value) && std::fabs(value) <= kLargestValue; }

std::string Fixed(double value, int decimals) {
    if (!InRange(value) || decimals < 0 || decimals > 9) throw Failure(err::Overflow);
    // std::round takes halves away from zero. With two decimals -0.004 scales to -0.4 and rounds
    // to negative zero, which the next step turns into plain zero.
    double scale = std::pow(10.0, decimals);
    double r = std::round(value * scale) / scale;
    if (r == 0) r = 0; // no "-0.00"
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed, decimals);
    if (res.ec != std::errc()) throw Failure(err::Overflow);
    return std::string(buf, res.ptr);
}

std::string Trimmed(double value, int decimals) {
    std::string t = Fixed(value, decimals);
    // Zeros are stripped only behind a point, so "800" written without decimals stays whole, while
    // "812.00" loses its zeros and then the point.
    if (t.find('.') != std::string::npos) {
        while (t.back() == '0') t.pop_back();
        if (t.back() == '.') t.pop_back();
    }
    return t;
}

namespace {

// Whole units of 10^-places of a text written with `places` decimals; past
// the 128-bit range throws Failure 6.
__int128 Units(const std::string& fixedText, int places) {
    __int128 v = 0;
    bool negative = false;
    // -1 until the point is seen, then the number of decimals read. "3.459" with 6 places gives
    // 3459 and three more factors of ten: 3459000. The text must not have more decimals than
    // `places`, as surplus digits are not cut.
    int after = -1;
    for (char c : fixedText) {
        if (c == '-')
            negative = true;
        else if (c == '.')
            after = 0;
        else if (IsDigit(c)) {
            if (__builtin_mul_overflow(v, 10, &v) || __builtin_add_overflow(v, c - '0', &v))
                throw Failure(err::Overflow);
            if (after >= 0) ++after;
        }
    }
    if (after < 0) after = 0;
    for (; after < places; ++after) {
        if (__builtin_mul_overflow(v, 10, &v)) throw Failure(err::Overflow);
    }
    return negative ? -v : v;
}

// Cents of gallons (thousandths) x price (millionths), rounded half up.
__int128 CostCents(__int128 galMilli, __int128 priceMicro) {
    __int128 p; // 10^-9
    if (__builtin_mul_overflow(galMilli, priceMicro, &p)) throw Failure(err::Overflow);
    // Division truncates toward zero, so half a cent is added with the sign of the product. 10.570
    // gallons at 3.459 give 10570 x 3459000 = 36561630000, which comes to 3656 cents.
    return (p + (p >= 0 ? 5000000 : -5000000)) / 10000000;
}

} // namespace

FittedPrice FitPrice(double gallons, double total, std::optional<double> price) {
    const __int128 galMilli = Units(Fixed(gallons, 3), 3);
    const __int128 totalCents = Units(Fixed(total, 2), 2);
    if (price) {
        // The given price is compared at four decimals, the precision it is returned with.
        if (CostCents(galMilli, Units(Fixed(*price, 4), 6)) == totalCents) return {Trimmed(*price, 4), true};
    }
    // Guards the division below; gallons under 0.0005 also round to zero here.
    if (galMilli == 0) return {price ? Fixed(*price, 4) : "0", false};
    // Divides by the rounded gallons, since that is the quantity the cost check multiplies. For
    // 10.570 gallons and 36.56 the quotient is about 3.45885, and "3.459" already fits.
    const double exact = total / (static_cast<double>(galMilli) / 1000.0);
    for (int d = 3; d <= 6; ++d) {
        std::string t = Fixed(exact, d);
        if (CostCents(galMilli, Units(t, 6)) == totalCents) return {t, true};
    }
    // Above 10,000 gallons one step in the sixth decimal moves the total by more than a cent, so
    // it can happen that no price fits.
    return {Fixed(exact, 6), false};
}

namespace {

// Reads an unsigned run of digits; its length, 0 when none.
int Digits(std::string_view s, std::size_t& i, int& value) {
    int n = 0;
    value = 0;
    // Nine digits always fit an int; further ones stay unread for the caller to deal with.
    while (i < s.size() && IsDigit(s[i]) && n < 9) {
        value = value * 10 + (s[i] - '0');
        ++i;
        ++n;
    }
    return n;
}


int FullYear(int y, int digits, int currentYear) {
    if (digits == 4) return y;
    if (digits == 2) return YearOfTwoDigits(y, currentYear);
    return -1;
}

} // namespace

int ParseTime(std::string_view s) {
    s = Trim(s);
    std::size_t i = 0;
    int h = 0, m = 0, sec = 0;
    int nh = Digits(s, i, h);
    // The hour may have one digit, but minutes and seconds need two.
    if (nh < 1 || nh > 2 || i >= s.size() || s[i] != ':') return -1;
    ++i;
    if (Digits(s, i, m) != 2) return -1;
    if (i < s.size() && s[i] == ':') {
        ++i;
        if (Digits(s, i, sec) != 2) return -1;
        if (i < s.size() && s[i] == '.') {
            ++i;
            int frac;
            // Seconds and their fraction are checked or skipped but do not enter the result.
            Digits(s, i, frac);
        }
    }
    std::string_view rest = Trim(s.substr(i));
    if (!rest.empty()) {
        const std::string r = AsciiUpper(rest);
        if (r == "AM" || r == "A.M.") {
            // With a half-day mark the hour must be 1 to 12. "12:05 AM" gives 5 and "3:04 PM"
            // gives 15 x 60 + 4 = 904. "Z" is accepted without shifting the time.
            if (h < 1 || h > 12) return -1;
            if (h == 12) h = 0;
        } else if (r == "PM" || r == "P.M.") {
            if (h < 1 || h > 12) return -1;
            if (h != 12) h += 12;
        } else if (r != "Z") {
            return -1;
        }
    }
    if (h > 23 || m > 59 || sec > 59) return -1;
    return h * 60 + m;
}

std::optional<SourceDate> ParseSourceDate(std::string_view s, DateOrder order, int currentYear) {
    s = Trim(s);
    std::size_t i = 0;
    int a = 0, b = 0, c = 0;
    int na = Digits(s, i, a);
    if (na == 0 || i >= s.size()) return std::nullopt;
    char sep = s[i];
    if (sep != '-' && sep != '/' && sep != '.') return std::nullopt;
    ++i;
    int nb = Digits(s, i, b);
    // Both separators must be the same character.
    if (nb < 1 || nb > 2 || i >= s.size() || s[i] != sep) return std::nullopt;
    ++i;
    int nc = Digits(s, i, c);
    if (nc == 0) return std::nullopt;
    if (i < s.size() && s[i] == '.' && sep == '.') ++i; // "06.01.2024."
    int y, m, d;
    // Four leading digits mean year first, whatever `order` says.
    if (na == 4) {
        if (nc > 2) return std::nullopt;
        y = a;
        m = b;
        d = c;
    } else {
        if (na > 2 || (nc != 2 && nc != 4)) return std::nullopt;
        y = FullYear(c, nc, currentYear);
        // Dots force day first; with slashes or dashes "03/04/2024" is 3 April for DayMonthYear
        // and March 4 otherwise.
        if (sep == '.' || order == DateOrder::DayMonthYear) {
            d = a;
            m = b;
        } else {
            m = a;
            d = b;
        }
    }
    using namespace std::chrono;
    Date date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    // ok() refuses days the calendar lacks, such as 30 February.
    if (!date.ok() || y < 1000 || y > 9999) return std::nullopt;
    SourceDate out{date, -1};
    std::string_view rest = s.substr(i);
    if (!rest.empty() && (rest.front() == 'T' || rest.front() == ' ' || rest.front() == ',')) {
        rest.remove_prefix(1);
        rest = Trim(rest);
        if (!rest.empty()) {
            out.minutes = ParseTime(rest);
            // A bad time refuses the whole date, but a separator with nothing after it leaves
            // minutes at -1.
            if (out.minutes < 0) return std::nullopt;
        }
    } else if (!Trim(rest).empty()) {
        return std::nullopt;
    }
    return out;
}

int DateOrderEvidence(std::string_view s) {
    s = Trim(s);
    std::size_t i = 0;
    int a = 0, b = 0, c = 0;
    int na = Digits(s, i, a);
    if (na < 1 || na > 2 || i >= s.size() || (s[i] != '/' && s[i] != '-')) return 0;
    char sep = s[i++];
    int nb = Digits(s, i, b);
    if (nb < 1 || nb > 2 || i >= s.size() || s[i] != sep) return 0;
    ++i;
    if (Digits(s, i, c) == 0) return 0;
    // "25/03/2024" gives 1, "03/25/2024" gives 2. When both parts are at most 12, or both above
    // it, nothing can be concluded.
    if (a > 12 && b <= 12) return 1;
    if (b > 12 && a <= 12) return 2;
    return 0;
}

} // namespace tukan::transfer
