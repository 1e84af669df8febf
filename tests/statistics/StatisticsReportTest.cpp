/*
 * Checks the printed statistics report: its text, positions, fonts and page breaks, and how a
 * print request ends when something fails. Most tests fill a sheet and its texts by hand, print to
 * a RecordingPrinter and compare the recorded items line by line; one prints through Qt and looks
 * for ink on the page image. The recording printer has simple character widths, so positions can
 * be worked out exactly. The report shrinks to fit the page, and therefore the page width must be
 * set before printing.
 */
#include "statistics/StatisticsReport.h"

#include "platform/Failure.h"
#include "platform/Patterns.h"
#include "platform/Values.h"
#include "statistics/StatisticsForm.h"
#include "statistics/StatsFixture.h"
#include "statistics/StatsSheet.h"
#include "statistics/StatsTexts.h"
#include "platform/qt/QtPrinter.h"
#include "support/PageInk.h"
#include "support/RecordingPrinter.h"
#include "support/EuroVehicle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace tukan {
namespace {

using test::RecordingPrinter;
using Font = RecordingPrinter::Font;

// One expected text and the x at which it starts, also for texts that are aligned at their right
// end.
struct At {
    std::string text;
    double x;
};

// Widths at the report's size 10: 100 units a character, 150 an upper-case one.
double Width(const std::string& text) { return RecordingPrinter::WidthAt(text, 10); }
// Turns a right edge into a start: "0.5" is 300 wide, so against an edge of 3250 it starts at
// 2950.
At Right(const std::string& text, double edge) { return {text, edge - Width(text)}; }

// These fonts hold for the report's default, Arial at 10 points. The title and the headings stand
// two points above the text, a relation the tests at other sizes rely on too.
const Font kTitle{"Arial", 12, true, false, true};
const Font kBoldLine{"Arial", 10, true, false, false};
const Font kHeading{"Arial", 12, false, false, true};
const Font kUnderlined{"Arial", 10, false, false, true};
const Font kPlain{"Arial", 10, false, false, false};

struct StatisticsReportTest : test::StatsFixture {
    RecordingPrinter printer;
    StatisticsSheet sheet;
    StatisticsTexts texts;

    // A page wide enough for the report at size 10 (its summary reaches 10500), so that
    // it prints at the size asked for.
    StatisticsReportTest() { printer.pageWidth = 20000; }

    // Passes the texts explicitly, so what is printed is what the test put there and not what the
    // sheet's own figures would give.
    void Print() { PrintStatistics(state, printer, sheet, texts); }

    // A sheet as a calculation leaves it, every cell with a text of its own.
    void FillSheet() {
        // The sheet supplies the range boxes and the flags that include rows; the figures come
        // from the texts. Each figure is made from its index, so a cell printed in the wrong place
        // shows up as a wrong number.
        SetRange(sheet, "01/01/2025", "12/22/2026", "1500.0", "12000.5");
        texts.TMo = "23.7";
        texts.TMi = "10500.5";
        for (int i = 0; i < kSummaryCells; ++i) texts.OS[i] = std::to_string(i) + ".5";
        // History figures with a blank as wide as " 2000 " exactly: they fit its columns.
        for (int i = 0; i < kHistoryCells; ++i) texts.AH[i] = std::to_string(10 + i) + ".25";
        for (int k = 0; k < kHistoryYears; ++k) texts.AHL[k] = std::to_string(2026 - k);
        for (int i = 0; i < kGasolineCells; ++i) texts.GS[i] = std::to_string(i) + ".1";
    }

    // Demands the exact number of items, so an extra text on the line fails as well. The size
    // check comes first because the loop indexes both lists together; ASSERT_EQ leaves only this
    // helper, and the calling test goes on.
    void ExpectLine(int line, const std::vector<At>& expected, const Font& font) const {
        SCOPED_TRACE("line " + std::to_string(line));
        auto items = printer.Line(line);
        ASSERT_EQ(items.size(), expected.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i]->text, expected[i].text);
            EXPECT_DOUBLE_EQ(items[i]->x, expected[i].x) << expected[i].text;
            EXPECT_EQ(items[i]->font, font) << expected[i].text;
        }
    }
    void ExpectEmpty(std::initializer_list<int> lines) const {
        for (int n : lines) EXPECT_TRUE(printer.LineTexts(n).empty()) << "line " << n;
    }
    // A summary or history row: its label, then its cells ending at the edges.
    static std::vector<At> TableRow(const std::string& label, const std::vector<std::string>& cells, double left,
                                    double width) {
        // An empty cell prints no item at all, but it still takes up its column: the edge comes
        // from the cell's index, not from how many cells were printed before it.
        std::vector<At> row{{label, 0}};
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (!cells[c].empty()) row.push_back(Right(cells[c], left + width * (c + 1)));
        }
        return row;
    }
    // Summary cells run row by row, six to a row, so row 2 (Insurance) is cells 12 to 17 and row 6
    // (Totals) is 36 to 41.
    std::vector<std::string> OSRow(int r) const {
        std::vector<std::string> t;
        for (int c = 0; c < 6; ++c) t.push_back(texts.OS[r * 6 + c]);
        return t;
    }
    // History cells run seven to a row, one for each year column, so the Totals row begins at cell
    // 42.
    std::vector<std::string> AHRow(int r) const {
        std::vector<std::string> t;
        for (int k = 0; k < 7; ++k) t.push_back(texts.AH[r * 7 + k]);
        return t;
    }
};

