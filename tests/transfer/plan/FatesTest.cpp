/*
 * Checks the record an import keeps of what happened to the source lines. FateBook writes into the
 * ImportPlan it was built on: fates go into one list, and their reasons into a shared list that
 * Reason reads back. Sorting and refusing a table then rework the fates already recorded.
 */
#include "transfer/plan/Fates.h"

#include <gtest/gtest.h>

namespace tukan::transfer {
namespace {

std::string Listed(const ImportPlan& p) {
    std::string s;
    for (const auto& f : p.fates)
        s += std::to_string(f.line) + " " + FateWord(f.kind) + " " + std::to_string(f.mode) + " " + p.Reason(f) + "\n";
    return s;
}

TEST(FateBook, EachReasonIsHeldOnceAndTheFatesGoInLineOrder) {
    ImportPlan plan;
    FateBook fates(plan);
    fates.Skip(7, "no date");
    fates.Fate(3, LineFate::Kind::New, Gasoline, "");
    fates.Fate(5, LineFate::Kind::Warning, Other, "no cost");
    fates.Skip(3, "no date");
    fates.Fate(4, LineFate::Kind::Duplicate, Other, "already in Other");
    // "no date" was given twice but is stored once, and the empty reason takes the first place.
    EXPECT_EQ(plan.reasons, (std::vector<std::string>{"", "no date", "no cost", "already in Other"}));
    fates.SortByLine();
    EXPECT_EQ(Listed(plan), "3 new 1 \n"
                            "3 skipped 0 no date\n"
                            "4 duplicate 6 already in Other\n"
                            "5 new, with a warning 6 no cost\n"
                            "7 skipped 0 no date\n");
}

TEST(FateBook, ARefusedTableSkipsItsNewLinesOnly) {
    ImportPlan plan;
    FateBook fates(plan);
    fates.Fate(1, LineFate::Kind::New, Gasoline, "");
    fates.Fate(2, LineFate::Kind::Warning, Gasoline, "partial fill-up");
    fates.Fate(3, LineFate::Kind::Duplicate, Gasoline, "already in Gasoline");
    fates.Fate(4, LineFate::Kind::New, Other, "");
    fates.RefuseTable(Gasoline, "the Gasoline table would have 5001 rows, more than 5000");
    EXPECT_EQ(Listed(plan), "1 skipped 1 the Gasoline table would have 5001 rows, more than 5000\n"
                            "2 skipped 1 the Gasoline table would have 5001 rows, more than 5000\n"
                            "3 duplicate 1 already in Gasoline\n"
                            "4 new 6 \n");
}

} // namespace
} // namespace tukan::transfer
