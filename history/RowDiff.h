#pragma once

#include <cstddef>
#include <vector>

namespace tukan {

// Which items two sequences keep in common, in order: a longest common
// subsequence found with Myers' O(ND) search in linear space (the common
// start and end trimmed first, then the middle snake split in halves).
// Items are compared as numbers; equal rows get equal numbers.
struct CommonItems {
    std::vector<bool> inA, inB; // item i of a (of b) is one both keep
};
CommonItems CommonSubsequence(const std::vector<int>& a, const std::vector<int>& b);

} // namespace tukan
