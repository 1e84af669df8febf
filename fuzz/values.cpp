// Values: the leading number and the whole-text number of any text, their
// plain decimal text read back, and the four-decimal type's text read back.

#include "FuzzSupport.h"

#include "platform/Failure.h"
#include "platform/Values.h"

#include <cmath>

using namespace tukan;

namespace {
// A text is read through a double, exact to 15 significant digits.
bool ReadsBackExactly(Fixed4 f) { return f.Raw() > -1000000000000000 && f.Raw() < 1000000000000000; }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Bytes(data, size);

    const double v = Val(text);
    FUZZ_CHECK(std::isfinite(v));
    FUZZ_CHECK(Val(PlainDecimal(v)) == v);

    if (auto n = NumberValue(text)) {
        FUZZ_CHECK(std::isfinite(*n));
        FUZZ_CHECK(IsNumber(text));
        const std::string plain = PlainDecimal(*n);
        FUZZ_CHECK(NumberValue(plain) == *n || (*n == 0 && NumberValue(plain) == 0.0));
    } else {
        FUZZ_CHECK(!IsNumber(text));
    }

    try {
        const Fixed4 f = Fixed4::FromText(text);
        FUZZ_CHECK(f.Raw() >= -Fixed4::kMaxRaw);
        if (ReadsBackExactly(f)) FUZZ_CHECK(Fixed4::FromText(f.ToText()) == f);
        FUZZ_CHECK((-f).ToText() == (f.Raw() == 0 ? "0" : (f.Raw() < 0 ? f.ToText().substr(1) : "-" + f.ToText())));
        // Arithmetic either gives a value in the range or raises Overflow or Division by zero.
        const Fixed4 g = Fixed4::FromDouble(Val(text.substr(text.size() / 2)));
        for (int op = 0; op < 4; ++op) {
            try {
                Fixed4 r = op == 0 ? f + g : op == 1 ? f - g : op == 2 ? f * g : f / g;
                FUZZ_CHECK(r.Raw() >= -Fixed4::kMaxRaw);
                if (ReadsBackExactly(r)) FUZZ_CHECK(Fixed4::FromText(r.ToText()) == r);
            } catch (const Failure& e) {
                FUZZ_CHECK(e.Number() == err::Overflow || e.Number() == err::DivisionByZero);
            }
        }
    } catch (const Failure& e) {
        FUZZ_CHECK(e.Number() == err::Overflow);
    }
    return 0;
}