// The row left out of each table closes up without a gap, so each table is one line shorter than
// with all its rows. The line numbers below depend on that: the summary's Totals is at 20 here and
// would be at 21 with Insurance.
TEST_F(StatisticsReportTest, PrintsEverySectionLineByLine) {
    FillSheet();
    sheet.OSIncluded[2] = false; // Insurance left out of the summary
    sheet.AHIncluded[5] = false; // Other Expenses left out of the history
    Print();
    EXPECT_TRUE(prompter.boxes.empty());

    ExpectLine(0, {{"Statistics for: Test Car, License Plate ABC123", 0}}, kTitle);
    ExpectLine(1, {{"Printed 12/22/2026", 0}}, kBoldLine);
    ExpectEmpty({2, 3});
    // Values from print column 20: 19 average characters of 100 units.
    ExpectLine(4, {{"Starting Date: ", 0}, {"01/01/2025", 1900}}, kPlain);
    ExpectLine(5, {{"Ending Date: ", 0}, {"12/22/2026", 1900}}, kPlain);
    ExpectLine(6, {{"Total Months: ", 0}, {"23.70", 1900}}, kPlain);
    ExpectEmpty({7});
    ExpectLine(8, {{"Starting Mileage: ", 0}, {"1,500.0", 1900}}, kPlain);
    ExpectLine(9, {{"Ending Mileage: ", 0}, {"12,000.5", 1900}}, kPlain);
    ExpectLine(10, {{"Total Miles: ", 0}, {"10,500.5", 1900}}, kPlain);
    ExpectEmpty({11, 12});

    ExpectLine(13, {{"Summary", 0}}, kHeading);
    // The widths of these sample texts set the columns. L is 15 x 100 + 2 x 150 = 1800 and W is 13
    // x 100 + 150 = 1450, so the sixth column ends at 1800 + 6 x 1450 = 10500.
    double L = Width(" Other Expenses: ");
    double W = Width(" # of Entries ");
    ExpectLine(14,
               {Right("# of Entries", L + W), Right("Total $", L + 2 * W), Right("Avg.$/Yr.", L + 3 * W),
                Right("Avg.$/Mo.", L + 4 * W), Right("Avg.$/Wk.", L + 5 * W), Right("Avg.$/Mi.", L + 6 * W)},
               kUnderlined);
    ExpectLine(15, TableRow("Gasoline:", OSRow(0), L, W), kPlain);
    ExpectLine(16, TableRow("Maintenance:", OSRow(1), L, W), kPlain);
    ExpectLine(17, TableRow("DMV:", OSRow(3), L, W), kPlain);
    ExpectLine(18, TableRow("Purchase:", OSRow(4), L, W), kPlain);
    // The underline belongs to this row and closes the table above its Totals. In the history,
    // where the row is left out, Purchase stays plain.
    ExpectLine(19, TableRow("Other Expenses:", OSRow(5), L, W), kUnderlined);
    ExpectLine(20, TableRow("Totals:", OSRow(6), L, W), kPlain);
    ExpectEmpty({21, 22, 23});

    ExpectLine(24, {{"Annual History", 0}}, kHeading);
    // History columns are only 600 wide, but they start from the same L, so both tables keep their
    // labels in one column.
    W = Width(" 2000 ");
    std::vector<At> years;
    for (int k = 0; k < 7; ++k) years.push_back(Right(std::to_string(2026 - k), L + W * (k + 1)));
    ExpectLine(25, years, kUnderlined);
    ExpectLine(26, TableRow("Gasoline:", AHRow(0), L, W), kPlain);
    ExpectLine(27, TableRow("Maintenance:", AHRow(1), L, W), kPlain);
    ExpectLine(28, TableRow("Insurance:", AHRow(2), L, W), kPlain);
    ExpectLine(29, TableRow("DMV:", AHRow(3), L, W), kPlain);
    ExpectLine(30, TableRow("Purchase:", AHRow(4), L, W), kPlain);
    ExpectLine(31, TableRow("Totals:", AHRow(6), L, W), kPlain);
    ExpectEmpty({32, 33, 34});

    ExpectLine(35, {{"Gallons of Gasoline Used:", 0}}, kHeading);
    ExpectEmpty({36});
    const double V = Width("Avg. Gallons/Yearxxx"); // measured at size 10, not at the heading's 12
    ExpectLine(37, {{"Total Gallons:", 0}, {"1.1", V}}, kPlain);
    ExpectLine(38, {{"Avg. Gallons/Year:", 0}, {"2.1", V}}, kPlain);
    ExpectLine(39, {{"Avg. Gallons/Mo.:", 0}, {"3.1", V}}, kPlain);
    ExpectLine(40, {{"Avg. Gallons/Wk.:", 0}, {"4.1", V}}, kPlain);
    ExpectEmpty({41, 42, 43});

    ExpectLine(44, {{"\"Fillup\" Stats:", 0}}, kHeading);
    // This block has measures of its own: L is 1700 and W is 1050, which puts the three right
    // edges at 2750, 3800 and 4850.
    L = Width(" Total Gallons: ");
    W = Width("XXHighXX");
    ExpectLine(45, {Right(" Avg. ", L + W), Right(" High ", L + 2 * W), Right(" Low ", L + 3 * W)}, kUnderlined);
    ExpectLine(46, TableRow("Miles/Gallon:", {"5.1", "6.1", "7.1"}, L, W), kPlain);
    ExpectLine(47, TableRow("Cost/Mile:", {"8.1", "9.1", "10.1"}, L, W), kPlain);
    ExpectLine(48, TableRow("Cost/Gallon:", {"11.1", "12.1", "13.1"}, L, W), kPlain);
    EXPECT_EQ(printer.LastLine(), 48);
    // The printer stands on the line after the last one printed, so the closing figures end with a
    // line break.
    EXPECT_EQ(printer.line, 49);
    EXPECT_EQ(printer.ended, 1);
    EXPECT_EQ(printer.aborted, 0);
    // The busy state is set once and ended once for the whole request.
    EXPECT_EQ(prompter.busy, 1);
    EXPECT_EQ(prompter.normal, 1);
    // The settings began empty; printing has written the default font and size back to the state.
    EXPECT_EQ(state.PrinterFontName, "Arial");
    EXPECT_EQ(state.PrinterFontSize, 10);
}

