/*
 * Prints the statistics sheet as a document and runs the print job around it. PrintStatistics
 * builds a Report on a copy of the sheet with its range in file form, lets FitToPage settle the
 * font size, and then has Print write the blocks in order and end the document. Fitting and
 * printing use the same edge methods, which measure in the printer's current font, so the size has
 * to be set before they are called. RunReportJob handles the printer setup, the font and the
 * failures, and the statement number that Print advances tells it which part was under way.
 */
#include "statistics/StatisticsReport.h"

#include "platform/Tr.h"
#include "platform/Characters.h"
#include "platform/Dates.h"
#include "platform/Failure.h"
#include "platform/Handler.h"
#include "platform/Patterns.h"
#include "platform/Printer.h"
#include "platform/Values.h"
#include "reminders/RemindersPage.h"
#include "statistics/StatsSheet.h"
#include "storage/AppState.h"
#include "storage/TableEnergy.h"
#include "statistics/StatsEngine.h"
#include "statistics/StatsTexts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace tukan {

namespace {

constexpr std::size_t kYears = kHistoryYears;
constexpr std::size_t kCategories = kCategoryRows;

// TR_NOOP only marks a text for translation; Word() looks the translation up and puts it in the
// vehicle's units when the report is printed.
constexpr std::array<const char*, kSummaryColumns> kPrintedSummary{
    TR_NOOP("Statistics", "# of Entries"), TR_NOOP("Statistics", "Total [$]"),   TR_NOOP("Statistics", "Avg.[$]/Yr."),
    TR_NOOP("Statistics", "Avg.[$]/Mo."),    TR_NOOP("Statistics", "Avg.[$]/Wk."), TR_NOOP("Statistics", "Avg.[$]/[Mi.]")};
// The order is that of the three cells in each fill-up row of the GS texts, so column c here heads
// cell AverageMpg + r * 3 + c.
constexpr std::array<const char*, 3> kFillupHeadings{TR_NOOP("Statistics", " Avg. "), TR_NOOP("Statistics", " High "),
                                                     TR_NOOP("Statistics", " Low ")};

// Print pairs entry i with entry i of RangeValues(), so both lists must keep the same order and
// length. The first three entries form the upper group; a blank line follows them.
constexpr std::array<const char*, 6> kRangeLabels{
    TR_NOOP("Statistics", "Starting Date: "),      TR_NOOP("Statistics", "Ending Date: "),
    TR_NOOP("Statistics", "Total Months: "),       TR_NOOP("Statistics", "Starting [Mileage]: "),
    TR_NOOP("Statistics", "Ending [Mileage]: "),   TR_NOOP("Statistics", "Total [Miles]: ")};
// Label i belongs to cell i + 1 of the gasoline texts.
constexpr std::array<const char*, 4> kGallonLabels{
    TR_NOOP("Statistics", "Total [Gallons]:"), TR_NOOP("Statistics", "Avg. [Gallons]/Year:"),
    TR_NOOP("Statistics", "Avg. [Gallons]/Mo.:"), TR_NOOP("Statistics", "Avg. [Gallons]/Wk.:")};

// Each label heads one row of three cells, average, high and low, starting at AverageMpg.
constexpr std::array<const char*, 3> kFillupLabels{TR_NOOP("Statistics", "[Miles/Gallon]:"), TR_NOOP("Statistics", "Cost/[Mile]:"),
                                                   TR_NOOP("Statistics", "Cost/[Gallon]:")};

constexpr const char* kPrinterCancelled =
    TR_NOOP("Statistics", "Printer cancellation or error.  Cancelling print request...");

// Lays out and prints one report. It keeps references to the state, the printer, the sheet and the
// texts, so all four must outlive it.
class Report {
public:
    // Both sizes start from the state's printer font size. RunReportJob has replaced a size of 0
    // by 10 before its callback builds a Report, so no size of 0 reaches the measuring.
    Report(AppState& s, Printer& p, const StatisticsSheet& sh, const StatisticsTexts& t)
        : s_(s), p_(p), sh_(sh), t_(t), u_(TableUnits(s.CurrentUnits, Gasoline)),
          second_(TableUnits(s.CurrentUnits, SecondFuel)), asked_(s.PrinterFontSize), size_(s.PrinterFontSize) {}

