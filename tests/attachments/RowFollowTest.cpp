/*
 * Checks that attached file names follow their rows while the table changes. Follow gets only the
 * links and the next table, finds where each row stands now and moves the names there; names whose
 * row is gone wait for it to return. The tests run whole sequences of tables through AddLink and
 * Follow, then try the matching rule alone with SameRowChanged and MostAlike, and last take links
 * through Collect and Resolve as saving and loading would.
 */
#include "attachments/RowFollow.h"

#include <gtest/gtest.h>

#include <functional>

namespace tukan::attachments {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// A maintenance table of the given rows (date, service) from row 1.
TableStore Table(const Rows& rows) {
    TableStore t;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The vectors count from 0 and the table from 1: rows[0][2], the first service, goes to
        // column 3 of row 1.
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            t.SetText(static_cast<int>(c + 1), static_cast<int>(r + 1), rows[r][c]);
    }
    return t;
}

// Row by row from the top, the names attached, "" for none, up to the last row with any.
std::vector<std::string> Shown(const RowLinks& links) {
    std::vector<std::string> out;
    // The links are indexed by table row, so entry 0 is passed over.
    for (int r = 1; r <= kTableRows; ++r) {
        std::string s;
        for (const std::string& n : links.rows[static_cast<std::size_t>(r)]) s += (s.empty() ? "" : "+") + n;
        out.push_back(s);
    }
    while (!out.empty() && out.back().empty()) out.pop_back();
    // Names that wait for a row do not appear here; a case expects them simply to be absent.
    return out;
}

// Leaves the source row as it was, so a caller that wants a true move has to clear it.
void MoveRow(TableStore& t, int from, int to) {
    for (int c = 1; c <= kTableColumns; ++c) t.At(c, to) = t.At(c, from);
}

void DeleteRow(TableStore& t, int row) {
    // Runs downwards so that each row is read before it is overwritten: for row 2, 3 goes to 2,
    // then 4 to 3. The other way round, the last row would be copied all the way up.
    for (int r = row; r < kTableRows; ++r) MoveRow(t, r + 1, r);
    // After the shift the last row still holds its old content and would stand there twice.
    for (int c = 1; c <= kTableColumns; ++c) t.At(c, kTableRows) = Cell{};
}

// Leaves a gap: the rows below keep their places, unlike after DeleteRow.
void ClearRow(TableStore& t, int row) {
    for (int c = 1; c <= kTableColumns; ++c) t.At(c, row) = Cell{};
}

// No two of these rows share a cell, so a partial match can come only from the row itself.
const Rows kThree = {{"1/5/26", "100", "Oil change"}, {"2/9/26", "400", "Tyres"}, {"3/1/26", "900", "Brakes"}};

