/*
 * Pins down how one expense is split into monthly rows of the table. Two case lists drive the two
 * entry points: EnterFillerData checks an entry, writes the rows and sets a label, while
 * TestFillerData runs the checks and returns the caption without writing. Both leave their verdict
 * in state.FillerError, and a successful write also moves RowCount, sets DataChanged and refreshes
 * the view. Single tests then cover batches, saving, key filters, amount and date texts, and
 * failures thrown midway. The answer to a question box must be queued before the call that asks
 * it.
 */
#include "tools/FillerLogic.h"

#include "platform/Failure.h"
#include "storage/Table.h"
#include "support/ThrowingPrompter.h"
#include "tools/ToolsFixture.h"

#include <map>

namespace tukan::test {
namespace {

// Compared byte for byte, including the two spaces after the colon. It has to stand above the case
// list, which copies it while the file's objects are initialised in order.
const std::string kRoomMessage =
    "Error:  Number of rows necessary for this data exceeds the number of available rows in the table.";

// One run of EnterFillerData: the table before it, the entry, and what must be found afterwards. A
// refused entry has an empty label, and the test derives the expected return value, FillerError
// and refresh count from that.
struct FillCase {
    const char* name;
    // Decides how years are written: 1994 becomes "94" when today is in 1995 but stays "1994" when
    // today is in 2026, and 2105 keeps four digits as well.
    int todayYear;
    std::vector<Row> loaded;  // rows 1..RowCount
    // The filler must start below these although RowCount does not count them: with 2 loaded rows
    // and one typed in row 4, the new rows go to 5 and 6.
    std::map<int, Row> typed; // rows typed below them, RowCount unchanged
    // The last row the filler may use. With 10, a typed row 8 and 3 months, row 11 would be
    // needed, so the entry is refused.
    int maxRows;
    FillerEntry entry;
    // Needed from 121 months on, where the filler asks first. No refuses the entry like a failed
    // check; Yes writes all 121 rows.
    std::vector<Answer> answers;
    std::vector<std::string> messages;
    // Not always the first new row: the 121 month case looks only at rows 119 to 121, and the case
    // with typed rows starts at the typed row to show that it stays.
    int firstRow; // where the written rows are expected
    std::vector<Row> written;
    // The last filled row, not loaded plus new rows: 2 loaded, one typed in row 4 and 2 new ones
    // give 6.
    int rowCount;
    int dataChanged;
    std::string label; // "" when the checks fail
};

// Takes the dates and the cost ready-made instead of computing them, so a mistake in the filler's
// month or share arithmetic cannot repeat itself in the expectation.
std::vector<Row> Monthly(std::vector<std::string> dates, const std::string& description, const std::string& cost) {
    std::vector<Row> rows;
    for (auto& d : dates) rows.push_back({d, description, cost});
    return rows;
}

// With MaxRows at 10 these leave five free rows: six months are refused, five just fit.
const std::vector<Row> kFiveRows = {
    {"1/1/26", "A", "1"}, {"2/1/26", "B", "2"}, {"3/1/26", "C", "3"}, {"4/1/26", "D", "4"}, {"5/1/26", "E", "5"}};

// clang-format off
const std::vector<FillCase> kFillCases = {
    {"TwelveMonthsTwoDigitYears", 1995, {}, {}, 2000, {"Car insurance", "1000", "11/15/94", "12"}, {}, {}, 1,
     Monthly({"11/15/94", "12/15/94", "1/15/95", "2/15/95", "3/15/95", "4/15/95", "5/15/95", "6/15/95", "7/15/95",
              "8/15/95", "9/15/95", "10/15/95"},
             "Car insurance", "83.33"),
     12, 1, "$83.33"},
    {"TwelveMonthsOtherCentury", 2026, {}, {}, 2000, {"Car insurance", "1000", "11/15/94", "12"}, {}, {}, 1,
     Monthly({"11/15/1994", "12/15/1994", "1/15/1995", "2/15/1995", "3/15/1995", "4/15/1995", "5/15/1995",
              "6/15/1995", "7/15/1995", "8/15/1995", "9/15/1995", "10/15/1995"},
             "Car insurance", "83.33"),
     12, 1, "$83.33"},
    {"WholeShareKeepsThePoint", 2026, {}, {}, 2000, {"Tags", "500", "3/1/2026", "2"}, {}, {}, 1,
     Monthly({"3/1/26", "4/1/26"}, "Tags", "250."), 2, 1, "$250.00"},
    {"ShareBelowOneHasNoLeadingZero", 2026, {}, {}, 2000, {"", "1", "3/1/2026", "2"}, {}, {}, 1,
     Monthly({"3/1/26", "4/1/26"}, "", ".5"), 2, 1, "$0.50"},
    {"ShareRoundingToZero", 2026, {}, {}, 2000, {"Fee", "0.01", "3/1/2026", "3"}, {}, {}, 1,
     Monthly({"3/1/26", "4/1/26", "5/1/26"}, "Fee", "0.00"), 3, 1, "$0.00"},
    {"LargeTotalHasNoGrouping", 2026, {}, {}, 2000, {"Loan", "1234567.8", "12/5/2026", "3"}, {}, {}, 1,
     Monthly({"12/5/26", "1/5/27", "2/5/27"}, "Loan", "411522.6"), 3, 1, "$411,522.60"},
    {"ZeroMonths", 2026, {}, {}, 2000, {"Fee", "100", "3/1/2026", "0"}, {},
     {"Number of months must be greater than one", "Data not entered into table"}, 1, {}, 0, 0, ""},
    {"OneMonth", 2026, {}, {}, 2000, {"Fee", "100", "3/1/2026", "1"}, {},
     {"Number of months must be greater than one", "Data not entered into table"}, 1, {}, 0, 0, ""},
    {"ManyMonthsRefused", 2026, {}, {}, 2000, {"Fee", "100", "3/1/2026", "121"}, {Answer::No},
     {"Divide expense into 121 months?", "Data not entered into table"}, 1, {}, 0, 0, ""},
    {"DateOfTheVehicle", 2026, {}, {}, 2000, {"Fee", "100", "1/1/1950", "2"}, {}, {}, 1,
     Monthly({"1/1/1950", "2/1/1950"}, "Fee", "50."), 2, 1, "$50.00"},
    {"DecimalCommaTotal", 2026, {}, {}, 2000, {"Fee", "612,00", "3/1/2026", "12"}, {},
     {"Use a point for decimals: 44.1", "Data not entered into table"}, 1, {}, 0, 0, ""},
    {"DateBeforeTheVehicle", 2026, {}, {}, 2000, {"Fee", "100", "12/31/1949", "12"}, {},
     {"Error: Starting date precedes starting date of vehicle", "Data not entered into table"}, 1, {}, 0, 0, ""},
    {"TooFewFreeRows", 2026, kFiveRows,
     {}, 10, {"Fee", "600", "6/1/2026", "6"}, {}, {kRoomMessage, "Data not entered into table"}, 6, {Row{"", "", ""}},
     5, 0, ""},
    {"JustEnoughFreeRows", 2026, kFiveRows,
     {}, 10, {"Fee", "500", "6/1/2026", "5"}, {}, {}, 6,
     Monthly({"6/1/26", "7/1/26", "8/1/26", "9/1/26", "10/1/26"}, "Fee", "100."), 10, 1, "$100.00"},
    {"EmptyTotalAndDate", 2026, {}, {}, 2000, {"Fee", "", "", "12"}, {},
     {"\"Total Cost\" has not been entered", "\"Starting Date\" has not been entered", "Data not entered into table"},
     1, {}, 0, 0, ""},
    {"EveryGroupFails", 2026, {}, {}, 2000, {"Fee", "1.2.3", "2/30/2026", "x"}, {},
     {"Total Cost entry is in an invalid format",
      "Starting Date is invalid. February 2026 has 28 days.",
      "Number of months is in an invalid format", "Data not entered into table"},
     1, {}, 0, 0, ""},
    {"EmptyMonthsCountAsNone", 2026, {}, {{1999, {"1/1/26", "typed", "1"}}}, 2000, {"Fee", "100", "3/1/2026", ""}, {},
     {"\"Number of Months\" has not been entered", "Data not entered into table"}, 2000, {Row{"", "", ""}}, 0, 0, ""},
    {"RoomCheckedWhateverTheOtherGroups", 2026, {}, {{8, {"1/1/26", "typed", "1"}}}, 10, {"", "100", "", "3"}, {},
     {"\"Starting Date\" has not been entered", kRoomMessage, "Data not entered into table"}, 9, {Row{"", "", ""}},
     0, 0, ""},
    {"ManyMonthsAccepted", 2026, {}, {}, 2000, {"Lease", "1210", "1/10/2026", "121"}, {Answer::Yes},
     {"Divide expense into 121 months?"}, 119,
     Monthly({"11/10/35", "12/10/35", "1/10/36"}, "Lease", "10."), 121, 1, "$10.00"},
    {"TypedRowsBelowTheLoadedOnesStay", 2026, {{"1/1/26", "A", "1"}, {"2/1/26", "B", "2"}},
     {{4, {"4/1/26", "typed", "4"}}}, 2000, {"Fee", "200", "5/1/2026", "2"}, {}, {}, 4,
     {{"4/1/26", "typed", "4"}, {"5/1/26", "Fee", "100."}, {"6/1/26", "Fee", "100."}}, 6, 1, "$100.00"},
    {"LastDaysOfShortMonths", 2026, {}, {}, 2000, {"Rent", "700", "10/31/2027", "7"}, {}, {}, 1,
     Monthly({"10/31/27", "11/30/27", "12/31/27", "1/31/28", "2/29/28", "3/31/28", "4/30/28"}, "Rent", "100."), 7, 1,
     "$100.00"},
    {"NextCenturyHasFourDigitYears", 2026, {}, {}, 2000, {"Far", "300", "12/1/2105", "3"}, {}, {}, 1,
     Monthly({"12/1/2105", "1/1/2106", "2/1/2106"}, "Far", "100."), 3, 1, "$100.00"},
    {"DoubleQuoteStoredAsApostrophe", 2026, {}, {}, 2000, {"6\" cover ~ tax", "20", "3/1/2026", "2"}, {}, {}, 1,
     Monthly({"3/1/26", "4/1/26"}, "6' cover ` tax", "10."), 2, 1, "$10.00"},
};
// clang-format on

// The case's name in test listings instead of its bytes.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

// GoogleTest builds a new fixture for each case, so table, boxes and cursor counts do not carry
// over from one to the next.
class FillCases : public ToolsFixture, public ::testing::WithParamInterface<FillCase> {};

// Sets up the table, runs the filler once and compares messages, rows, counters, refreshes and
// cursor changes with the case.
TEST_P(FillCases, EnterWritesTheMonthlyRows) {
    const FillCase& c = GetParam();
    clock.Set(std::chrono::year{c.todayYear} / 6 / 1);
    UseOldVehicle();
    state.CurrentMode = Insurance;
    state.MaxRows = c.maxRows;
    SetRows(c.loaded);
    // Goes straight to the store, past RowCount, as typing below the loaded rows does. Table
    // columns count from 1, the row's cells from 0.
    for (auto& [r, row] : c.typed) {
        for (std::size_t col = 0; col < row.size(); ++col)
            state.TableData.SetText(static_cast<int>(col + 1), r, row[col]);
    }
    // The question is asked inside EnterFillerData, so its answer has to be waiting by then.
    for (Answer a : c.answers) prompter.Queue(a);

    std::optional<std::string> label;
    const bool written = EnterFillerData(state, view, c.entry, label);

    EXPECT_EQ(Texts(), c.messages);
    EXPECT_EQ(written, c.label != "");
    EXPECT_EQ(label.value_or(""), c.label);
    EXPECT_EQ(state.FillerError, c.label.empty() ? 1 : 0);
    // 119 with three rows gives 121. For a refused entry without expected rows it gives 1 + 0 - 1
    // = 0, so the check below finds row 1 empty.
    const int last = c.firstRow + static_cast<int>(c.written.size()) - 1;
    if (!c.written.empty()) {
        EXPECT_EQ(Rows(c.firstRow, last, 3), c.written);
    }
    // The store ends at kTableRows; there is no row after it to look at.
    if (last < kTableRows) {
        EXPECT_TRUE(state.TableData.RowEmpty(last + 1));
    }
    EXPECT_EQ(state.RowCount, c.rowCount);
    EXPECT_EQ(state.DataChanged, c.dataChanged);
    EXPECT_EQ(view.calls, Refreshes(written ? 1 : 0));
    // A refused entry changes the cursor too: the checks run under the busy cursor, and it is
    // taken back on either way out.
    EXPECT_EQ(prompter.busy, 1);
    EXPECT_EQ(prompter.normal, 1);
}

// The case name becomes part of the test name, so it must be unique in the list and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Filler, FillCases, ::testing::ValuesIn(kFillCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The new rows start at RowCount + 1, here row 3, and the row after them stays blank.
TEST_F(ToolsFixture, TheLoadedRowsStayAboveTheFilledOnes) {
    UseOldVehicle();
    state.CurrentMode = DMV;
    SetRows({{"1/1/26", "A", "1"}, {"2/1/26", "B", "2"}});
    std::optional<std::string> label;
    ASSERT_TRUE(EnterFillerData(state, view, {"Fee", "100", "3/1/2026", "2"}, label));
    EXPECT_EQ(Rows(1, 5, 3), (std::vector<Row>{{"1/1/26", "A", "1"},
                                               {"2/1/26", "B", "2"},
                                               {"3/1/26", "Fee", "50."},
                                               {"4/1/26", "Fee", "50."},
                                               {"", "", ""}}));
}

// The first batch raises RowCount to 3, so the second starts in row 4 without a reload between
// them. The label is overwritten by the later call.
TEST_F(ToolsFixture, ASecondBatchLandsBelowTheFirst) {
    UseOldVehicle();
    state.CurrentMode = Other;
    std::optional<std::string> label;
    ASSERT_TRUE(EnterFillerData(state, view, {"First", "30", "1/5/2026", "3"}, label));
    ASSERT_TRUE(EnterFillerData(state, view, {"Second", "20", "7/9/2026", "2"}, label));
    EXPECT_EQ(Rows(1, 6, 3), (std::vector<Row>{{"1/5/26", "First", "10."},
                                               {"2/5/26", "First", "10."},
                                               {"3/5/26", "First", "10."},
                                               {"7/9/26", "Second", "10."},
                                               {"8/9/26", "Second", "10."},
                                               {"", "", ""}}));
    EXPECT_EQ(state.RowCount, 5);
    EXPECT_EQ(label, "$10.00");
    EXPECT_TRUE(prompter.boxes.empty());
}

// Also shows that the day comes from the starting date and not from the row before: after 2/28/27
// the third row is back on the 31st.
TEST_F(ToolsFixture, SavedFilledRowsLoadBackAsWritten) {
    UseOldVehicle();
    state.CurrentMode = Insurance;
    std::optional<std::string> label;
    ASSERT_TRUE(EnterFillerData(state, view, {"Policy", "1000", "1/31/2027", "3"}, label));
    ASSERT_TRUE(SaveTable(state));
    // Only the filled rows reach the file. The three columns the filler leaves empty are written
    // as bare commas.
    EXPECT_EQ(Read("ABC123.3DT"), "\"My Car\",\"1/1/1950\",\"0.0\"\r\n"
                                  "\"1/31/27\",\"Policy\",\"333.33\",,,\r\n"
                                  "\"2/28/27\",\"Policy\",\"333.33\",,,\r\n"
                                  "\"3/31/27\",\"Policy\",\"333.33\",,,\r\n");
    // Replaces the table in memory with the file's, so the rows compared below have been through
    // both writing and reading.
    LoadTable(state, Insurance);
    EXPECT_EQ(state.RowCount, 3);
    EXPECT_EQ(Rows(1, 3, 3),
              (std::vector<Row>{
                  {"1/31/27", "Policy", "333.33"}, {"2/28/27", "Policy", "333.33"}, {"3/31/27", "Policy", "333.33"}}));
}

// The checks without writing: the caption of the label, or nothing.
struct TestCase {
    const char* name;
    // An entry may start on this very day but not earlier. When the text is empty or no date, the
    // comparison is skipped, and even 11/15/1894 passes.
    std::string vehicleStart;
    FillerEntry entry;
    // At most one message for each of total, date and months. The closing "Data not entered into
    // table" comes from EnterFillerData alone.
    std::vector<std::string> messages;
    // Grouped by thousands, unlike the amount stored in a row: 9999999999 over 2 months shows
    // $4,999,999,999.50.
    std::string label;
};

// "12,000" is taken as twelve thousand and gives $1,000.00 a month, whereas "612,00" in the list
// above is refused as a decimal comma.
const std::vector<TestCase> kTestCases = {
    {"Passes", "1/1/1950", {"", "1000", "11/15/94", "12"}, {}, "$83.33"},
    {"GroupedTotal", "1/1/1950", {"", "12,000", "11/15/94", "12"}, {}, "$1,000.00"},
    {"LargeShareGrouped", "1/1/1950", {"", "9999999999", "11/15/94", "2"}, {}, "$4,999,999,999.50"},
    {"DayAfterTheVehicle", "11/14/94", {"", "10", "11/15/94", "2"}, {}, "$5.00"},
    {"VehicleDateEmptySkipsTheOrder", "", {"", "10", "11/15/1894", "2"}, {}, "$5.00"},
    {"VehicleDateInvalidSkipsTheOrder", "someday", {"", "10", "11/15/1894", "2"}, {}, "$5.00"},
    {"SameDayAsTheVehicle", "11/15/94", {"", "10", "11/15/1994", "2"}, {}, "$5.00"},
    {"OnlyTheFirstCheckOfAGroup",
     "1/1/1950",
     {"", "", "", ""},
     {"\"Total Cost\" has not been entered", "\"Starting Date\" has not been entered",
      "\"Number of Months\" has not been entered"},
     ""},
};

// The case's name in test listings instead of its bytes.
void PrintTo(const TestCase& c, std::ostream* os) { *os << c.name; }

class TestCases : public ToolsFixture, public ::testing::WithParamInterface<TestCase> {};

TEST_P(TestCases, TestDataChecksAndShowsTheShare) {
    const TestCase& c = GetParam();
    state.CurrentVehicle = {"My Car", "ABC123", c.vehicleStart, "0.0"};
    state.CurrentMode = Purchase;
    // Starts from the failed state, so a passing entry has to reset it to 0 itself.
    state.FillerError = 1;
    const auto label = TestFillerData(state, c.entry);
    EXPECT_EQ(Texts(), c.messages);
    EXPECT_EQ(label.value_or(""), c.label);
    EXPECT_EQ(state.FillerError, c.label.empty() ? 1 : 0);
    // Passing or not, the check leaves the table and its changed mark alone.
    EXPECT_TRUE(state.TableData.RowEmpty(1));
    EXPECT_EQ(state.DataChanged, 0);
}

INSTANTIATE_TEST_SUITE_P(Filler, TestCases, ::testing::ValuesIn(kTestCases),
                         [](const auto& info) { return std::string(info.param.name); });

// 1210 over 121 months is 10. The box is checked field by field because its caption, buttons and
// icon differ from those ExpectMessages requires.
TEST_F(ToolsFixture, TheManyMonthsQuestion) {
    UseOldVehicle();
    prompter.Queue(Answer::Yes);
    EXPECT_EQ(TestFillerData(state, {"", "1210", "1/1/2026", "121"}), "$10.00");
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "Divide expense into 121 months?");
    EXPECT_EQ(prompter.boxes[0].caption, "Tukan Warning");
    EXPECT_EQ(prompter.boxes[0].buttons, Buttons::YesNo);
    EXPECT_EQ(prompter.boxes[0].icon, Icon::Question);
}

// 120 is the highest count accepted without the question.
TEST_F(ToolsFixture, OneHundredTwentyMonthsAskNothing) {
    UseOldVehicle();
    EXPECT_EQ(TestFillerData(state, {"", "1200", "1/1/2026", "120"}), "$10.00");
    EXPECT_TRUE(prompter.boxes.empty());
}

// The boxes of both calls add up: three from the check alone, then the missing total and the
// closing line from the attempt to write.
TEST_F(ToolsFixture, EveryCheckMessageIsAnOkBoxOfTheProgram) {
    UseOldVehicle();
    TestFillerData(state, {"", "", "", ""});
    std::optional<std::string> label;
    EnterFillerData(state, view, {"", "", "1/1/2026", "2"}, label);
    ExpectMessages({"\"Total Cost\" has not been entered", "\"Starting Date\" has not been entered",
                    "\"Number of Months\" has not been entered", "\"Total Cost\" has not been entered",
                    "Data not entered into table"});
}

// A filter returns the key to use, and 0 drops it. Low control codes such as 8 pass, so editing
// keys still reach the box.
TEST(FillerKeys, FiltersOfTheBoxes) {
    EXPECT_EQ(FilterDescriptionKey('~'), '`');
    EXPECT_EQ(FilterDescriptionKey('"'), '\'');
    EXPECT_EQ(FilterDescriptionKey('a'), 'a');
    EXPECT_EQ(FilterDescriptionKey(8), 8);
    // The int casts give the braced list a single type; char and int mixed would not compile. The
    // failing code is printed after the check.
    for (int k : {int('0'), int('9'), int('.'), int(','), 8, 13, 22}) EXPECT_EQ(FilterCostKey(k), k) << k;
    for (int k : {int('-'), int('a'), int(' '), int('$'), 127}) EXPECT_EQ(FilterCostKey(k), 0) << k;
    for (int k : {int('0'), int('9'), 8, 3}) EXPECT_EQ(FilterMonthsKey(k), k) << k;
    for (int k : {'.', '-', 'a', ' '}) EXPECT_EQ(FilterMonthsKey(k), 0) << k;
    // The Clean functions apply the same rules to a whole text. A point among the months is
    // dropped, not read as a decimal: "1.2a" becomes "12".
    EXPECT_EQ(CleanCost("$1,234.50 "), "1,234.50");
    EXPECT_EQ(CleanMonths("1.2a"), "12");
    EXPECT_EQ(CleanDescription("say \"hi\" ~"), "say 'hi' `");
}

// At most two decimals, without trailing zeros or a leading zero, but the point stays: 500 / 2 is
// "250.". A share that rounds to zero is "0.00". 0.25 / 2 is exactly 0.125 and goes up to ".13".
TEST(FillerAmounts, MonthlyAmountTexts) {
    EXPECT_EQ(MonthlyAmountText(1000, 12), "83.33");
    EXPECT_EQ(MonthlyAmountText(249.9, 3), "83.3");
    EXPECT_EQ(MonthlyAmountText(500, 2), "250.");
    EXPECT_EQ(MonthlyAmountText(1, 2), ".5");
    EXPECT_EQ(MonthlyAmountText(0.01, 3), "0.00");
    EXPECT_EQ(MonthlyAmountText(0, 5), "0.00");
    EXPECT_EQ(MonthlyAmountText(0.25, 2), ".13");
}

// Arguments are month, day, year and the current year. A day past the month's end becomes its last
// day: February 30 of 2028 gives the 29th, but 1900 was no leap year and gives the 28th.
TEST(FillerDates, ShortMonthsGetTheirLastDay) {
    EXPECT_EQ(FillerDateText(2, 31, 2027, 2026), "2/28/27");
    EXPECT_EQ(FillerDateText(2, 30, 2028, 2026), "2/29/28");
    EXPECT_EQ(FillerDateText(4, 31, 2026, 2026), "4/30/26");
    EXPECT_EQ(FillerDateText(5, 31, 2026, 2026), "5/31/26");
    EXPECT_EQ(FillerDateText(2, 29, 1900, 2026), "2/28/1900");
    EXPECT_EQ(FillerDateText(6, 15, 1999, 1999), "6/15/99");
}

// Loaded rows count even when blank, so three of them lead to row 4. Below them, text in any
// column counts: column 6 of row 9 leads to row 10.
TEST_F(ToolsFixture, FirstRowAfterLoadedOrTypedRows) {
    EXPECT_EQ(FillerFirstRow(state), 1);
    SetRows({{"1/1/26"}, {""}, {""}});
    EXPECT_EQ(FillerFirstRow(state), 4);
    state.TableData.SetText(6, 9, "x");
    EXPECT_EQ(FillerFirstRow(state), 10);
    // With the last row taken the result lies past the store, so a caller must check for room
    // before writing there.
    state.TableData.SetText(1, kTableRows, "x");
    EXPECT_EQ(FillerFirstRow(state), kTableRows + 1);
}

// Needs its own AppState, because the fixture's is tied to the ordinary prompter. The box about
// the missing total throws and is not recorded, which leaves the error report as the only box.
TEST_F(ToolsFixture, AFailingCheckIsReported) {
    ThrowingOncePrompter throwing;
    AppState s(files, throwing, clock);
    s.CurrentVehicle = {"My Car", "ABC123", "1/1/1950", "0.0"};
    EXPECT_EQ(TestFillerData(s, {"", "", "1/1/2026", "2"}), std::nullopt);
    EXPECT_EQ(s.FillerError, 1);
    ASSERT_EQ(throwing.boxes.size(), 1u);
    EXPECT_EQ(throwing.boxes[0].text, "Error testing filler data: Illegal function call (Error # 5- 2)");
}

// Its busy cursor fails, as a failing window system might.
struct BusyFailsPrompter : ScriptedPrompter {
    void BusyCursor() override { throw Failure(err::OutOfMemory); }
};

// The entry itself is valid, so the cursor is the only thing that fails. No row has been written
// by then: the table is left as it is, without a reload or a refresh.
TEST_F(ToolsFixture, AFailureBeforeWritingLeavesTheTable) {
    BusyFailsPrompter failing;
    AppState s(files, failing, clock);
    s.CurrentVehicle = {"My Car", "ABC123", "1/1/1950", "0.0"};
    s.CurrentMode = Insurance;
    std::optional<std::string> label;
    EXPECT_FALSE(EnterFillerData(s, view, {"Fee", "100", "1/1/2026", "2"}, label));
    ASSERT_EQ(failing.boxes.size(), 1u);
    EXPECT_EQ(failing.boxes[0].text, "Error creating filler data: Out of memory (Error # 7- 1).  Data not entered");
    // The busy cursor never came, so there is none to take back.
    EXPECT_EQ(failing.normal, 0);
    EXPECT_TRUE(s.TableData.RowEmpty(1));
    EXPECT_EQ(s.DataChanged, 0);
    EXPECT_EQ(view.calls, Refreshes(0));
}

// The typed row 1998 makes the filler start at 1999, so the third month needs row 2001, past the
// store, after two rows are already written. The half-filled table is then replaced by the stored
// one.
TEST_F(ToolsFixture, AFailureWhileWritingReloadsTheStoredTable) {
    UseOldVehicle();
    state.CurrentMode = Insurance;
    Write("ABC123.3DT", "\"My Car\",\"1/1/1950\",\"0.0\"\r\n\"1/1/26\",\"Stored\",\"5\",,,\r\n");
    LoadTable(state, Insurance);
    // This edit and the row typed below exist only in memory. Both are gone after the reload,
    // which is the price of getting back to a consistent table.
    state.TableData.SetText(2, 1, "edited");
    state.TableData.SetText(1, 1998, "1/1/26");
    // Set so that the 0 expected at the end can only come from the reload.
    state.DataChanged = 1;
    // More rows than the store holds get past the room check only here.
    state.MaxRows = kTableRows + 5;
    std::optional<std::string> label;
    EXPECT_FALSE(EnterFillerData(state, view, {"Fee", "300", "1/1/2026", "3"}, label));
    ExpectMessages({"Table Filler Error: Subscript out of range (Error # 9- 7).  Will re-load origional data..."});
    EXPECT_EQ(state.RowCount, 1);
    EXPECT_EQ(Rows(1, 2, 3), (std::vector<Row>{{"1/1/26", "Stored", "5"}, {"", "", ""}}));
    EXPECT_TRUE(state.TableData.RowEmpty(1998));
    EXPECT_TRUE(state.TableData.RowEmpty(1999));
    EXPECT_EQ(state.DataChanged, 0);
    // The view is refreshed although the call returns false, since the reload changed what it
    // shows.
    EXPECT_EQ(view.calls, Refreshes(1));
    EXPECT_EQ(prompter.normal, 1);
}

} // namespace
} // namespace tukan::test
