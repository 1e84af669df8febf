#include "output/TablePrint.h"

#include "platform/Dates.h"
#include "platform/Failure.h"
#include "platform/Handler.h"
#include "platform/Patterns.h"
#include "platform/Printer.h"
#include "platform/Values.h"
#include "storage/CellValues.h"
#include "storage/AppState.h"
#include "storage/Columns.h"

#include <algorithm>

namespace tukan {

std::vector<PrintColumn> PrintLayout(int mode) {
    switch (mode) {
    case Gasoline:
        return {{"Date", 0, "m/d/yy"},           {"Start Mi.", 0.075, "###,##0.0"},
                {"End Mi.", 0.15, "###,##0.0"},  {"Gal.", 0.22, "###,##0.00"},
                {"$/Gal.", 0.27, "##0.000"},     {"Notes", 0.33, ""},
                {"Miles", 0.72, "###,##0.0"},    {"M.P.G.", 0.79, "###,##0.0"},
                {"$/Mile", 0.86, "###,##0.000"}, {"", 1.0, ""}};
    case Maintenance:
        return {{"Date", 0, "m/d/yy"},  {"Mileage", 0.08, "###,##0.0"}, {"Service Performed", 0.16, ""},
                {"Mechanic", 0.45, ""}, {"Cost", 0.63, "$###,##0.00"},  {"Notes", 0.70, ""},
                {"", 1.0, ""}};
    case Insurance:
    case DMV:
    case Purchase:
    case Other: return {{"Date", 0, "m/d/yy"}, {"Description", 0.1, ""}, {"Cost", 0.8, "$###,##0.00"}, {"", 1.0, ""}};
    default: return {};
    }
}

std::string PrintTitle(int mode) {
    switch (mode) {
    case Gasoline: return "Gasoline Data For: ";
    case Maintenance: return "Maintenance Data For: ";
    case Insurance: return "Insurance Expenses For: ";
    case DMV: return "DMV Expenses For: ";
    case Purchase: return "Purchase Expenses For: ";
    case Other: return "`Other' Expenses For: ";
    default: return "";
    }
}

std::string FitToColumn(Printer& p, const std::string& text, double available, int& fit) {
    fit = 0;
    if (p.TextWidth(text) <= available) return text;
    const int length = static_cast<int>(Utf8Length(text));
    for (fit = 1; fit <= length; ++fit) {
        if (p.TextWidth(Utf8Left(text, fit)) > available) break;
    }
    return fit > 3 ? Utf8Left(text, fit - 3) : std::string();
}

namespace {

// Ends the job after a failure has been reported.
struct StopJob {};

std::string Formatted(const std::string& text, const std::string& pattern, int currentYear) {
    if (pattern.empty()) return text;
    if (pattern == "m/d/yy") {
        // Two-digit years whatever the century, as the page has always shown them.
        if (auto d = ParseDate(text, currentYear)) return FormatDate(*d, pattern);
        return text;
    }
    return FormatPattern(text, pattern);
}

class TableJob {
public:
    TableJob(AppState& s, Printer& p, int gridRows)
        : s_(s), p_(p), gridRows_(gridRows), handler_(s.Prompt, "Error while printing: ") {}

    void Run();

private:
    // One step of the job: a failure is counted and reported, and the job
    // either goes on with the next step or stops.
    template <class Fn>
    void Step(int statement, Fn&& fn) {
        handler_.Step(statement);
        try {
            fn();
        } catch (...) {
            Report(CurrentFailure());
        }
    }
    void Report(const Failure& f);
    bool ChooseFont();
    void PrintRow(int mode, const std::vector<PrintColumn>& layout);
    int LastRow() const;

