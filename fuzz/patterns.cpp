// Display patterns: any text through any pattern without a fault; a number
// through each of the program's patterns shows its value rounded to the
// pattern's decimals, and a text that is no number comes back unchanged.

#include "FuzzSupport.h"

#include "platform/Patterns.h"
#include "platform/Values.h"

#include <cmath>

using namespace tukan;

namespace {

struct Pattern {
    const char* picture;
    int decimals;
};

const Pattern kPatterns[] = {
    {"###,##0.0", 1}, {"$###,##0.00", 2}, {"######.##", 2}, {"#,###,##0.0", 1},
    {"$###,##0.000", 3}, {"###,##0", 0}, {"0.0000", 4},
};

std::string WithoutDollarsAndCommas(const std::string& s) {
    std::string r;
    for (char c : s) {
        if (c != '$' && c != ',') r += c;
    }
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view all = fuzz::Bytes(data, size);
    // Text and pattern, split at the first NUL; without one the text stands alone.
    const std::size_t cut = all.find('\0');
    const std::string_view text = all.substr(0, cut);
    if (cut != std::string_view::npos) (void)FormatPattern(text, all.substr(cut + 1));

    const auto value = NumberValue(text);
    for (const Pattern& p : kPatterns) {
        const std::string shown = FormatPattern(text, p.picture);
        if (!value) {
            FUZZ_CHECK(shown == text);
            continue;
        }
        const auto back = NumberValue(WithoutDollarsAndCommas(shown));
        FUZZ_CHECK(back.has_value() || shown == "." || shown == "$.");
        const double got = back.value_or(0);
        const double tolerance = 0.5 * std::pow(10.0, -p.decimals) * (1 + 1e-9) + std::fabs(*value) * 1e-15;
        FUZZ_CHECK(std::fabs(got - *value) <= tolerance);
    }
    return 0;
}
