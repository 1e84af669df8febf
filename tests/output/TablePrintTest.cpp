#include "output/TablePrint.h"

#include "storage/AppState.h"
#include "support/RecordingPrinter.h"
#include "support/StateFixture.h"

#include "platform/Patterns.h"
#include "platform/Values.h"
#include "support/EuroVehicle.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace tukan::test {
namespace {

using Font = RecordingPrinter::Font;

// A text expected at a left edge, in the printer's units (the page is 10000 wide).
struct At {
    std::string text;
    double x;
};

struct TablePrint : StateFixture {
    RecordingPrinter printer;

    void SetUp() override {
        UseVehicle();
        state.CurrentVehicle.Name = "Blue Wagon";
    }
    // Writes the cells from column 1 on and leaves columns beyond the list as they were. A test
    // that prints several tables therefore has to clear TableData between them, or cells of the
    // table before would show up again.
    void Row(int r, const std::vector<std::string>& cells) {
        for (std::size_t c = 0; c < cells.size(); ++c) state.TableData.SetText(static_cast<int>(c) + 1, r, cells[c]);
    }
    // gridRows is the last grid row PrintTable may read; the default lies far beyond the rows
    // filled here, so only the test of that limit passes its own. The true tells PrintTable that
    // there is a table to print.
    void Print(int mode, int gridRows = 2000) {
        state.CurrentMode = mode;
        PrintTable(state, printer, true, gridRows);
    }
    // Compares a whole line from left to right. A blank cell leaves no item on the printer, so it
    // must be left out of expected too, not given as an empty text. The ASSERT on the count leaves
    // only this helper when it fails, and keeps the loop from reading past the shorter list.
    void ExpectLine(int line, const std::vector<At>& expected, const Font& font) {
        SCOPED_TRACE("line " + std::to_string(line));
        auto items = printer.Line(line);
        ASSERT_EQ(items.size(), expected.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i]->text, expected[i].text);
            EXPECT_NEAR(items[i]->x, expected[i].x, 0.001) << expected[i].text;
            EXPECT_EQ(items[i]->font, font) << expected[i].text;
        }
    }
};

// The title stands two points above the body: 10 where the table prints at 8, and 11 in the
// maintenance test, which prints at 9.
const Font kTitle{"Arial", 10, true, false, true};
const Font kHeadings{"Arial", 8, true, false, true};
const Font kBody{"Arial", 8, false, false, false};

TEST_F(TablePrint, GasolineTablePrintsTitleHeadingsRowsAndDerivedColumns) {
    Row(1, {"1/5/26", "1000", "1250.5", "10.5", "3.199", "Full tank"});
    // The typed comma is read as grouping: 1460 less 1,250.5 gives the 209.5 miles expected below.
    // The empty note prints nothing, so this row has eight texts where the first has nine.
    Row(2, {"12/30/1999", "1,250.5", "1460", "8", "2.5", ""});
    Print(Gasoline);

    EXPECT_TRUE(prompter.boxes.empty());
    ExpectLine(0, {{"Gasoline Data For: Blue Wagon", 0}}, kTitle);
    // Each column keeps its share of the width (750, 750, 700, 500, 600, ..., 700, 700, 1400)
    // or is as wide as its widest text and a blank where that is more: "12/30/1999" 880,
    // "Start Mi." 880, "End Mi." 720. Notes take the 3620 left.
    ExpectLine(1,
               {{"Date", 0},
                {"Start Mi.", 880},
                {"End Mi.", 1760},
                {"Gal.", 2480},
                {"$/Gal.", 2980},
                {"Notes", 3580},
                {"Miles", 7200},
                {"M.P.G.", 7900},
                {"$/Mile", 8600}},
               kHeadings);
    // 250.5 miles on 10.5 gallons at 3.199: 23.857 mpg, 0.13409 a mile.
    ExpectLine(2,
               {{"1/5/26", 0},
                {"1,000.0", 880},
                {"1,250.5", 1760},
                {"10.50", 2480},
                {"3.199", 2980},
                {"Full tank", 3580},
                {"250.5", 7200},
                {"23.9", 7900},
                {"0.134", 8600}},
               kBody);
    // A date of another hundred years keeps four digits, as in the grid; 209.5 miles on 8 gallons at 2.5.
    ExpectLine(3,
               {{"12/30/1999", 0},
                {"1,250.5", 880},
                {"1,460.0", 1760},
                {"8.00", 2480},
                {"2.500", 2980},
                {"209.5", 7200},
                {"26.2", 7900},
                {"0.095", 8600}},
               kBody);
    // The footer stands on the page's last line.
    EXPECT_EQ(printer.LineTexts(4), (std::vector<std::string>{"Blue Wagon", "Page 1 of 1", "Printed 12-22-2026"}));
    EXPECT_EQ(printer.LastLine(), 4);
    EXPECT_EQ(printer.ended, 1);
    EXPECT_EQ(printer.aborted, 0);
    EXPECT_EQ(prompter.busy, 1);
    EXPECT_EQ(prompter.normal, 1);
}