    AppState& s_;
    Printer& p_;
    int gridRows_;
    Handler handler_;
    int failures_ = 0;
    int r_ = 0;
    int column_ = 0;
    int fit_ = 0;
};

void TableJob::Report(const Failure& f) {
    ++failures_;
    const long long r = r_, c = column_, k = fit_;
    if (f.Number() == err::PrinterError) {
        Tell(s_.Prompt, "Printer cancellation or error.  Cancelling print request...");
        throw StopJob{};
    }
    if (failures_ == 1) {
        handler_.Report(f, {r, c, k});
        return;
    }
    handler_.Report(f, {r, c, k}, ").  Cancelling print request.");
    throw StopJob{};
}

// False when the user gives up on a refused font.
bool TableJob::ChooseFont() {
    if (p_.SetFontName(s_.PrinterFontName)) return true;
    Answer a = s_.Prompt.Message("Selected font, " + s_.PrinterFontName +
                                     ",is invalid for the selected printer.  Will attempt to use `Roman' font...",
                                 "Tukan Printing Error", Buttons::OKCancel, Icon::None);
    if (a != Answer::OK) return false;
    if (!p_.SetFontName("Roman")) {
        Tell(s_.Prompt, "`Roman' font is invalid for selected printer.  Will use printer's default font.");
    }
    return true;
}

// The last row worth a line: the last one holding anything, within the grid.
int TableJob::LastRow() const {
    const int limit = std::min(gridRows_, kTableRows);
    for (int r = limit; r >= 1; --r) {
        if (!s_.TableData.RowEmpty(r)) return r;
    }
    return 0;
}

void TableJob::PrintRow(int mode, const std::vector<PrintColumn>& layout) {
    const TableStore& t = s_.TableData;
    const int r = r_;
    // Date and both mileages, date and mileage and service, or date, description and cost.
    if (t.At(1, r).IsEmpty() && t.At(2, r).IsEmpty() && t.At(3, r).IsEmpty()) return;
    const double width = p_.PrintableWidth();
    const int year = s_.CurrentYear();
    const int stored = (mode == Gasoline || mode == Maintenance) ? kStoredColumns : ExpenseColumn::Cost;
    for (int c = 1; c <= stored; ++c) {
        Step(20, [&] {
            column_ = c;
            fit_ = 0;
            const PrintColumn& col = layout[c - 1];
            p_.SetCurrentX(col.left * width);
            std::string text = Formatted(t.Text(c, r), col.pattern, year);
            if (c > 1) text = FitToColumn(p_, text, (layout[c].left - col.left) * width, fit_);
            p_.Print(text, false);
        });
    }
    if (mode != Gasoline) return;
    const auto f = FillUpFigures(t.Text(GasColumn::StartMiles, r), t.Text(GasColumn::EndMiles, r),
                                 t.Text(GasColumn::Gallons, r), t.Text(GasColumn::PricePerGallon, r));
    const double miles = f.Miles(), gallons = f.gallons, price = f.price;
    // The page leaves all three out of a row without miles, as it always has.
    std::string derived[3];
    if (miles != 0) {
        derived[0] = PlainDecimal(miles);
        if (gallons != 0) derived[1] = PlainDecimal(miles / gallons);
        derived[2] = PlainDecimal(gallons * price / miles);
    }
    for (int c = GasColumn::Miles; c <= GasColumn::CostPerMile; ++c) {
        Step(21, [&] {
            column_ = c;
            fit_ = 0;
            const PrintColumn& col = layout[c - 1];
            p_.SetCurrentX(col.left * width);
            p_.Print(FormatPattern(derived[c - GasColumn::Miles], col.pattern), false);
        });
    }
}

void TableJob::Run() {
    const int mode = s_.CurrentMode;
    bool goOn = true;
    Step(5, [&] { goOn = ChooseFont(); });
    if (!goOn) {
        p_.AbortDocument();
        return;
    }
    std::vector<PrintColumn> layout;
    Step(6, [&] {
        layout = PrintLayout(mode);
        if (layout.empty()) throw Failure(err::SubscriptOutOfRange);
    });
    const double size = s_.PrinterFontSize;
    Step(7, [&] {
        p_.SetFontSize(size + 2);
        p_.SetBold(true);
        p_.SetItalic(false);
        p_.SetUnderline(true);
        p_.Print(PrintTitle(mode) + s_.CurrentVehicle.Name, true);
    });
    Step(8, [&] { p_.SetFontSize(size); });
    for (int c = 1; c < static_cast<int>(layout.size()); ++c) {
        Step(9, [&] {
            column_ = c;
            p_.SetCurrentX(layout[c - 1].left * p_.PrintableWidth());
            p_.Print(layout[c - 1].heading, false);
        });
    }
    column_ = 0;
    Step(10, [&] { p_.EndLine(); });
    Step(11, [&] {
        p_.SetFontSize(size);
        p_.SetBold(false);
        p_.SetUnderline(false);
    });
    // Every row up to the last one that holds anything; a row whose first
    // three cells are empty leaves an empty line.
    const int last = layout.empty() ? 0 : LastRow();
    for (r_ = 1; r_ <= last; ++r_) {
        PrintRow(mode, layout);
        column_ = 0;
        fit_ = 0;
        if (r_ < last) Step(22, [&] { p_.EndLine(); });
    }
    r_ = last;
    Step(30, [&] { p_.EndLine(); });
    Step(31, [&] { p_.EndDocument(); });
}

} // namespace

void PrintTable(AppState& s, Printer& p, bool tableShown, int gridRows) {
    // Cancelling the dialog, or any failure before printing starts, ends the job silently.
    try {
        if (!p.Setup()) return;
        if (!tableShown) return;
        if (s.PrinterFontName.empty()) s.PrinterFontName = "Arial";
        if (s.PrinterFontSize == 0) s.PrinterFontSize = 8;
    } catch (...) {
        return;
    }
    ScopedBusyCursor busy(s.Prompt);
    try {
        TableJob(s, p, gridRows).Run();
    } catch (...) {
        // Stopped after a reported failure, or the message box itself failed:
        // what was printed so far is dropped.
        try {
            p.AbortDocument();
        } catch (...) {
        }
    }
}

} // namespace tukan
