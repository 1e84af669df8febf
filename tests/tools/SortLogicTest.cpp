/*
 * Tests the table sorter by date, text and number, in both directions and over the tables of each
 * mode. Where the old exchange sort gives a sound order, SortTable has to match ExchangeSort run
 * on a copy of the same rows; elsewhere a case spells out the order itself. SortTable works on the
 * rows in memory, marks them changed, notes unreadable keys and refreshes the view, while
 * SortButton first reloads the stored file. The later tests cover equal keys, failures before and
 * after the rows move, the question about unsaved data and the option buttons.
 */
#include "tools/SortLogic.h"

#include "storage/Table.h"
#include "support/ThrowingPrompter.h"
#include "tools/ExchangeSort.h"
#include "tools/ToolsFixture.h"

namespace tukan::test {
namespace {

// A note is due when the key column holds text that cannot be read, such as 2/30/26 or x1. Empty
// cells get no note, and bad text in other columns is not mentioned.
const std::string kDateNote = "Note:  One or more of the dates is in an invalid format";
const std::string kNumberNote = "Note:  One or more of the numbers is in an invalid format";

// clang-format off
// Row 1 drove no miles: no cost per mile.
const std::vector<Row> kNoMilesFirst = {
    {"", "500", "500", "9", "3"}, {"", "0", "300", "10", "3"}, {"", "0", "100", "1", "3"}, {"", "0", "200", "10", "3"}};

// Date, Start Mi., End Mi., Gal., $/Gal., Notes.
const std::vector<Row> kGas = {
    {"3/1/26", "1000", "1300", "10", "3.1", "b"},   // miles 300, mpg 30, $/mi .1033
    {"1/5/26", "1300", "1500", "0", "3.0", "A"},    // miles 200, no mpg, $/mi 0
    {"2/9/26", "1500", "1900", "12.5", "2.9", "a"}, // miles 400, mpg 32, $/mi .0906
    {"", "1900", "2150", "8", "3.2", ""},           // miles 250, mpg 31.25, $/mi .1024
    {"1/5/26", "2150", "2150", "5", "3.3", "c"},    // miles 0, mpg 0, no $/mi
    {"4/4/25", "2150", "2500", "10", "3.1", "B"},   // miles 350, mpg 35, $/mi .0886
};

// Date, Mileage, Service Performed, Mechanic, Cost, Notes.
const std::vector<Row> kMaint = {
    {"5/1/26", "12,000", "Oil change", "joe", "45", ""},
    {"5/1/26", "9000", "tires", "Joe", "1,200", "front"},
    {"1/2/24", "", "Brakes", "", "310.5", "Front"},
    {"7/7/25", "9000", "", "Al", "45", "rear"},
};

// Date, Description, Cost.
const std::vector<Row> kOther = {
    {"1/1/26", "Policy", "100"},
    {"12/1/25", "", "80.5"},
    {"1/1/26", "policy", "-20"},
    {"11/30/99", "Binder", "100"},
};

// One sort of one table. Rows may list fewer than six cells; the rest count as empty.
struct SortCase {
    const char* name;
    int mode;
    std::vector<Row> rows;
    // Kind, column and direction. For gasoline, columns 7 to 9 are not stored but worked out from
    // the others: miles driven, miles per gallon and cost per mile.
    SortRequest request;
    // Empty: the old exchange sort's order holds; otherwise the order that
    // replaces an unsound one, as 1-based rows of `rows`.
    std::vector<int> mended;
    std::vector<std::string> notes;
};

// The old sort measured each key from row 1 and used 200000 for an unusable one, so distant values
// broke it. In FarAboveRowOneSortsBeforeEmpty, 300000 got the key 300000 - 100 = 299900 and sank
// below the empty row; the mended order 4, 1, 2, 3 reads 50, 100, 300000, empty. A filled mended
// list turns off the comparison with ExchangeSort, so it belongs only to cases where the old order
// fails, and a later test holds them to that.
const std::vector<SortCase> kSortCases = {
    {"GasDateUp", Gasoline, kGas, {DateSort, 1, Ascending}, {}, {}},
    {"GasDateDown", Gasoline, kGas, {DateSort, 1, Descending}, {}, {}},
    {"GasStartUp", Gasoline, kGas, {NumberSort, 2, Ascending}, {}, {}},
    {"GasStartDown", Gasoline, kGas, {NumberSort, 2, Descending}, {}, {}},
    {"GasEndDown", Gasoline, kGas, {NumberSort, 3, Descending}, {}, {}},
    {"GasGallonsUp", Gasoline, kGas, {NumberSort, 4, Ascending}, {}, {}},
    {"GasGallonsDown", Gasoline, kGas, {NumberSort, 4, Descending}, {}, {}},
    {"GasPriceUp", Gasoline, kGas, {NumberSort, 5, Ascending}, {}, {}},
    {"GasNotesUp", Gasoline, kGas, {TextSort, 6, Ascending}, {}, {}},
    {"GasNotesDown", Gasoline, kGas, {TextSort, 6, Descending}, {}, {}},
    {"GasMilesUp", Gasoline, kGas, {NumberSort, 7, Ascending}, {}, {}},
    {"GasMilesDown", Gasoline, kGas, {NumberSort, 7, Descending}, {}, {}},
    {"GasMpgUp", Gasoline, kGas, {NumberSort, 8, Ascending}, {}, {}},
    {"GasMpgDown", Gasoline, kGas, {NumberSort, 8, Descending}, {}, {}},
    {"GasCostPerMileUp", Gasoline, kGas, {NumberSort, 9, Ascending}, {}, {}},
    {"GasCostPerMileDown", Gasoline, kGas, {NumberSort, 9, Descending}, {}, {}},
    {"MaintDateUp", Maintenance, kMaint, {DateSort, 1, Ascending}, {}, {}},
    {"MaintMileageUp", Maintenance, kMaint, {NumberSort, 2, Ascending}, {}, {}},
    {"MaintMileageDown", Maintenance, kMaint, {NumberSort, 2, Descending}, {}, {}},
    {"MaintServiceUp", Maintenance, kMaint, {TextSort, 3, Ascending}, {}, {}},
    {"MaintServiceDown", Maintenance, kMaint, {TextSort, 3, Descending}, {}, {}},
    {"MaintMechanicUp", Maintenance, kMaint, {TextSort, 4, Ascending}, {}, {}},
    {"MaintCostDown", Maintenance, kMaint, {NumberSort, 5, Descending}, {}, {}},
    {"MaintNotesDown", Maintenance, kMaint, {TextSort, 6, Descending}, {}, {}},
    {"OtherDateUp", Other, kOther, {DateSort, 1, Ascending}, {}, {}},
    {"OtherDateDown", Other, kOther, {DateSort, 1, Descending}, {}, {}},
    {"OtherDescriptionUp", Other, kOther, {TextSort, 2, Ascending}, {}, {}},
    {"OtherDescriptionDown", Other, kOther, {TextSort, 2, Descending}, {}, {}},
    {"OtherCostUp", Other, kOther, {NumberSort, 3, Ascending}, {}, {}},
    {"OtherCostDown", Other, kOther, {NumberSort, 3, Descending}, {}, {}},
    {"InvalidNumbersLastBothWays", Insurance, {{"", "", "5"}, {"", "", "x1"}, {"", "", ""}, {"", "", "2"}},
     {NumberSort, 3, Descending}, {}, {kNumberNote}},
    {"InvalidNumbersLastUp", Insurance, {{"", "", "5"}, {"", "", "x1"}, {"", "", ""}, {"", "", "2"}},
     {NumberSort, 3, Ascending}, {}, {kNumberNote}},
    {"EmptyNumbersNeedNoNote", DMV, {{"", "", ""}, {"", "", "7"}, {"", "", "3"}}, {NumberSort, 3, Ascending}, {}, {}},
    {"InvalidDateLast", DMV, {{"2/1/26", "a", ""}, {"2/30/26", "b", ""}, {"1/1/26", "c", ""}, {"", "d", ""}},
     {DateSort, 1, Descending}, {}, {kDateNote}},
    {"OnlyTheKeyColumnIsNoted", Gasoline, {{"1/1/26", "5"}, {"13/1/26", "x"}, {"1/2/26", "4"}},
     {DateSort, 1, Ascending}, {}, {kDateNote}},
    {"AlreadyInOrder", Purchase, {{"1/1/26", "a", "1"}, {"1/2/26", "b", "2"}}, {DateSort, 1, Ascending}, {}, {}},
    // Where the old keys gave no sound order.
    {"FarAboveRowOneSortsBeforeEmpty", Gasoline, {{"", "100"}, {"", "300000"}, {"", ""}, {"", "50"}},
     {NumberSort, 2, Ascending}, {4, 1, 2, 3}, {}},
    {"FarAboveRowOneDown", Gasoline, {{"", "100"}, {"", "300000"}, {"", ""}, {"", "50"}}, {NumberSort, 2, Descending},
     {}, {}},
    {"FarBelowRowOneDown", Gasoline, {{"", "300000"}, {"", "100"}, {"", ""}, {"", "50"}}, {NumberSort, 2, Descending},
     {1, 2, 4, 3}, {}},
    {"RowOneWithoutADate", Insurance, {{"", "a", ""}, {"2/1/26", "b", ""}, {"1/1/26", "c", ""}, {"x", "d", ""}},
     {DateSort, 1, Ascending}, {3, 2, 1, 4}, {kDateNote}},
    {"RowOneWithoutADateDown", Insurance, {{"", "a", ""}, {"2/1/26", "b", ""}, {"1/1/26", "c", ""}},
     {DateSort, 1, Descending}, {2, 3, 1}, {}},
    {"DatesFarApart", Other, {{"1/1/1900", "a", ""}, {"1/1/2500", "b", ""}, {"", "c", ""}, {"1/1/1901", "d", ""}},
     {DateSort, 1, Ascending}, {1, 4, 2, 3}, {}},
    {"CostPerMileRowOneWithoutMiles", Gasoline,
     kNoMilesFirst,
     {NumberSort, 9, Ascending}, {3, 2, 4, 1}, {}},
    {"CostPerMileRowOneWithoutMilesDown", Gasoline,
     kNoMilesFirst,
     {NumberSort, 9, Descending}, {4, 2, 3, 1}, {}},
    {"MpgRowOneWithoutGallons", Gasoline,
     {{"", "0", "100", "0"}, {"", "0", "300", "10"}, {"", "0", "100", "10"}, {"", "0", "200", ""}},
     {NumberSort, 8, Ascending}, {3, 2, 1, 4}, {}},
    {"MpgRowOneWithoutGallonsDown", Gasoline,
     {{"", "0", "100", "0"}, {"", "0", "300", "10"}, {"", "0", "100", "10"}, {"", "0", "200", ""}},
     {NumberSort, 8, Descending}, {2, 3, 1, 4}, {}},
    {"DerivedFromGroupedNumbers", Gasoline,
     {{"", "1,000", "1,300", "10", "3"}, {"", "900", "1,000", "10", "3"}, {"", "1,300", "1,500", "10", "3"}},
     {NumberSort, 7, Ascending}, {2, 3, 1}, {}},
    {"LatinSmallLettersEqualCapitals", Other, {{"", "\xC3\xA4rger", ""}, {"", "Z", ""}, {"", "\xC3\x84rger", ""}},
     {TextSort, 2, Ascending}, {2, 1, 3}, {}},
};
// clang-format on

std::vector<Row> Reordered(const std::vector<Row>& rows, const std::vector<int>& order) {
    // The order counts rows from 1 and the vector from 0, hence r - 1. An order of 4, 1, 2, 3 puts
    // the fourth row first.
    std::vector<Row> out;
    for (int r : order) out.push_back(rows[static_cast<std::size_t>(r - 1)]);
    return out;
}

std::vector<Row> Padded(std::vector<Row> rows) {
    // The table is read back six cells wide, so shorter rows would never compare equal.
    for (Row& r : rows) r.resize(6);
    return rows;
}

// The case's name in test listings instead of its bytes.
void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }

class SortCases : public ToolsFixture, public ::testing::WithParamInterface<SortCase> {};

// ExchangeSort or the mended list gives the expected rows first; then the sorter runs once on the
// fixture's own table.
TEST_P(SortCases, SortsAsTheExchangeSortWhereItIsSound) {
    const SortCase& c = GetParam();
    UseVehicle();
    state.CurrentMode = c.mode;
    SetRows(c.rows);
    const int n = static_cast<int>(c.rows.size());

    std::vector<Row> expected;
    if (c.mended.empty()) {
        // The old sort runs in a state of its own, so it cannot touch the table, boxes or flags
        // checked below. Its clock shows the same day because the current year goes into reading
        // the dates.
        FixedClock oracleClock{clock.Today()};
        ScriptedPrompter oraclePrompter;
        AppState oracle(files, oraclePrompter, oracleClock);
        // Copied before SortTable runs, so that both sorts start from the same rows.
        oracle.TableData = state.TableData;
        oracle.RowCount = n;
        ASSERT_TRUE(ExchangeSort(oracle, c.request.kind, c.request.column, c.request.direction));
        for (int r = 1; r <= n; ++r) {
            Row row;
            for (int col = 1; col <= 6; ++col) row.push_back(oracle.TableData.Text(col, r));
            expected.push_back(row);
        }
    } else {
        expected = Padded(Reordered(c.rows, c.mended));
    }

    // An unreadable key is no failure: the sort still returns true, and the note is checked
    // separately.
    EXPECT_TRUE(SortTable(state, view, c.request));
    EXPECT_EQ(Rows(1, n, 6), expected);
    EXPECT_EQ(Texts(), c.notes);
    // Set even when no row had to move, as in AlreadyInOrder.
    EXPECT_EQ(state.DataChanged, 1);
    EXPECT_EQ(view.calls, Refreshes(1));
    EXPECT_EQ(state.RowCount, n);
}

// The case name ends up in the test name, so two cases must not share one.
INSTANTIATE_TEST_SUITE_P(Sorter, SortCases, ::testing::ValuesIn(kSortCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The old sort's own verdict on the cases where it is not followed: each of
// them gave an order that is not sorted, or failed.
TEST_F(ToolsFixture, TheExchangeSortIsUnsoundWhereTheSorterDiffers) {
    // Guards the mended lists: each must differ from what the old sort gives. With
    // CostPerMileRowOneWithoutMiles, row 1 has no miles, so the old sort gives each row the key
    // 200000 and moves nothing, while the costs .1, .03 and .15 of rows 2 to 4 call for 3, 2, 4,
    // 1.
    for (const SortCase& c : kSortCases) {
        if (c.mended.empty()) continue;
        SCOPED_TRACE(c.name);
        SetRows(c.rows);
        const bool done = ExchangeSort(state, c.request.kind, c.request.column, c.request.direction);
        // False means that the old sort gave up, as when row 1 has no date but another row does;
        // there is then no order to compare.
        if (done) {
            EXPECT_NE(Rows(1, state.RowCount, 6), Padded(Reordered(c.rows, c.mended)));
        }
    }
}

// Descending must not simply reverse the ascending order, or equal rows would change places.
// Column 4 numbers the rows, so 123 means that they stayed put.
TEST_F(ToolsFixture, EqualKeysKeepTheirOrderBothWays) {
    for (int kind : {DateSort, TextSort, NumberSort}) {
        for (int direction : {Ascending, Descending}) {
            // Filled anew in each round. The x and X differ only in case and count as equal keys.
            SetRows({{"1/1/26", "x", "5", "1"}, {"1/1/26", "X", "5", "2"}, {"1/1/26", "x", "5", "3"}});
            const int column = kind == DateSort ? 1 : kind == TextSort ? 2 : 3;
            ASSERT_TRUE(SortTable(state, view, {kind, column, direction}));
            EXPECT_EQ(state.TableData.Text(4, 1) + state.TableData.Text(4, 2) + state.TableData.Text(4, 3), "123")
                << kind << " " << direction;
        }
    }
}

// Rows are exchanged with all seven stored columns. A sort that moved only the six data columns
// would leave this text behind in row 1.
TEST_F(ToolsFixture, TheKeyColumnMovesWithItsRow) {
    SetRows({{"2/1/26", "b", "2"}, {"1/1/26", "a", "1"}});
    state.TableData.SetText(7, 1, "key of b");
    ASSERT_TRUE(SortTable(state, view, {DateSort, 1, Ascending}));
    EXPECT_EQ(state.TableData.Text(7, 1), "");
    EXPECT_EQ(state.TableData.Text(7, 2), "key of b");
}

// The file holds its mileage and prices without quotes, and sorting followed by saving must not
// add any, although the cells pass through the store as text.
TEST_F(ToolsFixture, StoredNumbersStayBareAfterASort) {
    UseVehicle();
    state.CurrentMode = Gasoline;
    Write("ABC123.1DT", "\"My Car\",\"1/15/95\",\"850.0\"\r\n"
                        "\"2/1/26\",2000,2300,10,3.1,\"later\"\r\n"
                        "\"1/1/26\",1700,2000,9.5,3,\"\"\r\n");
    // No LoadTable is needed before this, because SortButton reads the file itself.
    SortButton(state, view, {DateSort, 1, Ascending});
    ASSERT_TRUE(SaveTable(state));
    // The empty note written as "" in the source comes back as an empty field without quotes.
    EXPECT_EQ(Read("ABC123.1DT"), "\"My Car\",\"1/15/95\",\"850.0\"\r\n"
                                  "\"1/1/26\",1700,2000,9.5,3,\r\n"
                                  "\"2/1/26\",2000,2300,10,3.1,\"later\"\r\n");
}

// A refused request returns false and leaves no trace: no move, no refresh, no box and no change
// flag.
TEST_F(ToolsFixture, FewerThanTwoRowsOrNoChoiceDoNothing) {
    SetRows({{"2/1/26"}});
    EXPECT_FALSE(SortTable(state, view, {DateSort, 1, Ascending}));
    SetRows({{"2/1/26"}, {"1/1/26"}});
    // The rows are still in the store, but RowCount decides how many take part.
    state.RowCount = 0;
    EXPECT_FALSE(SortTable(state, view, {DateSort, 1, Ascending}));
    state.RowCount = 2;
    // Kind and direction must both be chosen, and an unknown kind such as 4 is refused like a
    // missing one.
    EXPECT_FALSE(SortTable(state, view, {NoSortKind, 1, Ascending}));
    EXPECT_FALSE(SortTable(state, view, {DateSort, 1, NoDirection}));
    EXPECT_FALSE(SortTable(state, view, {4, 1, Ascending}));
    EXPECT_EQ(state.TableData.Text(1, 1), "2/1/26");
    EXPECT_EQ(view.calls, Refreshes(0));
    EXPECT_EQ(state.DataChanged, 0);
    EXPECT_TRUE(prompter.boxes.empty());
}

// Column 0 does not exist, so reading the keys fails before a row has moved. The rows in memory
// are kept and not reloaded, unlike after a later failure.
TEST_F(ToolsFixture, AFailureBeforeTheExchangeLeavesTheTable) {
    state.CurrentMode = Insurance;
    SetRows({{"2/1/26", "b"}, {"1/1/26", "a"}});
    // Starts at 1 so that the 0 expected below has to come from the failure path.
    state.DataChanged = 1;
    EXPECT_FALSE(SortTable(state, view, {TextSort, 0, Ascending}));
    ExpectMessages({"Error while preparing to sort table: Subscript out of range (Error # 9- 2- 1- 3- 0).  Table not "
                    "sorted"});
    EXPECT_EQ(state.TableData.Text(2, 1), "b");
    EXPECT_EQ(state.DataChanged, 0);
    EXPECT_EQ(view.calls, Refreshes(0));
}

// By the time the note is shown the rows have already moved, so a failure there has to bring back
// the file's order.
TEST_F(ToolsFixture, AFailureAfterTheExchangeRestoresTheStoredTable) {
    ThrowingOncePrompter throwing;
    AppState s(files, throwing, clock);
    s.CurrentVehicle = {"My Car", "ABC123", "1/15/95", "850.0"};
    // The x in the cost column is what calls for a note; without it no box would open and nothing
    // would fail.
    Write("ABC123.4DT", "\"My Car\",\"1/15/95\",\"850.0\"\r\n\"2/1/26\",\"b\",\"x\",,,\r\n\"1/1/26\",\"a\",2,,,\r\n");
    LoadTable(s, DMV);
    ASSERT_EQ(s.RowCount, 2);
    // The note about the number "x" is the box that fails.
    EXPECT_TRUE(SortTable(s, view, {NumberSort, 3, Ascending}));
    // The note threw before it was recorded, so the list holds only the error report.
    ASSERT_EQ(throwing.boxes.size(), 1u);
    EXPECT_EQ(throwing.boxes[0].text,
              "Error during sorting: Illegal function call (Error # 5- 5- 3- 4- 3).  Will restore previous data.");
    // The sort had put a, with cost 2, above the unreadable x. Finding b on top again shows that
    // the stored rows are back.
    EXPECT_EQ(s.TableData.Text(2, 1), "b");
    EXPECT_EQ(s.TableData.Text(2, 2), "a");
    EXPECT_EQ(s.DataChanged, 0);
    // One refresh, so that the view shows the restored rows.
    EXPECT_EQ(view.calls, Refreshes(1));
}

// The button sorts what is stored and not what is on screen, so unsaved changes are gone
// afterwards. ConfirmSortReload is there to ask about them first.
TEST_F(ToolsFixture, SortReloadsTheStoredTableFirst) {
    UseVehicle();
    state.CurrentMode = Insurance;
    Write("ABC123.3DT", "\"My Car\",\"1/15/95\",\"850.0\"\r\n\"2/1/26\",\"b\",5,,,\r\n\"1/1/26\",\"a\",7,,,\r\n");
    LoadTable(state, Insurance);
    // An edit to a stored row and a typed third row; neither is in the file, so neither may
    // survive.
    state.TableData.SetText(2, 1, "edited");
    state.TableData.SetText(1, 3, "3/1/26");
    SortButton(state, view, {DateSort, 1, Descending});
    EXPECT_EQ(Rows(1, 3, 3), (std::vector<Row>{{"2/1/26", "b", "5"}, {"1/1/26", "a", "7"}, {"", "", ""}}));
    EXPECT_EQ(state.RowCount, 2);
    // The rows are in the file's own order here, yet a finished sort still counts as a change to
    // save.
    EXPECT_EQ(state.DataChanged, 1);
    EXPECT_EQ(view.calls, Refreshes(1));
}

// A missing file counts as an empty table and not as an error: the typed rows go, the view is
// refreshed and no box opens.
TEST_F(ToolsFixture, SortWithoutADataFileShowsTheEmptyTable) {
    UseVehicle();
    state.CurrentMode = Other;
    SetRows({{"2/1/26", "typed", "1"}, {"1/1/26", "typed", "2"}});
    SortButton(state, view, {DateSort, 1, Ascending});
    EXPECT_EQ(state.RowCount, 0);
    EXPECT_TRUE(state.TableData.RowEmpty(1));
    EXPECT_EQ(state.DataChanged, 0);
    EXPECT_EQ(view.calls, Refreshes(1));
    EXPECT_TRUE(prompter.boxes.empty());
}

// Without a current table there is no file to reload, so the button leaves before it touches the
// rows.
TEST_F(ToolsFixture, SortWithoutATableDoesNothing) {
    UseVehicle();
    state.CurrentMode = NoMode;
    SetRows({{"2/1/26"}, {"1/1/26"}});
    SortButton(state, view, {DateSort, 1, Ascending});
    EXPECT_EQ(state.TableData.Text(1, 1), "2/1/26");
    EXPECT_EQ(view.calls, Refreshes(0));
}

// Walks through three situations: nothing changed, so no question; Discard, which goes on and
// clears the flag; and Cancel, which stops, keeps the flag and refreshes the grid.
TEST_F(ToolsFixture, TheUnsavedDataQuestion) {
    struct Step {
        int changed;
        std::vector<Answer> answers;
        bool goOn;
        int changedAfter;
        int boxes;
        int refreshes;
    };
    for (const Step& st :
         {Step{0, {}, true, 0, 0, 0}, Step{1, {Answer::Discard}, true, 0, 1, 0}, Step{1, {Answer::Cancel}, false, 1, 1, 1}}) {
        // The steps share one fixture, so boxes and calls of the step before have to go first.
        prompter.Clear();
        view.calls.clear();
        state.DataChanged = st.changed;
        for (Answer a : st.answers) prompter.Queue(a);
        EXPECT_EQ(ConfirmSortReload(state, view), st.goOn);
        EXPECT_EQ(state.DataChanged, st.changedAfter);
        // An open cell edit is ended in each step, even where no question follows.
        std::vector<std::string> calls = {"EndCellEditing"};
        if (st.refreshes) calls.push_back("RefreshGrid");
        EXPECT_EQ(view.calls, calls);
        // ASSERT stops the test on a wrong count, so boxes[0] below is not read from an empty
        // list.
        ASSERT_EQ(prompter.boxes.size(), static_cast<std::size_t>(st.boxes));
        if (st.boxes == 1) {
            EXPECT_EQ(prompter.boxes[0].text,
                      "Data has changed and has not been saved (and will be lost if it isn't).  Save the changes first?");
            EXPECT_EQ(prompter.boxes[0].caption, "Tukan Caution");
            EXPECT_EQ(prompter.boxes[0].buttons, Buttons::SaveDiscardCancel);
            EXPECT_EQ(prompter.boxes[0].icon, Icon::Exclamation);
        }
    }
}

// Each option button of a table sorts that table by its own column, the way
// the column's values order: two rows that differ only there swap places.
TEST_F(ToolsFixture, EveryOptionSortsItsOwnColumnByItsKind) {
    // A later date and a larger number whose texts come first.
    auto cellsOf = [](int mode, int column, bool larger) -> Row {
        Row row(6, "");
        // These columns cannot be filled directly, so whole rows are built whose miles, miles per
        // gallon and cost per mile differ in the same direction.
        if (mode == Gasoline && column > kStoredColumns) {
            // Miles 200, MPG 20, $/Mi. .15 against miles 100, MPG 10, $/Mi. .1.
            return larger ? Row{"", "0", "200", "10", "3", ""} : Row{"", "0", "100", "10", "1", ""};
        }
        const ColumnKind kind = KindOf(mode, column);
        std::string value;
        // The pairs are chosen so that a sort by text would get them wrong: "1/5/26" comes before
        // "12/1/25" and "10" before "9" as text, so the rows would stay where they are and the
        // test would fail.
        if (kind == ColumnKind::Date)
            value = larger ? "1/5/26" : "12/1/25";
        else if (kind == ColumnKind::Number)
            value = larger ? "10" : "9";
        else
            value = larger ? "b" : "a";
        row[static_cast<std::size_t>(column - 1)] = value;
        return row;
    };
    // Counts through the modes, which relies on their constants following one another from
    // Gasoline to Other.
    for (int mode = Gasoline; mode <= Other; ++mode) {
        const std::vector<SortOption> options = SortOptions(mode);
        // One option per column, worked-out columns included, so a column added without its button
        // fails here.
        ASSERT_EQ(static_cast<int>(options.size()), ColumnCount(mode)) << mode;
        for (const SortOption& o : options) {
            SCOPED_TRACE(o.name + " " + o.caption);
            state.CurrentMode = mode;
            const Row larger = cellsOf(mode, o.column, true), smaller = cellsOf(mode, o.column, false);
            // The larger row goes in first, so an ascending sort has to swap the two; a sort by a
            // wrong column would find equal keys and leave them.
            SetRows({larger, smaller});
            ASSERT_TRUE(SortTable(state, view, {o.kind, o.column, Ascending}));
            EXPECT_EQ(Rows(1, 2, 6), (std::vector<Row>{smaller, larger}));
        }
    }
    // Without a table there are no columns to offer.
    EXPECT_TRUE(SortOptions(NoMode).empty());
}

} // namespace
} // namespace tukan::test