// Row operations, each as a sequence of tables the grid passes through, and
// where the links stand after the last: receipt.pdf and photo.jpg on the oil
// change (row 1), invoice.pdf on the brakes (row 3).
TEST(RowFollow, LinksStayOnTheirRowsThroughEveryRowOperation) {
    struct Case {
        const char* operation;
        // Gets the starting table, so a step that returns it unchanged plays the part of an undo.
        std::function<std::vector<TableStore>(const TableStore&)> steps;
        std::vector<std::string> expected;
    } cases[] = {
        {"sort descending",
         [](const TableStore&) { return std::vector{Table({kThree[2], kThree[1], kThree[0]})}; },
         {"invoice.pdf", "", "receipt.pdf+photo.jpg"}},
        {"sort, then undo",
         [](const TableStore& t) { return std::vector{Table({kThree[2], kThree[1], kThree[0]}), t}; },
         {"receipt.pdf+photo.jpg", "", "invoice.pdf"}},
        {"edit the cost of the oil change",
         [](const TableStore& t) {
             // The cost was empty before, so three of the four cells now filled are the same.
             TableStore e = t;
             e.SetText(5, 1, "39.95");
             return std::vector{e};
         },
         {"receipt.pdf+photo.jpg", "", "invoice.pdf"}},
        {"edit, then undo, then redo",
         [](const TableStore& t) {
             // Two of the three cells stay the same. The edited table comes twice, with the
             // original between, so the match has to work in both directions.
             TableStore e = t;
             e.SetText(3, 1, "Oil and filter");
             return std::vector{e, t, e};
         },
         {"receipt.pdf+photo.jpg", "", "invoice.pdf"}},
        {"delete the tyres row",
         [](const TableStore& t) {
             // The brakes move from row 3 to row 2, and invoice.pdf must move with them though its
             // row was not touched.
             TableStore e = t;
             DeleteRow(e, 2);
             return std::vector{e};
         },
         {"receipt.pdf+photo.jpg", "invoice.pdf"}},
        {"delete the oil change, then undo",
         [](const TableStore& t) {
             // After the first step no row holds the oil change. Its two files have to wait, and
             // not pass to the tyres that moved into row 1.
             TableStore e = t;
             DeleteRow(e, 1);
             return std::vector{e, t};
         },
         {"receipt.pdf+photo.jpg", "", "invoice.pdf"}},
        {"cut the oil change and paste it below the brakes",
         [](const TableStore& t) {
             // Between the two tables the oil change is nowhere, so its files wait after the cut
             // and are taken up at row 4 after the paste.
             TableStore cut = t;
             ClearRow(cut, 1);
             TableStore pasted = cut;
             for (int c = 1; c <= 3; ++c) pasted.SetText(c, 4, kThree[0][static_cast<std::size_t>(c - 1)]);
             return std::vector{cut, pasted};
         },
         {"", "", "invoice.pdf", "receipt.pdf+photo.jpg"}},
        {"filler rows added below",
         [](const TableStore& t) {
             // Rows 4 to 9 get a date only. New rows must not draw files away from rows that have
             // not changed.
             TableStore e = t;
             for (int r = 4; r <= 9; ++r) e.SetText(1, r, std::to_string(r) + "/1/26");
             return std::vector{e};
         },
         {"receipt.pdf+photo.jpg", "", "invoice.pdf"}},
        {"an earlier version restored: the brakes row not yet there, the oil change cost other",
         [](const TableStore&) {
             // The oil change is known by three of its four cells. The brakes are absent, so
             // invoice.pdf waits and is not in the expected list.
             return std::vector{Table({{"1/5/26", "100", "Oil change", "", "35.00"}, kThree[1]})};
         },
         {"receipt.pdf+photo.jpg"}},
        {"an earlier version restored, then undone",
         [](const TableStore& t) { return std::vector{Table({kThree[1]}), t}; },
         {"receipt.pdf+photo.jpg", "", "invoice.pdf"}},
        {"a reload of the file as another program left it: a row added above",
         [](const TableStore&) {
             return std::vector{Table({{"12/30/25", "50", "Wipers"}, kThree[0], kThree[1], kThree[2]})};
         },
         {"", "receipt.pdf+photo.jpg", "", "invoice.pdf"}},
        {"another program corrected the oil change's date and sorted the rows by date",
         [](const TableStore&) {
             // The brakes are found unchanged at row 2. The oil change has a new date and a new
             // place, but 100 and its service still match, two cells of three.
             return std::vector{Table({kThree[1], kThree[2], {"3/15/26", "100", "Oil change"}})};
         },
         {"", "invoice.pdf", "receipt.pdf+photo.jpg"}},
        {"both rows with files edited and swapped in one change",
         [](const TableStore&) {
             // Each row keeps two cells of three and lands where the other stood. Likeness must
             // therefore outweigh place, or the files would change owners.
             return std::vector{Table({{"3/1/26", "900", "Brakes and pads"}, kThree[1], {"1/5/26", "120", "Oil change"}})};
         },
         {"invoice.pdf", "", "receipt.pdf+photo.jpg"}},
        {"the oil change gone and a wholly other row typed elsewhere: its files wait",
         [](const TableStore&) { return std::vector{Table({kThree[1], kThree[2], {"4/4/26", "800", "Wash"}})}; },
         {"", "invoice.pdf"}},
        {"a row pasted over the oil change in its place takes its files",
         [](const TableStore& t) {
             // No cell of the old row is left, but the other rows stand where they were, so the
             // place decides. In the case before, the new row was typed somewhere else and gets
             // nothing.
             TableStore e = t;
             for (int c = 1; c <= 3; ++c) e.SetText(c, 1, std::vector<std::string>{"6/6/26", "990", "Wash"}[c - 1]);
             return std::vector{e};
         },
         {"receipt.pdf+photo.jpg", "", "invoice.pdf"}},
    };
    for (const Case& c : cases) {
        const TableStore start = Table(kThree);
        RowLinks links;
        ASSERT_TRUE(AddLink(links, start, 1, "receipt.pdf"));
        // A second file on the same row checks that names travel together and keep the order in
        // which they were added.
        ASSERT_TRUE(AddLink(links, start, 1, "photo.jpg"));
        ASSERT_TRUE(AddLink(links, start, 3, "invoice.pdf"));
        // Follow has to see every table on the way, not just the last: undo and paste depend on
        // what was remembered from the step between.
        for (const TableStore& step : c.steps(start)) Follow(links, step);
        EXPECT_EQ(Shown(links), c.expected) << c.operation;
    }
}

