#pragma once

#include "platform/RowMerge.h"

#include <functional>
#include <string>
#include <string_view>

namespace tukan {

struct AppState;

// The words of a save refused because the folder is open read-only.
inline constexpr const char* kReadOnlyText =
    "This data folder is open read-only: another Tukan was using it when this one started. Nothing was "
    "saved.\rTo save here, quit this Tukan, end the other one, and start Tukan again.";
// The reason every rewrite of a read-only folder fails with.
inline constexpr const char* kReadOnlyReason = "The data folder is open read-only: another Tukan holds it";

// The reason of a folder this user may not write into.
inline constexpr const char* kReadOnlyFolderReason = "The data folder is read-only: Tukan may not write there";
inline constexpr const char* kReadOnlyFolderText =
    "This data folder is read-only: Tukan may not write there, so nothing was saved.\rTo save here, make the "
    "folder writable for you (or start Tukan in a folder that is), and start Tukan again.";
// The reason of a folder another Tukan took over while this one ran, for
// the holder named.
std::string TakenOverReason(const std::string& holder);

// The words of a save refused for that reason: kReadOnlyText for
// kReadOnlyReason, kReadOnlyFolderText for kReadOnlyFolderReason.
std::string ReadOnlyText(const std::string& reason);
// Shows the words of the folder's reason and gives true when the folder is
// open read-only.
bool RefusedReadOnly(AppState& state);

enum class OutsideChange { None, KeepBoth, Reload, Cancel };

// Before a save replaces `fileName`: None when no other program changed it
// since this one read it; else the user's choice. Keep Both takes the file
// as seen, so the save goes on and keeps the other version in the history;
// `reload` says what Reload does.
OutsideChange AskAboutOutsideChange(AppState& state, const std::string& fileName, const std::string& what,
                                    const std::string& reload = "show the file as it is now, without your changes");

// What a merge took from the other side: "2 rows added, 1 row changed",
// "1 row chosen side by side", or "nothing new".
std::string MergeSummary(const RowMerge& merge);

// Before a save replaces `fileName` with `ours`: when the file no longer
// holds `base` (what this program read or last wrote), the file's changes
// since are merged with ours record by record (each version first put into
// its written form by `canonical`, when given, so that a record only
// written anew is no change). Where none collide, no
// question: KeepBoth with the merged bytes and a note of what was taken.
// Where rows were changed both there and here, the user chooses: Keep Both
// (both versions of those rows; for keyed files ours), Choose... (the rows
// side by side, through state.Rows), Reload or Cancel. None when the file
// still holds `base`, and when it was removed meanwhile.
struct OutsideMerge {
    OutsideChange choice = OutsideChange::None;
    std::string bytes; // what to write when both sides' changes were kept; else empty: yours
    std::string note;  // for the status line
};
OutsideMerge MergeOutsideChange(AppState& state, const std::string& fileName, const std::string& what,
                                const std::string& base, const std::string& ours, const RecordShape& shape,
                                const std::function<std::string(std::string_view)>& canonical = {},
                                const std::string& reload = "show the file as it is now, without your changes");

} // namespace tukan
