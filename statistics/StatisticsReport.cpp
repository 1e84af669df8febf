#include "statistics/StatisticsReport.h"

#include "platform/Dates.h"
#include "platform/Failure.h"
#include "platform/Handler.h"
#include "platform/Patterns.h"
#include "platform/Printer.h"
#include "statistics/StatsSheet.h"
#include "storage/AppState.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tukan {

namespace {

constexpr std::size_t kYears = kHistoryYears;
constexpr std::size_t kCategories = kCategoryRows;

constexpr const char* kPrinterCancelled = "Printer cancellation or error.  Cancelling print request...";

class Report {
public:
    Report(AppState& s, Printer& p, const StatisticsSheet& sh) : s_(s), p_(p), sh_(sh), size_(s.PrinterFontSize) {}

    // The report from its heading to the end of the document; `statement`
    // tells the failure message which part was printing.
    void Print(int& statement);

private:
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
    void RangeLine(const std::string& label, const std::string& value) {
        p_.Print(label, false);
        p_.TabToColumn(20);
        p_.Print(value, true);
    }
    std::string DateBox(const std::string& text) const {
        if (auto d = ParseDate(text, s_.CurrentYear())) return FormatDate(*d, "mm/dd/yyyy");
        return text;
    }
    // Rows 0 to 6 of a table of `columns` cells a row: left-out category
    // rows leave no line, "Other Expenses:" is underlined.
    template <std::size_t N, std::size_t R>
    void Rows(const std::array<std::string, N>& cells, const std::array<bool, R>& included, int columns, double left,
              double width) {
        std::vector<double> edges;
        for (int c = 0; c < columns; ++c) edges.push_back(left + width * (c + 1));
        Rows(cells, included, edges);
    }
    template <std::size_t N, std::size_t R>
    void Rows(const std::array<std::string, N>& cells, const std::array<bool, R>& included,
              const std::vector<double>& edges) {
        const std::size_t columns = edges.size();
        for (std::size_t r = 0; r < 7; ++r) {
            if (r < kCategories && !included[r]) continue;
            if (r == 5) p_.SetUnderline(true);
            p_.Print(kRowLabels[r], false);
            for (std::size_t c = 0; c < columns; ++c) RightAt(cells[r * columns + c], edges[c]);
            p_.EndLine();
            if (r == 5) p_.SetUnderline(false);
        }
    }
    // Right edges of the history columns: each column is " 2000 " wide, or
    // its widest printed text and a blank where that is wider, so that
    // neighbouring yearly figures never run together on paper.
    std::vector<double> HistoryEdges(double left) {
        const double least = p_.TextWidth(" 2000 ");
        const double blank = p_.TextWidth(" ");
        std::vector<double> edges;
        double edge = left;
        for (std::size_t k = 0; k < kYears; ++k) {
            double widest = p_.TextWidth(sh_.AHL[k]);
            for (std::size_t r = 0; r < 7; ++r) {
                if (r < kCategories && !sh_.AHIncluded[r]) continue;
                widest = std::max(widest, p_.TextWidth(sh_.AH[r * kYears + k]));
            }
            edge += std::max(least, widest + blank);
            edges.push_back(edge);
        }
        return edges;
    }

