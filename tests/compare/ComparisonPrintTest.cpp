/*
 * Prints a comparison of three vehicles into a recording printer and checks what landed on the
 * page: texts, line order, fonts, widths and page breaks. The page size has to be set before
 * PrintComparison runs, because type size, name cuts and line breaks are fitted to it. Afterwards
 * the recorded items are read back by zero-based line index, or by a search for a text.
 */
#include "compare/ComparisonPrint.h"

#include "compare/CompareFixture.h"
#include "compare/Comparison.h"
#include "support/EuroVehicle.h"
#include "support/RecordingPrinter.h"
#include "support/StateFixture.h"

namespace tukan::compare {
namespace {

using namespace test;
using tukan::test::RecordingPrinter;

// The test framework builds a new fixture for each test, so a test may change the page or replace
// the comparison without affecting the next one.
struct ComparisonPrintTest : tukan::test::StateFixture {
    RecordingPrinter printer;
    Comparison comparison = Compare({CarA(), CarB(), CarC()}, YearPeriod(2026), VehicleUnits{}, kYear);

    // Every printed text ends inside the printable width.
    void ExpectInsidePage() const {
        // The 1e-6 only absorbs floating-point rounding. With no items the loop passes, so callers
        // also check for texts they expect.
        for (const auto& item : printer.items)
            EXPECT_LE(item.x + RecordingPrinter::WidthAt(item.text, item.font.size), printer.pageWidth + 1e-6)
                << item.text;
    }
};

TEST_F(ComparisonPrintTest, PrintsTitleHeadingsLinesTotalsAndNotesOnOnePage) {
    printer.pageWidth = 30000;
    PrintComparison(state, printer, comparison);
    EXPECT_EQ(printer.ended, 1);
    EXPECT_TRUE(prompter.boxes.empty());

    EXPECT_EQ(printer.LineTexts(0), (std::vector<std::string>{"Vehicle Comparison: 01/01/2026 to 12/31/2026"}));
    EXPECT_EQ(printer.items[0].font, (RecordingPrinter::Font{"Arial", 12, true, false, true}));
    EXPECT_EQ(printer.LineTexts(1), (std::vector<std::string>{"Printed 12/22/2026"}));
    const std::vector<std::string> headings{"Vehicle",     "Plate",     "Distance",  "Energy",   "Economy",
                                            "Fuel",        "Maintenance", "Insurance", "DMV",      "Purchase",
                                            "Other",       "Total",     "Cost/Mi.",  "Cost/Month"};
    // Columns that do not apply to these vehicles, the converted ones and those of a second
    // energy, are dropped from print: 14 of the comparison's 20 columns remain.
    EXPECT_EQ(printer.LineTexts(3), headings);
    // $72 + $120 + $600 = $792; over 600 miles that is $1.320 a mile, over 12 months $66.00.
    EXPECT_EQ(printer.LineTexts(4),
              (std::vector<std::string>{"Blue Civic", "AAA1", "600.0 Mi.", "22.00 Gal.", "27.3 MPG", "$72.00",
                                        "$120.00", "$600.00", kDash, kDash, kDash, "$792.00", "$1.320/Mi.",
                                        "$66.00"}));
    // Headings are at index 3 and the three vehicles at 4 to 6, so the totals come at 7. Their
    // last figure adds the monthly costs: 66.00 + 3,344.00 + 41.67 = 3,451.67.
    const int totals = printer.LineOf("Totals");
    ASSERT_EQ(totals, 7);
    EXPECT_TRUE(printer.Line(totals)[0]->font.bold);
    EXPECT_EQ(printer.LineTexts(totals).back(), "$3,451.67");
    // Figures end at their column's right edge, a blank before the next column.
    const auto line = printer.Line(4);
    EXPECT_EQ(line[0]->x, 0);
    EXPECT_LT(line[2]->x + RecordingPrinter::WidthAt(line[2]->text, 10), line[3]->x);
    // An empty line, then the notes, each whole where the page is wide enough.
    EXPECT_EQ(printer.LineOf(comparison.notes[0]), totals + 2);
    EXPECT_TRUE(printer.items[printer.items.size() - 2].font.italic);
    EXPECT_NE(printer.LineOf("Page 1 of 1"), -1);
    ExpectInsidePage();
}

// The printout's dates are the form of the other printed reports, in the
// order of the vehicle that was open.
TEST_F(ComparisonPrintTest, DatesArePrintedInTheOpenVehiclesOrderWithFourDigitYears) {
    printer.pageWidth = 30000;
    // The date order comes from the units given to Compare, not from the vehicles, which are the
    // same three as in the fixture.
    PrintComparison(state, printer, Compare({CarA(), CarB(), CarC()}, YearPeriod(2026), tukan::test::KmEuroUnits(), kYear));
    EXPECT_EQ(printer.LineTexts(0), (std::vector<std::string>{"Vehicle Comparison: 1/1/2026 to 31/12/2026"}));
    EXPECT_EQ(printer.LineTexts(1), (std::vector<std::string>{"Printed 22/12/2026"}));
}

TEST_F(ComparisonPrintTest, ANarrowPagePrintsSmallerAndSaysSo) {
    printer.pageWidth = 10000;
    PrintComparison(state, printer, comparison);
    // The note about the smaller type stands alone on the line after the print date.
    ASSERT_EQ(printer.LineTexts(2).size(), 1u);
    EXPECT_EQ(printer.LineTexts(2)[0], "Printed at 7 pt instead of 10 pt to fit every figure.");
    EXPECT_EQ(printer.Line(4)[1]->font.size, 7);
    ExpectInsidePage();
}

TEST_F(ComparisonPrintTest, WhereEvenSixPointsAreTooWideNamesAreCutNeverAFigure) {
    FleetVehicle a = CarA();
    a.vehicle.Name = "The Blue Civic of the family at the coast";
    comparison = Compare({a, CarB(), CarC()}, YearPeriod(2026), VehicleUnits{}, kYear);
    printer.pageWidth = 8600;
    PrintComparison(state, printer, comparison);
    EXPECT_EQ(printer.LineTexts(2)[0], "Printed at 6 pt instead of 10 pt to fit every figure.");
    // The vehicle's row is at index 5 here, not 4 as on the wide page, which has no size note. The
    // name gives way while the distance beside it stays whole.
    EXPECT_EQ(printer.LineTexts(5)[0], "The Blue");
    EXPECT_EQ(printer.LineTexts(5)[2], "600.0 Mi.");
    // A note longer than the page is broken between words.
    EXPECT_EQ(printer.LineOf(comparison.notes[0]), -1);
    const int notes = printer.LineOf("Totals") + 2;
    // The blank at the break belongs to neither piece, so joining the two lines with one blank
    // must restore the note exactly.
    EXPECT_EQ(printer.LineTexts(notes)[0] + " " + printer.LineTexts(notes + 1)[0], comparison.notes[0]);
    ExpectInsidePage();
}

TEST_F(ComparisonPrintTest, EveryPageRepeatsTheHeadingsAndCountsThePages) {
    printer.pageWidth = 30000;
    // Room for the title lines, the headings and two more lines per page.
    printer.pageHeight = 10 * 20 * 8 + 12 * 20;
    PrintComparison(state, printer, comparison);
    int headingLines = 0;
    std::vector<std::string> footers;
    for (const auto& item : printer.items) {
        // The whole text must match, so the title "Vehicle Comparison: ..." is not counted as a
        // heading.
        if (item.text == "Vehicle" && item.font.bold) ++headingLines;
        if (item.text.rfind("Page ", 0) == 0) footers.push_back(item.text);
    }
    // With one page the test would show nothing about repeating, and front() and back() below need
    // a footer to read.
    ASSERT_GE(footers.size(), 2u);
    EXPECT_EQ(headingLines, static_cast<int>(footers.size()));
    // The first footer already names the final count, so the number of pages must be known before
    // page 1 is finished.
    EXPECT_EQ(footers.front(), "Page 1 of " + std::to_string(footers.size()));
    EXPECT_EQ(footers.back(), "Page " + std::to_string(footers.size()) + " of " + std::to_string(footers.size()));
}

TEST_F(ComparisonPrintTest, ACancelledDialogPrintsNothing) {
    printer.setupAnswer = false;
    PrintComparison(state, printer, comparison);
    EXPECT_TRUE(printer.items.empty());
    // A completed print ends the document once; a cancelled one must not end a document it never
    // printed.
    EXPECT_EQ(printer.ended, 0);
}

} // namespace
} // namespace tukan::compare
