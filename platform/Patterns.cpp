/*
 * Formats a number by editing its decimal digits as strings. The pattern is split into prefix,
 * picture and suffix, and the value's plain text into whole and fraction digits. Those digits are
 * rounded, padded or trimmed to fit the picture, grouped, and joined with the literals. A text
 * that is no number, or a pattern without picture characters, gives the text back as it came.
 */
#include "platform/Patterns.h"

#include "platform/Values.h"

namespace tukan {

namespace {

bool IsDigitChar(char c) { return c == '#' || c == '0'; }

// Adds one to a string of decimal digits; may grow it by a digit.
void Increment(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return;
        }
    }
    digits.insert(digits.begin(), '1');
}

} // namespace

std::string FormatPattern(std::string_view text, std::string_view pattern) {
    auto value = NumberValue(text);
    if (!value) return std::string(text);

    // Split the pattern into a literal prefix, the numeric picture and a suffix.
    std::size_t first = pattern.find_first_of("#0,.");
    if (first == std::string_view::npos) return std::string(text);
    std::size_t last = pattern.find_last_of("#0,.");
    std::string_view prefix = pattern.substr(0, first);
    std::string_view suffix = pattern.substr(last + 1);
    std::string_view picture = pattern.substr(first, last - first + 1);

    std::size_t point = picture.find('.');
    std::string_view intPic = picture.substr(0, point);
    std::string_view fracPic = point == std::string_view::npos ? std::string_view{} : picture.substr(point + 1);
    int minInt = 0;
    bool grouping = false;
    for (char c : intPic) {
        if (c == '0') ++minInt;
        if (c == ',') grouping = true;
    }
    int decimals = 0, minFrac = 0;
    for (char c : fracPic) {
        if (IsDigitChar(c)) {
            ++decimals;
            // The rightmost "0" sets the minimum, so ".0#" has decimals 2 and minFrac 1: 2.50
            // shows as 2.5, and 2 as 2.0.
            if (c == '0') minFrac = decimals;
        }
    }

    std::string plain = PlainDecimal(*value);
    bool negative = !plain.empty() && plain[0] == '-';
    if (negative) plain.erase(0, 1);
    std::size_t dot = plain.find('.');
    std::string intDigits = plain.substr(0, dot);
    std::string fracDigits = dot == std::string::npos ? "" : plain.substr(dot + 1);

    // Round half away from zero on the decimal digits themselves.
    if (static_cast<int>(fracDigits.size()) > decimals) {
        bool up = fracDigits[decimals] >= '5';
        fracDigits.resize(decimals);
        if (up) {
            // Whole and fraction digits are joined so that a carry can cross the point: 9.96 to
            // one decimal becomes "99", then "100", split again into "10" and "0".
            std::string all = intDigits + fracDigits;
            Increment(all);
            intDigits = all.substr(0, all.size() - decimals);
            fracDigits = all.substr(all.size() - decimals);
        }
    }
    fracDigits.resize(decimals, '0');
    while (static_cast<int>(fracDigits.size()) > minFrac && fracDigits.back() == '0') fracDigits.pop_back();

    std::size_t nz = intDigits.find_first_not_of('0');
    // Leading zeros go, even a lone one, so that minInt alone decides what is shown before the
    // point.
    intDigits = nz == std::string::npos ? "" : intDigits.substr(nz);
    // Tested after rounding, so -0.004 at two decimals shows no minus.
    bool isZero = intDigits.empty() && fracDigits.find_first_not_of('0') == std::string::npos;
    if (static_cast<int>(intDigits.size()) < minInt) intDigits.insert(0, minInt - intDigits.size(), '0');

    if (grouping) {
        std::string grouped;
        for (std::size_t i = 0; i < intDigits.size(); ++i) {
            // A comma goes in wherever a multiple of three digits remains: in 1234567 before
            // indexes 1 and 4. Padding zeros are already in place and are grouped too.
            if (i > 0 && (intDigits.size() - i) % 3 == 0) grouped += ',';
            grouped += intDigits[i];
        }
        intDigits = std::move(grouped);
    }

    std::string out;
    if (negative && !isZero) out += '-';
    out += prefix;
    out += intDigits;
    if (point != std::string_view::npos) out += "." + fracDigits;
    out += suffix;
    return out;
}

} // namespace tukan