// The current mileage comes from the last fill-up, 20,120. The oil change was due at 20,000 and is
// 120 over, so it goes first although the file lists it second. Registration is due in 9 + 3 = 12
// days from 12/22/2026.
TEST_F(StatisticsReportTest, TheVehiclesRemindersFillTheLastPageMostUrgentFirst) {
    FillSheet();
    Table(Gasoline, {{"12/20/26", "19,800", "20,120", "9", "3", ""}});
    Write("ABC123.RMD", "\"Tukan Reminders\",1\r\n"
                        "\"Registration\",4,\"1/3/2027\",,12,0,\"fixed\",,,,,\r\n"
                        "\"Oil change\",2,,20000,0,5000,\"from done\",,,,,\r\n");
    Print();
    EXPECT_EQ(printer.ended, 1);
    int first = -1;
    // Keeps the first line that says "Reminders" and checks that it opens page 2; line numbers run
    // on across pages.
    for (const auto& item : printer.items) {
        if (item.text == "Reminders" && first < 0) {
            first = item.line;
            EXPECT_EQ(item.page, 2);
        }
    }
    ASSERT_GT(first, 0);
    // Right after the gasoline figures' last line, on a page of its own.
    ASSERT_FALSE(printer.Line(first - 1).empty());
    EXPECT_EQ(printer.Line(first - 1).front()->text, "Cost/Gallon:");
    EXPECT_EQ(printer.Line(first - 1).front()->page, 1);
    ExpectLine(first, {{"Reminders", 0}}, kHeading);
    // Every date of the report in one form, with its four-digit year.
    ExpectLine(first + 1, {{"Current mileage: 20,120.0, on 12/22/2026", 0}}, kPlain);
    ExpectEmpty({first + 2});
    // The window's columns, each as wide as its widest text and two blanks (200); the due mileage
    // ends at its column's edge.
    const double date = Width("Registration") + 200, mileageEdge = date + Width("01/03/2027") + 200 + Width("Due Mileage");
    // With these texts the date column starts at 1450, the mileages end at 3850, and the last
    // three columns start at 4050, 6250 and 8150. A column is as wide as its widest text, heading
    // included: "Due Mileage" at 1200 is wider than "20,000" at 600.
    const double left = mileageEdge + 200, repeats = left + Width("overdue by 120 miles") + 200;
    const double table = repeats + Width("every 5,000 miles") + 200;
    ExpectLine(first + 3,
               {{"Reminder", 0}, {"Due Date", date}, Right("Due Mileage", mileageEdge), {"Left", left},
                {"Repeats", repeats}, {"Table", table}},
               kUnderlined);
    ExpectLine(first + 4,
               {{"Oil change", 0}, Right("20,000", mileageEdge), {"overdue by 120 miles", left},
                {"every 5,000 miles", repeats}, {"Maintenance", table}},
               kPlain);
    ExpectLine(first + 5,
               {{"Registration", 0}, {"01/03/2027", date}, {"in 12 days", left}, {"every 12 months", repeats},
                {"DMV", table}},
               kPlain);
    EXPECT_EQ(printer.LastLine(), first + 5);
}

// The files keep month/day/year dates and plain or comma-grouped numbers whatever the units are;
// only the printed form changes. So 1/3/2027 in the file comes out as 3/1/2027, and 20,120 as
// 20.120,0.
TEST_F(StatisticsReportTest, TheRemindersPageSpeaksTheVehiclesDistanceMarksAndDates) {
    FillSheet();
    state.CurrentUnits = test::KmEuroUnits();
    Table(Gasoline, {{"12/20/26", "19,800", "20,120", "9", "3", ""}});
    Write("ABC123.RMD", "\"Tukan Reminders\",1\r\n"
                        "\"Registration\",4,\"1/3/2027\",,12,0,\"fixed\",,,,,\r\n"
                        "\"Oil change\",2,,20000,0,5000,\"from done\",,,,,\r\n");
    Print();
    const int first = printer.LineOf("Reminders");
    ASSERT_GT(first, 0);
    ExpectLine(first + 1, {{"Current mileage: 20.120,0, on 22/12/2026", 0}}, kPlain);
    // Other texts decide the widths now: the heading "Due Date" (900) is wider than "3/1/2027"
    // (800), and "every 12 months" (1500) is wider than "every 5.000 km" (1400).
    const double date = Width("Registration") + 200,
                 mileageEdge = date + Width("Due Date") + 200 + Width("Due Odometer");
    const double left = mileageEdge + 200, repeats = left + Width("overdue by 120 km") + 200;
    const double table = repeats + Width("every 12 months") + 200;
    ExpectLine(first + 3,
               {{"Reminder", 0}, {"Due Date", date}, Right("Due Odometer", mileageEdge), {"Left", left},
                {"Repeats", repeats}, {"Table", table}},
               kUnderlined);
    ExpectLine(first + 4,
               {{"Oil change", 0}, Right("20.000", mileageEdge), {"overdue by 120 km", left}, {"every 5.000 km", repeats},
                {"Maintenance", table}},
               kPlain);
    ExpectLine(first + 5,
               {{"Registration", 0}, {"3/1/2027", date}, {"in 12 days", left}, {"every 12 months", repeats},
                {"DMV", table}},
               kPlain);
    EXPECT_EQ(printer.LastLine(), first + 5);
}

