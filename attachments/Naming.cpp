/*
 * Makes the names of attached files and of their folder, and checks names that come from outside.
 * One table of refused characters serves both IsSafeName, which rejects a name, and
 * SafeOriginalName, which repairs it, so the two agree on what a name may hold. Lengths are
 * counted in bytes and cut through CutPoint, so that a shortened name still holds whole UTF-8
 * characters.
 */
#include "attachments/Naming.h"

#include "storage/Columns.h"

#include <array>


namespace tukan::attachments {

namespace {

// Filled at compile time and indexed by the unsigned byte. Bytes from 128 up stay allowed, which
// lets UTF-8 names through.
constexpr std::array<bool, 256> kRefused = [] {
    std::array<bool, 256> refused{};
    for (int c = 0; c < 32; ++c) refused[static_cast<std::size_t>(c)] = true;
    refused[127] = true;
    for (unsigned char c : std::string_view("\"*:<>?|\\/")) refused[c] = true;
    return refused;
}();

bool Refused(unsigned char c) { return kRefused[c]; }

// The length of `text` cut to at most `most` bytes without splitting a UTF-8 character.
std::size_t CutPoint(std::string_view text, std::size_t most) {
    if (text.size() <= most) return text.size();
    // Steps back while the first byte to be cut off is a continuation byte. For the two bytes C3
    // A9 and a limit of 1, the byte at 1 continues a character, so the cut falls to 0.
    std::size_t n = most;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return n;
}

// Cuts a name to `most` bytes, keeping its extension (when it is short) whole.
std::string Fit(std::string_view name, std::size_t most) {
    if (name.size() <= most) return std::string(name);
    std::string_view ext;
    const std::size_t dot = name.rfind('.');
    // The ten bytes include the dot. A dot at the very start begins a name, not an extension, and
    // a longer ending is cut like the rest of the name.
    if (dot != std::string_view::npos && dot > 0 && name.size() - dot <= 10) ext = name.substr(dot);
    const std::string_view stem = name.substr(0, name.size() - ext.size());
    std::string out(stem.substr(0, CutPoint(stem, most - ext.size())));
    while (!out.empty() && (out.back() == ' ' || out.back() == '.')) out.pop_back();
    return out + std::string(ext);
}

} // namespace

std::string FolderName(std::string_view plate) { return std::string(plate) + " Attachments"; }

bool IsSafeName(std::string_view name) {
    if (name.empty() || name.size() > kLongestName || name.front() == '.') return false;
    for (char c : name) {
        if (Refused(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

std::string SafeOriginalName(std::string_view outside) {
    // Folders go before characters are replaced, else their separators would turn into
    // underscores: "docs/a?.pdf" becomes "a?.pdf" and then "a_.pdf".
    const std::size_t slash = outside.find_last_of("/\\");
    if (slash != std::string_view::npos) outside = outside.substr(slash + 1);
    std::string name;
    for (char c : outside) name += Refused(static_cast<unsigned char>(c)) ? '_' : c;
    // Leading dots must go because IsSafeName refuses a name that starts with one.
    std::size_t start = 0;
    while (start < name.size() && (name[start] == '.' || name[start] == ' ')) ++start;
    name.erase(0, start);
    while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
    if (name.empty()) return "attachment";
    return Fit(name, kLongestName);
}

std::string CopyName(std::string_view isoDate, std::string_view table, std::string_view original) {
    std::string name = std::string(isoDate.empty() ? "undated" : isoDate) + " " + std::string(table) + " " +
                       SafeOriginalName(original);
    // The original name may already fill the limit by itself, so the name is cut again once the
    // date and the table stand before it.
    return Fit(name, kLongestName);
}

std::string NumberedName(std::string_view name, int n) {
    std::string_view ext;
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos && dot > 0) ext = name.substr(dot);
    // For "receipt.pdf" and 2 the suffix is " (2).pdf", 8 bytes, which leaves up to 112 of the 120
    // for the stem. The stem is cut, not the number, so two numbers do not end in the same name.
    const std::string suffix = " (" + std::to_string(n) + ")" + std::string(ext);
    const std::string_view stem = name.substr(0, name.size() - ext.size());
    return std::string(stem.substr(0, CutPoint(stem, kLongestName - suffix.size()))) + suffix;
}

std::string TableWord(int mode) {
    if (mode == SecondFuel) return "Second Energy";
    return IsTableMode(mode) ? TableName(mode) : "Table " + std::to_string(mode);
}

std::string SizeText(std::uintmax_t bytes) {
    if (bytes < 1024) return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    // Adding half a unit rounds to the nearest: 1536 bytes give 2048 / 1024 = 2 KB.
    if (bytes < 1024 * 1024) return std::to_string((bytes + 512) / 1024) + " KB";
    // Whole numbers only: no locale's decimal mark comes in.
    const std::uintmax_t tenths = (bytes * 10 + 512 * 1024) / (1024 * 1024);
    // For 3670016 bytes `tenths` is 35, shown as "3.5 MB".
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MB";
}

} // namespace tukan::attachments
