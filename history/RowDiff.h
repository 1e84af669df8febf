#pragma once

#include <cstddef>
#include <vector>

namespace tukan {

// Which items two sequences keep in common, in order: a longest common
// subsequence. The common start and end are trimmed first; where every item
// left that both hold stands once in each (rows moved by a sort), the longest
// rising run of their places, in n log n; else Myers' O(ND) search in linear
// space (the middle snake split in halves).
// Items are compared as numbers; equal rows get equal numbers.
struct CommonItems {
    std::vector<bool> inA, inB; // item i of a (of b) is one both keep
};
CommonItems CommonSubsequence(const std::vector<int>& a, const std::vector<int>& b);

} // namespace tukan