TEST_F(TablePrint, MaintenanceTablePrintsSixColumns) {
    state.PrinterFontName = "Courier New";
    state.PrinterFontSize = 9;
    Row(1, {"3/14/26", "45210", "Oil change", "Joe's Garage", "234.5", "5W-30"});
    Row(2, {"3/15/26", "45300", "Tyres", "", "1234.5", ""}); // its 8th character crosses the 700-unit column
    Print(Maintenance);

    ExpectLine(0, {{"Maintenance Data For: Blue Wagon", 0}}, Font{"Courier New", 11, true, false, true});
    // At 9 points: "45,210.0" and a blank need 810 of Mileage's 800, "$1,234.50" 900 of Cost's 700;
    // the three text columns share the 7490 left as 2900 : 1800 : 3000.
    const double service = 7490.0 * 2900 / 7700, mechanic = 7490.0 * 1800 / 7700;
    // Each left edge is the sum of the widths before it. Date's 800 and Mileage's 810 give 1610;
    // service is about 2820.9 and mechanic about 1750.9, so Cost starts near 6181.8 and its 900
    // put Notes near 7081.8.
    ExpectLine(1,
               {{"Date", 0},
                {"Mileage", 800},
                {"Service Performed", 1610},
                {"Mechanic", 1610 + service},
                {"Cost", 1610 + service + mechanic},
                {"Notes", 2510 + service + mechanic}},
               Font{"Courier New", 9, true, false, true});
    ExpectLine(2,
               {{"3/14/26", 0},
                {"45,210.0", 800},
                {"Oil change", 1610},
                {"Joe's Garage", 1610 + service},
                {"$234.50", 1610 + service + mechanic},
                {"5W-30", 2510 + service + mechanic}},
               Font{"Courier New", 9, false, false, false});
    // A cost is never cut.
    EXPECT_EQ(printer.LineTexts(3), (std::vector<std::string>{"3/15/26", "45,300.0", "Tyres", "$1,234.50"}));
    EXPECT_EQ(printer.LastLine(), 4);
    // The font set by the user is accepted by the printer and must come out of the job unchanged.
    EXPECT_EQ(state.PrinterFontName, "Courier New");
    EXPECT_EQ(state.PrinterFontSize, 9);
}

