/*
 * Turns a lock's holder into text and back, and judges a lock that was found. Nothing here opens a
 * file or looks up a process: the caller brings the bytes, whether the holder runs, and the lock's
 * age. LockFileText and ParseLockFile must agree on the order of the lines.
 */
#include "platform/LockFile.h"

#include "platform/Tr.h"

#include <charconv>
#include <vector>

namespace tukan {

std::string LockFileText(const LockHolder& h) {
    return std::to_string(h.Pid) + "\n" + h.Program + "\n" + h.Host + "\n" + h.Machine + "\n" + h.Mark + "\n";
}

std::optional<LockHolder> ParseLockFile(std::string_view bytes) {
    if (bytes.size() > 4096) return std::nullopt;
    std::vector<std::string> lines;
    std::size_t pos = 0;
    // Empty lines are kept, since a line's position tells its meaning; lines after the fifth are
    // not read.
    while (pos < bytes.size() && lines.size() < 5) {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        pos = end + 1;
    }
    // Process, program and host must be there; the two lines after them may be missing.
    if (lines.size() < 3) return std::nullopt;
    LockHolder h;
    const std::string& pid = lines[0];
    auto [end, ec] = std::from_chars(pid.data(), pid.data() + pid.size(), h.Pid);
    // The number must fill its whole line, so "12a" is refused, as are 0 and negative numbers.
    if (ec != std::errc{} || end != pid.data() + pid.size() || h.Pid <= 0) return std::nullopt;
    h.Program = lines[1];
    h.Host = lines[2];
    if (h.Host.empty()) return std::nullopt;
    if (lines.size() > 3) h.Machine = lines[3];
    if (lines.size() > 4) h.Mark = lines[4];
    return h;
}

bool SameComputer(const LockHolder& a, const LockHolder& b) {
    // Two computers may share a host name; their machine ids tell them apart.
    if (!a.Machine.empty() && !b.Machine.empty()) return a.Machine == b.Machine;
    return a.Host == b.Host;
}

LockStanding JudgeLock(const LockHolder& found, const LockHolder& me, bool running, std::chrono::seconds age) {
    // On this computer `running` alone decides, however old the lock is. For another computer
    // `running` is not used and age decides; exactly kStaleLockAge already counts as left.
    if (SameComputer(found, me)) return running ? LockStanding::LiveHere : LockStanding::LeftHere;
    return age >= kStaleLockAge ? LockStanding::LeftElsewhere : LockStanding::Elsewhere;
}

std::string HolderText(const LockHolder& h) {
    return Fill(Tr("SharedFolder", "process %1 on %2"), {std::to_string(h.Pid), h.Host});
}

namespace {

// A count of minutes, hours or days as a text's %n takes it.
int Count(long long n) { return n > 1000000000 ? 1000000000 : static_cast<int>(n); }

} // namespace

std::string AgeText(std::chrono::seconds age) {
    // Worked out apart: lupdate cannot read a division inside a call's arguments.
    const long long minutes = age.count() / 60, hours = minutes / 60, days = hours / 24;
    // A negative age, as from clocks that disagree, ends here too.
    if (minutes < 1) return Tr("SharedFolder", "less than a minute");
    if (hours < 1) return TrN("SharedFolder", "%n minute", "%n minutes", Count(minutes));
    // Hours run up to 47, so days start at 2; parts are dropped, and 71 hours give 2 days.
    if (hours < 48) return TrN("SharedFolder", "%n hour", "%n hours", Count(hours));
    return TrN("SharedFolder", "%n day", "%n days", Count(days));
}

} // namespace tukan