// The reminders page picks its own size. It steps down until the widest line fits, and cuts texts
// only when 6 points are still too wide.
TEST_F(StatisticsReportTest, TheRemindersPageFitsThePageAsTheOtherPagesDo) {
    FillSheet();
    Table(Gasoline, {{"12/20/26", "19,800", "20,120", "9", "3", ""}});
    const std::string text = "Timing belt, water pump, thermostat and the drive belts";
    // Wipers has a done date and no repeat, so it prints as done and comes after the reminder that
    // is still open.
    Write("ABC123.RMD", "\"Tukan Reminders\",1\r\n"
                        "\"" + text + "\",2,,20000,0,5000,\"from done\",,,,,\r\n"
                        "\"Wipers\",2,,,0,0,\"from done\",,,\"6/24/2026\",,\r\n");
    // The page's widest line at size 10: each column's widest text and two blanks between them.
    const double reach10 = Width(text) + Width("Due Date") + Width("Due Mileage") + Width("overdue by 120 miles") +
                           Width("every 5,000 miles") + Width("Maintenance") + 5 * 200;
    // The widest line is 13500 at size 10. On 11475 units size 9 needs 12150 and size 8 needs
    // 10800, so 8 is printed. On 7425 units even size 6 needs 8100, so the reminder's name has to
    // be cut.
    struct Case {
        const char* what;
        double pageWidth;
        double size;     // the reminders page's
        bool textsCut;
    } cases[] = {
        {"it fits at the size asked", reach10, 10, false},
        {"a smaller size fits", reach10 * 0.85, 8, false},
        {"not even 6 points fit", reach10 * 0.55, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same printer serves all three cases; each print job starts its recorded items
        // afresh.
        printer.pageWidth = c.pageWidth;
        Print();
        EXPECT_TRUE(prompter.boxes.empty());
        const int first = printer.LineOf("Reminders");
        ASSERT_GT(first, 0);
        const Font heading{"Arial", c.size + 2, false, false, true};
        EXPECT_EQ(printer.Line(first).front()->font, heading);
        int at = first + 1;
        // The note about a changed size takes the line right after the heading and pushes
        // everything below it down by one, which is why the later lines are counted from "at".
        if (c.size != 10) {
            const Font note{"Arial", c.size, false, true, false};
            ASSERT_EQ(printer.Line(at).size(), 1u);
            EXPECT_EQ(printer.Line(at).front()->text,
                      "Printed at " + PlainDecimal(c.size) + " pt instead of 10 pt to fit every figure.");
            EXPECT_EQ(printer.Line(at).front()->font, note);
            ++at;
        }
        EXPECT_EQ(printer.LineTexts(at), (std::vector<std::string>{"Current mileage: 20,120.0, on 12/22/2026"}));
        EXPECT_EQ(printer.LineTexts(at + 2),
                  (std::vector<std::string>{"Reminder", "Due Date", "Due Mileage", "Left", "Repeats", "Table"}));
        // Five texts instead of six, because the belt has a due mileage but no due date.
        const std::vector<std::string> belt = printer.LineTexts(at + 3);
        ASSERT_EQ(belt.size(), 5u);
        // A cut name must be a true beginning of the full one, with nothing replaced inside it;
        // rfind from position 0 tests just that.
        if (c.textsCut) {
            EXPECT_LT(belt[0].size(), text.size());
            EXPECT_EQ(text.rfind(belt[0], 0), 0u) << belt[0];
        } else {
            EXPECT_EQ(belt[0], text);
        }
        EXPECT_EQ(printer.LineTexts(at + 4), (std::vector<std::string>{"Wipers", "done 06/24/2026", "Maintenance"}));
        // Every line of the page ends on it, a blank at least between its texts.
        for (int n = first; n <= printer.LastLine(); ++n) {
            const auto items = printer.Line(n);
            for (std::size_t i = 0; i < items.size(); ++i) {
                // Measured with the item's own font size, since the heading is two points larger
                // than the rest.
                const double end = items[i]->x + RecordingPrinter::WidthAt(items[i]->text, items[i]->font.size);
                EXPECT_LE(end, c.pageWidth) << items[i]->text;
                if (i + 1 < items.size())
                    EXPECT_GE(items[i + 1]->x - end, RecordingPrinter::WidthAt(" ", c.size)) << items[i]->text;
            }
        }
    }
}

TEST_F(StatisticsReportTest, ARangeLabelThatReachesColumn20KeepsABlankBeforeItsValue) {
    FillSheet();
    state.CurrentUnits = test::KmEuroUnits();
    state.PrinterFontName = "Arial";
    state.PrinterFontSize = 16;
    // At 16 points the summary reaches 16800, so the page must be wider than that or the report
    // would shrink and the widths below would no longer hold.
    printer.pageWidth = 40000;
    Print();
    EXPECT_TRUE(prompter.boxes.empty());
    // At 16 points column 20 stands at 19 x 160 = 3040, where "Starting Odometer:" ends:
    // every value of the block moves a blank past it.
    auto width16 = [](const std::string& t) { return RecordingPrinter::WidthAt(t, 16); };
    // Guards the premise of the test: 19 x 160 and the label's 1900 x 1.6 are both 3040. If the
    // label ended earlier, the values could stay at column 20 and nothing would be tested.
    ASSERT_EQ(width16("Starting Odometer:"), 3040);
    const double valueAt = width16("Starting Odometer:") + width16(" ");
    const Font plain{"Arial", 16, false, false, false};
    const std::vector<std::pair<int, std::vector<At>>> lines = {
        {4, {{"Starting Date: ", 0}, {"1/1/2025", valueAt}}},
        {5, {{"Ending Date: ", 0}, {"22/12/2026", valueAt}}},
        {6, {{"Total Months: ", 0}, {"23,70", valueAt}}},
        {8, {{"Starting Odometer: ", 0}, {"1.500,0", valueAt}}},
        {9, {{"Ending Odometer: ", 0}, {"12.000,5", valueAt}}},
        {10, {{"Total km: ", 0}, {"10.500,5", valueAt}}},
    };
    for (const auto& [line, expected] : lines) {
        SCOPED_TRACE("line " + std::to_string(line));
        const auto items = printer.Line(line);
        ASSERT_EQ(items.size(), expected.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i]->text, expected[i].text);
            EXPECT_DOUBLE_EQ(items[i]->x, expected[i].x) << expected[i].text;
            EXPECT_EQ(items[i]->font, plain);
        }
    }
    // The litres block too: its values start a blank past its widest label at least.
    const int litres = printer.LineOf("Total Litres:");
    ASSERT_GT(litres, 0);
    // The block's four lines are the total and the averages for a year, a month and a week, each a
    // label and a value.
    for (int n = litres; n < litres + 4; ++n) {
        const auto items = printer.Line(n);
        ASSERT_EQ(items.size(), 2u) << n;
        EXPECT_GE(items[1]->x, width16(items[0]->text) + width16(" ")) << items[0]->text;
    }
}

