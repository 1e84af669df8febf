#include "platform/Values.h"

#include "platform/Failure.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tukan {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Rounds a/b half away from zero, in 128-bit to keep products exact.
std::int64_t DivRound(__int128 a, __int128 b) {
    bool negative = (a < 0) != (b < 0);
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    __int128 q = a / b;
    if ((a % b) * 2 >= b) ++q;
    return static_cast<std::int64_t>(negative ? -q : q);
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
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
        std::size_t start = j;
        while (j < s.size() && IsDigit(s[j])) exp += s[j++];
        if (j > start) buf += exp;
    }
    double v = std::strtod(buf.c_str(), nullptr);
    if (!std::isfinite(v)) return 0.0;
    return v;
}

std::optional<double> NumberValue(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    s = s.substr(b, e - b);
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
    double v = std::strtod(buf.c_str(), nullptr);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

bool IsNumber(std::string_view s) { return NumberValue(s).has_value(); }

std::string PlainDecimal(double value) {
    if (!std::isfinite(value)) return "0";
    if (value == 0.0) return "0";
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (res.ec != std::errc()) return "0";
    return std::string(buf, res.ptr);
}

Fixed4 Fixed4::FromDouble(double value) {
    if (!std::isfinite(value) || std::fabs(value) > 9.0e14) throw Failure(6); // Overflow
    return FromRaw(static_cast<std::int64_t>(std::llround(value * 10000.0)));
}

Fixed4 Fixed4::FromText(std::string_view text) {
    // Through the decimal digits rather than a double, so "0.00005" rounds up.
    double v = Val(text);
    if (std::fabs(v) > 9.0e14) throw Failure(6);
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    std::string t(buf, res.ptr);
    bool negative = !t.empty() && t[0] == '-';
    if (negative) t.erase(0, 1);
    auto dot = t.find('.');
    std::int64_t whole = std::stoll(t.substr(0, dot));
    std::string frac = t.substr(dot + 1); // 6 digits
    std::int64_t raw = whole * 10000 + std::stoll(frac.substr(0, 4));
    if (std::stoi(frac.substr(4, 2)) >= 50) ++raw;
    return FromRaw(negative ? -raw : raw);
}

std::string Fixed4::ToText() const {
    std::int64_t a = raw_ < 0 ? -raw_ : raw_;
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
    return FromRaw(DivRound(static_cast<__int128>(raw_) * o.raw_, 10000));
}

Fixed4 Fixed4::operator/(Fixed4 o) const {
    if (o.raw_ == 0) throw Failure(11);
    return FromRaw(DivRound(static_cast<__int128>(raw_) * 10000, o.raw_));
}

} // namespace tukan

namespace tukan {

namespace {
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
            if (count == n) return std::string(text.substr(0, i));
            ++count;
        }
    }
    return std::string(text);
}

} // namespace tukan