// A row's content from its cells, as RowKey gives it.
std::string Key(const std::vector<std::string>& cells) {
    // Goes through a real table and RowKey, so the tests do not depend on how a key is put
    // together.
    TableStore t;
    for (std::size_t c = 0; c < cells.size(); ++c) t.SetText(static_cast<int>(c + 1), 1, cells[c]);
    return RowKey(t, 1);
}

// A row changed rather than another: more than half of the cells either holds the same.
TEST(RowFollow, ARowChangedIsTheRowWithMostOfItsCells) {
    // Five cells, so at least three must stay. In the second case 48210, Quick Lube and 39.95 do;
    // in the third only the first two, which is not enough. Cells are compared column by column:
    // in the last case the same words in swapped columns leave just 39.95 in its place.
    const std::string oil = Key({"3/4/26", "48210", "Oil change", "Quick Lube", "39.95"});
    struct Case {
        std::vector<std::string> after;
        bool same;
    } cases[] = {
        {{"3/4/26", "48210", "Oil change", "Quick Lube", "41.50"}, true},
        {{"3/14/26", "48210", "Oil and filter", "Quick Lube", "39.95"}, true},
        {{"3/14/26", "48210", "Oil and filter", "Quick Lube", "41.50"}, false},
        {{"3/4/26", "48210", "Oil change", "Quick Lube", "39.95", "with a long note"}, true},
        {{"", "", "", "", "", ""}, false},
        {{"1/10/26", "47000", "Tyres", "Tyre Shop", "420"}, false},
        {{"48210", "3/4/26", "Quick Lube", "Oil change", "39.95"}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(SameRowChanged(oil, Key(c.after)), c.same) << Key(c.after);
    // Three cells: two must stay.
    EXPECT_TRUE(SameRowChanged(Key({"1/5/26", "100", "Wash"}), Key({"1/5/26", "100", "Car wash"})));
    // Only 100 is left, one cell of three.
    EXPECT_FALSE(SameRowChanged(Key({"1/5/26", "100", "Wash"}), Key({"1/6/26", "100", "Car wash"})));

    // The most alike wins, then the nearest to where it stood.
    const std::vector<std::string> now = {"", Key({"1/5/26", "100", "Car wash"}), Key({"1/5/26", "100", "Wash", "x"}),
                                          Key({"1/5/26", "100", "Car wash"})};
    // Row 2 shares three of four cells, rows 1 and 3 two of three, so row 2 wins although the row
    // stood at 3.
    EXPECT_EQ(MostAlike(Key({"1/5/26", "100", "Wash"}), 3, now, {1, 2, 3}), 2);
    // Rows 1 and 3 are equally alike here, so the distance decides: 3 from row 3, and 1 from row 1
    // in the next check.
    EXPECT_EQ(MostAlike(Key({"1/5/26", "100", "Wosh"}), 3, now, {1, 3}), 3);
    EXPECT_EQ(MostAlike(Key({"1/5/26", "100", "Wosh"}), 1, now, {1, 3}), 1);
    // Two of four cells are the same, exactly half, which is too few. The result 0 can mean no row
    // because table rows begin at 1.
    EXPECT_EQ(MostAlike(Key({"1/5/26", "100", "Wosh"}), 1, now, {2}), 0);
    EXPECT_EQ(MostAlike(Key({"2/5/26", "200", "Wosh"}), 1, now, {1, 2, 3}), 0);
}

TEST(RowFollow, EqualRowsKeepTheirOwnLinksByOrderAndEmptyRowsCarryNone) {
    // The rows are equal in every cell, so only their order can tell them apart.
    const TableStore t = Table({{"1/5/26", "", "Wash"}, {"1/5/26", "", "Wash"}});
    RowLinks links;
    EXPECT_FALSE(AddLink(links, t, 3, "x.pdf"));
    EXPECT_TRUE(AddLink(links, t, 2, "second.pdf"));
    // Adding a name the row already has succeeds, but the name is not listed twice.
    EXPECT_TRUE(AddLink(links, t, 2, "second.pdf"));
    EXPECT_EQ(Shown(links), (std::vector<std::string>{"", "second.pdf"}));

    // Through the links file and back onto the rows.
    const std::vector<Link> saved = Collect(links, 2, t);
    ASSERT_EQ(saved.size(), 1u);
    // Occurrence 2 says the second of the equal rows from the top, which is how the file tells
    // them apart.
    EXPECT_EQ(saved[0].occurrence, 2);
    EXPECT_EQ(saved[0].cells[2], "Wash");
    EXPECT_EQ(Shown(Resolve(saved, 2, t)), Shown(links));
    // The links were collected for table 2, so resolving them for table 3 puts nothing on the row.
    EXPECT_TRUE(Resolve(saved, 3, t).rows[2].empty());

    // A row that has left keeps its link in the file and takes it back when it returns.
    TableStore gone = t;
    ClearRow(gone, 2);
    Follow(links, gone);
    const std::vector<Link> waiting = Collect(links, 2, gone);
    ASSERT_EQ(waiting.size(), 1u);
    // No row holds this content now, so the link is saved with occurrence 0 and its cells remain
    // to recognise the row by.
    EXPECT_EQ(waiting[0].occurrence, 0);
    RowLinks again = Resolve(waiting, 2, gone);
    EXPECT_EQ(Shown(again), std::vector<std::string>{});
    // Called with the same table the links were resolved on, before the first Follow brings in the
    // next one.
    Track(again, gone);
    Follow(again, t);
    EXPECT_EQ(Shown(again), (std::vector<std::string>{"", "second.pdf"}));

    // A file that waits for a row it is on again (imported anew) waits no more.
    std::vector<Link> both = waiting;
    // The list now names second.pdf twice, once waiting and once on the second row; only the one
    // on the row may remain.
    both.push_back(saved[0]);
    RowLinks resolved = Resolve(both, 2, t);
    EXPECT_TRUE(resolved.detached.empty());
    EXPECT_EQ(Shown(resolved), (std::vector<std::string>{"", "second.pdf"}));

    EXPECT_TRUE(RemoveLink(again, 2, "second.pdf"));
    EXPECT_FALSE(again.Any());
    // The name is already gone, and false tells the caller that nothing changed.
    EXPECT_FALSE(RemoveLink(again, 2, "second.pdf"));
}

} // namespace
} // namespace tukan::attachments
