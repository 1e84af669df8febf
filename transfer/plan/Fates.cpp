/*
 * Records what becomes of source lines and stores each distinct reason text once. Fate turns its
 * text into a place through ReasonOf, which finds earlier texts by hash. RefuseTable rewrites only
 * fates already recorded, so it has to come after the table's last line.
 */
#include "transfer/plan/Fates.h"

#include <algorithm>

namespace tukan::transfer {

std::uint32_t FateBook::ReasonOf(std::string reason) {
    // Place 0 means no reason, so the plan's list needs an entry there before the first text is
    // added.
    if (reason.empty()) return 0;
    const std::size_t hash = std::hash<std::string>{}(reason);
    auto [from, to] = reasonAt_.equal_range(hash);
    for (auto it = from; it != to; ++it) {
        // Different texts can share a hash, so only equal text counts as found.
        if (plan_.reasons[it->second] == reason) return it->second;
    }
    const auto at = static_cast<std::uint32_t>(plan_.reasons.size());
    plan_.reasons.push_back(std::move(reason));
    reasonAt_.emplace(hash, at);
    return at;
}

void FateBook::Fate(int line, LineFate::Kind kind, int mode, std::string reason) {
    plan_.fates.push_back({line, kind, static_cast<std::uint8_t>(mode), ReasonOf(std::move(reason))});
}

void FateBook::RefuseTable(int mode, const std::string& why) {
    const std::uint32_t reason = ReasonOf(why);
    for (auto& f : plan_.fates) {
        // Duplicates and lines skipped earlier keep their own reason; a warning's text gives way
        // to the refusal.
        if (f.mode == mode && (f.kind == LineFate::Kind::New || f.kind == LineFate::Kind::Warning)) {
            f.kind = LineFate::Kind::Skipped;
            f.reason = reason;
        }
    }
}

void FateBook::SortByLine() {
    std::stable_sort(plan_.fates.begin(), plan_.fates.end(),
                     [](const LineFate& a, const LineFate& b) { return a.line < b.line; });
}

} // namespace tukan::transfer
