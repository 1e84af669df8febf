#include "history/RowDiff.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

namespace tukan {

namespace {

using Index = std::ptrdiff_t;

class Search {
public:
    Search(const std::vector<int>& a, const std::vector<int>& b, CommonItems& out) : a_(a), b_(b), out_(out) {}

    // The common items of a[a0, a1) and b[b0, b1).
    void Compare(Index a0, Index a1, Index b0, Index b1) {
        while (a0 < a1 && b0 < b1 && a_[a0] == b_[b0]) Keep(a0++, b0++);
        while (a0 < a1 && b0 < b1 && a_[a1 - 1] == b_[b1 - 1]) Keep(--a1, --b1);
        if (a0 == a1 || b0 == b1) return; // the rest was removed or added
        const std::optional<std::pair<Index, Index>> split = MiddleSnake(a0, a1, b0, b1);
        // A split that leaves one half the whole would never end.
        if (!split || (split->first == a0 && split->second == b0) || (split->first == a1 && split->second == b1))
            return;
        Compare(a0, split->first, b0, split->second);
        Compare(split->first, a1, split->second, b1);
    }

private:
    void Keep(Index i, Index j) {
        out_.inA[static_cast<std::size_t>(i)] = true;
        out_.inB[static_cast<std::size_t>(j)] = true;
    }

    // Where a shortest edit path of the two ranges crosses its middle: the
    // forward and the backward search, one step each in turn, until they
    // overlap. Only the two diagonal arrays are held.
    std::optional<std::pair<Index, Index>> MiddleSnake(Index a0, Index a1, Index b0, Index b1) const {
        const Index n = a1 - a0, m = b1 - b0;
        const Index maxD = (n + m + 1) / 2;
        const Index offset = maxD;
        const Index length = 2 * maxD + 2;
        std::vector<Index> forward(static_cast<std::size_t>(length), -1), backward(static_cast<std::size_t>(length), -1);
        auto at = [](std::vector<Index>& v, Index i) -> Index& { return v[static_cast<std::size_t>(i)]; };
        at(forward, offset + 1) = 0;
        at(backward, offset + 1) = 0;
        const Index delta = n - m;
        const bool odd = delta % 2 != 0;
        Index k1start = 0, k1end = 0, k2start = 0, k2end = 0;
        for (Index d = 0; d < maxD; ++d) {
            for (Index k1 = -d + k1start; k1 <= d - k1end; k1 += 2) {
                const Index k1at = offset + k1;
                Index x1 = (k1 == -d || (k1 != d && at(forward, k1at - 1) < at(forward, k1at + 1)))
                               ? at(forward, k1at + 1)
                               : at(forward, k1at - 1) + 1;
                Index y1 = x1 - k1;
                while (x1 < n && y1 < m && a_[a0 + x1] == b_[b0 + y1]) {
                    ++x1;
                    ++y1;
                }
                at(forward, k1at) = x1;
                if (x1 > n) {
                    k1end += 2;
                } else if (y1 > m) {
                    k1start += 2;
                } else if (odd) {
                    const Index k2at = offset + delta - k1;
                    if (k2at >= 0 && k2at < length && at(backward, k2at) != -1 && x1 >= n - at(backward, k2at))
                        return std::pair{a0 + x1, b0 + y1};
                }
            }
            for (Index k2 = -d + k2start; k2 <= d - k2end; k2 += 2) {
                const Index k2at = offset + k2;
                Index x2 = (k2 == -d || (k2 != d && at(backward, k2at - 1) < at(backward, k2at + 1)))
                               ? at(backward, k2at + 1)
                               : at(backward, k2at - 1) + 1;
                Index y2 = x2 - k2;
                while (x2 < n && y2 < m && a_[a1 - x2 - 1] == b_[b1 - y2 - 1]) {
                    ++x2;
                    ++y2;
                }
                at(backward, k2at) = x2;
                if (x2 > n) {
                    k2end += 2;
                } else if (y2 > m) {
                    k2start += 2;
                } else if (!odd) {
                    const Index k1at = offset + delta - k2;
                    if (k1at >= 0 && k1at < length && at(forward, k1at) != -1) {
                        const Index x1 = at(forward, k1at);
                        const Index y1 = offset + x1 - k1at;
                        if (x1 >= n - x2) return std::pair{a0 + x1, b0 + y1};
                    }
                }
            }
        }
        return std::nullopt;
    }

