#include "output/TablePrint.h"

#include "storage/AppState.h"
#include "support/RecordingPrinter.h"
#include "support/StateFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tukan::test {
namespace {

using Font = RecordingPrinter::Font;

// A text expected at a left edge given as a fraction of the printable width.
struct At {
    std::string text;
    double fraction;
};

struct TablePrint : StateFixture {
    RecordingPrinter printer;

    void SetUp() override {
        UseVehicle();
        state.CurrentVehicle.Name = "Blue Wagon";
    }
    void Row(int r, const std::vector<std::string>& cells) {
        for (std::size_t c = 0; c < cells.size(); ++c) state.TableData.SetText(static_cast<int>(c) + 1, r, cells[c]);
    }
    void Print(int mode, int gridRows = 2000) {
        state.CurrentMode = mode;
        PrintTable(state, printer, true, gridRows);
    }
    void ExpectLine(int line, const std::vector<At>& expected, const Font& font) {
        SCOPED_TRACE("line " + std::to_string(line));
        auto items = printer.Line(line);
        ASSERT_EQ(items.size(), expected.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i]->text, expected[i].text);
            EXPECT_DOUBLE_EQ(items[i]->x, expected[i].fraction * 10000) << expected[i].text;
            EXPECT_EQ(items[i]->font, font) << expected[i].text;
        }
    }
};

const Font kTitle{"Arial", 10, true, false, true};
const Font kHeadings{"Arial", 8, true, false, true};
const Font kBody{"Arial", 8, false, false, false};

TEST_F(TablePrint, GasolineTablePrintsTitleHeadingsRowsAndDerivedColumns) {
    Row(1, {"1/5/26", "1000", "1250.5", "10.5", "3.199", "Full tank"});
    Row(2, {"12/30/1999", "1,250.5", "1460", "8", "2.5", ""});
    Print(Gasoline);

    EXPECT_TRUE(prompter.boxes.empty());
    ExpectLine(0, {{"Gasoline Data For: Blue Wagon", 0}}, kTitle);
    ExpectLine(1,
               {{"Date", 0},
                {"Start Mi.", 0.075},
                {"End Mi.", 0.15},
                {"Gal.", 0.22},
                {"$/Gal.", 0.27},
                {"Notes", 0.33},
                {"Miles", 0.72},
                {"M.P.G.", 0.79},
                {"$/Mile", 0.86}},
               kHeadings);
    // 250.5 miles on 10.5 gallons at 3.199: 23.857 mpg, 0.13409 a mile.
    ExpectLine(2,
               {{"1/5/26", 0},
                {"1,000.0", 0.075},
                {"1,250.5", 0.15},
                {"10.50", 0.22},
                {"3.199", 0.27},
                {"Full tank", 0.33},
                {"250.5", 0.72},
                {"23.9", 0.79},
                {"0.134", 0.86}},
               kBody);
    // Two-digit years whatever the century; 209.5 miles on 8 gallons at 2.5.
    ExpectLine(3,
               {{"12/30/99", 0},
                {"1,250.5", 0.075},
                {"1,460.0", 0.15},
                {"8.00", 0.22},
                {"2.500", 0.27},
                {"209.5", 0.72},
                {"26.2", 0.79},
                {"0.095", 0.86}},
               kBody);
    EXPECT_EQ(printer.LastLine(), 3);
    EXPECT_EQ(printer.line, 4); // the last row's line is ended too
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
    ExpectLine(1,
               {{"Date", 0},
                {"Mileage", 0.08},
                {"Service Performed", 0.16},
                {"Mechanic", 0.45},
                {"Cost", 0.63},
                {"Notes", 0.70}},
               Font{"Courier New", 9, true, false, true});
    ExpectLine(2,
               {{"3/14/26", 0},
                {"45,210.0", 0.08},
                {"Oil change", 0.16},
                {"Joe's Garage", 0.45},
                {"$234.50", 0.63},
                {"5W-30", 0.70}},
               Font{"Courier New", 9, false, false, false});
    EXPECT_EQ(printer.LineTexts(3), (std::vector<std::string>{"3/15/26", "45,300.0", "Tyres", "$1,23"}));
    EXPECT_EQ(printer.LastLine(), 3);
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
        state.TableData.Clear();
        Row(1, {"7/1/26", "Half-year premium", "312"});
        Row(2, {"8/1/26", "Extra", "-20.456", "ignored", "ignored too", "not printed"});
        Print(c.mode);
        ExpectLine(0, {{c.title, 0}}, kTitle);
        ExpectLine(1, {{"Date", 0}, {"Description", 0.1}, {"Cost", 0.8}}, kHeadings);
        ExpectLine(2, {{"7/1/26", 0}, {"Half-year premium", 0.1}, {"$312.00", 0.8}}, kBody);
        ExpectLine(3, {{"8/1/26", 0}, {"Extra", 0.1}, {"-$20.46", 0.8}}, kBody);
        EXPECT_EQ(printer.LastLine(), 3);
    }
}

TEST_F(TablePrint, TextsWiderThanTheirColumnKeepThreeCharactersLessThanTheFirstThatCrosses) {
    // The notes column runs from 0.33 to 0.72: 3900 units. At size 8 a
    // lower-case letter is 80 units and an upper-case one 120.
    struct Case {
        std::string note;
        std::string printed;
    };
    const Case cases[] = {
        {std::string(48, 'n'), std::string(48, 'n')}, // 3840 units: fits
        {std::string(49, 'n'), std::string(46, 'n')}, // the 49th crosses
        {std::string(60, 'n'), std::string(46, 'n')},
        {std::string(40, 'W'), std::string(30, 'W')},             // the 33rd crosses
        {"W" + std::string(59, 'n'), "W" + std::string(45, 'n')}, // 120 + 80 x 48 crosses
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        state.TableData.Clear();
        Row(1, {"1/5/26", "100", "200", "5", "3", c.note});
        Print(Gasoline);
        ASSERT_EQ(printer.LineTexts(2).size(), 9u);
        EXPECT_EQ(printer.LineTexts(2)[5], c.printed);
    }
}