TEST_F(TablePrint, ThreeColumnTablesPrintDateDescriptionAndCost) {
    struct Case {
        int mode;
        std::string title;
    };
    const Case cases[] = {
        {Insurance, "Insurance Expenses For: Blue Wagon"},
        {DMV, "DMV Expenses For: Blue Wagon"},
        {Purchase, "Purchase Expenses For: Blue Wagon"},
        {Other, "`Other' Expenses For: Blue Wagon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Row does not clear, so the table starts empty for each mode. The same printer serves all
        // four jobs, and its line numbers have to start again at 0 with each of them for the
        // checks below to hold.
        state.TableData.Clear();
        Row(1, {"7/1/26", "Half-year premium", "312"});
        // Cells 4 to 6 are filled on purpose: these modes print the first three only. The cost is
        // rounded to cents, -20.456 to 20.46, and its minus sign goes before the dollar sign.
        Row(2, {"8/1/26", "Extra", "-20.456", "ignored", "ignored too", "not printed"});
        Print(c.mode);
        ExpectLine(0, {{c.title, 0}}, kTitle);
        ExpectLine(1, {{"Date", 0}, {"Description", 1000}, {"Cost", 8000}}, kHeadings);
        ExpectLine(2, {{"7/1/26", 0}, {"Half-year premium", 1000}, {"$312.00", 8000}}, kBody);
        ExpectLine(3, {{"8/1/26", 0}, {"Extra", 1000}, {"-$20.46", 8000}}, kBody);
        EXPECT_EQ(printer.LastLine(), 4);
    }
}

TEST_F(TablePrint, TextsWiderThanTheirColumnKeepThreeCharactersLessThanTheFirstThatCrosses) {
    // The notes column is 3750 units wide: what the 10000 leave beside the others
    // ("Start Mi." and a blank widen its column to 880, "End Mi." to 720). At size 8
    // a lower-case letter is 80 units, an upper-case one 120 and a blank 80; a text
    // keeps a blank before the next column, so 3670 of them hold it.
    struct Case {
        std::string note;
        std::string printed;
    };
    // The length kept depends on where the text first crosses the 3670 units, not on how long it
    // is. With 'n' the 46th character crosses (46 x 80 = 3680), so 46, 47 and 60 letters all come
    // down to 43. With 'W' the 31st crosses (31 x 120 = 3720), which leaves 28.
    const Case cases[] = {
        {std::string(45, 'n'), std::string(45, 'n')}, // 3600 units: fits with its blank
        {std::string(46, 'n'), std::string(43, 'n')}, // 3680: would touch the Miles column
        {std::string(47, 'n'), std::string(43, 'n')},
        {std::string(60, 'n'), std::string(43, 'n')},
        {std::string(40, 'W'), std::string(28, 'W')},             // the 31st crosses
        {"W" + std::string(59, 'n'), "W" + std::string(42, 'n')}, // 120 + 80 x 45 crosses
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        state.TableData.Clear();
        Row(1, {"1/5/26", "100", "200", "5", "3", c.note});
        Print(Gasoline);
        // Nine texts mean that no column is blank, so index 5 is the Notes column.
        ASSERT_EQ(printer.LineTexts(2).size(), 9u);
        EXPECT_EQ(printer.LineTexts(2)[5], c.printed);
    }
}

TEST_F(TablePrint, TheDateColumnIsNeverCut) {
    // The 26 characters need 2080 units and a blank, more than the 1000 Date has in these tables,
    // yet they print whole. A cell that is no date is printed as typed, and the 100 under
    // Description stays plain text while the 200 under Cost is formatted.
    Row(1, {"not a date but a long text", "100", "200"});
    Print(Insurance);
    EXPECT_EQ(printer.LineTexts(2), (std::vector<std::string>{"not a date but a long text", "100", "$200.00"}));
}

TEST_F(TablePrint, FittingCountsCharactersNotBytes) {
    int fit = -1;
    // Size 10: 100 units a lower-case letter.
    EXPECT_EQ(FitToColumn(printer, "abc", 300, fit), "abc");
    // fit is 0 when the text fits whole, and otherwise the position, counted from 1, of the first
    // character that crosses the width. Exactly filling the width still fits: three letters take
    // all of the 300.
    EXPECT_EQ(fit, 0);
    // The 4th letter crosses 300, and three less than four leaves one.
    EXPECT_EQ(FitToColumn(printer, "abcd", 300, fit), "a");
    EXPECT_EQ(fit, 4);
    // The 3rd letter crosses 250 and three less than three leaves nothing, so a narrow column can
    // lose its text altogether.
    EXPECT_EQ(FitToColumn(printer, "abcdef", 250, fit), "");
    EXPECT_EQ(fit, 3);
    // Five characters of two bytes each: the 5th crosses 450, so two characters, four bytes,
    // remain. Counting bytes would give another position and could split a character in the
    // middle.
    EXPECT_EQ(FitToColumn(printer, "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6", 450, fit), "\xC3\xA4\xC3\xB6");
    EXPECT_EQ(fit, 5);
}

TEST_F(TablePrint, DerivedColumnsFollowTheirBlankRules) {
    Row(1, {"1/5/26", "1000", "1000", "10", "3", "same mileage"});
    Row(2, {"1/6/26", "1000", "1100", "", "3", "no gallons"});
    Row(3, {"1/7/26", "1100", "1000", "10", "3", "backwards"});
    Print(Gasoline);
    // End equals Start, so Miles, M.P.G. and $/Mile are all blank. Blank cells are absent from
    // LineTexts, which is why the list just ends after the note.
    EXPECT_EQ(printer.LineTexts(2),
              (std::vector<std::string>{"1/5/26", "1,000.0", "1,000.0", "10.00", "3.000", "same mileage"}));
    // Without gallons there are no miles per gallon, but the cost per mile is 0.
    EXPECT_EQ(printer.LineTexts(3),
              (std::vector<std::string>{"1/6/26", "1,000.0", "1,100.0", "3.000", "no gallons", "100.0", "0.000"}));
    // Mileage that runs backwards is printed, not suppressed: 1000 less 1100 is -100 miles, over
    // 10 gallons -10.0, and the 30 dollars spent over -100 miles give -0.300.
    EXPECT_EQ(printer.LineTexts(4), (std::vector<std::string>{"1/7/26", "1,100.0", "1,000.0", "10.00", "3.000",
                                                              "backwards", "-100.0", "-10.0", "-0.300"}));
}

TEST_F(TablePrint, ScatteredBlankRowsLeaveEmptyLinesAndEveryLaterRowIsPrinted) {
    Row(1, {"1/1/26", "Jan"});
    Row(3, {"3/1/26", "Mar"});
    Row(5, {"5/1/26", "May"});
    Row(7, {"7/1/26", "Jul"});
    Row(8, {"8/1/26", "Aug"});
    Row(9, {"", "", "", "", "", "a note alone"}); // nothing in cells 1 to 3: an empty line
    Row(10, {"10/1/26", "Oct"});
    Print(Other);
    const std::vector<std::vector<std::string>> expected = {
        {"1/1/26", "Jan"}, {}, {"3/1/26", "Mar"},  {}, {"5/1/26", "May"}, {}, {"7/1/26", "Jul"},
        {"8/1/26", "Aug"}, {}, {"10/1/26", "Oct"},
    };
    for (std::size_t r = 0; r < expected.size(); ++r) {
        EXPECT_EQ(printer.LineTexts(static_cast<int>(r) + 2), expected[r]) << "row " << r + 1;
    }
    // Printing stops at the last row that holds anything; the footer follows.
    EXPECT_EQ(printer.LineTexts(12), (std::vector<std::string>{"Blue Wagon", "Page 1 of 1", "Printed 12-22-2026"}));
    EXPECT_EQ(printer.LastLine(), 12);
}

TEST_F(TablePrint, RowsStopAtTheGridsLastRow) {
    for (int r = 1; r <= 8; ++r) Row(r, {"1/" + std::to_string(r) + "/26", "Row " + std::to_string(r), "1"});
    Print(DMV, 6);
    EXPECT_EQ(printer.LineTexts(7), (std::vector<std::string>{"1/6/26", "Row 6", "$1.00"}));
    EXPECT_EQ(printer.LineTexts(8), (std::vector<std::string>{"Blue Wagon", "Page 1 of 1", "Printed 12-22-2026"}));
    EXPECT_EQ(printer.LastLine(), 8);
}

TEST_F(TablePrint, AnEmptyTablePrintsTitleHeadingsAndFooterOnly) {
    Print(Purchase);
    EXPECT_EQ(printer.LineTexts(0), (std::vector<std::string>{"Purchase Expenses For: Blue Wagon"}));
    EXPECT_EQ(printer.LineTexts(1), (std::vector<std::string>{"Date", "Description", "Cost"}));
    // Without rows a blank line stands between headings and footer. In a table with rows the
    // footer's line comes right after the last row's.
    EXPECT_TRUE(printer.LineTexts(2).empty());
    EXPECT_EQ(printer.LineTexts(3), (std::vector<std::string>{"Blue Wagon", "Page 1 of 1", "Printed 12-22-2026"}));
    EXPECT_EQ(printer.LastLine(), 3);
    EXPECT_EQ(printer.ended, 1);
}

TEST_F(TablePrint, EmptyFontSettingsBecomeArialAtEightAndStaySo) {
    Row(1, {"1/1/26", "x", "1"});
    Print(Other);
    // The defaults are written back to the state, not just used for this job, and the printer is
    // asked for the font only once.
    EXPECT_EQ(state.PrinterFontName, "Arial");
    EXPECT_EQ(state.PrinterFontSize, 8);
    EXPECT_EQ(printer.fontRequests, (std::vector<std::string>{"Arial"}));
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(TablePrint, ARefusedFontAsksAndPrintsInRoman) {
    state.PrinterFontName = "Fancy Script";
    // The question comes up inside Print, so its answer has to be queued before the call.
    prompter.Queue(Answer::OK);
    Row(1, {"1/1/26", "x", "1"});
    Print(Other);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text,
              "Selected font, Fancy Script,is invalid for the selected printer.  Will attempt to use `Roman' font...");
    EXPECT_EQ(prompter.boxes[0].caption, "Tukan Printing Error");
    EXPECT_EQ(prompter.boxes[0].buttons, Buttons::OKCancel);
    EXPECT_EQ(printer.fontRequests, (std::vector<std::string>{"Fancy Script", "Roman"}));
    EXPECT_EQ(printer.Line(2)[0]->font, (Font{"Roman", 8, false, false, false}));
    // Roman replaces the font for this job only; the user's choice stays in the state and is asked
    // for again at the next print.
    EXPECT_EQ(state.PrinterFontName, "Fancy Script");
    EXPECT_EQ(printer.ended, 1);
}

TEST_F(TablePrint, ARefusedRomanPrintsInThePrintersOwnFont) {
    // Neither Arial nor Roman is in the list, so both requests are refused in turn and both boxes
    // appear.
    printer.fonts = {"Courier New"};
    // One answer is enough for two boxes: only the first offers a choice between OK and Cancel,
    // while the second has just an OK button and printing goes on after it.
    prompter.Queue(Answer::OK);
    Row(1, {"1/1/26", "x", "1"});
    Print(Other);
    ASSERT_EQ(prompter.boxes.size(), 2u);
    EXPECT_EQ(prompter.boxes[0].text,
              "Selected font, Arial,is invalid for the selected printer.  Will attempt to use `Roman' font...");
    EXPECT_EQ(prompter.boxes[1].text,
              "`Roman' font is invalid for selected printer.  Will use printer's default font.");
    EXPECT_EQ(prompter.boxes[1].caption, "Tukan");
    EXPECT_EQ(prompter.boxes[1].buttons, Buttons::OK);
    EXPECT_EQ(printer.Line(2)[0]->font, (Font{"Printer Default", 8, false, false, false}));
    EXPECT_EQ(printer.LineTexts(2), (std::vector<std::string>{"1/1/26", "x", "$1.00"}));
    EXPECT_EQ(printer.ended, 1);
}

TEST_F(TablePrint, CancellingTheFontQuestionPrintsNothing) {
    printer.fonts = {};
    prompter.Queue(Answer::Cancel);
    Row(1, {"1/1/26", "x", "1"});
    Print(Other);
    EXPECT_EQ(prompter.boxes.size(), 1u);
    // Nothing has reached the page when the question is cancelled, yet the job is aborted, not
    // ended, and the busy state is left again.
    EXPECT_TRUE(printer.items.empty());
    EXPECT_EQ(printer.ended, 0);
    EXPECT_EQ(printer.aborted, 1);
    EXPECT_EQ(prompter.busy, 1);
    EXPECT_EQ(prompter.normal, 1);
}

TEST_F(TablePrint, ACancelledOrFailingDialogOrNoTableEndsSilently) {
    Row(1, {"1/1/26", "x", "1"});
    state.CurrentMode = Other;

    printer.setupAnswer = false;
    PrintTable(state, printer, true, 2000);
    printer.setupAnswer = true;
    // The same error code that brings up a message during printing stays silent when it comes from
    // the setup dialog.
    printer.setupFailure = err::PrinterError;
    PrintTable(state, printer, true, 2000);
    printer.setupFailure = 0;
    PrintTable(state, printer, false, 2000); // no vehicle or no mode: the dialog comes all the same

    EXPECT_EQ(printer.setups, 3);
    EXPECT_TRUE(printer.items.empty());
    EXPECT_EQ(printer.ended, 0);
    EXPECT_TRUE(prompter.boxes.empty());
    // All three calls return before the busy state is entered and before the empty font settings
    // are replaced by defaults, so the state is untouched. A default filled in ahead of the dialog
    // would make the last check fail.
    EXPECT_EQ(prompter.busy, 0);
    EXPECT_EQ(state.PrinterFontName, "");
}

TEST_F(TablePrint, PrinterErrorOnTheSecondLineCancelsTheJob) {
    Row(1, {"1/1/26", "x", "1"});
    printer.failWhen = [](const std::string&, int line) { return line == 1 ? err::PrinterError : 0; };
    Print(Other);
    // A printer error cancels the job at its first occurrence, unlike the device error in the next
    // tests, which is forgiven once.
    ExpectMessages({"Printer cancellation or error.  Cancelling print request..."});
    EXPECT_EQ(printer.LastLine(), 0);
    EXPECT_EQ(printer.ended, 0);
    EXPECT_EQ(printer.aborted, 1);
    EXPECT_EQ(prompter.normal, 1);
}

TEST_F(TablePrint, AFirstFailureIsReportedAndPrintingGoesOn) {
    Row(1, {"1/1/26", "100", "200", "5", "3", "first"});
    Row(2, {"1/2/26", "200", "300", "5", "3", "second"});
    printer.failWhen = [](const std::string& text, int) { return text == "second" ? err::DeviceIO : 0; };
    Print(Gasoline);
    ExpectMessages({"Error while printing: Device I/O error (Error # 57- 20- 2- 6- 0)"});
    // Only the failed note is missing. The derived columns to its right still print, and the job
    // is ended normally.
    EXPECT_EQ(printer.LineTexts(3),
              (std::vector<std::string>{"1/2/26", "200.0", "300.0", "5.00", "3.000", "100.0", "20.0", "0.150"}));
    EXPECT_EQ(printer.ended, 1);
}

TEST_F(TablePrint, ASecondFailureCancelsTheJob) {
    Row(1, {"1/1/26", "x", "1"});
    // Two headings fail one after the other. The first failure is reported and passed over; the
    // second brings the longer message and aborts the job, so Date is the last text on the page.
    printer.failWhen = [](const std::string& text, int) {
        return text == "Description" || text == "Cost" ? err::DeviceIO : 0;
    };
    Print(Other);
    ExpectMessages({"Error while printing: Device I/O error (Error # 57- 9- 0- 2- 0)",
                    "Error while printing: Device I/O error (Error # 57- 9- 0- 3- 0).  Cancelling print request."});
    EXPECT_EQ(printer.LineTexts(1), (std::vector<std::string>{"Date"}));
    EXPECT_EQ(printer.LastLine(), 1);
    EXPECT_EQ(printer.ended, 0);
    EXPECT_EQ(printer.aborted, 1);
    EXPECT_EQ(prompter.normal, 1);
}

TEST_F(TablePrint, UnsavedEditsArePrinted) {
    Row(1, {"1/1/26", "typed, not saved", "5"});
    state.DataChanged = 1;
    Print(Other);
    EXPECT_EQ(printer.LineTexts(2), (std::vector<std::string>{"1/1/26", "typed, not saved", "$5.00"}));
    // Printing reads the grid as it stands and must not mark the edits as saved.
    EXPECT_EQ(state.DataChanged, 1);
    EXPECT_EQ(Listing(), "");
}


// A table printed at a printer font size, with mileages, costs and notes of a given length.
struct FitCase {
    const char* name;
    int mode;
    double size;
    std::string mileage; // start mileage of the first row; the rows go on from it
    std::string cost;    // gallons price or maintenance cost
    // Length of the note, a run of the letter 'n'. The long ones do not fit their column and show
    // that a cut text keeps clear of its neighbour.
    int noteLength;
    double printedSize; // the size the job prints in: the largest at which the dates and numbers fit
};

// GoogleTest uses this to show the parameter in its output, so a failing case appears by name. It
// has to stay in the namespace of FitCase to be found.
std::ostream& operator<<(std::ostream& os, const FitCase& c) { return os << c.name; }

// Lets a test create the TablePrint fixture as a plain object: TestBody is pure virtual in
// GoogleTest's base class, so an empty one is needed before the type can be instantiated.
struct TableFit : TablePrint, ::testing::WithParamInterface<FitCase> {
    void TestBody() override {}
};

class TableFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(TableFitTest, EveryNumberPrintsWholeAndNoTwoTextsTouch) {
    const FitCase& c = GetParam();
    TableFit t;
    // The framework runs SetUp only on fixtures it creates itself. For this object it has to be
    // called by hand before the vehicle and its name are there.
    t.SetUp();
    AppState& state = t.state;
    RecordingPrinter& printer = t.printer;
    state.PrinterFontName = "Arial";
    state.PrinterFontSize = c.size;
    const std::string note(static_cast<std::size_t>(c.noteLength), 'n');
    const double start = Val(c.mileage);
    // What each row's cells must print as.
    std::vector<std::vector<std::string>> expected;
    // Each row starts where the one before ended, 407.3 further on: from 1234 the first row runs
    // to 1641.3 and the second from there to 2048.6.
    for (int r = 1; r <= 3; ++r) {
        const std::string from = PlainDecimal(start + (r - 1) * 407.3);
        const std::string to = PlainDecimal(start + r * 407.3);
        if (c.mode == Gasoline) {
            // The 1987 date prints with all four digits of its year and so needs more room than
            // the short dates of the maintenance rows. Only the first five columns go into
            // expected, since the note after them may be cut.
            t.Row(r, {"1/" + std::to_string(r) + "/1987", from, to, "9.8", c.cost, note});
            expected.push_back({"1/" + std::to_string(r) + "/1987", FormatPattern(from, "###,##0.0"),
                                FormatPattern(to, "###,##0.0"), "9.80", FormatPattern(c.cost, "##0.000")});
        } else {
            t.Row(r, {"1/" + std::to_string(r) + "/26", from, note, note, c.cost, note});
            expected.push_back({"1/" + std::to_string(r) + "/26", FormatPattern(from, "###,##0.0")});
        }
    }
    t.Print(c.mode);
    EXPECT_TRUE(t.prompter.boxes.empty());

    const bool reduced = c.printedSize != c.size;
    const int firstRow = reduced ? 3 : 2;
    if (reduced) {
        EXPECT_EQ(printer.LineTexts(1), (std::vector<std::string>{"Printed at " + PlainDecimal(c.printedSize) +
                                                                  " pt instead of " + PlainDecimal(c.size) +
                                                                  " pt to fit every figure."}));
    }
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE("row " + std::to_string(r + 1));
        const auto line = printer.Line(firstRow + r);
        ASSERT_GE(line.size(), expected[r].size());
        for (std::size_t i = 0; i < expected[r].size(); ++i) EXPECT_EQ(line[i]->text, expected[r][i]);
        // Index 4 is the cost only while date, mileage, service and mechanic all print something.
        // The maintenance cases use notes of 200 letters, so the two text columns are not blank.
        if (c.mode == Maintenance) EXPECT_EQ(line[4]->text, FormatPattern(c.cost, "$###,##0.00"));
        for (const auto* item : line) EXPECT_EQ(item->font.size, c.printedSize) << item->text;
    }
    // No two texts of a line overlap or touch, and every one ends on the page.
    for (int l = 0; l <= printer.LastLine(); ++l) {
        const auto line = printer.Line(l);
        for (std::size_t i = 0; i < line.size(); ++i) {
            // Each text is measured at its own recorded size, because the loop also passes over
            // the title, which is larger than the rows.
            const double end = line[i]->x + RecordingPrinter::WidthAt(line[i]->text, line[i]->font.size);
            EXPECT_LE(end, 10000) << line[i]->text;
            if (i + 1 < line.size()) EXPECT_LT(end, line[i + 1]->x) << line[i]->text << " | " << line[i + 1]->text;
            // And a blank at least stands between them.
            if (i + 1 < line.size())
                EXPECT_GE(line[i + 1]->x - end, RecordingPrinter::WidthAt(" ", line[i]->font.size))
                    << line[i]->text << " | " << line[i + 1]->text;
        }
    }
}

