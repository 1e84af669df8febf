#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tukan::attachments {

// The folder in the data folder that holds a vehicle's attached files:
// "ABC123 Attachments".
std::string FolderName(std::string_view plate);

// The longest name a copied file gets, in bytes.
inline constexpr std::size_t kLongestName = 120;
// Files larger than this are copied only when the user says so.
inline constexpr std::uintmax_t kLargeFile = 50ull * 1024 * 1024;

// True for a plain file name of the attachments folder: not empty, at most
// kLongestName bytes, no folder separator, no control character or double
// quote, not starting with a dot (no "..", no hidden file). Every name read
// from outside (the links file, an import) is checked with it before it
// names a path.
bool IsSafeName(std::string_view name);

// The last part of a name from outside, made a safe name: folders before it
// dropped, control characters, quotes and the characters other systems
// refuse in names ("*:<>?|\) turned into "_", leading dots and blanks and
// trailing dots and blanks dropped, cut to fit (keeping its extension and
// whole UTF-8 characters); "attachment" when nothing is left.
std::string SafeOriginalName(std::string_view outsideName);

// The name a copied file gets: the row's date (yyyy-mm-dd, "undated"
// without one), the table and the original name, "2025-01-05 Maintenance
// receipt.pdf", cut to kLongestName bytes.
std::string CopyName(std::string_view isoDate, std::string_view table, std::string_view original);

// "receipt (2).pdf" for n = 2: the name with a number before its extension.
std::string NumberedName(std::string_view name, int n);

// "Gasoline" ... "Other".
std::string TableWord(int mode);

// "12 KB", "3.4 MB": a file's size as people read it, always with a point.
std::string SizeText(std::uintmax_t bytes);

} // namespace tukan::attachments
