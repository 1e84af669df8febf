/*
 * Checks the screening of what goes into a text box, one key at a time by FilterTypedKey and as a
 * whole text by CleanEntry, while EntryLength and CleanedPosition give the fill and the cursor.
 * One EntryRules drives all four: a key filter, a text cleaner, a limit and, if given, a test for
 * which characters count towards that limit.
 */
#include "platform/EntryFilter.h"

#include "platform/Failure.h"

#include <gtest/gtest.h>

#include <string>

namespace tukan {
namespace {

// A key filter returns the code itself to keep the key, 0 to drop it, or another code to put in
// its place.
int DigitsQuoteToApostrophe(int code) {
    if (code == '"') return '\'';
    return (code >= '0' && code <= '9') || code == '\'' ? code : 0;
}

std::string NoDashes(std::string_view text) {
    std::string r;
    for (char c : text) {
        if (c != '-') r += c;
    }
    return r;
}

// Control codes such as 8, 22 and 127 pass whatever the filter or the limit says. A full box takes
// another counted character when there is a selection for it to replace.
TEST(FilterTypedKey, PassesDropsOrReplacesAndStopsAtTheLongestEntry) {
    const EntryRules rules{&DigitsQuoteToApostrophe, &NoDashes, 4};
    struct Case {
        const char* name;
        int code;
        std::size_t length;
        bool selection;
        TypedKey::Action action;
        int typed;
    };
    const Case cases[] = {
        {"a digit", '7', 0, false, TypedKey::Pass, '7'},
        {"a letter", 'a', 0, false, TypedKey::Drop, 'a'},
        {"a quote becomes an apostrophe", '"', 1, false, TypedKey::Replace, '\''},
        {"backspace passes", 8, 4, false, TypedKey::Pass, 8},
        {"Ctrl+V passes", 22, 4, false, TypedKey::Pass, 22},
        {"delete passes", 127, 0, false, TypedKey::Pass, 127},
        {"a full box takes no more", '1', 4, false, TypedKey::Drop, '1'},
        {"a full box with a selection does", '1', 4, true, TypedKey::Pass, '1'},
        {"one short of full", '1', 3, false, TypedKey::Pass, '1'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TypedKey k = FilterTypedKey(rules, c.code, c.length, c.selection);
        EXPECT_EQ(k.action, c.action);
        EXPECT_EQ(k.code, c.typed);
    }
}

TEST(FilterTypedKey, WithoutRulesEverythingPassesAndAFailingFilterThrows) {
    EXPECT_EQ(FilterTypedKey({}, 'x', 1000, false).action, TypedKey::Pass);
    const EntryRules failing{[](int) -> int { throw Failure(err::Overflow); }, nullptr, 0};
    EXPECT_THROW(FilterTypedKey(failing, 'x', 0, false), Failure);
    // Control keys never reach the filter.
    EXPECT_EQ(FilterTypedKey(failing, 13, 0, false).action, TypedKey::Pass);
}

// Cutting first would lose characters: AB-12-CD9XYZ cut to 7 is AB-12-C, which cleans to AB12C
// instead of AB12CD9.
TEST(CleanEntry, CleansBeforeCuttingAndCountsCharactersNotBytes) {
    const EntryRules plate{nullptr, &NoDashes, 7};
    EXPECT_EQ(CleanEntry(plate, "AB-12-CD9"), "AB12CD9");
    EXPECT_EQ(CleanEntry(plate, "AB-12-CD9XYZ"), "AB12CD9");
    EXPECT_EQ(CleanEntry(plate, "ÄÖÜ-äöüßx"), "ÄÖÜäöüß");
    EXPECT_EQ(CleanEntry({}, "any-thing"), "any-thing");
    EXPECT_EQ(CleanEntry({nullptr, nullptr, 3}, "abcdef"), "abc");
}

TEST(EntryLength, OnlyCharactersThatCountFillTheBox) {
    // Digits count; blanks, dashes and an umlaut (two bytes) do not.
    const EntryRules rules{nullptr, nullptr, 4, [](int code) { return code >= '0' && code <= '9'; }};
    EXPECT_EQ(EntryLength(rules, "12 - 3\xc3\xa4"), 3u);
    EXPECT_EQ(EntryLength({}, "12 - 3\xc3\xa4"), 7u);
    EXPECT_EQ(CleanEntry(rules, "1-2 3-4"), "1-2 3-4");
    // The cut falls at the first counted character beyond the limit, so the dash after the fourth
    // digit stays.
    EXPECT_EQ(CleanEntry(rules, "1-2 3-4-56"), "1-2 3-4-");
    // The literals are split because the digits would otherwise be read as part of the hex escape.
    EXPECT_EQ(CleanEntry(rules, "\xc3\xa4" "12345"), "\xc3\xa4" "1234");
    struct Case {
        const char* name;
        int code;
        std::size_t length;
        TypedKey::Action action;
    } cases[] = {
        {"a counted character in a full box", '5', 4, TypedKey::Drop},
        {"a blank in a full box", ' ', 4, TypedKey::Pass},
        {"a counted one short of full", '5', 3, TypedKey::Pass},
    };
    for (const Case& c : cases) EXPECT_EQ(FilterTypedKey(rules, c.code, c.length, false).action, c.action) << c.name;
}

// The cursor moves to the length of the cleaned text before it: position 3 in AB-12 stands after
// AB-, which cleans to AB, so it becomes 2.
TEST(CleanedPosition, FollowsTheCharactersBeforeTheCursor) {
    const EntryRules plate{nullptr, &NoDashes, 7};
    EXPECT_EQ(CleanedPosition(plate, "AB-12", 5), 4u);
    EXPECT_EQ(CleanedPosition(plate, "AB-12", 3), 2u);
    EXPECT_EQ(CleanedPosition(plate, "AB-12", 0), 0u);
    // Never past the end of the cut text.
    EXPECT_EQ(CleanedPosition(plate, "ABCDEFGHIJ", 10), 7u);
    EXPECT_EQ(CleanedPosition(plate, "Ä-Ö", 3), 2u);
}

} // namespace
} // namespace tukan