    // The report from its heading to the end of the document; `statement`
    // tells the failure message which part was printing.
    void Print(int& statement);

private:
    // A label in the vehicle's units, a figure in its marks.
    // `label` is the English text, marked for translation where it is written.
    std::string Word(const char* label) const { return UnitLabel(Tr("Statistics", label), u_); }
    // The same in the second energy's words.
    std::string SecondWord(const char* label) const { return UnitLabel(Tr("Statistics", label), second_); }
    std::string Fig(const std::string& figure) const { return InMarks(figure, u_); }
    // Leaves the printer two points larger and with underlining on. Callers set size_ again before
    // they measure or print columns, and the tables keep the underline for their line of column
    // headings before switching it off.
    void Heading(const std::string& text) {
        p_.SetFontSize(size_ + 2);
        p_.SetBold(false);
        p_.SetUnderline(true);
        p_.Print(text, true);
    }
    void EmptyLines(int n) {
        for (int i = 0; i < n; ++i) p_.EndLine();
    }
    // A text that ends at edge x; an empty one prints nothing.
    void RightAt(const std::string& text, double x) {
        if (text.empty()) return;
        p_.SetCurrentX(x - p_.TextWidth(text));
        p_.Print(text, false);
    }
    // The value's position is taken before the label is printed, because RangeValueAt moves the
    // current position and leaves it at 0. Measured after the label, it would send the value back
    // over the text.
    void RangeLine(const char* label, const std::string& value) {
        const double valueAt = RangeValueAt();
        p_.Print(Word(label), false);
        p_.SetCurrentX(valueAt);
        p_.Print(value, true);
    }
    // The range block's values start at print column 20, or a blank past
    // the widest label where a label reaches that far ("Starting Odometer: ").
    double RangeValueAt() {
        // Tabbing to the column and reading the position back turns a print column into a
        // coordinate; the position then returns to the left edge.
        p_.TabToColumn(20);
        double at = p_.CurrentX();
        p_.SetCurrentX(0);
        const double blank = p_.TextWidth(" ");
        // The labels end in a space, so they are trimmed before the blank is added; otherwise that
        // space would count twice.
        for (const char* label : kRangeLabels) at = std::max(at, p_.TextWidth(std::string(Trim(Word(label)))) + blank);
        return at;
    }
    // The gallons block's values start past "Avg. Gallons/Yearxxx", or a
    // blank past the widest of its labels.
    double GallonsValueAt(bool second) {
        auto W = [this, second](const char* label) { return second ? SecondWord(label) : Word(label); };
        double at = p_.TextWidth(W(TR_NOOP("Statistics", "Avg. [Gallons]/Year")) + "xxx");
        const double blank = p_.TextWidth(" ");
        for (const char* label : kGallonLabels) at = std::max(at, p_.TextWidth(W(label)) + blank);
        return at;
    }
    std::string DateBox(const std::string& text) const {
        // A text that does not parse as a date is printed as it stands.
        auto d = ParseDate(text, s_.CurrentYear());
        if (!d) return text;
        return PrintedDate(*d, u_.dates, s_.CurrentYear());
    }
    // Rows 0 to 6 of a table, its cells ending at the edges: left-out
    // category rows leave no line, "Other Expenses:" is underlined.
    // A second energy's row, when printed, stands under the first's.
    template <std::size_t N, std::size_t R, std::size_t S>
    void Rows(const std::array<std::string, N>& cells, const std::array<bool, R>& included,
              const std::vector<double>& edges, const std::array<std::string, S>& second, bool secondIncluded) {
        // The cells lie row after row and the number of edges is the row length, so edges must
        // hold one entry for each column of the table. With 6 columns, row 2, column 3 is cell 2 *
        // 6 + 3 = 15.
        const std::size_t columns = edges.size();
        for (std::size_t r = 0; r < 7; ++r) {
            // This stands before the test that skips left-out rows, so the second energy's row
            // depends only on its own flag and is printed even when row 0 or row 1 is left out.
            if (r == 1 && sh_.HasSecond && secondIncluded) {
                p_.Print(SecondWord(kRowLabels[0]), false);
                for (std::size_t c = 0; c < columns; ++c) RightAt(Fig(second[c]), edges[c]);
                p_.EndLine();
            }
            // Rows from kCategories on, such as the totals, have no flag. The first half of the
            // test lets them through and keeps the index inside the array.
            if (r < kCategories && !included[r]) continue;
            // The underline also serves as the rule above the totals, so leaving row 5 out removes
            // that rule too.
            if (r == 5) p_.SetUnderline(true);
            p_.Print(Word(kRowLabels[r]), false);
            for (std::size_t c = 0; c < columns; ++c) RightAt(Fig(cells[r * columns + c]), edges[c]);
            p_.EndLine();
            if (r == 5) p_.SetUnderline(false);
        }
    }
    // The amounts and the fill-up figures of one energy.
    void FuelPages(const std::array<std::string, kGasolineCells>& gs, bool second);
    // Right edges of a table's columns, the first starting at `left`: each
    // column is `least` wide, or its widest printed text (heading included)
    // and a blank where that is wider, so that neighbouring figures never
    // run together on paper.
    std::vector<double> Edges(double left, double least, const std::vector<std::vector<std::string>>& columns) {
        // For example, with left 100, least 40 and a blank of 5, columns whose widest texts are 30
        // and 50 get the edges 140 and 195: the first takes the least width, the second 50 + 5.
        // Widths are those of the printer's current font, so edges taken at one size do not hold
        // for another.
        const double blank = p_.TextWidth(" ");
        std::vector<double> edges;
        double edge = left;
        for (const auto& texts : columns) {
            double widest = 0;
            for (const std::string& t : texts) widest = std::max(widest, p_.TextWidth(t));
            edge += std::max(least, widest + blank);
            edges.push_back(edge);
        }
        return edges;
    }
    // The texts of each column of a view: its heading, then the cells of the rows that are printed.
    template <std::size_t N, std::size_t R, class Heading>
    static std::vector<std::vector<std::string>> Columns(const std::array<std::string, N>& cells,
                                                         const std::array<bool, R>& included, std::size_t columns,
                                                         Heading heading) {
        std::vector<std::vector<std::string>> out(columns);
        for (std::size_t c = 0; c < columns; ++c) {
            out[c].push_back(heading(c));
            for (std::size_t r = 0; r < 7; ++r) {
                // The same test as in Rows, so a row that is not printed does not widen its
                // column.
                if (r < kCategories && !included[r]) continue;
                out[c].push_back(cells[r * columns + c]);
            }
        }
        return out;
    }
    // Where a table's first column starts: past `reference`, or past the
    // widest of its row labels and a blank each side where one is wider
    // (as "Assicurazione:" is beside "Altre spese:"), so that no label
    // reaches the figures beside it.
    double LabelColumn(const std::string& reference, const std::vector<std::string>& labels) {
        double left = p_.TextWidth(reference);
        for (const std::string& l : labels) left = std::max(left, p_.TextWidth(" " + l + " "));
        return left;
    }
    // Measures the labels of left-out rows as well, so the first column does not shift when a row
    // is unticked. The summary and the annual history both start from this value, which lines up
    // their label columns.
    double RowLabelColumn() {
        std::vector<std::string> labels;
        for (const char* l : kRowLabels) labels.push_back(Word(l));
        if (sh_.HasSecond) labels.push_back(SecondWord(kRowLabels[0]));
        return LabelColumn(" " + Tr("Statistics", "Other Expenses:") + " ", labels);
    }
    // The least width is that of the translated entries heading, so short figures do not draw the
    // columns together.
    std::vector<double> SummaryEdges() {
        return Edges(RowLabelColumn(),
                     p_.TextWidth(" " + Tr("Statistics", "# of Entries") + " "),
                     Columns(t_.OS, sh_.OSIncluded, kSummaryColumns,
                             [this](std::size_t c) { return Word(kPrintedSummary[c]); }));
    }
    std::vector<double> HistoryEdges() {
        return Edges(RowLabelColumn(), p_.TextWidth(" 2000 "),
                     Columns(t_.AH, sh_.AHIncluded, kYears, [this](std::size_t k) { return t_.AHL[k]; }));
    }
    std::vector<double> FillupEdges() {
        std::vector<std::vector<std::string>> columns(3);
        for (std::size_t c = 0; c < 3; ++c) {
            columns[c].push_back(Tr("Statistics", kFillupHeadings[c]));
            // The cells lie three to a row from AverageMpg on: row 1, column 2 is AverageMpg + 5,
            // the low figure of the cost per distance.
            for (std::size_t r = 0; r < 3; ++r) columns[c].push_back(t_.GS[AverageMpg + r * 3 + c]);
        }
        std::vector<std::string> labels;
        for (const char* l : kFillupLabels) {
            labels.push_back(Word(l));
            if (sh_.HasSecond) labels.push_back(SecondWord(l));
        }
        return Edges(LabelColumn(" " + Word(TR_NOOP("Statistics", "Total [Gallons]:")) + " ", labels),
                     p_.TextWidth("XXHighXX"), columns);
    }
    // How far right the report's widest line reaches at the current size.
    double Reach() {
        // Reach only measures, but it changes the printer's font size, weight and current
        // position. Whatever prints next has to set its own font, as Print does.
        p_.SetFontSize(size_);
        p_.SetBold(false);
        p_.TabToColumn(20);
        p_.SetCurrentX(0);
        const double column20 = RangeValueAt();
        double reach = 0;
        for (const std::string& v : RangeValues()) reach = std::max(reach, column20 + p_.TextWidth(v));
        reach = std::max({reach, SummaryEdges().back(), HistoryEdges().back(), FillupEdges().back()});
        const double valueAt = GallonsValueAt(false);
        for (std::size_t i = 1; i <= 4; ++i) reach = std::max(reach, valueAt + p_.TextWidth(t_.GS[i]));
        return reach;
    }
    // The dates and mileages come from the sheet, whose boxes PrintStatistics has put in file
    // form; the totals come from the prepared texts. Fig gives the numbers the vehicle's marks
    // only after the pattern has been applied.
    std::vector<std::string> RangeValues() const {
        return {DateBox(sh_.SDBox),
                DateBox(sh_.EDBox),
                // The months as the window shows them, to one decimal, printed with two.
                Fig(FormatPattern(t_.TMo, "###,##0.00")),
                Fig(FormatPattern(sh_.SMBox, "###,###,##0.0")),
                Fig(FormatPattern(sh_.EMBox, "###,###,##0.0")),
                Fig(FormatPattern(t_.TMi, "###,###,##0.0"))};
    }

public:
    // The printer font size, or the largest smaller one (down to 6 points)
    // at which every column of figures fits the printable width.
    void FitToPage() {
        // Starts at the next whole size below the one asked for: 10 tries 9, 8, 7 and 6, while 9.5
        // also starts at 9. If none fits, the size stays at 6. A request of 6 or less is never
        // reduced, because the loop does not run.
        const double asked = size_;
        const double width = p_.PrintableWidth();
        if (Reach() <= width) return;
        for (int k = static_cast<int>(std::ceil(asked)) - 1; k >= 6; --k) {
            size_ = k;
            if (Reach() <= width) return;
        }
    }

private:
    AppState& s_;
    Printer& p_;
    const StatisticsSheet& sh_;
    const StatisticsTexts& t_;
    // The fuel table's units and the second energy's.
    const VehicleUnits u_;
    const VehicleUnits second_;
    // Keeps the requested size after fitting. Print compares it with size_ to decide on the note
    // about the smaller print, and passes it to the reminders page.
    double asked_;
    double size_;
};

void Report::FuelPages(const std::array<std::string, kGasolineCells>& gs, bool second) {
    const VehicleUnits& units = second ? second_ : u_;
    auto W = [this, second](const char* label) { return second ? SecondWord(label) : Word(label); };
    // Taken before Heading enlarges the font, while the printer is still at size_ from the block
    // before. Measured after it, the values would start too far right.
    const double valueAt = GallonsValueAt(second);
    Heading(W(TR_NOOP("Statistics", "[Gallons] of [Gasoline] Used:")));
    p_.SetFontSize(size_);
    p_.SetUnderline(false);
    EmptyLines(1);
    for (int i = 0; i < 4; ++i) {
        p_.Print(W(kGallonLabels[static_cast<std::size_t>(i)]), false);
        p_.SetCurrentX(valueAt);
        p_.Print(Fig(gs[static_cast<std::size_t>(i + 1)]), true);
    }
    EmptyLines(3);

    Heading(Tr("Statistics", "\"Fillup\" Stats:"));
    p_.SetFontSize(size_);
    // Has to follow the return to size_, since Heading has left the font two points larger.
    const std::vector<double> fillups = FillupEdges();
    for (std::size_t c = 0; c < 3; ++c) RightAt(Tr("Statistics", kFillupHeadings[c]), fillups[c]);
    p_.EndLine();
    p_.SetUnderline(false);
    for (std::size_t r = 0; r < 3; ++r) {
        p_.Print(W(kFillupLabels[r]), false);
        for (std::size_t c = 0; c < 3; ++c) RightAt(Fig(gs[AverageMpg + r * 3 + c]), fillups[c]);
        p_.EndLine();
    }
    // Tested on the units of the energy being printed, so the note can follow one energy's block
    // and not the other's.
    if (LowerIsBetter(units.economy)) {
        p_.EndLine();
        p_.Print(W(TR_NOOP("Statistics", "[MPG]: the lower figure is the better one, so High is the worst fill-up and Low the best.")),
                 true);
    }
}

void Report::Print(int& statement) {
    // The number is written through the reference before each part begins, so RunReportJob still
    // has it after an exception has left this method. A new part needs its own number, set before
    // its first printer call.
    statement = 10;
    const VehicleRecord& v = s_.CurrentVehicle;
    p_.SetFontSize(size_ + 2);
    p_.SetBold(true);
    p_.SetUnderline(true);
    p_.Print(Fill(Tr("Statistics", "Statistics for: %1, License Plate %2"), {v.Name, v.LicensePlate}), true);
    p_.SetFontSize(size_);
    p_.SetUnderline(false);
    p_.Print(Fill(Tr("Statistics", "Printed %1"), {PrintedDate(s_.Today.Today(), u_.dates, s_.CurrentYear())}),
             true);
    // Differs only when FitToPage had to go smaller; with 10 asked for and 8 fitting, the line
    // names both sizes.
    if (size_ != asked_) {
        p_.SetBold(false);
        p_.SetItalic(true);
        p_.Print(Fill(Tr("Statistics", "Printed at %1 pt instead of %2 pt to fit every figure."),
                      {PlainDecimal(size_), PlainDecimal(asked_)}),
                 true);
        p_.SetItalic(false);
        p_.SetBold(true);
    }
    EmptyLines(2);
    p_.SetBold(false);

    statement = 20;
    const std::vector<std::string> range = RangeValues();
    for (std::size_t i = 0; i < kRangeLabels.size(); ++i) {
        if (i == 3) EmptyLines(1);
        RangeLine(kRangeLabels[i], range[i]);
    }
    EmptyLines(2);

    statement = 30;
    Heading(Tr("Statistics", "Summary"));
    p_.SetFontSize(size_);
    // The edges depend on which rows are ticked and on the font size, so they are worked out here,
    // after size_ is set again, and serve both the headings and the rows.
    const std::vector<double> summary = SummaryEdges();
    for (std::size_t c = 0; c < kSummaryColumns; ++c) RightAt(Word(kPrintedSummary[c]), summary[c]);
    p_.EndLine();
    p_.SetUnderline(false);
    Rows(t_.OS, sh_.OSIncluded, summary, t_.OS2, sh_.SecondOSIncluded);
    EmptyLines(3);

    statement = 40;
    Heading(Tr("Statistics", "Annual History"));
    p_.SetFontSize(size_);
    const std::vector<double> edges = HistoryEdges();
    for (std::size_t k = 0; k < kYears; ++k) RightAt(t_.AHL[k], edges[k]);
    p_.EndLine();
    p_.SetUnderline(false);
    Rows(t_.AH, sh_.AHIncluded, edges, t_.AH2, sh_.SecondAHIncluded);
    EmptyLines(3);

    statement = 50;
    FuelPages(t_.GS, false);
    if (sh_.HasSecond) {
        statement = 60;
        EmptyLines(3);
        FuelPages(t_.GS2, true);
        EmptyLines(2);
        p_.SetFontSize(size_);
        // The same fuel label goes through Word and SecondWord, so each share of the cost stands
        // beside its own energy's word.
        p_.Print(Fill(Tr("Statistics", "Both energies: %1 %2; %3 %4 %, %5 %6 % of the energy cost."),
                      {Word(TR_NOOP("Statistics", "Cost/[Mile]:")), Fig(t_.BothCostPerMile), Word("[Gasoline]"),
                       Fig(t_.FirstShare), SecondWord("[Gasoline]"), Fig(t_.SecondShare)}),
                 true);
    }

    statement = 65;
    // A page of its own, fitted from the size asked for.
    reminders::PrintRemindersPage(s_, p_, asked_);

    statement = 70;
    // The document is closed inside the job's callback, so a failure on closing is handled like
    // any other printing failure, under number 70.
    p_.EndDocument();
}

} // namespace

