/*
 * Turns text into numbers and back, does exact four-place arithmetic and cuts UTF-8 text by
 * characters. Val takes the leading number of a text and gives 0 for none, while NumberValue wants
 * the whole text to be a number and tries the quick ReadDecimalDigits before its own slower scan.
 * Both scans collect a cleaned copy and leave the conversion to ReadDecimal. Fixed4 takes doubles
 * and texts in through RoundedRaw, and its results pass through FromRaw, which keeps the range
 * symmetric.
 */
#include "platform/Values.h"
#include "platform/Characters.h"

#include "platform/Failure.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tukan {

namespace {


// Rounds a/b half away from zero, in 128-bit to keep products exact.
std::int64_t DivRound(__int128 a, __int128 b) {
    // Works on magnitudes and puts the sign back last, so both signs round alike: -15 / 10 gives
    // quotient 1 and remainder 5, doubled 10 reaches 10, and the result is -2. The divisor must
    // not be 0.
    bool negative = (a < 0) != (b < 0);
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    __int128 q = a / b;
    if ((a % b) * 2 >= b) ++q;
    // A wrapped result would be silently wrong money.
    if (q > std::numeric_limits<std::int64_t>::max()) throw Failure(err::Overflow);
    return static_cast<std::int64_t>(negative ? -q : q);
}

// Ten-thousandths of a value, rounded half away from zero on its shortest
// decimal text: 0.00015 is held in binary just below the half, yet is meant
// as 0.00015 and must round up, while 0.000049999 must not.
std::int64_t RoundedRaw(double value) {
    // 9.0e14 times 10000 is 9.0e18, still below the 64-bit limit of about 9.22e18, so the digit
    // loops below cannot overflow.
    if (!std::isfinite(value) || std::fabs(value) > 9.0e14) throw Failure(err::Overflow);
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (res.ec != std::errc()) throw Failure(err::Overflow);
    std::string_view t(buf, static_cast<std::size_t>(res.ptr - buf));
    bool negative = !t.empty() && t[0] == '-';
    if (negative) t.remove_prefix(1);
    auto dot = t.find('.');
    std::string_view whole = t.substr(0, dot);
    std::string_view frac = dot == std::string_view::npos ? std::string_view{} : t.substr(dot + 1);
    std::int64_t raw = 0;
    for (char c : whole) raw = raw * 10 + (c - '0');
    // Takes exactly four decimals, with 0 for missing ones: "12.5" becomes 12, then 5, 0, 0, 0, so
    // 125000.
    for (std::size_t i = 0; i < 4; ++i) raw = raw * 10 + (i < frac.size() ? frac[i] - '0' : 0);
    // The fifth decimal alone settles the rounding: 0.00015 gives 1 from its first four decimals,
    // then 5 raises it to 2.
    if (frac.size() > 4 && frac[4] >= '5') ++raw;
    return negative ? -raw : raw;
}

// Reads a plain decimal text ("-12.5", "3e4") with '.' as the decimal point
// whatever the locale; nullopt when it is out of range.
std::optional<double> ReadDecimal(const std::string& buf) {
    const char* first = buf.data();
    const char* last = buf.data() + buf.size();
    // from_chars accepts a leading minus but no plus.
    if (first != last && *first == '+') ++first;
    double v = 0;
    auto res = std::from_chars(first, last, v, std::chars_format::general);
    if (res.ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    return v;
}

} // namespace

double Val(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && IsBlank(s[i])) ++i;
    std::string buf;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) buf += s[i++];
    bool digits = false;
    bool point = false;
    while (i < s.size()) {
        if (IsDigit(s[i])) {
            digits = true;
            buf += s[i++];
        } else if (s[i] == '.' && !point) {
            point = true;
            buf += s[i++];
        } else {
            break;
        }
    }
    if (!digits) return 0.0;
    // The exponent letter may also be d or D; it is written as e, the form from_chars reads.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
        std::size_t start = j;
        while (j < s.size() && IsDigit(s[j])) exp += s[j++];
        // The exponent counts only with at least one digit: "2d3" gives 2000, "3e" gives 3.
        if (j > start) buf += exp;
    }
    // A number out of a double's range gives 0 as well.
    return ReadDecimal(buf).value_or(0.0);
}

