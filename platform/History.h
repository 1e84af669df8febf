#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tukan {

// Earlier versions of the data files: each rewrite first keeps the file it
// replaces in "History/<file name>/" inside the data folder, named by the
// local date and time of that save ("2026-12-25 14.03.09", then " (2)" ...
// for more in the same second).
inline constexpr const char* kHistoryFolder = "History";
// Of the last week's versions, at most this many are kept whole.
inline constexpr int kVersionsKept = 100;

using VersionTime = std::chrono::local_seconds;

VersionTime LocalTime(std::chrono::system_clock::time_point when);
std::string VersionName(VersionTime when);
// The time a version's name stands for; nullopt for any other name.
std::optional<VersionTime> ParseVersionName(std::string_view name);

// For versions listed newest first, which of them thinning keeps at `now`:
// the newest kVersionsKept of the last 7 days (and past that the newest of
// each of those days), the newest of each day before that, and the newest of
// each month for those older than 90 days, however many months they span.
std::vector<bool> VersionsToKeep(const std::vector<VersionTime>& newestFirst, VersionTime now);

struct Version {
    std::filesystem::path path;
    VersionTime when{};
};

// The folder holding a data file's versions (an existing one matched without
// regard to case, else the file's own name).
std::filesystem::path VersionFolder(const std::filesystem::path& dataFolder, std::string_view fileName);
// The versions of a data file, newest first.
std::vector<Version> ListVersions(const std::filesystem::path& dataFolder, std::string_view fileName);

// The history's folders (History and the file's own) must be folders: where
// one is a link or a file nothing is listed, kept or thinned there.
// Keeps `bytes` as the version a save at `when` replaces (written whole or
// not at all), then thins the file's versions. Throws Failure on a failure
// to write it; a version that cannot be thinned out stays.
void KeepVersion(const std::filesystem::path& dataFolder, std::string_view fileName, const std::string& bytes,
                 VersionTime when);

// Keeps the file at `current` as the version a save at `when` is about to
// replace, without thinning: a hard link to it where the file system has
// them and `mayLink` (nothing read or written; the rename of the save then
// leaves the old file to the link alone), else a copy. Gives the version's
// path, which a save that fails removes again; throws Failure.
std::filesystem::path KeepFileAsVersion(const std::filesystem::path& dataFolder, std::string_view fileName,
                                        const std::filesystem::path& current, VersionTime when, bool mayLink);
// Removes the versions thinning does not keep at `now`; one that cannot be removed stays.
void ThinVersions(const std::filesystem::path& dataFolder, std::string_view fileName, VersionTime now);

class Failure;
// The one message of a save whose replaced file `why` kept out of `folder`.
std::string HistoryTroubleMessage(const std::string& fileName, const std::filesystem::path& folder,
                                  const Failure& why);
// The one message of a save of several files whose replaced files could not
// be kept in the history folder `historyFolder`; `why` is the first failure.
std::string HistoryTroubleMessage(const std::vector<std::string>& fileNames, const std::filesystem::path& historyFolder,
                                  const Failure& why);

} // namespace tukan