    const std::vector<int>& a_;
    const std::vector<int>& b_;
    CommonItems& out_;
};

} // namespace

namespace {

// Where every item the two ranges share stands once in each (rows moved by a
// sort, say), a longest common subsequence is a longest run of those items
// whose places in b rise with their places in a: found in n log n, where the
// edit search would take the square of the rows moved. False, and nothing
// kept, where an item shared stands twice.
bool KeepRisingUniques(const std::vector<int>& a, const std::vector<int>& b, Index a0, Index a1, Index b0, Index b1,
                       CommonItems& out) {
    struct Seen {
        Index inA = 0, inB = 0, atB = -1;
    };
    std::unordered_map<int, Seen> seen;
    seen.reserve(static_cast<std::size_t>(a1 - a0));
    for (Index i = a0; i < a1; ++i) ++seen[a[static_cast<std::size_t>(i)]].inA;
    for (Index j = b0; j < b1; ++j) {
        const auto it = seen.find(b[static_cast<std::size_t>(j)]);
        if (it == seen.end()) continue;
        if (++it->second.inB > 1 || it->second.inA > 1) return false;
        it->second.atB = j;
    }
    // The shared items in a's order, with their places in b.
    std::vector<std::pair<Index, Index>> pairs;
    for (Index i = a0; i < a1; ++i) {
        const Seen& at = seen[a[static_cast<std::size_t>(i)]];
        if (at.inB == 1) pairs.emplace_back(i, at.atB);
    }
    // Longest rising run of b's places: the smallest end of a run of each length.
    std::vector<std::size_t> ends, before(pairs.size());
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        const auto slot = std::lower_bound(ends.begin(), ends.end(), pairs[p].second,
                                           [&](std::size_t e, Index j) { return pairs[e].second < j; });
        before[p] = slot == ends.begin() ? pairs.size() : *(slot - 1);
        if (slot == ends.end()) {
            ends.push_back(p);
        } else {
            *slot = p;
        }
    }
    for (std::size_t p = ends.empty() ? pairs.size() : ends.back(); p < pairs.size(); p = before[p]) {
        out.inA[static_cast<std::size_t>(pairs[p].first)] = true;
        out.inB[static_cast<std::size_t>(pairs[p].second)] = true;
    }
    return true;
}

} // namespace

CommonItems CommonSubsequence(const std::vector<int>& a, const std::vector<int>& b) {
    CommonItems out{std::vector<bool>(a.size(), false), std::vector<bool>(b.size(), false)};
    Index a0 = 0, a1 = static_cast<Index>(a.size()), b0 = 0, b1 = static_cast<Index>(b.size());
    while (a0 < a1 && b0 < b1 && a[static_cast<std::size_t>(a0)] == b[static_cast<std::size_t>(b0)]) {
        out.inA[static_cast<std::size_t>(a0++)] = true;
        out.inB[static_cast<std::size_t>(b0++)] = true;
    }
    while (a0 < a1 && b0 < b1 && a[static_cast<std::size_t>(a1 - 1)] == b[static_cast<std::size_t>(b1 - 1)]) {
        out.inA[static_cast<std::size_t>(--a1)] = true;
        out.inB[static_cast<std::size_t>(--b1)] = true;
    }
    if (a0 == a1 || b0 == b1) return out;
    if (!KeepRisingUniques(a, b, a0, a1, b0, b1, out)) Search(a, b, out).Compare(a0, a1, b0, b1);
    return out;
}

} // namespace tukan
