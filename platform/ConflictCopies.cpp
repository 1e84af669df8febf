/*
 * Turns the name of a sync engine's conflict copy back into the name of the file it copies. Three
 * helpers each erase one kind of mark from the string in place and report whether they did;
 * ConflictCopyOf runs them until none finds anything more. What remains counts only if the
 * caller's isDataFile takes it, since a name can resemble a conflict copy by chance. A bare device
 * suffix is the weakest sign, so it is tried last and on a separate string.
 */
#include "platform/ConflictCopies.h"
#include "platform/Characters.h"

#include <cctype>

namespace tukan {

namespace {

// The size test comes first, so a position past the end of the name gives false and is never read.
bool Digits(std::string_view s, std::size_t at, std::size_t n) {
    if (at + n > s.size()) return false;
    for (std::size_t i = at; i < at + n; ++i) {
        if (!IsDigit(s[i])) return false;
    }
    return true;
}

bool Upper(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// ".sync-conflict-YYYYMMDD-HHMMSS-DEVICE" taken out; false when there is none.
bool StripSyncthing(std::string& name) {
    static constexpr std::string_view kMark = ".sync-conflict-";
    for (std::size_t at = name.find(kMark); at != std::string::npos; at = name.find(kMark, at + 1)) {
        std::size_t p = at + kMark.size();
        // Date, hyphen and time take 8 + 1 + 6 = 15 characters, the step p makes next. The size
        // test guards name[p + 8].
        if (!Digits(name, p, 8) || p + 8 >= name.size() || name[p + 8] != '-' || !Digits(name, p + 9, 6)) continue;
        p += 15;
        if (p >= name.size() || name[p] != '-') continue;
        std::size_t end = p + 1;
        while (end < name.size() && Upper(name[end])) ++end;
        // The whole run of capitals and digits must be 7 long; otherwise the search moves on to
        // the next mark.
        if (end - (p + 1) != 7) continue;
        name.erase(at, end - at);
        return true;
    }
    return false;
}

// " (... conflicted copy ...)" taken out, brackets inside it matched.
bool StripConflictedCopy(std::string& name) {
    // AsciiLower changes bytes one for one, so positions found in the lowered text hold in name
    // too.
    const std::string lower = AsciiLower(name);
    const std::size_t word = lower.find("conflicted copy");
    if (word == std::string::npos) return false;
    const std::size_t open = lower.rfind(" (", word);
    if (open == std::string::npos) return false;
    int depth = 0;
    for (std::size_t i = open + 1; i < name.size(); ++i) {
        if (name[i] == '(') ++depth;
        if (name[i] == ')' && --depth == 0) {
            name.erase(open, i + 1 - open);
            return true;
        }
    }
    return false;
}

// "_conflict-YYYYMMDD-HHMMSS" taken out.
bool StripOwnCloud(std::string& name) {
    static constexpr std::string_view kMark = "_conflict-";
    for (std::size_t at = name.find(kMark); at != std::string::npos; at = name.find(kMark, at + 1)) {
        const std::size_t p = at + kMark.size();
        if (!Digits(name, p, 8) || p + 8 >= name.size() || name[p + 8] != '-' || !Digits(name, p + 9, 6)) continue;
        name.erase(at, p + 15 - at);
        return true;
    }
    return false;
}

// "NAME-DEVICE.EXT" as "NAME.EXT": a data file's own name has no hyphen.
std::optional<std::string> StripDeviceName(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    // The cut starts at the first hyphen, so ABC123-MY-PC.1DT also gives ABC123.1DT.
    const std::size_t hyphen = name.find('-');
    if (hyphen == std::string::npos || hyphen == 0 || (dot != std::string::npos && hyphen > dot)) return std::nullopt;
    const std::size_t end = dot == std::string::npos ? name.size() : dot;
    for (std::size_t i = hyphen + 1; i < end; ++i) {
        const char c = name[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return std::nullopt;
    }
    if (hyphen + 1 >= end) return std::nullopt;
    return name.substr(0, hyphen) + name.substr(end);
}

} // namespace

std::optional<std::string> ConflictCopyOf(std::string_view name,
                                          const std::function<bool(std::string_view)>& isDataFile) {
    std::string original(name);
    // Every successful strip shortens the name, so the loop below must end, and marks stacked in
    // any order all go.
    bool stripped = false;
    while (StripSyncthing(original) || StripConflictedCopy(original) || StripOwnCloud(original)) stripped = true;
    // Without the stripped test, a data file's own name would be reported as a copy of itself.
    if (stripped && isDataFile(original)) return original;
    if (auto plain = StripDeviceName(original); plain && isDataFile(*plain)) return plain;
    return std::nullopt;
}

} // namespace tukan
