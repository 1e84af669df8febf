#include "platform/Characters.h"

#include <gtest/gtest.h>

#include <string>

namespace tukan {
namespace {

// Names and words are matched without regard to case by A-Z alone, under any
// locale (the tests run under a German one): bytes of other letters stay.
TEST(Characters, AsciiLowerChangesOnlyAToZ) {
    struct Case {
        std::string text, lower;
    } cases[] = {{"ABC123.RMD", "abc123.rmd"},
                 {"Oil Change", "oil change"},
                 {"\xC3\x84RGER \xC3\x96L", "\xC3\x84rger \xC3\x96l"}, // "ÄRGER ÖL": Ä and Ö stay
                 {"[@`{", "[@`{"},
                 {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(AsciiLower(c.text), c.lower) << c.text;
    EXPECT_EQ(AsciiUpper("m-ab 1234 \xC3\xA4z"), "M-AB 1234 \xC3\xA4Z");
}

// What a plate, and so a data file's name, may be made of.
TEST(Characters, LettersAndDigitsAreAsciiOnly) {
    std::string in;
    for (int c = 1; c < 256; ++c) {
        if (IsLetterOrDigit(static_cast<char>(c))) in += static_cast<char>(c);
    }
    EXPECT_EQ(in, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
}

TEST(Characters, TrimTakesBlanksAndTabsOffBothEndsOnly) {
    EXPECT_EQ(Trim(" \t Oil  change \t"), "Oil  change");
    EXPECT_EQ(Trim("\r\nOil\n"), "\r\nOil\n");
    EXPECT_EQ(Trim(" \t "), "");
}

} // namespace
} // namespace tukan
