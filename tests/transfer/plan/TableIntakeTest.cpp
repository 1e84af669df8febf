/*
 * Offers hand-made rows to a TableIntake and reads back the plan it fills. The intake and the
 * FateBook share one ImportPlan: each offered line gets a fate there, and Close must run before
 * the new rows, refusals and fates are checked.
 */
#include "transfer/plan/TableIntake.h"

#include <gtest/gtest.h>

namespace tukan::transfer {
namespace {

using namespace std::chrono_literals;

Pending Row(int line, int mode, TableRow row, Date date, std::vector<std::string> warnings = {}) {
    return Pending{line, mode, std::move(row), date, -1, std::move(warnings)};
}

// Writes one text line for each fate, in the plan's order, so a single comparison covers kind,
// reason and order. A fate without a reason still leaves the space after its colon, as in "1 new:
// ".
std::string Listed(const ImportPlan& p) {
    std::string s;
    for (const auto& f : p.fates) s += std::to_string(f.line) + " " + FateWord(f.kind) + ": " + p.Reason(f) + "\n";
    return s;
}

TEST(TableIntake, RowsGoInDateOrderFillUpsAsTheyCameDuplicatesAreNotAddedAgain) {
    ExistingTables existing;
    existing.rows[Other] = {{"1/5/2024", "Wash", "10", "", "", ""}};
    ImportPlan plan;
    FateBook fates(plan);
    TableIntake intake(existing, 5000, 2026, plan, fates);
    intake.Offer(Row(1, Other, {"3/1/2024", "Wax", "20", "", "", ""}, 2024y / 3 / 1));
    // Differs from the existing row only in the case of "wash", and still counts as its duplicate.
    intake.Offer(Row(2, Other, {"1/5/2024", "wash", "10", "", "", ""}, 2024y / 1 / 5));
    intake.Offer(Row(3, Other, {"2/1/2024", "Parking", "5", "", "", ""}, 2024y / 2 / 1, {"no cost", "odd"}));
    intake.Offer(Row(4, Gasoline, {"2/1/2024", "10", "300", "10.000", "3", ""}, 2024y / 2 / 1));
    intake.Offer(Row(5, Gasoline, {"1/1/2024", "0", "10", "1.000", "3", ""}, 2024y / 1 / 1));
    // A mode of 9 ends in Other. By date that table becomes 6 (1 January), 3 (1 February), 1 (1
    // March).
    intake.Offer(Row(6, 9, {"1/1/2024", "Toll", "2", "", "", ""}, 2024y / 1 / 1));
    intake.Close();
    EXPECT_EQ(plan.newLines[Other], (std::vector<int>{6, 3, 1}));
    EXPECT_EQ(plan.newLines[Gasoline], (std::vector<int>{4, 5}));
    EXPECT_EQ(plan.newRows[Other][1][1], "Parking");
    // Four lines concern Other, but the duplicate is not counted.
    EXPECT_EQ(plan.offered[Other], 3);
    EXPECT_EQ(Listed(plan), "1 new: \n2 duplicate: already in Other\n3 new, with a warning: no cost; odd\n4 new: \n"
                            "5 new: \n6 new: \n");
}

TEST(TableIntake, ATableThatWouldPassItsLimitOrCannotBeReadTakesNoneOfItsRows) {
    ExistingTables existing;
    existing.rows[Other] = {{"1/5/2024", "Wash", "10", "", "", ""}};
    existing.unreadable[DMV] = true;
    existing.problem[DMV] = "line 3 is not a record";
    ImportPlan plan;
    FateBook fates(plan);
    // With a limit of 2, the one existing row and two new ones make 3, so Other is refused whole,
    // though one of them would have fitted. Insurance still takes its row, because a refusal holds
    // for one table.
    TableIntake intake(existing, 2, 2026, plan, fates);
    intake.Offer(Row(1, Other, {"3/1/2024", "Wax", "20", "", "", ""}, 2024y / 3 / 1));
    intake.Offer(Row(2, Other, {"3/2/2024", "Wax", "20", "", "", ""}, 2024y / 3 / 2));
    intake.Offer(Row(3, DMV, {"3/2/2024", "Plates", "20", "", "", ""}, 2024y / 3 / 2));
    intake.Offer(Row(4, Insurance, {"3/2/2024", "Premium", "20", "", "", ""}, 2024y / 3 / 2));
    intake.Close();
    EXPECT_TRUE(plan.refused[Other]);
    EXPECT_EQ(plan.refusal[Other], "the Other table would have 3 rows, more than 2");
    EXPECT_EQ(plan.refusal[DMV], "the DMV table's file could not be read (line 3 is not a record)");
    EXPECT_TRUE(plan.newRows[Other].empty());
    EXPECT_TRUE(plan.newRows[DMV].empty());
    EXPECT_EQ(plan.offered[Other], 2);
    EXPECT_EQ(plan.newLines[Insurance], (std::vector<int>{4}));
    EXPECT_EQ(Listed(plan), "1 skipped: the Other table would have 3 rows, more than 2\n"
                            "2 skipped: the Other table would have 3 rows, more than 2\n"
                            "3 skipped: the DMV table's file could not be read (line 3 is not a record)\n"
                            "4 new: \n");
}

} // namespace
} // namespace tukan::transfer