// At 8 and 12 points the requested size is kept, even with seven-digit mileages. At 16 the
// gasoline tables come down to 13 and the maintenance table to 15. The names become part of the
// test names, so they must be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    WidthsAndFonts, TableFitTest,
    ::testing::Values(
        FitCase{"Gas8pt4Digits", Gasoline, 8, "1234", "3.999", 10, 8},
        FitCase{"Gas8pt6Digits", Gasoline, 8, "407326.9", "3.999", 80, 8},
        FitCase{"Gas8pt7Digits", Gasoline, 8, "1234567.8", "3.999", 200, 8},
        FitCase{"Gas12pt4Digits", Gasoline, 12, "1234", "3.999", 80, 12},
        FitCase{"Gas12pt6Digits", Gasoline, 12, "123900", "3.999", 80, 12},
        FitCase{"Gas12pt7Digits", Gasoline, 12, "1234567.8", "3.999", 200, 12},
        FitCase{"Gas16pt6Digits", Gasoline, 16, "407326.9", "3.999", 80, 13},
        FitCase{"Gas16pt7Digits", Gasoline, 16, "1234567.8", "3.999", 200, 13},
        FitCase{"Maint8ptBigCost", Maintenance, 8, "1234", "12345.67", 200, 8},
        FitCase{"Maint12ptBigCost", Maintenance, 12, "407326.9", "12345.67", 200, 12},
        FitCase{"Maint16ptBigCost", Maintenance, 16, "1234567.8", "12345.67", 200, 15}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(FitColumns, KeepsTheSharesWhereTheyLeaveRoomAndWidensWhereTheyDoNot) {
    // Date 0-0.2, text 0.2-0.6, number 0.6-1.0 of 1000 units.
    const std::vector<PrintColumn> layout{{"D", 0, "m/d/yy"}, {"T", 0.2, "", true}, {"N", 0.6, "#"}, {"", 1.0, ""}};
    struct Case {
        const char* what;
        std::vector<double> needed, least, edges;
    };
    // In the second case the number needs 500, so it starts at 500 and the text shrinks to 300. In
    // the fourth, Date's share of 200, the number's 700 and the text's least 120 make 1020; Date
    // therefore falls back to its needed 150 and the text gets the 150 left. In the last, 300 +
    // 700 + 50 exceeds 1000, and no edges are returned.
    const Case cases[] = {
        {"all fit their shares", {150, 0, 300}, {0, 50, 0}, {0, 200, 600, 1000}},
        {"a wide number takes from the text", {150, 0, 500}, {0, 50, 0}, {0, 200, 500, 1000}},
        {"the text keeps no more than its least width", {250, 0, 700}, {0, 50, 0}, {0, 250, 300, 1000}},
        {"the shares give way to what is needed", {150, 0, 700}, {0, 120, 0}, {0, 150, 300, 1000}},
        {"nothing fits", {300, 0, 700}, {0, 50, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FitColumns(layout, c.needed, c.least, 1000), c.edges);
    }
}

TEST_F(TablePrint, EveryPageCarriesTheHeadingsAndAFooterNumberingThePages) {
    // 2400 units a page: the title (200) on the first, the headings, an empty line and the
    // footer (160 each) on every one: 10 rows of 160 on the first page, 12 on every later one.
    printer.pageHeight = 2400;
    for (int r = 1; r <= 30; ++r) Row(r, {"1/1/26", "Row " + std::to_string(r), std::to_string(r)});
    Print(Insurance);
    EXPECT_TRUE(prompter.boxes.empty());
    ASSERT_EQ(printer.page, 3);
    const std::vector<std::string> headings{"Date", "Description", "Cost"};
    int row = 0;
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        // The items of one page in the order they were printed. The index at then walks through
        // them: title on page 1, headings, three texts a row, and the footer last.
        std::vector<const RecordingPrinter::Item*> items;
        for (const auto& i : printer.items) {
            if (i.page == page) items.push_back(&i);
        }
        ASSERT_FALSE(items.empty());
        std::size_t at = 0;
        if (page == 1) EXPECT_EQ(items[at++]->text, "Insurance Expenses For: Blue Wagon");
        for (const std::string& h : headings) {
            EXPECT_EQ(items[at]->text, h);
            EXPECT_TRUE(items[at]->font.bold);
            ++at;
        }
        // Page 1 has 2400 - 200 - 3 x 160 = 1720 units for rows, enough for 10 of 160. Later pages
        // have 2400 - 480 = 1920, exactly 12, and the 8 rows left over go on page 3.
        const int rows = page == 1 ? 10 : (page == 2 ? 12 : 8);
        for (int k = 0; k < rows; ++k) {
            ++row;
            ASSERT_LT(at + 2, items.size());
            EXPECT_EQ(items[at + 1]->text, "Row " + std::to_string(row));
            at += 3;
        }
        // Exactly the three footer texts must remain, so a row too many on the page fails here.
        ASSERT_EQ(items.size(), at + 3);
        EXPECT_EQ(items[at]->text, "Blue Wagon");
        // The total stands on page 1 already, so the number of pages has to be known before the
        // first footer is printed.
        EXPECT_EQ(items[at + 1]->text, "Page " + std::to_string(page) + " of 3");
        EXPECT_EQ(items[at + 2]->text, "Printed 12-22-2026");
        for (std::size_t k = at; k < at + 3; ++k) EXPECT_DOUBLE_EQ(items[k]->y, 2400 - 160);
        // Centred, and right-aligned at the page edge.
        EXPECT_DOUBLE_EQ(items[at + 1]->x, (10000 - RecordingPrinter::WidthAt(items[at + 1]->text, 8)) / 2);
        EXPECT_DOUBLE_EQ(items[at + 2]->x, 10000 - RecordingPrinter::WidthAt("Printed 12-22-2026", 8));
        // The footer starts at 2240, and whatever is above it must end there at the latest.
        for (std::size_t k = 0; k < at; ++k) EXPECT_LE(items[k]->y + 160, 2400 - 160) << items[k]->text;
    }
    EXPECT_EQ(row, 30);
    EXPECT_EQ(printer.ended, 1);
}

} // namespace
} // namespace tukan::test

