/*
 * Applies an entry box's rules to single typed keys and to whole texts. FilterTypedKey judges a
 * key before it goes in, given the length EntryLength counted; CleanEntry treats text that arrives
 * in one piece, and CleanedPosition moves the cursor to match. Lengths and positions are in
 * characters, not bytes, so text is walked as UTF-8.
 */
#include "platform/EntryFilter.h"

#include "platform/Values.h"

#include <utility>

namespace tukan {

namespace {

// The code of the character starting at byte `at` of UTF-8 `text`, and how
// many bytes it takes; a stray byte is a character of its own.
std::pair<int, std::size_t> CodeAt(std::string_view text, std::size_t at) {
    // The lead byte's top bits give the length, and 0x7F >> n keeps its payload. For C3 A9, n is 2
    // and the code is 3 * 64 + 41 = 233. A sequence cut off by the end of the text counts as one
    // stray byte, so callers still advance.
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (at + n > text.size()) n = 1;
    if (n == 1) return {lead, 1};
    int code = lead & (0x7F >> n);
    for (std::size_t i = 1; i < n; ++i) code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    return {code, n};
}

bool CountsToward(const EntryRules& rules, int code) { return !rules.Counts || rules.Counts(code); }

} // namespace

std::size_t EntryLength(const EntryRules& rules, std::string_view text) {
    if (!rules.Counts) return Utf8Length(text);
    std::size_t length = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto [code, bytes] = CodeAt(text, at);
        if (rules.Counts(code)) ++length;
        at += bytes;
    }
    return length;
}

TypedKey FilterTypedKey(const EntryRules& rules, int code, std::size_t length, bool hasSelection) {
    // Control codes pass before KeyFilter is asked, so Backspace works even in a full box.
    if (IsControlCode(code)) return {TypedKey::Pass, code};
    const int result = rules.KeyFilter ? rules.KeyFilter(code) : code;
    if (result == 0) return {TypedKey::Drop, code};
    // The replacement is what would be typed, so it, not the key pressed, decides whether the
    // limit applies.
    if (rules.Longest > 0 && length >= static_cast<std::size_t>(rules.Longest) && !hasSelection &&
        CountsToward(rules, result)) {
        return {TypedKey::Drop, code};
    }
    if (result == code) return {TypedKey::Pass, code};
    return {TypedKey::Replace, result};
}

std::string CleanEntry(const EntryRules& rules, std::string_view text) {
    std::string cleaned = rules.Clean ? rules.Clean(text) : std::string(text);
    if (rules.Longest <= 0) return cleaned;
    const auto longest = static_cast<std::size_t>(rules.Longest);
    if (!rules.Counts) {
        if (Utf8Length(cleaned) > longest) cleaned = Utf8Left(cleaned, longest);
        return cleaned;
    }
    std::size_t counted = 0;
    for (std::size_t at = 0; at < cleaned.size();) {
        const auto [code, bytes] = CodeAt(cleaned, at);
        // The cut falls before the first counting character too many, so uncounted ones after the
        // last allowed stay. Counting letters and digits up to 7, "M-AB 12345" becomes "M-AB
        // 1234".
        if (rules.Counts(code) && ++counted > longest) return cleaned.substr(0, at);
        at += bytes;
    }
    return cleaned;
}

std::size_t CleanedPosition(const EntryRules& rules, std::string_view text, std::size_t position) {
    // Only the part before the cursor is cleaned, and its length is the new position. The cap is
    // for text that Longest has cut shorter than that.
    const std::string before = Utf8Left(text, position);
    const std::string cleaned = rules.Clean ? rules.Clean(before) : before;
    const std::size_t whole = Utf8Length(CleanEntry(rules, text));
    const std::size_t at = Utf8Length(cleaned);
    return at < whole ? at : whole;
}

std::string FileSafeText(std::string_view text) {
    std::string r(text);
    // Bytes of multi-byte characters are neither quotes nor control characters, so working byte by
    // byte leaves them whole.
    for (char& c : r) c = FileSafeChar(c);
    return r;
}

} // namespace tukan
