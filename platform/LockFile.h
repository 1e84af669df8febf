#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tukan {

// The lock a Tukan holds in its data folder. Its name starts with "~$", which
// Nextcloud, Dropbox and OneDrive never sync; Syncthing skips it by the line
// "~$Tukan.lock" in the folder's .stignore. It is no data: no reader looks at it.
inline constexpr const char* kFolderLockFile = "~$Tukan.lock";

// Who holds a lock: one line each, the process id, the program's name, the
// computer's host name, its machine id and a mark of this one lock.
struct LockHolder {
    long long Pid = 0;
    std::string Program;
    std::string Host;
    std::string Machine;
    std::string Mark;
    bool operator==(const LockHolder&) const = default;
};

std::string LockFileText(const LockHolder& holder);
// Nothing when the bytes are not a lock's (no positive process id or no host).
std::optional<LockHolder> ParseLockFile(std::string_view bytes);

// A lock not written (taken or refreshed by a save) for this long, held on
// another computer, counts as left behind.
inline constexpr std::chrono::hours kStaleLockAge{24};

enum class LockStanding {
    LiveHere,       // a running program on this computer
    LeftHere,       // a program of this computer that no longer runs
    Elsewhere,      // another computer's, written within kStaleLockAge
    LeftElsewhere,  // another computer's, older than that
};

// How a lock found in the folder stands for the program `me`: `running`
// says whether its process runs on this computer (asked only when it is this
// computer's), `age` how long ago it was last written.
LockStanding JudgeLock(const LockHolder& found, const LockHolder& me, bool running, std::chrono::seconds age);
bool SameComputer(const LockHolder& a, const LockHolder& b);

// "process 5528 on alpha"
std::string HolderText(const LockHolder& holder);
// "less than a minute", "1 minute", "5 hours", "3 days"
std::string AgeText(std::chrono::seconds age);

} // namespace tukan
