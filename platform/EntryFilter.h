#pragma once

#include <cstddef>
#include "platform/Characters.h"
#include <functional>
#include <string>
#include <string_view>

namespace tukan {

// What an entry box lets in, however the text arrives. The Qt box is
// FilteredEdit (platform/qt/FilteredEdit.h); this is its arithmetic.
struct EntryRules {
    // For each typed character code: the code to type (the same, or a
    // replacement such as 39 for 34), or 0 to drop the key. Unset: all pass.
    std::function<int(int code)> KeyFilter;
    // What the box may hold whatever way the text got there (pasted,
    // dropped, set). Unset: any text.
    std::function<std::string(std::string_view text)> Clean;
    // Most characters kept once the text is cleaned, so that a pasted
    // "AB-12 CD9" gives the whole plate "AB12CD9"; 0 for no limit.
    int Longest = 0;
    // Which characters (by code) count toward Longest. Unset: every one. A
    // plate counts its letters and digits, so "M-AB 1234" is a plate of seven.
    std::function<bool(int code)> Counts;
};

// Text a data file can hold in a quoted field, however it was typed or
// pasted: a double quote becomes an apostrophe (no quote can be written
// inside one) and a control character a space (a line break would start a
// new record).
std::string FileSafeText(std::string_view text);
// One character of it.
inline char FileSafeChar(char c) { return c == '"' ? '\'' : IsControlChar(c) ? ' ' : c; }

// Codes below 32 and 127 (Backspace, Enter, Ctrl+V ...) pass every filter.
inline bool IsControlCode(int code) { return code < 32 || code == 127; }

struct TypedKey {
    enum Action {
        Pass,    // type the key as it is
        Drop,    // the key is used up, nothing typed
        Replace, // type `code` instead
    } action;
    int code;
};

// How many characters of `text` count toward Longest.
std::size_t EntryLength(const EntryRules& rules, std::string_view text);

// The verdict on one typed character for a box holding `length` characters
// that count (EntryLength). A box at Longest takes no more typed characters
// that count unless text is selected.
// A KeyFilter that throws lets the exception through.
TypedKey FilterTypedKey(const EntryRules& rules, int code, std::size_t length, bool hasSelection);

// The text the box keeps of `text`: cleaned, then cut after its Longest-th
// character that counts.
std::string CleanEntry(const EntryRules& rules, std::string_view text);

// Where a cursor at character `position` of `text` stands once the text is
// cleaned: after the cleaned characters that stood before it.
std::size_t CleanedPosition(const EntryRules& rules, std::string_view text, std::size_t position);

} // namespace tukan
