/*
 * Tests how numbers pass between text, double and the four-decimal Fixed4, and how UTF-8 text is
 * counted and cut. Val takes the number at the start of a text, while NumberValue and
 * ReadNumberEntry judge the whole text, the latter more strictly about commas. PlainDecimal writes
 * a finite double so that Val reads the same value back. Fixed4 keeps a 64-bit count of
 * ten-thousandths, rounds half away from zero and throws Failure instead of wrapping. Numbers are
 * also read and written under a locale with a decimal comma, which must not change the results.
 */
#include "platform/Values.h"

#include "platform/Failure.h"
#include "platform/Patterns.h"
#include "platform/qt/NumberLocale.h"
#include "support/CommaLocale.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace tukan {
namespace {

// ---- Val -------------------------------------------------------------------

struct ValCase {
    std::string text;
    double value;
};

TEST(Val, ReadsTheLeadingNumberAndStopsAtTheFirstOtherCharacter) {
    // A text with no number at its start gives 0 rather than an error. C's strtod would read nan,
    // inf and the hexadecimal 0x1A as numbers; here 0x1A ends at the x and gives 0, not 26.
    const std::vector<ValCase> cases = {
        {"123", 123},
        {"  42abc", 42},
        {"\t 8", 8},
        {"-3.5", -3.5},
        {"+7", 7},
        {"1,234", 1},          // a thousands comma ends the number
        {"1.2.3", 1.2},        // only one decimal point
        {"3.14.15", 3.14},
        {".5", 0.5},
        {"5.", 5},
        {"-.25", -0.25},
        {"1e3", 1000},
        {"1E-2", 0.01},
        {"2.5e+2", 250},
        {"7e2x", 700},
        {"1e", 1},             // an exponent without digits is not part of it
        {"1e+", 1},
        {"4 gallons", 4},
        {"12.5$", 12.5},
        {"007", 7},
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {"-", 0},
        {"+", 0},
        {".", 0},
        {"-.", 0},
        {"--5", 0},
        {"$5", 0},
        {",5", 0},
        {"e5", 0},
        {"nan", 0},
        {"inf", 0},
        {"infinity", 0},
        {"0x1A", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Val(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(Val, GivesZeroRatherThanInfinityForAnOutOfRangeExponent) {
    // The text is well formed but its value is beyond a double, so it gives the same 0 as a text
    // without a number.
    EXPECT_EQ(Val("1e400"), 0.0);
    EXPECT_EQ(Val("-1e400"), 0.0);
}

// ---- IsNumber / NumberValue -------------------------------------------------

struct NumberCase {
    std::string text;
    bool isNumber;
    double value; // only when isNumber
};

TEST(IsNumber, AcceptsOnlyAWholeTextThatIsOneNumber) {
    // Commas may stand only between digits and before the point, but their spacing is not checked
    // here. An exponent is refused, so 1e5 is no number although Val accepts that form.
    const std::vector<NumberCase> cases = {
        {"0", true, 0},
        {"12", true, 12},
        {"1,234.5", true, 1234.5},
        {"1,234,567", true, 1234567},
        {" -3 ", true, -3},
        {"\t7\t", true, 7},
        {"+4", true, 4},
        {".5", true, 0.5},
        {"5.", true, 5},
        {"-0.25", true, -0.25},
        {"1000000", true, 1000000},
        {"12.3.4", false, 0},
        {"-", false, 0},
        {"+", false, 0},
        {".", false, 0},
        {"-.", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"abc", false, 0},
        {"1/2", false, 0},
        {"12abc", false, 0},
        {"1 2", false, 0},
        {"$5", false, 0},
        {",5", false, 0},
        {"5,", false, 0},
        {"1,,000", false, 0},
        {"1.5,0", false, 0},   // no grouping after the decimal point
        {"+-3", false, 0},
        {"--3", false, 0},
        {"1e5", false, 0},
        {"nan", false, 0},
        {"inf", false, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsNumber(c.text), c.isNumber) << '"' << c.text << '"';
        auto v = NumberValue(c.text);
        ASSERT_EQ(v.has_value(), c.isNumber) << '"' << c.text << '"';
        if (v) {
            EXPECT_EQ(*v, c.value) << '"' << c.text << '"';
        }
    }
}

TEST(ReadNumberEntry, TakesThousandsCommasAndRefusesADecimalComma) {
    using P = NumberEntry::Problem;
    struct Case {
        const char* typed;
        P problem;
        double value;
    };
    // Here the commas must split the whole part into groups of three. NumberValue would drop the
    // comma and take 44,1 as 441, ten times what someone typing a decimal comma means, so such an
    // entry is refused with a problem of its own. A misplaced comma is reported that way too, as
    // in 1.5,000 and ,500.
    const std::vector<Case> cases = {
        {"44.1", P::None, 44.1},
        {"12,345.6", P::None, 12345.6},
        {"1,234,567", P::None, 1234567},
        {"-1,000", P::None, -1000},
        {" 2,500 ", P::None, 2500},
        {"44,1", P::DecimalComma, 0},
        {"612,00", P::DecimalComma, 0},
        {"12,5", P::DecimalComma, 0},
        {"1,2,3", P::DecimalComma, 0},
        {"15,65", P::DecimalComma, 0},
        {"1,2345", P::DecimalComma, 0},
        {"12,345,6", P::DecimalComma, 0},
        {",500", P::DecimalComma, 0},
        {"1.5,000", P::DecimalComma, 0},
        {"1,,000", P::DecimalComma, 0},
        {"12.3.4", P::NotANumber, 0},
        {"-", P::NotANumber, 0},
        {"abc", P::NotANumber, 0},
        {"", P::NotANumber, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const NumberEntry e = ReadNumberEntry(c.typed);
        EXPECT_EQ(e.problem, c.problem);
        ASSERT_EQ(e.value.has_value(), c.problem == P::None);
        if (e.value) EXPECT_EQ(*e.value, c.value);
    }
}

// ---- PlainDecimal -----------------------------------------------------------

struct PlainCase {
    double value;
    std::string text;
};

TEST(PlainDecimal, WritesThePlainShortestDecimal) {
    // The digits are the fewest that still name the same double: 0.1 stays 0.1, but 0.1 + 0.2 is a
    // different double from 0.3 and needs 17 digits. Negative zero loses its sign.
    const std::vector<PlainCase> cases = {
        {0.5, "0.5"},
        {-320.5, "-320.5"},
        {12, "12"},
        {0, "0"},
        {-0.0, "0"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e20, "100000000000000000000"},
        {1e-7, "0.0000001"},
        {-1.5e-5, "-0.000015"},
        {123456.789, "123456.789"},
        {1234567890123.0, "1234567890123"},
        {1000000, "1000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlainDecimal(c.value), c.text) << c.value;
    }
}

TEST(PlainDecimal, ReadsBackAsTheSameValueWithoutAnExponent) {
    // The extremes make long texts: 5e-324 becomes 323 zeros after the point and then a 5. The
    // comparison is exact, so one digit too few would show.
    const std::vector<double> values = {3.0 / 7.0, -2.0 / 3.0, 1e15 + 0.5, 123.456e10, 9.87654321e-9,
                                        std::numeric_limits<double>::max(), 5e-324, 0.001, 2.675};
    for (double v : values) {
        std::string t = PlainDecimal(v);
        EXPECT_EQ(t.find_first_of("eE"), std::string::npos) << t;
        EXPECT_EQ(Val(t), v) << t;
    }
}

TEST(PlainDecimal, GivesZeroForValuesThatAreNotFinite) {
    // None of these has a decimal form, so 0 is written and the text stays one that the readers
    // accept.
    EXPECT_EQ(PlainDecimal(std::numeric_limits<double>::infinity()), "0");
    EXPECT_EQ(PlainDecimal(-std::numeric_limits<double>::infinity()), "0");
    EXPECT_EQ(PlainDecimal(std::numeric_limits<double>::quiet_NaN()), "0");
}

// ---- DecimalDigits ----------------------------------------------------------

// The double a text names, read by the standard library without the commas.
double ReadByLibrary(std::string t) {
    std::erase(t, ',');
    std::erase(t, ' ');
    std::erase(t, '\t');
    // from_chars accepts a leading minus but not a plus, so the plus is dropped first.
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    double v = 0;
    // from_chars ignores the locale, so the result is the same wherever the test runs. When it
    // finds no number it leaves v at 0.
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}

TEST(DecimalDigits, AShortPlainDecimalIsReadStraightFromItsDigits) {
    struct Case {
        const char* text;
        // The digits without sign and point. nullopt means that this short way does not apply, not
        // that the text is no number: NumberValue still takes forms such as .5.
        std::optional<std::int64_t> digits;
        // How many of the digits follow the point, trailing zeros included: -3.1590 gives 31590
        // and 4, and Plain then drops the zero and puts the sign back.
        int decimals;
        const char* plain;
    } cases[] = {{"1,049.95", 104995, 2, "1049.95"},
                 {" -3.1590\t", 31590, 4, "-3.159"},
                 {"+12", 12, 0, "12"},
                 {"007.50", 750, 2, "7.5"},
                 {"0.00015", 15, 5, "0.00015"},
                 {"-0.0", 0, 1, "0"},
                 {"12,34", 1234, 0, "1234"},
                 {"123456789012345", 123456789012345, 0, "123456789012345"},
                 {"1234567890123456", std::nullopt, 0, ""}, // 16 digits: left to the general rule
                 {"3.", std::nullopt, 0, ""},
                 {".5", std::nullopt, 0, ""},
                 {"1e3", std::nullopt, 0, ""},
                 {"1,", std::nullopt, 0, ""},
                 {",1", std::nullopt, 0, ""},
                 {"1.2.3", std::nullopt, 0, ""},
                 {"- 1", std::nullopt, 0, ""},
                 {"", std::nullopt, 0, ""}};
    for (const auto& c : cases) {
        const auto d = ReadDecimalDigits(c.text);
        ASSERT_EQ(d.has_value(), c.digits.has_value()) << c.text;
        if (!d) continue;
        EXPECT_EQ(d->digits, *c.digits) << c.text;
        EXPECT_EQ(d->decimals, c.decimals) << c.text;
        EXPECT_EQ(d->Plain(), c.plain) << c.text;
    }
    // Every short decimal reads as the library reads it, and writes as PlainDecimal writes that.
    std::mt19937 random(15);
    for (int n = 0; n < 20000; ++n) {
        std::string t = random() % 3 == 0 ? "-" : "";
        // At most 9 digits before the point and 6 after it make 15, a length ReadDecimalDigits
        // accepts, so each of these texts must be read.
        const int whole = 1 + static_cast<int>(random() % 9), decimals = static_cast<int>(random() % 7);
        for (int i = 0; i < whole; ++i) t += static_cast<char>('0' + random() % 10);
        // A point with nothing after it would be refused, so it is written only when decimals
        // follow.
        if (decimals > 0) t += '.';
        for (int i = 0; i < decimals; ++i) t += static_cast<char>('0' + random() % 10);
        const auto d = ReadDecimalDigits(t);
        ASSERT_TRUE(d) << t;
        ASSERT_EQ(d->Value(), ReadByLibrary(t)) << t;
        ASSERT_EQ(NumberValue(t), ReadByLibrary(t)) << t;
        ASSERT_EQ(d->Plain(), PlainDecimal(ReadByLibrary(t))) << t;
    }
}

// ---- Fixed4 -----------------------------------------------------------------

struct StoreCase {
    std::string text;
    std::int64_t raw;
};

TEST(Fixed4, StoringATextRoundsHalfAwayFromZeroToFourPlaces) {
    // The text is rounded once, from its full digits. 0.000049999 is 0.49999 of the last place and
    // gives 0; rounding to five places first would make it 0.00005 and then 0.0001. The number is
    // the one Val finds, so 1,234.5 is stored as 1 and abc as 0.
    const std::vector<StoreCase> cases = {
        {"1.23456", 12346},
        {"1.23454", 12345},
        {"1.23455", 12346},
        {"-1.23455", -12346},
        {"0.00005", 1},
        {"-0.00005", -1},
        {"0.00004", 0},
        {"0.000049999", 0},    // just below the half: no double rounding up
        {"-0.000049999", 0},
        {"2.00015", 20002},
        {"12.5", 125000},
        {"1,234.5", 10000},    // value as Val reads it
        {"abc", 0},
        {"", 0},
        {"1e-3", 10},
        {"123456.78905", 1234567891},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Fixed4::FromText(c.text).Raw(), c.raw) << '"' << c.text << '"';
    }
}

struct DoubleCase {
    double value;
    std::int64_t raw;
};

TEST(Fixed4, StoringADoubleRoundsItsDecimalHalfAwayFromZero) {
    // A double is rounded by its shortest decimal, not by its binary value. 0.00015 is 1.5
    // ten-thousandths as a decimal and gives 2, while the value held in binary lies just below the
    // half and would give 1.
    const std::vector<DoubleCase> cases = {
        {1.5, 15000},
        {0.00005, 1},
        {-0.00005, -1},
        {1.00005, 10001},
        {0.00015, 2},          // held in binary just below the half
        {0.01275, 128},
        {-0.01275, -128},
        {2.00015, 20002},
        {123.45675, 1234568},
        {-0.00025, -3},
        {0.00004999, 0},
        {0.1 + 0.2, 3000},
        {0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Fixed4::FromDouble(c.value).Raw(), c.raw) << PlainDecimal(c.value);
    }
}

TEST(Fixed4, RefusesValuesItCannotHoldWithOverflow) {
    // Scaled by 10000, 1e15 becomes 1e19, past the 64-bit limit of about 9.22e18.
    const std::vector<double> values = {1e15, -1e15, std::numeric_limits<double>::infinity(),
                                        std::numeric_limits<double>::quiet_NaN()};
    for (double v : values) {
        try {
            Fixed4::FromDouble(v);
            ADD_FAILURE() << "no failure for " << v;
        } catch (const Failure& f) {
            EXPECT_EQ(f.Number(), 6);
            EXPECT_EQ(f.Text(), "Overflow");
        }
    }
    EXPECT_THROW(Fixed4::FromText("1e300"), Failure);
}

struct ArithCase {
    std::int64_t a, b; // raw operands
    std::int64_t product, quotient;
};

TEST(Fixed4, ProductsAndQuotientsRoundHalfAwayFromZero) {
    // In raw numbers the product is a * b / 10000 and the quotient a * 10000 / b. For 3 and 1667
    // these are 0.5001, which rounds to 1, and 17.996, which rounds to 18. The sign does not
    // change the size of the result: -1 / 20000 comes to -0.5 and goes to -1, just as 0.5 goes to
    // 1.
    const std::vector<ArithCase> cases = {
        // a, b, a*b, a/b
        {15000, 25000, 37500, 6000},          // 1.5 * 2.5 = 3.75; 1.5 / 2.5 = 0.6
        {10000, 30000, 30000, 3333},          // 1 / 3
        {20000, 30000, 60000, 6667},          // 2 / 3
        {-20000, 30000, -60000, -6667},
        {20000, -30000, -60000, -6667},
        {-20000, -30000, 60000, 6667},
        {10000, -80000, -80000, -1250},
        {1, 5000, 1, 2},                      // 0.0001 * 0.5 = 0.00005 -> 0.0001
        {-1, 5000, -1, -2},
        {1, 4999, 0, 2},                      // 0.00004999 -> 0; 0.0001 / 0.4999 = 0.00020004
        {1, 20000, 2, 1},                     // 0.0001 / 2 = 0.00005 -> 0.0001
        {-1, 20000, -2, -1},
        {3, 1667, 1, 18},                     // 0.0003 * 0.1667 = 0.00005001 -> 0.0001
        {123456789, 10000, 123456789, 123456789},
    };
    for (const auto& c : cases) {
        Fixed4 a = Fixed4::FromRaw(c.a), b = Fixed4::FromRaw(c.b);
        EXPECT_EQ((a * b).Raw(), c.product) << c.a << " * " << c.b;
        EXPECT_EQ((a / b).Raw(), c.quotient) << c.a << " / " << c.b;
    }
}

TEST(Fixed4, DivisionByZeroThrowsFailureEleven) {
    // Zero divided by zero throws the same failure as any other number here.
    for (std::int64_t a : {0LL, 10000LL, -1LL}) {
        try {
            Fixed4::FromRaw(a) / Fixed4();
            ADD_FAILURE() << "no failure for " << a;
        } catch (const Failure& f) {
            EXPECT_EQ(f.Number(), 11);
            EXPECT_EQ(f.Text(), "Division by zero");
        }
    }
}

TEST(Fixed4, ResultsBeyondItsRangeOverflowInsteadOfWrapping) {
    // The raw value is 9e18, which still fits. Twice that, 1.8e19, does not, and a plain signed
    // addition would then be undefined behaviour in C++.
    const Fixed4 big = Fixed4::FromDouble(9.0e14);
    const Fixed4 tiny = Fixed4::FromRaw(1);
    auto expectOverflow = [](auto op, const char* what) {
        try {
            op();
            ADD_FAILURE() << "no failure for " << what;
        } catch (const Failure& f) {
            EXPECT_EQ(f.Number(), 6) << what;
        }
    };
    expectOverflow([&] { return big * big; }, "big * big");
    expectOverflow([&] { return big / tiny; }, "big / 0.0001");
    expectOverflow([&] { return big + big; }, "big + big");
    expectOverflow([&] { return -big - big; }, "-big - big");
    expectOverflow([&] { Fixed4 s = big; s += big; return s; }, "big += big");
    expectOverflow([&] { Fixed4 s = -big; s -= big; return s; }, "-big -= big");
    // Right up to the edge is still fine.
    EXPECT_EQ((big + Fixed4::FromDouble(1.0)).Raw(), 9000000000000010000);
}

TEST(Fixed4, SumsOfDecimalsStayExact) {
    Fixed4 sum;
    const Fixed4 tenth = Fixed4::FromText("0.1");
    // The same sum in doubles misses 100 by a small error, because 0.1 has no exact binary form.
    for (int i = 0; i < 1000; ++i) sum += tenth;
    EXPECT_EQ(sum, Fixed4::FromText("100"));
    sum -= Fixed4::FromText("99.9");
    EXPECT_EQ(sum.Raw(), 1000);
    EXPECT_EQ((tenth - tenth - tenth).Raw(), -1000);
    EXPECT_EQ((-tenth).Raw(), -1000);
    EXPECT_LT(-tenth, tenth);
    EXPECT_EQ(Fixed4::FromText("2.5").ToDouble(), 2.5);
}

struct TextCase {
    std::int64_t raw;
    std::string text;
};

TEST(Fixed4, ToTextIsPlainWithoutTrailingZeros) {
    // The sign cannot be taken from the whole part alone: -1 divided by 10000 is 0 in whole
    // numbers, so its minus would be lost, yet the text must be -0.0001.
    const std::vector<TextCase> cases = {
        {125000, "12.5"}, {-1, "-0.0001"}, {30000, "3"}, {0, "0"}, {-5000, "-0.5"},
        {10, "0.001"},    {12345678, "1234.5678"}, {-120000, "-12"},
        {std::numeric_limits<std::int64_t>::min() + 1, "-922337203685477.5807"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Fixed4::FromRaw(c.raw).ToText(), c.text) << c.raw;
    }
}

TEST(Fixed4, TheRangeIsSymmetricSoTheLowestValueIsNeverReached) {
    // The three add up to raw -9223372036854775808, which a 64-bit number can hold but whose
    // negation it cannot. Since that value is refused, unary minus cannot overflow.
    const Fixed4 a = Fixed4::FromText("-900000000000000");
    const Fixed4 b = Fixed4::FromText("-22337203685477");
    const Fixed4 c = Fixed4::FromText("-0.5808");
    try {
        Fixed4 sum = a + b + c;
        ADD_FAILURE() << "no failure, got raw " << sum.Raw();
    } catch (const Failure& f) {
        EXPECT_EQ(f.Number(), 6);
    }
    // 1 minus the maximum is -9223372036854775806, and taking 2 more lands exactly on the lowest
    // 64-bit value.
    EXPECT_THROW(Fixed4::FromRaw(1) - Fixed4::FromRaw(std::numeric_limits<std::int64_t>::max()) -
                     Fixed4::FromRaw(2),
                 Failure);
    EXPECT_THROW(Fixed4::FromRaw(std::numeric_limits<std::int64_t>::min()), Failure);
    // The highest value and its negation are fine, with their texts.
    const Fixed4 top = Fixed4::FromText("900000000000000") + Fixed4::FromText("22337203685477") +
                       Fixed4::FromText("0.5807");
    EXPECT_EQ(top.ToText(), "922337203685477.5807");
    EXPECT_EQ((-top).ToText(), "-922337203685477.5807");
    EXPECT_EQ((a + b + Fixed4::FromText("-0.5807")).ToText(), "-922337203685477.5807");
}

// ---- Under a comma-decimal locale ---------------------------------------------

TEST(CommaDecimalLocale, NumbersAreReadAndWrittenWithAPoint) {
    test::CommaLocale german;
    // Without this check the test could pass on a system that lacks the comma locale, having
    // proved nothing.
    ASSERT_TRUE(german.Active());
    EXPECT_EQ(Val("1877.2"), 1877.2);
    EXPECT_EQ(Val("11.05"), 11.05);
    EXPECT_EQ(Val("-1.209e2"), -120.9);
    EXPECT_EQ(Val("1,5"), 1);
    EXPECT_EQ(NumberValue("1,877.2"), 1877.2);
    EXPECT_EQ(NumberValue("1.209"), 1.209);
    EXPECT_EQ(NumberValue("1,5"), 15); // a thousands comma, never a decimal mark
    EXPECT_EQ(PlainDecimal(1877.2), "1877.2");
    EXPECT_EQ(PlainDecimal(Val("0.0001")), "0.0001");
    EXPECT_EQ(FormatPattern("1877.2", "###,##0.0"), "1,877.2");
    EXPECT_EQ(FormatPattern("1.209", "$###,##0.000"), "$1.209");
    EXPECT_EQ(FormatPattern("11.05", "######.##"), "11.05");
    EXPECT_EQ(Fixed4::FromText("11.05").Raw(), 110500);
    EXPECT_EQ(Fixed4::FromText("1.209").ToText(), "1.209");
    EXPECT_EQ(Fixed4::FromDouble(0.00015).Raw(), 2);
}

TEST(CommaDecimalLocale, TheProgramKeepsQtFromLocalisingNumbers) {
    test::CommaLocale german;
    ASSERT_TRUE(german.Active());
    // Shows first that Qt does localise numbers under this locale, so the plain text further down
    // is the effect of KeepNumbersLocaleFree.
    ASSERT_EQ(QLocale().toString(1877.25, 'f', 2), "1.877,25");
    KeepNumbersLocaleFree();
    EXPECT_EQ(QLocale().toString(1877.25, 'f', 2), "1877.25");
    EXPECT_EQ(QLocale().toString(12345), "12345");
}

// ---- UTF-8 helpers ----------------------------------------------------------

TEST(Utf8, CountsAndCutsByCharactersNotBytes) {
    EXPECT_EQ(Utf8Length(""), 0u);
    EXPECT_EQ(Utf8Length("abc"), 3u);
    // The literals are split because a hex escape runs on through any hex digits that follow: \x9F
    // and then e would be read as the single escape \x9Fe. The text has 7 bytes for its 5
    // characters.
    EXPECT_EQ(Utf8Length("Gr\xC3\xB6\xC3\x9F" "e"), 5u);   // Größe
    EXPECT_EQ(Utf8Length("\xE2\x82\xAC" "5"), 2u);           // €5
    // The cut falls after both bytes of the third character, so none is halved.
    EXPECT_EQ(Utf8Left("Gr\xC3\xB6\xC3\x9F" "e", 3), "Gr\xC3\xB6");
    EXPECT_EQ(Utf8Left("\xE2\x82\xAC" "5", 1), "\xE2\x82\xAC");
    // Asking for more characters than there are gives the whole text.
    EXPECT_EQ(Utf8Left("abc", 5), "abc");
    EXPECT_EQ(Utf8Left("abc", 3), "abc");
    EXPECT_EQ(Utf8Left("\xC3\xA4" "b", 0), "");
}

} // namespace
} // namespace tukan
