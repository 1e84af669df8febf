/*
 * Checks the three-way merge of record files: File builds a base, our copy and their copy,
 * MergeRecords merges them under a RecordShape, and MergedText turns the result back into text,
 * with a Keep choice where the sides disagree. The table of cases compares conflicts, counts and
 * the text that keeps both versions. Further tests cover which earlier version ChooseBase picks as
 * the base, records matched by plate or by position, and how ConflictCopyOf leads from a copy's
 * name to the file it copies.
 */
#include "platform/RowMerge.h"

#include "platform/ConflictCopies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tukan {
namespace {

const std::string H = "\"My Car\",\"1/15/95\",\"850.0\"";
// A2 and A3 each differ from A in one field, so the merge takes them for A changed. B, C and D
// differ from A at each position, so they count as other rows.
const std::string A = "\"1/5/25\",210,530.5,10.2,1.159,\"A\"";
const std::string A2 = "\"1/5/25\",210,530.5,10.2,1.199,\"A\"";       // its price mended
const std::string A3 = "\"1/5/25\",210,530.5,10.2,1.159,\"A again\""; // its note changed
const std::string B = "\"1/12/25\",530.5,800,9,1.2,\"B\"";
const std::string C = "\"1/19/25\",800,1100,9.5,1.25,\"C\"";
const std::string D = "\"1/26/25\",1100,1400,9.9,1.3,\"D\"";
const std::string Blank = ",,,,,";

// Ends each record with CRLF. An empty head writes no line at all rather than a blank one, so the
// first record then stands at the very start, as in the vehicle list and the units.
std::string File(const std::vector<std::string>& records, const std::string& head = H) {
    std::string out = head.empty() ? "" : head + "\r\n";
    for (const std::string& r : records) out += r + "\r\n";
    return out;
}

// One heading record, no key field and no matching by place: rows are paired by how alike they
// are.
const RecordShape kTable{1, -1, false};

struct MergeCase {
    const char* name;
    std::vector<std::string> base, ours, theirs;
    // Each conflict holds the base row, ours and theirs, in that order, with nullopt where the row
    // is missing.
    std::vector<RecordConflict> conflicts;
    std::vector<std::string> keptBoth; // the merge with every conflict keeping both
    // Rows added, changed and removed, in that order. A change made alike on both sides is counted
    // for ours alone, and a row in conflict is counted for neither.
    MergeCounts ours_, theirs_;
};

class TableMerge : public ::testing::TestWithParam<MergeCase> {};

TEST_P(TableMerge, KeepsWhatEitherSideDid) {
    const MergeCase& c = GetParam();
    const RowMerge m = MergeRecords(File(c.base), File(c.ours), File(c.theirs), kTable);
    EXPECT_EQ(m.conflicts, c.conflicts);
    EXPECT_EQ(MergedText(m), File(c.keptBoth));
    EXPECT_EQ(m.ours, c.ours_);
    EXPECT_EQ(m.theirs, c.theirs_);
}

// Ours gives the order of the rows. A row new in theirs goes after the row it follows there,
// behind any that ours added at that spot: with ours sorted C, B, A and theirs adding D after C,
// the result is C, D, B, A. Equal rows are paired one by one, so dropping one of two As removes a
// single A. A row that agrees with A in nothing but its date counts as one removed and one added,
// not as a change.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableMerge,
    ::testing::Values(
        MergeCase{"AddedOnBothSides", {A, B}, {A, B, C}, {A, B, D}, {}, {A, B, C, D}, {1, 0, 0}, {1, 0, 0}},
        MergeCase{"AddedInTheMiddleThere", {A, C}, {A, C, D}, {A, B, C}, {}, {A, B, C, D}, {1, 0, 0}, {1, 0, 0}},
        MergeCase{"ChangedOnOneSide", {A, B}, {A, B}, {A2, B}, {}, {A2, B}, {}, {0, 1, 0}},
        MergeCase{"ChangedHere", {A, B}, {A2, B, C}, {A, B}, {}, {A2, B, C}, {1, 1, 0}, {}},
        MergeCase{"ChangedAlikeOnBothSides", {A, B}, {A2, B}, {A2, B}, {}, {A2, B}, {0, 1, 0}, {}},
        MergeCase{"ChangedDifferentlyOnBothSides", {A, B}, {A2, B}, {A3, B}, {{A, A2, A3}}, {A2, A3, B}, {}, {}},
        MergeCase{"RemovedHereAndChangedThere", {A, B}, {B}, {A2, B}, {{A, std::nullopt, A2}}, {A2, B}, {}, {}},
        MergeCase{"ChangedHereAndRemovedThere", {A, B}, {A2, B}, {B}, {{A, A2, std::nullopt}}, {A2, B}, {}, {}},
        MergeCase{"RemovedOnOneSide", {A, B, C}, {A, B, C, D}, {A, C}, {}, {A, C, D}, {1, 0, 0}, {0, 0, 1}},
        MergeCase{"RemovedOnBothSides", {A, B}, {A}, {A}, {}, {A}, {0, 0, 1}, {}},
        MergeCase{"TheSameRowAddedOnBothSides", {A}, {A, B, C}, {A, B, D}, {}, {A, B, C, D}, {2, 0, 0}, {1, 0, 0}},
        MergeCase{"RowsSortedHereAndAddedThere", {A, B, C}, {C, B, A}, {A, B, C, D}, {}, {C, D, B, A}, {}, {1, 0, 0}},
        MergeCase{"RowsSortedThereAndChangedHere", {A, B, C}, {A2, B, C}, {C, B, A}, {}, {A2, B, C}, {0, 1, 0}, {}},
        MergeCase{"RepeatedRowsPairOneByOne", {A, A, B}, {A, B}, {A, A, B, C}, {}, {A, B, C}, {0, 0, 1}, {1, 0, 0}},
        MergeCase{"ARowUnlikeAnyIsNoChangeButAnother", {A, B}, {"\"1/5/25\",1,2,3,4,\"Z\"", B}, {A, B},
                  {}, {"\"1/5/25\",1,2,3,4,\"Z\"", B}, {1, 0, 1}, {}},
        MergeCase{"BlankRecordsHoldNoRow", {A, Blank}, {A, Blank, B}, {A, C}, {}, {A, B, C}, {1, 0, 0}, {1, 0, 0}},
        MergeCase{"NoBaseKeepsEveryRowOfBoth", {}, {A, B}, {A, C}, {}, {A, B, C}, {2, 0, 0}, {1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TableMerge, EachConflictKeepsTheSideChosen) {
    // B is in neither copy, so it appears in no result, whichever side is kept.
    const RowMerge m = MergeRecords(File({A, B}), File({A2, C}), File({A3}), kTable);
    // A changed on both sides; B removed there and kept here goes; C added here.
    ASSERT_EQ(m.conflicts, (std::vector<RecordConflict>{{A, A2, A3}}));
    EXPECT_EQ(MergedText(m, {Keep::Ours}), File({A2, C}));
    EXPECT_EQ(MergedText(m, {Keep::Theirs}), File({A3, C}));
    EXPECT_EQ(MergedText(m, {Keep::Both}), File({A2, A3, C}));

    const RowMerge removed = MergeRecords(File({A, B}), File({B}), File({A2, B}), kTable);
    EXPECT_EQ(MergedText(removed, {Keep::Ours}), File({B}));
    EXPECT_EQ(MergedText(removed, {Keep::Theirs}), File({A2, B}));
}

TEST(TableMerge, TheHeadingTakesTheSideThatChangedIt) {
    const std::string renamed = "\"Our Car\",\"1/15/95\",\"850.0\"";
    EXPECT_EQ(MergedText(MergeRecords(File({A}), File({A}), File({A}, renamed), kTable)), File({A}, renamed));
    EXPECT_EQ(MergedText(MergeRecords(File({A}), File({A}, renamed), File({A}), kTable)), File({A}, renamed));
    EXPECT_EQ(MergedText(MergeRecords(File({}), File({}), File({A}), kTable)), File({A}));
}

TEST(TableMerge, AConflictOfAConflictMergesBothCopiesInTurn) {
    // Both copies started from the same table; the second merge starts from
    // the first's result.
    const std::string base = File({A});
    const RowMerge first = MergeRecords(base, File({A, B}), File({A, C}), kTable);
    // Against the same base, A2 is a change made there alone, and B, C and D are additions, so
    // nothing conflicts.
    const RowMerge second = MergeRecords(base, MergedText(first), File({A2, D}), kTable);
    EXPECT_TRUE(second.conflicts.empty());
    EXPECT_EQ(MergedText(second), File({A2, B, C, D}));
    // A copy whose rows the first merge holds already adds nothing.
    EXPECT_EQ(MergedText(MergeRecords(base, MergedText(second), File({A, C}), kTable)), File({A2, B, C, D}));
}

TEST(TableMerge, TheBaseIsTheVersionBothSidesStartedFrom) {
    // Each side logged its own fill-ups while apart; the history holds both
    // sides' earlier versions (newest first), then the two sides themselves.
    const std::string ours = File({A, B, C}), theirs = File({A, D, "\"2/2/25\",1400,1700,9.7,1.3,\"E\""});
    const std::vector<std::string> candidates{ours, theirs, File({A, B}), File({A}), File({A, D}), File({A}), File({})};
    // With {A, B} as the base, theirs would seem to have removed B, and the merge would drop it;
    // {A, D} would lose D in the same way. {A} holds just what the two sides share, and of its two
    // places, 3 and 5, the later one is returned.
    EXPECT_EQ(ChooseBase(candidates, ours, theirs, kTable), 5u);
    EXPECT_EQ(MergedText(MergeRecords(candidates[5], ours, theirs, kTable)),
              File({A, B, C, D, "\"2/2/25\",1400,1700,9.7,1.3,\"E\""}));
    // Where one side only went on from the other, the other itself is the base.
    EXPECT_EQ(ChooseBase({File({A, B, C}), File({A, B}), File({A})}, File({A, B, C}), File({A, B}), kTable), 1u);
    // A row mended on one side leaves the version before it the likeliest.
    EXPECT_EQ(ChooseBase({File({A2, B}), File({A, B}), File({A})}, File({A2, B}), File({A, B, C}), kTable), 1u);
    EXPECT_EQ(ChooseBase({}, ours, theirs, kTable), std::nullopt);
}

// No heading, and field 1, counted from 0, is the key that pairs records: the plate.
const RecordShape kList{0, 1, false};
const std::string Car = "\"My Car\",\"ABC123\",\"1/15/1995\",\"850.0\"";
const std::string Van = "\"Van\",\"VAN42\",\"1/1/2020\",\"10.0\"";
const std::string Mine = "\"Mine\",\"MINE1\",\"2/2/2021\",\"20.0\"";
const std::string EmptyEntry = "\"\",\"\",\"\",\"\"";

TEST(VehicleListMerge, VehiclesAreKnownByTheirPlates) {
    // Added on both sides, the blank last entry of the list left out.
    EXPECT_EQ(MergedText(MergeRecords(File({Car}, ""), File({Car, EmptyEntry, Mine}, ""), File({Car, Van}, ""), kList)),
              File({Car, Mine, Van}, ""));
    // Renamed there, its start mileage mended here: one vehicle changed on both sides.
    const std::string renamed = "\"Our Car\",\"ABC123\",\"1/15/1995\",\"850.0\"";
    const std::string mended = "\"My Car\",\"ABC123\",\"1/15/1995\",\"900.0\"";
    // The two copies differ from Car in different fields, the mileage and the name, yet they are
    // not combined: a record is merged whole, so this is a conflict.
    const RowMerge both = MergeRecords(File({Car}, ""), File({mended}, ""), File({renamed}, ""), kList);
    ASSERT_EQ(both.conflicts, (std::vector<RecordConflict>{{Car, mended, renamed}}));
    EXPECT_EQ(MergedText(both), File({mended}, "")) << "a plate stands once: keeping both keeps ours";
    EXPECT_EQ(MergedText(both, {Keep::Theirs}), File({renamed}, ""));
    // The same plate added differently on both sides.
    const std::string otherVan = "\"Van\",\"VAN42\",\"1/1/2020\",\"99.0\"";
    // No base record has this plate, so the conflict begins with nullopt. The shared plate makes
    // the two additions one record in dispute instead of two vehicles.
    const RowMerge added = MergeRecords(File({Car}, ""), File({Car, Van}, ""), File({Car, otherVan}, ""), kList);
    EXPECT_EQ(added.conflicts, (std::vector<RecordConflict>{{std::nullopt, Van, otherVan}}));
}

TEST(UnitsMerge, EachRecordIsChangedInItsPlace) {
    // Records are matched by position, the first with the first and so on. miles and km differ in
    // each field, so likeness could not pair them.
    const RecordShape one{0, -1, true};
    const std::string miles = "\"mi\",\"US gal\",\"MPG\",\"$\",\"before\",\"point\",\"m/d/y\"";
    const std::string km = "\"km\",\"L\",\"L/100 km\",\"€\",\"after\",\"comma\",\"d/m/y\"";
    const std::string kmPoint = "\"km\",\"L\",\"L/100 km\",\"€\",\"after\",\"point\",\"d/m/y\"";
    EXPECT_EQ(MergedText(MergeRecords(File({miles}, ""), File({miles}, ""), File({km}, ""), one)), File({km}, ""));
    const RowMerge both = MergeRecords(File({miles}, ""), File({kmPoint}, ""), File({km}, ""), one);
    EXPECT_EQ(both.conflicts, (std::vector<RecordConflict>{{miles, kmPoint, km}}));
    EXPECT_EQ(MergedText(both), File({kmPoint}, ""));
    // The energy record after the units: a change of each side's record is taken.
    const std::string gas = "\"gasoline\"", hybrid = "\"gasoline\",\"electricity\"";
    EXPECT_EQ(MergedText(MergeRecords(File({miles, gas}, ""), File({km, gas}, ""), File({miles, hybrid}, ""), one)),
              File({km, hybrid}, ""));
}

TEST(ConflictCopies, TheEnginesNamesLeadToTheFileTheyCopy) {
    auto isData = [](std::string_view n) { return n == "ABC123.1DT" || n == "TUKAN1VS.DAT" || n == "abc123.rmd"; };
    struct Case {
        const char* name;
        std::optional<std::string> original;
    };
    // The parts of a mark have fixed lengths: six letters after the time instead of seven, or a
    // date of seven digits, give nullopt. Marks are taken off repeatedly, so a copy of a copy
    // leads to the first file. What is left must pass isData, which XYZ9.1DT does not. A suffix
    // after a hyphen needs at least one character and no space.
    for (const Case& c : std::initializer_list<Case>{
             {"ABC123.sync-conflict-20270104-013934-CPVCILK.1DT", "ABC123.1DT"},
             {"TUKAN1VS.sync-conflict-20270104-013934-CPVCILK.DAT", "TUKAN1VS.DAT"},
             {"ABC123.sync-conflict-20270104-013934-CPVCILK.sync-conflict-20270104-020000-ZZ22QQA.1DT", "ABC123.1DT"},
             {"ABC123.sync-conflict-20270104-013934-CPVCIL.1DT", std::nullopt},
             {"ABC123.sync-conflict-2027014-013934-CPVCILK.1DT", std::nullopt},
             {"ABC123 (conflicted copy 2027-01-04 013934).1DT", "ABC123.1DT"},
             {"ABC123 (Conflicted Copy from laptop 2027-01-04 013934).1DT", "ABC123.1DT"},
             {"ABC123 (alpha's conflicted copy 2027-01-04).1DT", "ABC123.1DT"},
             {"ABC123 (alpha's conflicted copy 2027-01-04 (1)).1DT", "ABC123.1DT"},
             {"ABC123_conflict-20270104-013934.1DT", "ABC123.1DT"},
             {"ABC123-ALPHA.1DT", "ABC123.1DT"},
             {"ABC123-DESKTOP-4F2K9.1DT", "ABC123.1DT"},
             {"TUKAN1VS-beta-2.DAT", "TUKAN1VS.DAT"},
             {"abc123.sync-conflict-20270104-013934-CPVCILK.rmd", "abc123.rmd"},
             {"ABC123.1DT", std::nullopt},
             {"ABC123 (copy).1DT", std::nullopt},
             {"XYZ9.sync-conflict-20270104-013934-CPVCILK.1DT", std::nullopt},
             {"ABC123-.1DT", std::nullopt},
             {"ABC123-AL PHA.1DT", std::nullopt},
             {"History", std::nullopt}}) {
        EXPECT_EQ(ConflictCopyOf(c.name, isData), c.original) << c.name;
    }
}

} // namespace
} // namespace tukan
