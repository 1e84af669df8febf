#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tukan {

// Leading number of a text: blanks skipped, optional sign, digits with at most
// one decimal point, optional exponent; stops at the first other character
// (a thousands comma included). 0 when there is none.
double Val(std::string_view text);

// True when the whole text is a number: blanks around it, an optional sign,
// digits with thousands commas, at most one decimal point, at least one digit.
bool IsNumber(std::string_view text);

// Value of a text that IsNumber accepts (commas skipped); nullopt otherwise.
std::optional<double> NumberValue(std::string_view text);

// What a typed number entry is worth. The decimal mark is the point; a comma
// is a thousands separator only with exactly three digits after it (12,345.6),
// so "44,1" is refused instead of being read as 441. Every box and cell that
// takes a typed number reads it through this one rule.
struct NumberEntry {
    enum class Problem { None, DecimalComma, NotANumber };
    std::optional<double> value; // set when Problem::None
    Problem problem = Problem::None;
};
NumberEntry ReadNumberEntry(std::string_view text);
// The message for Problem::DecimalComma.
inline constexpr const char* kDecimalCommaMessage = "Use a point for decimals: 44.1";

// A short plain decimal text ("1,049.95", " -3.159"): its sign, its digits as
// one whole number and how many of them follow the point. Only texts NumberValue
// accepts with digits before the point, any after it, and at most 15 digits in
// all, which a double holds exactly with these digits as its shortest text;
// nullopt for any other text. The number, its plain text and its amount come
// straight from the digits, as NumberValue, PlainDecimal and Fixed4 give them.
struct DecimalDigits {
    bool negative = false;
    std::int64_t digits = 0;
    int whole = 0, decimals = 0;

    double Value() const;
    // PlainDecimal(Value()).
    std::string Plain() const;
};
std::optional<DecimalDigits> ReadDecimalDigits(std::string_view text);

// Plain decimal text of a value: no exponent, no trailing zeros, the shortest
// text that reads back as the same double ("0.5", "-320.5", "12").
std::string PlainDecimal(double value);

// Exact decimal with four places, held as ten-thousandths. Every result is
// rounded half away from zero to four places.
class Fixed4 {
public:
    // The range is symmetric, so that every value has a negation and a text.
    static constexpr std::int64_t kMaxRaw = INT64_MAX;

    constexpr Fixed4() = default;
    // Below -kMaxRaw throws Failure 6 ("Overflow").
    static Fixed4 FromRaw(std::int64_t ten_thousandths);
    static Fixed4 FromDouble(double value);
    // Value of the text as Val reads it.
    static Fixed4 FromText(std::string_view text);

    constexpr std::int64_t Raw() const { return raw_; }
    double ToDouble() const { return static_cast<double>(raw_) / 10000.0; }
    // Plain decimal text without trailing zeros ("12.5", "-0.0001", "3").
    std::string ToText() const;

    // A result beyond the range throws Failure 6 ("Overflow") rather than wrapping.
    Fixed4 operator+(Fixed4 o) const;
    Fixed4 operator-(Fixed4 o) const;
    Fixed4 operator-() const { return FromRaw(-raw_); }
    Fixed4 operator*(Fixed4 o) const;
    // Division by zero throws Failure 11 ("Division by zero").
    Fixed4 operator/(Fixed4 o) const;
    Fixed4& operator+=(Fixed4 o) { return *this = *this + o; }
    Fixed4& operator-=(Fixed4 o) { return *this = *this - o; }
    auto operator<=>(const Fixed4&) const = default;

private:
    [[noreturn]] static void ThrowOverflow();

    std::int64_t raw_ = 0;
};

} // namespace tukan

namespace tukan {

// Number of characters (code points) of a UTF-8 text, and its first n characters.
std::size_t Utf8Length(std::string_view text);
std::string Utf8Left(std::string_view text, std::size_t n);

} // namespace tukan