TEST_F(TablePrint, TheDateColumnIsNeverCut) {
    Row(1, {"not a date but a long text", "100", "200"});
    Print(Insurance);
    EXPECT_EQ(printer.LineTexts(2), (std::vector<std::string>{"not a date but a long text", "100", "$200.00"}));
}

TEST_F(TablePrint, FittingCountsCharactersNotBytes) {
    int fit = -1;
    // Size 10: 100 units a lower-case letter.
    EXPECT_EQ(FitToColumn(printer, "abc", 300, fit), "abc");
    EXPECT_EQ(fit, 0);
    EXPECT_EQ(FitToColumn(printer, "abcd", 300, fit), "a");
    EXPECT_EQ(fit, 4);
    EXPECT_EQ(FitToColumn(printer, "abcdef", 250, fit), "");
    EXPECT_EQ(fit, 3);
    EXPECT_EQ(FitToColumn(printer, "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6", 450, fit), "\xC3\xA4\xC3\xB6");
    EXPECT_EQ(fit, 5);
}

TEST_F(TablePrint, DerivedColumnsFollowTheirBlankRules) {
    Row(1, {"1/5/26", "1000", "1000", "10", "3", "same mileage"});
    Row(2, {"1/6/26", "1000", "1100", "", "3", "no gallons"});
    Row(3, {"1/7/26", "1100", "1000", "10", "3", "backwards"});
    Print(Gasoline);
    ExpectLine(2,
               {{"1/5/26", 0},
                {"1,000.0", 0.075},
                {"1,000.0", 0.15},
                {"10.00", 0.22},
                {"3.000", 0.27},
                {"same mileage", 0.33}},
               kBody);
    // Without gallons there are no miles per gallon, but the cost per mile is 0.
    EXPECT_EQ(printer.LineTexts(3),
              (std::vector<std::string>{"1/6/26", "1,000.0", "1,100.0", "3.000", "no gallons", "100.0", "0.000"}));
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
    EXPECT_EQ(printer.LastLine(), 11);
    EXPECT_EQ(printer.line, 12); // printing stops at the last row that holds anything
}

TEST_F(TablePrint, RowsStopAtTheGridsLastRow) {
    for (int r = 1; r <= 8; ++r) Row(r, {"1/" + std::to_string(r) + "/26", "Row " + std::to_string(r), "1"});
    Print(DMV, 6);
    EXPECT_EQ(printer.LineTexts(7), (std::vector<std::string>{"1/6/26", "Row 6", "$1.00"}));
    EXPECT_EQ(printer.LastLine(), 7);
    EXPECT_EQ(printer.line, 8);
}

TEST_F(TablePrint, AnEmptyTablePrintsTitleAndHeadingsOnly) {
    Print(Purchase);
    EXPECT_EQ(printer.LastLine(), 1);
    EXPECT_EQ(printer.line, 3);
    EXPECT_EQ(printer.ended, 1);
}

TEST_F(TablePrint, EmptyFontSettingsBecomeArialAtEightAndStaySo) {
    Row(1, {"1/1/26", "x", "1"});
    Print(Other);
    EXPECT_EQ(state.PrinterFontName, "Arial");
    EXPECT_EQ(state.PrinterFontSize, 8);
    EXPECT_EQ(printer.fontRequests, (std::vector<std::string>{"Arial"}));
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(TablePrint, ARefusedFontAsksAndPrintsInRoman) {
    state.PrinterFontName = "Fancy Script";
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
    EXPECT_EQ(state.PrinterFontName, "Fancy Script");
    EXPECT_EQ(printer.ended, 1);
}

TEST_F(TablePrint, ARefusedRomanPrintsInThePrintersOwnFont) {
    printer.fonts = {"Courier New"};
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
    printer.setupFailure = err::PrinterError;
    PrintTable(state, printer, true, 2000);
    printer.setupFailure = 0;
    PrintTable(state, printer, false, 2000); // no vehicle or no mode: the dialog comes all the same

    EXPECT_EQ(printer.setups, 3);
    EXPECT_TRUE(printer.items.empty());
    EXPECT_EQ(printer.ended, 0);
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(prompter.busy, 0);
    EXPECT_EQ(state.PrinterFontName, "");
}

TEST_F(TablePrint, PrinterErrorOnTheSecondLineCancelsTheJob) {
    Row(1, {"1/1/26", "x", "1"});
    printer.failWhen = [](const std::string&, int line) { return line == 1 ? err::PrinterError : 0; };
    Print(Other);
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
    EXPECT_EQ(printer.LineTexts(3),
              (std::vector<std::string>{"1/2/26", "200.0", "300.0", "5.00", "3.000", "100.0", "20.0", "0.150"}));
    EXPECT_EQ(printer.ended, 1);
}

TEST_F(TablePrint, ASecondFailureCancelsTheJob) {
    Row(1, {"1/1/26", "x", "1"});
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
    EXPECT_EQ(state.DataChanged, 1);
    EXPECT_EQ(Listing(), "");
}

} // namespace
} // namespace tukan::test