namespace {

// Indexed by the number of decimals. The last index is 15, the most digits ReadDecimalDigits lets
// through.
constexpr std::int64_t kTens[] = {1,           10,           100,           1000,           10000,
                                  100000,      1000000,      10000000,      100000000,      1000000000,
                                  10000000000, 100000000000, 1000000000000, 10000000000000, 100000000000000,
                                  1000000000000000};

} // namespace

std::optional<DecimalDigits> ReadDecimalDigits(std::string_view t) {
    // Every number cell of every table read passes here: one tight pass.
    const char* p = t.data();
    const char* e = p + t.size();
    while (p < e && IsBlank(*p)) ++p;
    while (e > p && IsBlank(e[-1])) --e;
    DecimalDigits d;
    if (p < e && (*p == '-' || *p == '+')) d.negative = *p++ == '-';
    std::int64_t digits = 0;
    int whole = 0, decimals = 0;
    for (; p < e; ++p) {
        // Characters below '0' wrap round to large unsigned values, so one comparison with 10
        // rules out everything that is not a digit.
        const unsigned c = static_cast<unsigned>(static_cast<unsigned char>(*p)) - '0';
        if (c < 10) {
            // Leading zeros count towards the 15 too; a longer text is left to the scan in
            // NumberValue.
            if (++whole > 15) return std::nullopt;
            digits = digits * 10 + c;
        } else if (*p == ',' && whole > 0 && p + 1 < e && IsDigit(p[1])) {
            // A thousands comma, skipped wherever it stands between digits, as NumberValue does.
        } else {
            break;
        }
    }
    if (whole == 0) return std::nullopt;
    if (p < e) {
        // The loop above stopped at something other than a digit or a thousands comma, and only a
        // point may follow. Commas after the point are refused below.
        if (*p++ != '.') return std::nullopt;
        for (; p < e; ++p) {
            const unsigned c = static_cast<unsigned>(static_cast<unsigned char>(*p)) - '0';
            if (c >= 10 || whole + ++decimals > 15) return std::nullopt;
            digits = digits * 10 + c;
        }
        if (decimals == 0) return std::nullopt;
    }
    d.digits = digits;
    d.whole = whole;
    d.decimals = decimals;
    return d;
}

// The digits and the power of ten are both held exactly, so their quotient is
// the double nearest the text, as reading the text gives it.
double DecimalDigits::Value() const {
    const double v = static_cast<double>(digits) / static_cast<double>(kTens[decimals]);
    return negative ? -v : v;
}

std::string DecimalDigits::Plain() const {
    // Leaves out the sign, so "-0" gives "0" as PlainDecimal does.
    if (digits == 0) return "0";
    std::int64_t n = digits;
    int places = decimals;
    while (places > 0 && n % 10 == 0) {
        n /= 10;
        --places;
    }
    std::string t = std::to_string(n);
    if (places > 0) {
        // Pads so that a digit stands before the point: digits 5 with 2 places becomes "005", then
        // "0.05".
        if (static_cast<int>(t.size()) <= places) t.insert(0, static_cast<std::size_t>(places) - t.size() + 1, '0');
        t.insert(t.size() - static_cast<std::size_t>(places), 1, '.');
    }
    return negative ? "-" + t : t;
}

std::optional<double> NumberValue(std::string_view s) {
    // Most numbers are short plain decimals: read without a copy of the text.
    if (const auto d = ReadDecimalDigits(s)) return d->Value();
    // Reached by texts the quick reading refuses, among them ".5", "12." and numbers of more than
    // 15 digits, as well as by texts that are no number.
    s = Trim(s);
    std::string buf;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) buf += s[i++];
    bool digits = false;
    bool point = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (IsDigit(c)) {
            digits = true;
            buf += c;
        } else if (c == ',' && !point && digits) {
            // thousands comma: only between digits of the whole part
            if (i + 1 >= s.size() || !IsDigit(s[i + 1])) return std::nullopt;
        } else if (c == '.' && !point) {
            point = true;
            buf += c;
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    return ReadDecimal(buf);
}

bool IsNumber(std::string_view s) { return NumberValue(s).has_value(); }

namespace {
// Each comma stands between a digit and a group of exactly three digits that
// ends the whole part or meets another such comma.
bool CommasAreThousands(std::string_view s) {
    // In "12,345.6" the comma has a digit before it and exactly three up to the point, so it
    // passes; "44,1" and "1,2345" fail on the group length. The length of the group before the
    // first comma is not checked.
    const std::size_t point = s.find('.');
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != ',') continue;
        if (point != std::string_view::npos && i > point) return false;
        if (i == 0 || !IsDigit(s[i - 1])) return false;
        std::size_t j = i + 1;
        while (j < s.size() && IsDigit(s[j])) ++j;
        if (j - i - 1 != 3) return false;
    }
    return true;
}
} // namespace

