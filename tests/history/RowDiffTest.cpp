/*
 * Checks CommonSubsequence in two ways: on small pairs whose kept items are spelled out, and on
 * random sequences measured against a slow reference. The result holds one flag per item of each
 * input, which Kept turns into the kept items and Marks into a readable string. A random result
 * passes when both sides keep the same items in the same order and as many as LongestCommon
 * counts, so the random tests leave open which of several equally long answers comes back.
 */
#include "history/RowDiff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace tukan {
namespace {

using Seq = std::vector<int>;

Seq Kept(const Seq& s, const std::vector<bool>& in) {
    Seq out;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (in[i]) out.push_back(s[i]);
    return out;
}

// The length of a longest common subsequence, by the full table.
std::size_t LongestCommon(const Seq& a, const Seq& b) {
    // Cell [i][j] is the answer for a from i on and b from j on. The extra row and column of zeros
    // stand for the empty tails, so i + 1 and j + 1 stay in range at the last items. Filling runs
    // backwards because a cell reads the ones after it.
    std::vector<std::vector<std::size_t>> len(a.size() + 1, std::vector<std::size_t>(b.size() + 1, 0));
    for (std::size_t i = a.size(); i-- > 0;)
        for (std::size_t j = b.size(); j-- > 0;)
            len[i][j] = a[i] == b[j] ? len[i + 1][j + 1] + 1 : std::max(len[i + 1][j], len[i][j + 1]);
    return len[0][0];
}

std::string Marks(const std::vector<bool>& in) {
    std::string s;
    for (bool b : in) s += b ? '=' : 'x';
    return s;
}

TEST(CommonSubsequence, KeepsTheRowsBothHaveInOrder) {
    struct Case {
        Seq a, b;
        std::string inA, inB;
    };
    // Some cases pin one of several equal answers: {1, 2, 3} against {3, 2, 1} could keep any
    // single item, and 3 is expected.
    const std::vector<Case> cases = {
        {{}, {}, "", ""},
        {{1, 2, 3}, {}, "xxx", ""},
        {{}, {1, 2}, "", "xx"},
        {{1, 2, 3}, {1, 2, 3}, "===", "==="},
        {{1, 2, 3}, {1, 4, 3}, "=x=", "=x="},
        {{1, 2, 3, 4}, {1, 4}, "=xx=", "=="},
        {{1, 2}, {3, 1, 2, 4}, "==", "x==x"},
        {{1, 2, 3}, {3, 2, 1}, "xx=", "=xx"},
        {{1, 1, 1}, {1, 1}, "==x", "=="},
        {{5, 6}, {7, 8}, "xx", "xx"},
    };
    for (const Case& c : cases) {
        const CommonItems got = CommonSubsequence(c.a, c.b);
        EXPECT_EQ(Marks(got.inA), c.inA);
        EXPECT_EQ(Marks(got.inB), c.inB);
    }
}

TEST(CommonSubsequence, FindsALongestCommonRunOfRandomTables) {
    std::mt19937 random(29);
    for (int round = 0; round < 400; ++round) {
        // Two to six different values over up to 39 items give many repeats.
        const int kinds = 2 + round % 5;
        auto make = [&] {
            Seq s(random() % 40);
            for (int& x : s) x = static_cast<int>(random() % static_cast<unsigned>(kinds));
            return s;
        };
        const Seq a = make(), b = make();
        const CommonItems got = CommonSubsequence(a, b);
        const Seq keptA = Kept(a, got.inA), keptB = Kept(b, got.inB);
        ASSERT_EQ(keptA, keptB) << "round " << round;
        ASSERT_EQ(keptA.size(), LongestCommon(a, b)) << "round " << round;
    }
}

// Rows that each stand once, some moved (a sort), removed or added: a
// longest common run all the same, as the full table finds it.
TEST(CommonSubsequence, FindsALongestCommonRunOfMovedRowsThatStandOnce) {
    std::mt19937 random(31);
    for (int round = 0; round < 300; ++round) {
        Seq a(2 + random() % 60);
        for (std::size_t i = 0; i < a.size(); ++i) a[i] = static_cast<int>(i);
        Seq b;
        // Added rows count up from 1000, while a holds at most 0 to 60, so no value stands twice
        // in b.
        int added = 1000;
        for (int x : a) {
            if (random() % 6 != 0) b.push_back(x);
            if (random() % 8 == 0) b.push_back(added++);
        }
        // Odd rounds shuffle all but the first third of b; even rounds swap one to six random
        // pairs. The check for an empty b keeps the remainder from dividing by zero when all rows
        // were dropped.
        if (round % 2) {
            std::shuffle(b.begin() + static_cast<std::ptrdiff_t>(b.size() / 3), b.end(), random);
        } else {
            for (int swaps = 1 + static_cast<int>(random() % 6); swaps-- > 0 && !b.empty();)
                std::swap(b[random() % b.size()], b[random() % b.size()]);
        }
        const CommonItems got = CommonSubsequence(a, b);
        const Seq keptA = Kept(a, got.inA), keptB = Kept(b, got.inB);
        ASSERT_EQ(keptA, keptB) << "round " << round;
        ASSERT_EQ(keptA.size(), LongestCommon(a, b)) << "round " << round;
    }
    // A table sorted the other way keeps one row; one row moved to the end keeps the rest.
    const Seq up{1, 2, 3, 4, 5}, down{5, 4, 3, 2, 1}, moved{2, 3, 4, 5, 1};
    EXPECT_EQ(Kept(up, CommonSubsequence(up, down).inA).size(), 1u);
    EXPECT_EQ(Marks(CommonSubsequence(up, moved).inA), "x====");
    EXPECT_EQ(Marks(CommonSubsequence(up, moved).inB), "====x");
}

} // namespace
} // namespace tukan