TEST_F(StatisticsReportTest, ARangeOfTwoYearsPrintsThreeHistoryColumns) {
    FillSheet();
    // Empty year labels and empty cells stand for the years a short range does not reach; those
    // columns must print nothing.
    texts.AHL = {"2026", "2025", "2024", "", "", "", ""};
    for (int r = 0; r < 7; ++r) {
        for (int k = 3; k < 7; ++k) texts.AH[r * 7 + k] = "";
    }
    Print();
    const int heading = printer.LineOf("Annual History");
    ASSERT_GT(heading, 0);
    EXPECT_EQ(printer.LineTexts(heading + 1), (std::vector<std::string>{"2026", "2025", "2024"}));
    for (int r = 0; r < 7; ++r) {
        // A label and three figures; the row's four empty cells leave no items behind.
        EXPECT_EQ(printer.LineTexts(heading + 2 + r).size(), 4u) << "row " << r;
    }
    const double L = Width(" Other Expenses: ");
    const double W = Width(" 2000 ");
    ExpectLine(heading + 8, TableRow("Totals:", AHRow(6), L, W), kPlain);
}

// A history column grows to its widest printed figure plus a blank and moves the columns to its
// right; the narrow ones keep 600. The widest figure can be in any printed row, here Totals for
// the first two columns' neighbour test and Gasoline for the second.
TEST_F(StatisticsReportTest, YearlyTotalsOfThousandsWidenTheirHistoryColumns) {
    FillSheet();
    texts.AH[0] = "1749.80"; // Gasoline
    texts.AH[1] = "1879.26";
    texts.AH[42] = "12345.67"; // Totals
    texts.AH[43] = "3629.06";
    sheet.AHIncluded[5] = false;
    texts.AH[37] = "99999999.99"; // left out, so it widens nothing
    Print();
    const int heading = printer.LineOf("Annual History");
    ASSERT_GT(heading, 0);
    // L = 1800; columns 0 and 1 are their widest figure and a blank (900, 800),
    // the others stay " 2000 " wide (600).
    const std::vector<double> edges{2700, 3500, 4100, 4700, 5300, 5900, 6500};
    std::vector<At> years;
    // A year is four digits, 400 wide, so it starts 400 before its column's edge.
    for (int k = 0; k < 7; ++k) years.push_back({std::to_string(2026 - k), edges[k] - 400});
    ExpectLine(heading + 1, years, kUnderlined);
    ExpectLine(heading + 2,
               {{"Gasoline:", 0},
                {"1749.80", 2000},
                {"1879.26", 2800},
                {"12.25", 3600},
                {"13.25", 4200},
                {"14.25", 4800},
                {"15.25", 5400},
                {"16.25", 6000}},
               kPlain);
    // With Other Expenses left out, Totals is the sixth row and stands at heading + 7. "12345.67"
    // is 800 wide and starts at 2700 - 800 = 1900.
    ExpectLine(heading + 7,
               {{"Totals:", 0},
                {"12345.67", 1900},
                {"3629.06", 2800},
                {"54.25", 3600},
                {"55.25", 4200},
                {"56.25", 4800},
                {"57.25", 5400},
                {"58.25", 6000}},
               kPlain);
    // Every printed history cell ends at least a blank before the next one starts.
    for (int n = heading + 1; n <= heading + 7; ++n) {
        const auto items = printer.Line(n);
        // Compares neighbouring figures only. The year line has no label, so its second item is
        // the first with a figure before it; in the other rows item 0 is the label, so the
        // comparison starts at item 2.
        for (std::size_t i = n == heading + 1 ? 1 : 2; i < items.size(); ++i) {
            EXPECT_GE(items[i]->x, items[i - 1]->x + Width(items[i - 1]->text + " "))
                << "line " << n << ": " << items[i - 1]->text << items[i]->text;
        }
    }
}