namespace tukan::test {
namespace {

TEST_F(TablePrint, AKmLitreEuroCommaVehiclePrintsInItsUnitsAndStyle) {
    state.CurrentUnits = test::KmEuroUnits();
    // The cells hold month before day and a decimal point whatever the vehicle's units are. Only
    // the printed text changes: 1/5/25 becomes 5/1/25 and 41234.5 becomes 41.234,5.
    Row(1, {"1/5/25", "41234.5", "41734.5", "40", "1.659", "Shell"});
    Print(Gasoline);
    ASSERT_TRUE(prompter.boxes.empty());
    // Joins a line's texts with a bar after each, so a blank column shows as a missing part and
    // not as an empty one.
    auto texts = [&](int line) {
        std::string t;
        for (const std::string& s : printer.LineTexts(line)) t += s + "|";
        return t;
    };
    const int headings = printer.LineOf("Start km");
    ASSERT_GE(headings, 0);
    EXPECT_EQ(texts(headings), "Date|Start km|End km|L|€/L|Notes|km|L/100 km|€/km|");
    // 500 km on 40 L: 8.0 L/100 km; 66.36 over 500 km is 0.133 a km.
    EXPECT_EQ(texts(headings + 1), "5/1/25|41.234,5|41.734,5|40,00|1,659|Shell|500,0|8,0|0,133|");
    // The date in the footer follows the vehicle's date order as well; with the fixture's usual
    // units it reads 12-22-2026.
    EXPECT_EQ(texts(printer.LastLine()), "Blue Wagon|Page 1 of 1|Printed 22/12/2026|");
}

TEST_F(TablePrint, AKmEuroVehiclesCostsPrintWithTheSymbolAfter) {
    // Year first gives a four-digit year and padded month and day, 2025-03-02. The true puts the
    // currency symbol behind the amount with a blank between, where the dollar tables have it in
    // front.
    state.CurrentUnits = {Distance::Kilometres, Volume::Litres, Economy::KmPerLitre, "€", true, DecimalMark::Comma,
                          DateOrder::YearMonthDay};
    Row(1, {"3/2/25", "41500", "Oil", "Bosch", "1234.5", ""});
    Print(Maintenance);
    std::string t;
    // With kilometres the second heading reads Odometer, not Mileage, so it serves to find the
    // headings; the row is on the line after.
    for (const std::string& s : printer.LineTexts(printer.LineOf("Odometer") + 1)) t += s + "|";
    EXPECT_EQ(t, "2025-03-02|41.500,0|Oil|Bosch|1.234,50 €|");
}

} // namespace
} // namespace tukan::test