// The texts are made from the sheet as it was passed in; the file form is used only for the copy
// that the Report reads.
void PrintStatistics(AppState& s, Printer& p, const StatisticsSheet& sheet) {
    PrintStatistics(s, p, sheet, SheetTexts(sheet));
}

void PrintStatistics(AppState& s, Printer& p, const StatisticsSheet& sheet, const StatisticsTexts& texts) {
    RunReportJob(s, p, Tr("Statistics", "Error printing statistics: "), [&](int& statement) {
        // The copy is declared before the Report that refers to it and so outlives it. FitToPage
        // has to come before Print, which takes its sizes from size_.
        const StatisticsSheet inFileForm = RangeInFileForm(s, sheet);
        Report report(s, p, inFileForm, texts);
        report.FitToPage();
        report.Print(statement);
    });
}

// Calls print at most once, after the printer is set up and a font has been tried. The callback
// must end the document itself on success; this function ends or aborts it only after a failure.
void RunReportJob(AppState& s, Printer& p, const std::string& failurePrefix,
                  const std::function<void(int& statement)>& print) {
    ScopedBusyCursor busy(s.Prompt);
    s.Prompt.LetEventsRun();
    bool fallback = false;
    try {
        // A setup that returns false or throws ends the job here without a message.
        if (!p.Setup()) return;
    } catch (...) {
        return;
    }

    Handler preparing(s.Prompt, Tr("Statistics", "Error preparing to print: "), 2);
    try {
        // The defaults are written into the state itself, so they also hold for later jobs. This
        // must come before the callback, which reads the font size from the state.
        if (s.PrinterFontName.empty()) s.PrinterFontName = "Arial";
        if (s.PrinterFontSize == 0) s.PrinterFontSize = 10;
        preparing.Step(3);
        // A refused font is not fatal: Roman is tried next, and if that is refused too, the job
        // goes on with the printer's own font. The name in the state is not changed here.
        if (!p.SetFontName(s.PrinterFontName)) {
            Tell(s.Prompt, Fill(Tr("Statistics", "Selected printer font: %1, is invalid for this printer.  Will attempt to use `Roman'..."),
                                {s.PrinterFontName}));
            fallback = true;
        }
        preparing.Step(4);
        if (fallback) {
            fallback = false;
            if (!p.SetFontName("Roman")) {
                Tell(s.Prompt, Tr("Statistics", "`Roman' font is invalid for this printer.  Will use printer's default font."));
            }
        }
    } catch (...) {
        const Failure f = CurrentFailure();
        try {
            // Aborting comes before the message; if it throws, the message is skipped and the job
            // still ends.
            p.AbortDocument();
            preparing.Report(f);
        } catch (...) {
        }
        return;
    }

    // Stays 1 until the callback sets it. For the statistics, a failure reported with 1 therefore
    // happened before Print began, while the range was converted or the page was fitted.
    int statement = 1;
    try {
        print(statement);
    } catch (...) {
        const Failure f = CurrentFailure();
        try {
            if (f.Number() == err::PrinterError) {
                // Nothing more goes to a printer that gave up.
                p.AbortDocument();
                Tell(s.Prompt, Tr("Statistics", kPrinterCancelled));
            } else {
                // The statement number becomes the handler's step, so a failure in the annual
                // history is reported with 40. The document is then ended, not aborted, unlike
                // after a printer error.
                Handler(s.Prompt, failurePrefix, statement).Report(f);
                p.EndDocument();
            }
        } catch (...) {
            // Reached when the message or the closing of the document fails in turn. One last
            // abort is tried and its own failure is swallowed, so a printing failure does not
            // leave this function as an exception.
            try {
                p.AbortDocument();
            } catch (...) {
            }
        }
    }
}

} // namespace tukan
