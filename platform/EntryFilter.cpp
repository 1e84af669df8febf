#include "platform/EntryFilter.h"

#include "platform/Values.h"

namespace tukan {

TypedKey FilterTypedKey(const EntryRules& rules, int code, std::size_t length, bool hasSelection) {
    if (IsControlCode(code)) return {TypedKey::Pass, code};
    const int result = rules.KeyFilter ? rules.KeyFilter(code) : code;
    if (result == 0) return {TypedKey::Drop, code};
    if (rules.Longest > 0 && length >= static_cast<std::size_t>(rules.Longest) && !hasSelection) {
        return {TypedKey::Drop, code};
    }
    if (result == code) return {TypedKey::Pass, code};
    return {TypedKey::Replace, result};
}

std::string CleanEntry(const EntryRules& rules, std::string_view text) {
    std::string cleaned = rules.Clean ? rules.Clean(text) : std::string(text);
    if (rules.Longest > 0 && Utf8Length(cleaned) > static_cast<std::size_t>(rules.Longest)) {
        cleaned = Utf8Left(cleaned, static_cast<std::size_t>(rules.Longest));
    }
    return cleaned;
}

std::size_t CleanedPosition(const EntryRules& rules, std::string_view text, std::size_t position) {
    const std::string before = Utf8Left(text, position);
    const std::string cleaned = rules.Clean ? rules.Clean(before) : before;
    const std::size_t whole = Utf8Length(CleanEntry(rules, text));
    const std::size_t at = Utf8Length(cleaned);
    return at < whole ? at : whole;
}

std::string FileSafeText(std::string_view text) {
    std::string r(text);
    for (char& c : r) c = FileSafeChar(c);
    return r;
}

} // namespace tukan
