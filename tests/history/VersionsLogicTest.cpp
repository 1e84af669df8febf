#include "history/VersionsLogic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tukan {
namespace {

using Rows = std::vector<RecordRow>;

TEST(CompareRows, SaysWhatWasAddedRemovedAndChangedSinceTheVersion) {
    const RecordRow a{"1/5/25", "oil"}, b{"2/5/25", "tyres"}, c{"3/5/25", "wash"}, d{"4/5/25", "wax"};
    const RecordRow b2{"2/5/25", "tires"};
    struct Case {
        const char* what;
        Rows version, now;
        std::string summary, text;
    };
    const std::vector<Case> cases = {
        {"the same rows", {a, b}, {a, b}, "the same as now", "This version holds the same rows as now."},
        {"a row added at the end", {a}, {a, b}, "1 added since", "+ 2/5/25 | tyres\n"},
        {"a row removed in the middle", {a, b, c}, {a, c}, "1 removed since", "- 2/5/25 | tyres\n"},
        {"a row changed in place", {a, b, c}, {a, b2, c}, "1 changed since", "~ 2/5/25 | tyres\n  now 2/5/25 | tires\n"},
        {"two rows gone, one in their place", {a, b, c, d}, {a, b2, d}, "1 removed, 1 changed since",
         "- 3/5/25 | wash\n~ 2/5/25 | tyres\n  now 2/5/25 | tires\n"},
        {"everything new", {}, {a, b}, "2 added since", "+ 1/5/25 | oil\n+ 2/5/25 | tyres\n"},
        {"the table emptied", {a}, {}, "1 removed since", "- 1/5/25 | oil\n"},
    };
    for (const Case& k : cases) {
        const RowChanges ch = CompareRows(k.version, k.now);
        EXPECT_EQ(ChangesSummary(ch), k.summary) << k.what;
        EXPECT_EQ(ChangesText(ch), k.text) << k.what;
    }
}

TEST(CompareRows, TrailingEmptyColumnsAreNotShown) {
    EXPECT_EQ(ChangesText(CompareRows({}, {{"1/5/25", "Parking", "5", "", "", ""}})), "+ 1/5/25 | Parking | 5\n");
}

} // namespace
} // namespace tukan