TEST_F(StatisticsReportTest, PrintsBeforeAnyCalculationFromTheBoxesAsTheyStand) {
    StatisticsForm form(state, {});
    form.Start();
    // Without texts given, the report takes them from the sheet, and figures not yet calculated
    // come out empty. The ending mileage is 0.0 because there are no fill-ups.
    PrintStatistics(state, printer, form.Sheet());
    EXPECT_TRUE(prompter.boxes.empty());
    ExpectLine(4, {{"Starting Date: ", 0}, {"01/01/2025", 1900}}, kPlain);
    ExpectLine(5, {{"Ending Date: ", 0}, {"12/22/2026", 1900}}, kPlain);
    ExpectLine(6, {{"Total Months: ", 0}}, kPlain);
    ExpectLine(8, {{"Starting Mileage: ", 0}, {"500.0", 1900}}, kPlain);
    ExpectLine(9, {{"Ending Mileage: ", 0}, {"0.0", 1900}}, kPlain);
    ExpectLine(10, {{"Total Miles: ", 0}}, kPlain);
    // The fixed labels and headings, and no figure at all.
    const std::vector<std::vector<std::string>> fixed = {
        {"Summary"},
        {"# of Entries", "Total $", "Avg.$/Yr.", "Avg.$/Mo.", "Avg.$/Wk.", "Avg.$/Mi."},
        {"Gasoline:"},
        {"Maintenance:"},
        {"Insurance:"},
        {"DMV:"},
        {"Purchase:"},
        {"Other Expenses:"},
        {"Totals:"},
        {},
        {},
        {},
        {"Annual History"},
        {},
        {"Gasoline:"},
        {"Maintenance:"},
        {"Insurance:"},
        {"DMV:"},
        {"Purchase:"},
        {"Other Expenses:"},
        {"Totals:"},
        {},
        {},
        {},
        {"Gallons of Gasoline Used:"},
        {},
        {"Total Gallons:"},
        {"Avg. Gallons/Year:"},
        {"Avg. Gallons/Mo.:"},
        {"Avg. Gallons/Wk.:"},
        {},
        {},
        {},
        {"\"Fillup\" Stats:"},
        {" Avg. ", " High ", " Low "},
        {"Miles/Gallon:"},
        {"Cost/Mile:"},
        {"Cost/Gallon:"},
    };
    for (std::size_t i = 0; i < fixed.size(); ++i) {
        EXPECT_EQ(printer.LineTexts(13 + static_cast<int>(i)), fixed[i]) << "line " << 13 + i;
    }
    // Two lines more than in the line-by-line test, since no row is left out of either table.
    EXPECT_EQ(printer.LastLine(), 50);
    EXPECT_EQ(printer.ended, 1);
}

// Ties the report to the window: the expected figures are taken from SheetTexts of the same sheet,
// so the two cannot drift apart unnoticed. Only the totals of the range are put through a number
// pattern before they are compared.
TEST_F(StatisticsReportTest, ACalculatedVehiclePrintsTheFiguresTheWindowShows) {
    Table(Gasoline, {{"3/1/25", "500", "700", "10", "4"}, {"1/10/26", "700", "1,000.04", "12", "3.5"}});
    Table(Maintenance, {{"4/1/25", "600", "Oil", "", "15.01"}});
    Table(Insurance, {{"2/1/25", "Policy", "1.50"}});
    StatisticsForm form(state, {});
    form.Start();
    form.Calculate();
    ASSERT_TRUE(prompter.boxes.empty());
    const StatisticsSheet& sh = form.Sheet();
    const StatisticsTexts shown = SheetTexts(sh);
    // Guards against a comparison of empty with empty, which would pass without a figure being
    // printed.
    ASSERT_FALSE(shown.OS[1].empty());
    PrintStatistics(state, printer, sh);

    ExpectLine(6, {{"Total Months: ", 0}, {FormatPattern(shown.TMo, "###,##0.00"), 1900}}, kPlain);
    ExpectLine(10, {{"Total Miles: ", 0}, {FormatPattern(shown.TMi, "###,###,##0.0"), 1900}}, kPlain);
    const double L = Width(" Other Expenses: ");
    const double W = Width(" # of Entries ");
    // OSRow reads the fixture's texts, so the calculated ones have to be copied there first.
    texts = shown;
    ExpectLine(15, TableRow("Gasoline:", OSRow(0), L, W), kPlain);
    ExpectLine(17, TableRow("Insurance:", OSRow(2), L, W), kPlain);
    ExpectLine(21, TableRow("Totals:", OSRow(6), L, W), kPlain);
    const double V = Width("Avg. Gallons/Yearxxx");
    const int gallons = printer.LineOf("Total Gallons:");
    ExpectLine(gallons, {{"Total Gallons:", 0}, {shown.GS[1], V}}, kPlain);
    const double FL = Width(" Total Gallons: ");
    const double FW = Width("XXHighXX");
    const int mpg = printer.LineOf("Miles/Gallon:");
    // Third from the end: with no reminders for this vehicle, nothing follows the fill-up figures.
    EXPECT_EQ(mpg, printer.LastLine() - 2);
    ExpectLine(mpg, TableRow("Miles/Gallon:", {shown.GS[5], shown.GS[6], shown.GS[7]}, FL, FW), kPlain);
    EXPECT_EQ(printer.ended, 1);
}

