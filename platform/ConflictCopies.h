#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tukan {

// The file a sync engine's conflict copy copies, when `name` is one of a file
// `isDataFile` takes:
//   Syncthing  ABC123.sync-conflict-20270104-013934-CPVCILK.1DT
//   Nextcloud  ABC123 (conflicted copy 2027-01-04 013934).1DT
//   ownCloud   ABC123_conflict-20270104-013934.1DT
//   Dropbox    ABC123 (alpha's conflicted copy 2027-01-04).1DT
//   OneDrive   ABC123-ALPHA.1DT
// A copy of a copy names the first file. Nothing for any other name.
std::optional<std::string> ConflictCopyOf(std::string_view name,
                                          const std::function<bool(std::string_view)>& isDataFile);

} // namespace tukan