    AppState& s_;
    Printer& p_;
    const StatisticsSheet& sh_;
    double size_;
};

void Report::Print(int& statement) {
    statement = 10;
    const VehicleRecord& v = s_.CurrentVehicle;
    p_.SetFontSize(size_ + 2);
    p_.SetBold(true);
    p_.SetUnderline(true);
    p_.Print("Statistics for: " + v.Name + ", License Plate " + v.LicensePlate, true);
    p_.SetFontSize(size_);
    p_.SetUnderline(false);
    p_.Print("Printed " + FormatDate(s_.Today.Today(), "mm-dd-yyyy"), true);
    EmptyLines(2);
    p_.SetBold(false);

    statement = 20;
    RangeLine("Starting Date: ", DateBox(sh_.SDBox));
    RangeLine("Ending Date: ", DateBox(sh_.EDBox));
    RangeLine("Total Months: ", FormatPattern(sh_.TMo, "###,##0.00"));
    EmptyLines(1);
    RangeLine("Starting Mileage: ", FormatPattern(sh_.SMBox, "###,###,##0.0"));
    RangeLine("Ending Mileage: ", FormatPattern(sh_.EMBox, "###,###,##0.0"));
    RangeLine("Total Miles: ", FormatPattern(sh_.TMi, "###,###,##0.0"));
    EmptyLines(2);

    statement = 30;
    Heading("Summary");
    p_.SetFontSize(size_);
    double left = p_.TextWidth(" Other Expenses: ");
    double width = p_.TextWidth(" # of Entries ");
    const char* summaryHeadings[] = {"# of Entries", "Total $", "Avg.$/Yr.", "Avg.$/Mo.", "Avg.$/Wk.", "Avg.$/Mi."};
    for (int c = 0; c < kSummaryColumns; ++c) RightAt(summaryHeadings[c], left + width * (c + 1));
    p_.EndLine();
    p_.SetUnderline(false);
    Rows(sh_.OS, sh_.OSIncluded, kSummaryColumns, left, width);
    EmptyLines(3);

    statement = 40;
    Heading("Annual History");
    p_.SetFontSize(size_);
    left = p_.TextWidth(" Other Expenses: ");
    const std::vector<double> edges = HistoryEdges(left);
    for (std::size_t k = 0; k < kYears; ++k) RightAt(sh_.AHL[k], edges[k]);
    p_.EndLine();
    p_.SetUnderline(false);
    Rows(sh_.AH, sh_.AHIncluded, edges);
    EmptyLines(3);

    statement = 50;
    const double valueAt = p_.TextWidth("Avg. Gallons/Yearxxx");
    Heading("Gallons of Gasoline Used:");
    p_.SetFontSize(size_);
    p_.SetUnderline(false);
    EmptyLines(1);
    const char* gallonLabels[] = {"Total Gallons:", "Avg. Gallons/Year:", "Avg. Gallons/Mo.:", "Avg. Gallons/Wk.:"};
    for (int i = 0; i < 4; ++i) {
        p_.Print(gallonLabels[i], false);
        p_.SetCurrentX(valueAt);
        p_.Print(sh_.GS[static_cast<std::size_t>(i + 1)], true);
    }
    EmptyLines(3);

    statement = 60;
    Heading("\"Fillup\" Stats:");
    p_.SetFontSize(size_);
    left = p_.TextWidth(" Total Gallons: ");
    width = p_.TextWidth("XXHighXX");
    const char* fillupHeadings[] = {" Avg. ", " High ", " Low "};
    for (int c = 0; c < 3; ++c) RightAt(fillupHeadings[c], left + width * (c + 1));
    p_.EndLine();
    p_.SetUnderline(false);
    const char* fillupLabels[] = {"Miles/Gallon:", "Cost/Mile:", "Cost/Gallon:"};
    for (int r = 0; r < 3; ++r) {
        p_.Print(fillupLabels[r], false);
        for (int c = 0; c < 3; ++c) RightAt(sh_.GS[static_cast<std::size_t>(5 + r * 3 + c)], left + width * (c + 1));
        p_.EndLine();
    }

    statement = 70;
    p_.EndDocument();
}

} // namespace

void PrintStatistics(AppState& s, Printer& p, const StatisticsSheet& sheet) {
    ScopedBusyCursor busy(s.Prompt);
    s.Prompt.LetEventsRun();
    bool fallback = false;
    try {
        if (!p.Setup()) return;
    } catch (...) {
        return;
    }

    Handler preparing(s.Prompt, "Error preparing to print: ", 2);
    try {
        if (s.PrinterFontName.empty()) s.PrinterFontName = "Arial";
        if (s.PrinterFontSize == 0) s.PrinterFontSize = 10;
        preparing.Step(3);
        if (!p.SetFontName(s.PrinterFontName)) {
            Tell(s.Prompt, "Selected printer font: " + s.PrinterFontName +
                               ", is invalid for this printer.  Will attempt to use `Roman'...");
            fallback = true;
        }
        preparing.Step(4);
        if (fallback) {
            fallback = false;
            if (!p.SetFontName("Roman")) {
                Tell(s.Prompt, "`Roman' font is invalid for this printer.  Will use printer's default font.");
            }
        }
    } catch (...) {
        const Failure f = CurrentFailure();
        try {
            p.AbortDocument();
            preparing.Report(f);
        } catch (...) {
        }
        return;
    }

    int statement = 1;
    try {
        Report(s, p, sheet).Print(statement);
    } catch (...) {
        const Failure f = CurrentFailure();
        try {
            if (f.Number() == err::PrinterError) {
                // Nothing more goes to a printer that gave up.
                p.AbortDocument();
                Tell(s.Prompt, kPrinterCancelled);
            } else {
                Handler(s.Prompt, "Error printing statistics: ", statement).Report(f);
                p.EndDocument();
            }
        } catch (...) {
            try {
                p.AbortDocument();
            } catch (...) {
            }
        }
    }
}

} // namespace tukan