// The fonts set lists what the printer accepts. An empty name with size 0 gives Arial at 10; a
// refused name falls back to Roman, and if that is refused too, to the printer's own font, with
// one message for each refusal. The size asked for survives every fallback: 9 gives a title of 11
// each time.
TEST_F(StatisticsReportTest, FontSettingsAndRefusals) {
    FillSheet();
    struct Case {
        std::string name;
        double size;
        std::set<std::string> fonts;
        std::vector<std::string> messages;
        Font title;
    };
    const std::string first =
        "Selected printer font: Fancy, is invalid for this printer.  Will attempt to use `Roman'...";
    const std::string second = "`Roman' font is invalid for this printer.  Will use printer's default font.";
    const Case cases[] = {
        {"", 0, {"Arial"}, {}, {"Arial", 12, true, false, true}},
        {"Courier New", 8, {"Courier New"}, {}, {"Courier New", 10, true, false, true}},
        {"Fancy", 9, {"Roman"}, {first}, {"Roman", 11, true, false, true}},
        {"Fancy", 9, {}, {first, second}, {"Printer Default", 11, true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " " + std::to_string(c.fonts.size()));
        prompter.Clear();
        state.PrinterFontName = c.name;
        state.PrinterFontSize = c.size;
        printer.fonts = c.fonts;
        Print();
        EXPECT_EQ(Texts(), c.messages);
        ASSERT_FALSE(printer.items.empty());
        EXPECT_EQ(printer.items[0].font, c.title);
        // The count of ended jobs runs on over the cases, so it must equal the case's position
        // counted from 1: each case ends exactly one job.
        EXPECT_EQ(printer.ended, &c - cases + 1);
    }
    // The fallback is for the one job only; the name the user chose is not overwritten.
    EXPECT_EQ(state.PrinterFontName, "Fancy");
}

// A cancelled dialog and a failing one look the same from outside: no message, nothing printed,
// and the busy state ended each time. The font name stays empty, so the defaults are written back
// only after the dialog has been accepted.
TEST_F(StatisticsReportTest, ACancelledOrFailingDialogPrintsNothing) {
    FillSheet();
    printer.setupAnswer = false;
    Print();
    printer.setupAnswer = true;
    printer.setupFailure = err::DeviceIO;
    Print();
    EXPECT_EQ(printer.setups, 2);
    EXPECT_TRUE(printer.items.empty());
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(prompter.busy, 2);
    EXPECT_EQ(prompter.normal, 2);
    EXPECT_EQ(state.PrinterFontName, "");
}

// A printer error cancels the job at once; any other failure while printing
// sends what was printed; a failure while preparing ends the request.
TEST_F(StatisticsReportTest, FailuresEndTheReportByTheirKind) {
    struct Case {
        const char* what;
        const char* failingText; // the printed text that fails; none: the font fails
        int error;
        const char* message;
        int lastLine; // -1: nothing printed
        int ended, aborted;
    };
    const Case cases[] = {
        {"printer error", "Summary", err::PrinterError, "Printer cancellation or error.  Cancelling print request...",
         10, 0, 1},
        {"any other failure", "Annual History", err::DeviceIO,
         "Error printing statistics: Device I/O error (Error # 57- 40)", 21, 1, 0},
        {"failure while preparing", nullptr, err::PrinterError,
         "Error preparing to print: Printer error (Error # 482- 3)", -1, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Hides the fixture's printer so that each case counts its jobs from zero and inherits no
        // failure setting. This is also why the report is called directly here and not through
        // Print.
        RecordingPrinter printer;
        printer.pageWidth = 20000;
        prompter.boxes.clear();
        prompter.normal = 0;
        FillSheet();
        if (c.failingText) {
            const std::string failing = c.failingText;
            const int error = c.error;
            // The printer calls this for a text and takes 0 as success; any other number is the
            // error to raise.
            printer.failWhen = [failing, error](const std::string& text, int) { return text == failing ? error : 0; };
        } else {
            printer.fontFailure = c.error;
        }
        PrintStatistics(state, printer, sheet, texts);
        ExpectMessages({c.message});
        if (c.lastLine < 0) {
            EXPECT_TRUE(printer.items.empty());
        } else {
            EXPECT_EQ(printer.LastLine(), c.lastLine);
        }
        EXPECT_EQ(printer.ended, c.ended);
        if (c.aborted >= 0) EXPECT_EQ(printer.aborted, c.aborted);
        // Whichever way the request fails, the busy state must be ended exactly once.
        EXPECT_EQ(prompter.normal, 1);
    }
}

TEST_F(StatisticsReportTest, TheQtPrinterPageHasInkWhereTheHeadingAndTheRangeStand) {
    FillSheet();
    // The fonts installed differ between machines, so the test takes one that is there and
    // measures with the same family below.
    state.PrinterFontName = test::SomeInstalledFamily();
    QtPrinter printer(QSize(1100, 1400), 130);
    PrintStatistics(state, printer, sheet, texts);
    EXPECT_TRUE(prompter.boxes.empty());
    ASSERT_EQ(printer.Pages().size(), 1u);
    const QImage& page = printer.Pages()[0];
    const int w = page.width();
    // Title, "Printed", two empty lines (still bold), then "Starting Date:".
    auto bands =
        test::LineBands(page, state.PrinterFontName, {{12, true}, {10, true}, {10, true}, {10, true}, {10, false}});
    // Ink in the leftmost twentieth shows that the title starts at the margin; the empty last
    // quarter shows that it ends well before the right side.
    EXPECT_TRUE(test::InkIn(page, bands[0], 0, w / 20));
    EXPECT_FALSE(test::InkIn(page, bands[0], w * 3 / 4, w));
    EXPECT_TRUE(test::InkIn(page, bands[1], 0, w / 20));
    EXPECT_FALSE(test::InkIn(page, bands[2], 0, w));
    EXPECT_FALSE(test::InkIn(page, bands[3], 0, w));
    // "Starting Date:" at the margin, its value from print column 20 on.
    QFont plain(QString::fromStdString(state.PrinterFontName));
    plain.setPointSizeF(10);
    // Measured against the page image, because the width of a point size in pixels depends on the
    // device's resolution.
    const QFontMetricsF metrics(plain, &page);
    const int label = static_cast<int>(metrics.horizontalAdvance("Starting Date: "));
    const int column20 = static_cast<int>(19 * metrics.averageCharWidth());
    // If the label reached column 20, the value would move further right and the next checks would
    // look in the wrong place.
    ASSERT_LT(label, column20);
    EXPECT_TRUE(test::InkIn(page, bands[4], 0, label));
    // The few pixels taken off at both ends allow for widths cut to whole pixels and for soft
    // glyph edges.
    EXPECT_FALSE(test::InkIn(page, bands[4], label + 2, column20 - 1));
    EXPECT_TRUE(test::InkIn(page, bands[4], column20, column20 + w / 20));
    // When the variable is set, the page is also saved to the path it gives, for looking at; it
    // changes no result.
    if (const char* dump = std::getenv("TUKAN_DUMP_PAGE")) page.save(dump);
}

// The report of a sheet with five-figure sums on a page 10000 units wide, printed at a font size.
struct FitCase {
    double size;
    double printedSize; // the largest size at which every column of figures fits
};

// GoogleTest prints the parameter with this, so a failure names the size and not raw bytes.
std::ostream& operator<<(std::ostream& os, const FitCase& c) { return os << c.size << "pt"; }

struct StatisticsReportFit : test::StatsFixture, ::testing::WithParamInterface<FitCase> {
    RecordingPrinter printer;
    StatisticsSheet sheet;
    StatisticsTexts texts;
};

TEST_P(StatisticsReportFit, EveryFigurePrintsWholeWithinThePageAndNoTwoTextsTouch) {
    const FitCase& c = GetParam();
    state.PrinterFontName = "Arial";
    state.PrinterFontSize = c.size;
    SetRange(sheet, "01/01/1987", "12/22/2026", "1234567.8", "1407326.9");
    texts.TMo = "479.7";
    texts.TMi = "172759.1";
    // The first of the six columns is a count; the other five hold sums, which gives the 7 x 5
    // summary cells counted below.
    for (int i = 0; i < kSummaryCells; ++i) texts.OS[i] = i % 6 == 0 ? std::to_string(1900 + i) : "$12,345.67";
    for (int i = 0; i < kHistoryCells; ++i) texts.AH[i] = "$12,345.67";
    for (int k = 0; k < kHistoryYears; ++k) texts.AHL[k] = std::to_string(2026 - k);
    for (int i = 0; i < kGasolineCells; ++i) texts.GS[i] = "44,135.7";
    PrintStatistics(state, printer, sheet, texts);
    EXPECT_TRUE(prompter.boxes.empty());

    int line = 2;
    if (c.printedSize != c.size) {
        EXPECT_EQ(printer.LineTexts(2),
                  (std::vector<std::string>{"Printed at " + PlainDecimal(c.printedSize) + " pt instead of " +
                                            PlainDecimal(c.size) + " pt to fit every figure."}));
        line = 3;
    } else {
        EXPECT_TRUE(printer.LineTexts(2).empty());
    }
    EXPECT_EQ(printer.LineTexts(line + 2), (std::vector<std::string>{"Starting Date: ", "01/01/1987"}));
    int cells = 0;
    for (const auto& item : printer.items) {
        EXPECT_LE(item.x + RecordingPrinter::WidthAt(item.text, item.font.size), 10000) << item.text;
        // Only two sizes may occur: the printed size, and two points more for the title and the
        // headings. A block left at the size asked for would fail here.
        if (item.font.size != c.printedSize + 2) EXPECT_EQ(item.font.size, c.printedSize) << item.text;
        // Only the exact text counts, so a figure that was cut or replaced would be missing from
        // the total.
        if (item.text == "$12,345.67") ++cells;
    }
    // Every summary and history cell printed whole: 7 rows of 5 and 7 rows of 7.
    EXPECT_EQ(cells, 7 * 5 + 7 * 7);
    // The ink of a text (its trailing blanks left out) ends before the next one starts.
    for (int l = 0; l <= printer.LastLine(); ++l) {
        const auto items = printer.Line(l);
        for (std::size_t i = 0; i + 1 < items.size(); ++i) {
            const std::string& t = items[i]->text;
            // Labels such as "Starting Date: " end in a blank that may reach the value's start, so
            // only the visible part has to keep clear. For a text of blanks alone, npos + 1 wraps
            // to 0 and the ink is empty.
            const std::string ink = t.substr(0, t.find_last_not_of(' ') + 1);
            EXPECT_LT(items[i]->x + RecordingPrinter::WidthAt(ink, items[i]->font.size), items[i + 1]->x)
                << t << " | " << items[i + 1]->text;
        }
    }
}

// At 8 the summary reaches 1440 + 6 x 1160; at 16 it would reach 16800, at 10 still 10500.
INSTANTIATE_TEST_SUITE_P(Sizes, StatisticsReportFit, ::testing::Values(FitCase{8, 8}, FitCase{16, 9}),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                             // A test name may not hold a decimal point, so the size is written as
                             // a whole number, as in "At16pt".
                             return "At" + std::to_string(static_cast<int>(info.param.size)) + "pt";
                         });

} // namespace
} // namespace tukan