NumberEntry ReadNumberEntry(std::string_view s) {
    // Must come before NumberValue, which skips a comma between digits and would read "44,1" as
    // 441.
    if (s.find(',') != std::string_view::npos && !CommasAreThousands(s)) {
        return {std::nullopt, NumberEntry::Problem::DecimalComma};
    }
    if (auto v = NumberValue(s)) return {v, NumberEntry::Problem::None};
    return {std::nullopt, NumberEntry::Problem::NotANumber};
}

std::string PlainDecimal(double value) {
    if (!std::isfinite(value)) return "0";
    // Also catches negative zero, which would otherwise be written "-0".
    if (value == 0.0) return "0";
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (res.ec != std::errc()) return "0";
    return std::string(buf, res.ptr);
}

Fixed4 Fixed4::FromDouble(double value) { return FromRaw(RoundedRaw(value)); }

// Text without a leading number becomes 0, as Val gives it, not an error.
Fixed4 Fixed4::FromText(std::string_view text) { return FromRaw(RoundedRaw(Val(text))); }

void Fixed4::ThrowOverflow() { throw Failure(err::Overflow); }

Fixed4 Fixed4::FromRaw(std::int64_t ten_thousandths) {
    // The one value this refuses is the lowest 64-bit integer, whose negation does not fit;
    // operator- and ToText negate without a check because of it.
    if (ten_thousandths < -kMaxRaw) ThrowOverflow();
    Fixed4 f;
    f.raw_ = ten_thousandths;
    return f;
}

Fixed4 Fixed4::operator+(Fixed4 o) const {
    std::int64_t r;
    // Catches a sum that wraps; FromRaw then refuses the one value that fits 64 bits but lies
    // outside the symmetric range.
    if (__builtin_add_overflow(raw_, o.raw_, &r)) ThrowOverflow();
    return FromRaw(r);
}

Fixed4 Fixed4::operator-(Fixed4 o) const {
    std::int64_t r;
    if (__builtin_sub_overflow(raw_, o.raw_, &r)) ThrowOverflow();
    return FromRaw(r);
}

std::string Fixed4::ToText() const {
    std::int64_t a = raw_ < 0 ? -raw_ : raw_;
    // The sign is kept apart because the whole part may be 0: raw -1 gives "0" and fraction
    // "0001", together "-0.0001".
    std::string s = std::to_string(a / 10000);
    std::int64_t frac = a % 10000;
    if (frac != 0) {
        std::string f = std::to_string(frac);
        f.insert(0, 4 - f.size(), '0');
        while (!f.empty() && f.back() == '0') f.pop_back();
        s += "." + f;
    }
    return raw_ < 0 ? "-" + s : s;
}

Fixed4 Fixed4::operator*(Fixed4 o) const {
    // The product of two raw values is scaled by 10000 twice, so one factor is divided out: 1.5 *
    // 0.5 is 15000 * 5000 / 10000 = 7500, or 0.75.
    return FromRaw(DivRound(static_cast<__int128>(raw_) * o.raw_, 10000));
}

Fixed4 Fixed4::operator/(Fixed4 o) const {
    if (o.raw_ == 0) throw Failure(err::DivisionByZero);
    // Scaling the dividend first keeps the four places: 1 / 3 is 100000000 / 30000, rounded to
    // 3333, or 0.3333.
    return FromRaw(DivRound(static_cast<__int128>(raw_) * 10000, o.raw_));
}

} // namespace tukan

namespace tukan {

namespace {
// In UTF-8 the bytes after the first of a character have the form 10xxxxxx, so counting the other
// bytes counts characters.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
} // namespace

std::size_t Utf8Length(std::string_view text) {
    std::size_t n = 0;
    for (char c : text) {
        if (!IsContinuation(c)) ++n;
    }
    return n;
}

std::string Utf8Left(std::string_view text, std::size_t n) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsContinuation(text[i])) {
            // Cuts just before the character after the n-th, so the n-th keeps all its bytes; with
            // n = 0 the result is empty.
            if (count == n) return std::string(text.substr(0, i));
            ++count;
        }
    }
    return std::string(text);
}

} // namespace tukan
