#include "output/TablePrint.h"

#include "platform/Tr.h"
#include "platform/Dates.h"
#include "platform/Failure.h"
#include "platform/Handler.h"
#include "platform/Patterns.h"
#include "platform/Printer.h"
#include "platform/Values.h"
#include "storage/CellValues.h"
#include "storage/AppState.h"
#include "storage/Columns.h"
#include "storage/TableEnergy.h"
#include "units/Units.h"

#include <algorithm>
#include <cmath>

namespace tukan {

std::vector<PrintColumn> PrintLayout(int mode) {
    switch (mode) {
    case Gasoline:
        return {{"Date", 0, "m/d/yy"},           {"Start [Mi.]", 0.075, "###,##0.0"},
                {"End [Mi.]", 0.15, "###,##0.0"},  {"[Gal.]", 0.22, "###,##0.00"},
                {"[$]/[Gal.]", 0.27, "##0.000"},     {"Notes", 0.33, "", true},
                {"[Miles]", 0.72, "###,##0.0"},    {"[M.P.G.]", 0.79, "###,##0.0"},
                {"[$]/[Mile]", 0.86, "###,##0.000"}, {"", 1.0, ""}};
    case Maintenance:
        return {{"Date", 0, "m/d/yy"},        {"[Mileage]", 0.08, "###,##0.0"}, {"Service Performed", 0.16, "", true},
                {"Mechanic", 0.45, "", true}, {"Cost", 0.63, "$###,##0.00"},  {"Notes", 0.70, "", true},
                {"", 1.0, ""}};
    case Insurance:
    case DMV:
    case Purchase:
    case Other:
        return {{"Date", 0, "m/d/yy"}, {"Description", 0.1, "", true}, {"Cost", 0.8, "$###,##0.00"}, {"", 1.0, ""}};
    default: return {};
    }
}

// Returns the column edges in the printer's units, starting at 0 and one more than there are
// columns, or an empty list when the columns don't fit or the inputs are too short. Number columns
// get at least what they need and text columns divide the rest. The first attempt leaves number
// columns their layout share where that is wider; the second cuts them down to their need, which
// gives the text more room.
std::vector<double> FitColumns(const std::vector<PrintColumn>& layout, const std::vector<double>& needed,
                               const std::vector<double>& least, double width) {
    const std::size_t n = layout.empty() ? 0 : layout.size() - 1;
    if (n == 0 || needed.size() < n || least.size() < n) return {};
    std::vector<double> share(n);
    // At a width of 1000, the gasoline date column, from 0 to 0.075, has a share of 75.
    for (std::size_t c = 0; c < n; ++c) share[c] = (layout[c + 1].left - layout[c].left) * width;
    auto attempt = [&](bool keepShares) -> std::vector<double> {
        std::vector<double> w(n);
        double fixed = 0, textShare = 0, textLeast = 0;
        int textColumns = 0;
        for (std::size_t c = 0; c < n; ++c) {
            if (layout[c].text) {
                textShare += share[c];
                textLeast += least[c];
                ++textColumns;
            } else {
                w[c] = keepShares ? std::max(share[c], needed[c]) : needed[c];
                fixed += w[c];
            }
        }
        const double room = width - fixed;
        // The small tolerance keeps rounding errors from rejecting columns that fit exactly.
        if (room < textLeast - 1e-9) return {};
        auto part = [&](std::size_t c) { return textShare > 0 ? share[c] / textShare : 1.0 / textColumns; };
        bool proportional = true;
        for (std::size_t c = 0; c < n; ++c) {
            if (!layout[c].text) continue;
            w[c] = room * part(c);
            if (w[c] < least[c]) proportional = false;
        }
        // If one text column falls below its least width, all of them start from their least and
        // divide only the surplus. With room 100, parts 3/4 and 1/4 and least widths 40 and 30,
        // the plain split of 75 and 25 is too narrow for the second, so they become 40 + 22.5 and
        // 30 + 7.5, which is still 100 together.
        if (!proportional) {
            for (std::size_t c = 0; c < n; ++c) {
                if (layout[c].text) w[c] = least[c] + (room - textLeast) * part(c);
            }
        }
        std::vector<double> edges{0};
        for (double x : w) edges.push_back(edges.back() + x);
        return edges;
    };
    std::vector<double> edges = attempt(true);
    if (edges.empty()) edges = attempt(false);
    return edges;
}

std::string PrintTitle(int mode) {
    switch (mode) {
    case Gasoline: return Tr("Printing", "[Gasoline] Data For: %1");
    case Maintenance: return Tr("Printing", "Maintenance Data For: %1");
    case Insurance: return Tr("Printing", "Insurance Expenses For: %1");
    case DMV: return Tr("Printing", "DMV Expenses For: %1");
    case Purchase: return Tr("Printing", "Purchase Expenses For: %1");
    case Other: return Tr("Printing", "`Other' Expenses For: %1");
    default: return "%1";
    }
}

// Returns the text unchanged, with fit 0, when it is narrow enough. Otherwise fit ends as the
// first character count that is too wide, and the result is three characters shorter than that: if
// 10 characters fit, fit is 11 and 8 are kept. A fit of 3 or less gives an empty text. Callers
// pass fit on only for failure reports.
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

// A column without a pattern prints its text as it is, and so does a date cell that cannot be read
// as a date.
std::string Formatted(const std::string& text, const std::string& pattern, int currentYear, const VehicleUnits& u) {
    if (pattern.empty()) return text;
    if (pattern == "m/d/yy") {
        // As the grid shows it: a date of another hundred years keeps its four digits.
        if (auto d = ParseDate(text, currentYear)) return ShowDate(CenturyForm(*d, currentYear), u.dates, currentYear);
        return text;
    }
    return ShowNumber(text, pattern, u);
}

// One row as it goes on paper: each printed column's text, and whether the
// text is a date or a number, never to be cut. A row whose first three cells
// are empty is blank and leaves an empty line.
struct PaperRow {
    bool blank = true;
    std::vector<std::string> texts;
    std::vector<bool> whole;
};

class TableJob {
public:
    TableJob(AppState& s, Printer& p, int gridRows)
        : s_(s), p_(p), gridRows_(gridRows), handler_(s.Prompt, Tr("Printing", "Error while printing: ")) {}

    void Run();

private:
    // One step of the job: a failure is counted and reported, and the job
    // either goes on with the next step or stops.
    template <class Fn>
    void Step(int statement, Fn&& fn) {
        // The numbers label the work and don't give its order: Run goes through 5, 6, 12, 13 and
        // then 7. Steps must not be nested, because the outer one would catch the inner one's
        // StopJob and report it as a new failure.
        handler_.Step(statement);
        try {
            fn();
        } catch (...) {
            Report(CurrentFailure());
        }
    }
    void Report(const Failure& f);
    bool ChooseFont();
    int LastRow() const;
    PaperRow RowTexts(int r) const;
    // Lays the columns out at the printer font size, or at the largest
    // smaller one (down to 6 points) at which every date and number fits.
    void FitToPage();
    void HeadingsFont() {
        p_.SetFontSize(size_);
        p_.SetBold(true);
        p_.SetItalic(false);
        p_.SetUnderline(true);
    }
    void BodyFont() {
        p_.SetFontSize(size_);
        p_.SetBold(false);
        p_.SetItalic(false);
        p_.SetUnderline(false);
    }
    void Headings();
    void PrintRow(const PaperRow& row);
    void Footer(int page, int pages);

    AppState& s_;
    Printer& p_;
    int gridRows_;
    Handler handler_;
    int failures_ = 0;
    int r_ = 0;
    int column_ = 0;
    int fit_ = 0;
    int mode_ = NoMode;
    VehicleUnits units_;
    std::vector<PrintColumn> layout_;
    std::vector<PaperRow> rows_;
    std::vector<double> left_;
    double size_ = 8;
};

void TableJob::Report(const Failure& f) {
    ++failures_;
    const long long r = r_, c = column_, k = fit_;
    if (f.Number() == err::PrinterError) {
        Tell(s_.Prompt, Tr("Printing", "Printer cancellation or error.  Cancelling print request..."));
        throw StopJob{};
    }
    if (failures_ == 1) {
        handler_.Report(f, {r, c, k});
        return;
    }
    handler_.Report(f, {r, c, k}, Tr("Printing", ").  Cancelling print request."));
    throw StopJob{};
}

// False when the user gives up on a refused font.
bool TableJob::ChooseFont() {
    if (p_.SetFontName(s_.PrinterFontName)) return true;
    Answer a = s_.Prompt.Message(Fill(Tr("Printing", "Selected font, %1,is invalid for the selected printer.  Will attempt to "
                                              "use `Roman' font..."),
                                      {s_.PrinterFontName}),
                                 Tr("Printing", "Tukan Printing Error"), Buttons::OKCancel, Icon::None);
    if (a != Answer::OK) return false;
    if (!p_.SetFontName("Roman")) {
        Tell(s_.Prompt, Tr("Printing", "`Roman' font is invalid for selected printer.  Will use printer's default font."));
    }
    return true;
}

// The last row worth a line: the last one holding anything, within the grid.
int TableJob::LastRow() const {
    // The smaller limit keeps the search inside both the grid and the table. Searching upward
    // drops only trailing empty rows: with rows 1 and 4 filled the result is 4, and rows 2 and 3
    // become empty lines. An empty table gives 0.
    const int limit = std::min(gridRows_, kTableRows);
    for (int r = limit; r >= 1; --r) {
        if (!s_.TableData.RowEmpty(r)) return r;
    }
    return 0;
}

PaperRow TableJob::RowTexts(int r) const {
    const TableStore& t = s_.TableData;
    PaperRow row;
    // Date and both mileages, date and mileage and service, or date, description and cost.
    if (t.At(1, r).IsEmpty() && t.At(2, r).IsEmpty() && t.At(3, r).IsEmpty()) return row;
    row.blank = false;
    const int year = s_.CurrentYear();
    const int stored = (IsFuelMode(mode_) || mode_ == Maintenance) ? kStoredColumns : ExpenseColumn::Cost;
    for (int c = 1; c <= stored; ++c) {
        const PrintColumn& col = layout_[c - 1];
        const std::string& cell = t.Text(c, r);
        row.texts.push_back(Formatted(cell, col.pattern, year, units_));
        row.whole.push_back(c == 1 || (!col.text && IsNumber(cell)));
    }
    if (!IsFuelMode(mode_)) return row;
    auto at = [&t](int row) {
        return FillUpFigures(t.Text(GasColumn::StartMiles, row), t.Text(GasColumn::EndMiles, row),
                             t.Text(GasColumn::Gallons, row), t.Text(GasColumn::PricePerGallon, row),
                             t.Text(GasColumn::Notes, row));
    };
    const double miles = at(r).Miles();
    // The page leaves all three out of a row without miles, as it always has;
    // economy and cost per mile run over the fill-up's span as in the grid.
    std::string derived[3];
    const auto span = SpanEndingAt<double>(r, 1, at);
    if (miles != 0) {
        derived[0] = PlainDecimal(miles);
        if (span && span->gallons != 0 && span->miles != 0) {
            const auto economy = units_.IsDefault()
                                     ? std::optional<double>(span->miles / span->gallons)
                                     : EconomyOf(span->miles, span->gallons, units_);
            if (economy) derived[1] = PlainDecimal(*economy);
        }
        if (span && span->miles != 0) derived[2] = PlainDecimal(span->cost / span->miles);
    }
    for (int c = GasColumn::Miles; c <= GasColumn::CostPerMile; ++c) {
        row.texts.push_back(ShowNumber(derived[c - GasColumn::Miles], layout_[c - 1].pattern, units_));
        row.whole.push_back(true);
    }
    return row;
}

// Needs a layout that is not empty, because the column count is its size less one. It tries the
// asked size and then the whole sizes below it down to 6: 8.5 leads to 8.5, 8, 7 and 6, while an
// asked size of 6 or less is the only one tried.
void TableJob::FitToPage() {
    const std::size_t n = layout_.size() - 1;
    const double width = p_.PrintableWidth();
    const double asked = s_.PrinterFontSize;
    std::vector<double> sizes{asked};
    for (int k = static_cast<int>(std::ceil(asked)) - 1; k >= 6; --k) sizes.push_back(k);
    for (double size : sizes) {
        size_ = size;
        std::vector<double> needed(n, 0), least(n, 0);
        HeadingsFont();
        // Headings are measured in the bold font they are printed in and cells in the body font,
        // so the font switches around these loops must keep their places.
        for (std::size_t c = 0; c < n; ++c) needed[c] = least[c] = p_.TextWidth(layout_[c].heading);
        BodyFont();
        const double blank = p_.TextWidth(" ");
        for (const PaperRow& row : rows_) {
            for (std::size_t c = 0; c < row.texts.size(); ++c) {
                // Only dates and numbers widen a column; anything that may be cut leaves it at the
                // width of its heading.
                if (row.whole[c] && !layout_[c].text) needed[c] = std::max(needed[c], p_.TextWidth(row.texts[c]));
            }
        }
        for (std::size_t c = 0; c < n; ++c) {
            // One space of extra width keeps neighbouring columns apart.
            needed[c] += blank;
            least[c] += blank;
        }
        left_ = FitColumns(layout_, needed, least, width);
        if (!left_.empty()) return;
        if (size == sizes.back()) {
            // Not even the smallest size holds them: every column as wide as it needs, past the edge.
            left_ = {0};
            for (std::size_t c = 0; c < n; ++c) left_.push_back(left_.back() + (layout_[c].text ? least[c] : needed[c]));
        }
    }
}

// Prints the heading line and leaves the body font set for the rows that follow. Run calls it only
// with a layout, once at the start and again after each page break.
void TableJob::Headings() {
    Step(8, [&] { HeadingsFont(); });
    for (int c = 1; c < static_cast<int>(layout_.size()); ++c) {
        Step(9, [&] {
            column_ = c;
            p_.SetCurrentX(left_[c - 1]);
            p_.Print(layout_[c - 1].heading, false);
        });
    }
    column_ = 0;
    Step(10, [&] { p_.EndLine(); });
    Step(11, [&] { BodyFont(); });
}

void TableJob::PrintRow(const PaperRow& row) {
    for (std::size_t i = 0; i < row.texts.size(); ++i) {
        const int c = static_cast<int>(i) + 1;
        Step(c <= kStoredColumns ? 20 : 21, [&] {
            column_ = c;
            fit_ = 0;
            p_.SetCurrentX(left_[i]);
            std::string text = row.texts[i];
            // A text that just fits its column still leaves a blank before the next one.
            const double blank = i + 1 < row.texts.size() ? p_.TextWidth(" ") : 0;
            if (!row.whole[i]) text = FitToColumn(p_, text, left_[i + 1] - left_[i] - blank, fit_);
            p_.Print(text, false);
        });
    }
}

// The vehicle at the left, "Page 3 of 30" in the middle, the date at the right, on the page's last line.
void TableJob::Footer(int page, int pages) {
    Step(32, [&] {
        BodyFont();
        const double width = p_.PrintableWidth();
        p_.SetCurrentY(p_.PageHeight() - p_.LineHeight());
        int fit = 0;
        const std::string vehicle = FitToColumn(p_, s_.CurrentVehicle.Name, width / 3, fit);
        const std::string number = Fill(Tr("Printing", "Page %1 of %2"), {std::to_string(page), std::to_string(pages)});
        const std::string date =
            Fill(Tr("Statistics", "Printed %1"),
                 {FormatDateIn(s_.Today.Today(), "mm-dd-yyyy", s_.CurrentUnits.dates, s_.CurrentYear())});
        p_.SetCurrentX(0);
        if (!vehicle.empty()) p_.Print(vehicle, false);
        p_.SetCurrentX((width - p_.TextWidth(number)) / 2);
        p_.Print(number, false);
        p_.SetCurrentX(width - p_.TextWidth(date));
        p_.Print(date, false);
    });
}

void TableJob::Run() {
    mode_ = s_.CurrentMode;
    units_ = ShownUnits(s_);
    bool goOn = true;
    Step(5, [&] { goOn = ChooseFont(); });
    if (!goOn) {
        p_.AbortDocument();
        return;
    }
    Step(6, [&] {
        layout_ = PrintLayout(LayoutMode(mode_));
        if (layout_.empty()) throw Failure(err::SubscriptOutOfRange);
        for (PrintColumn& column : layout_)
            column.heading = column.heading.empty() ? column.heading : UnitLabel(Tr("Columns", column.heading.c_str()), units_);
    });
    const double asked = s_.PrinterFontSize;
    size_ = asked;
    Step(12, [&] {
        const int rows = layout_.empty() ? 0 : LastRow();
        for (r_ = 1; r_ <= rows; ++r_) rows_.push_back(RowTexts(r_));
        r_ = 0;
        if (!layout_.empty()) FitToPage();
    });
    const int last = static_cast<int>(rows_.size());
    if (left_.size() != layout_.size()) {
        // Measuring failed: the layout's own fractions.
        left_.clear();
        for (const PrintColumn& col : layout_) left_.push_back(col.left * p_.PrintableWidth());
    }
    const bool reduced = size_ != asked;

    // Lines per page: the first holds the title (and the notice), every page
    // the headings, an empty line and the footer.
    int firstPage = 1, laterPages = 1, pages = 1;
    Step(13, [&] {
        const double pageHeight = p_.PageHeight();
        p_.SetFontSize(size_ + 2);
        p_.SetBold(true);
        const double title = p_.LineHeight();
        HeadingsFont();
        const double headings = p_.LineHeight();
        BodyFont();
        const double body = p_.LineHeight();
        laterPages = std::max(1, static_cast<int>((pageHeight - headings - 2 * body) / body));
        firstPage = std::max(1, static_cast<int>((pageHeight - title - (reduced ? body : 0) - headings - 2 * body) / body));
        const int rows = static_cast<int>(rows_.size());
        if (rows > firstPage) pages = 1 + (rows - firstPage + laterPages - 1) / laterPages;
    });

    Step(7, [&] {
        p_.SetFontSize(size_ + 2);
        p_.SetBold(true);
        p_.SetItalic(false);
        p_.SetUnderline(true);
        p_.Print(Fill(UnitLabel(PrintTitle(LayoutMode(mode_)), units_), {s_.CurrentVehicle.Name}), true);
    });
    if (reduced) {
        Step(14, [&] {
            BodyFont();
            p_.SetItalic(true);
            int fit = 0;
            const std::string notice =
                Fill(Tr("Statistics", "Printed at %1 pt instead of %2 pt to fit every figure."),
                     {PlainDecimal(size_), PlainDecimal(asked)});
            p_.Print(FitToColumn(p_, notice, p_.PrintableWidth(), fit), true);
            p_.SetItalic(false);
        });
    }
    if (!layout_.empty()) Headings();
    // Every row up to the last one that holds anything; a row whose first
    // three cells are empty leaves an empty line.
    int page = 1, onPage = 0;
    for (r_ = 1; r_ <= last; ++r_) {
        if (onPage == (page == 1 ? firstPage : laterPages)) {
            Footer(page, pages);
            Step(15, [&] { p_.NewPage(); });
            ++page;
            onPage = 0;
            Headings();
        }
        PrintRow(rows_[static_cast<std::size_t>(r_ - 1)]);
        ++onPage;
        column_ = 0;
        fit_ = 0;
        if (r_ < last) Step(22, [&] { p_.EndLine(); });
    }
    r_ = last;
    Step(30, [&] { p_.EndLine(); });
    Footer(page, pages);
    Step(31, [&] { p_.EndDocument(); });
}

} // namespace

// Keeps failures of the job from reaching the caller, whether they come from the setup, the
// printing or the abort.
void PrintTable(AppState& s, Printer& p, bool tableShown, int gridRows) {
    // Cancelling the dialog, or any failure before printing starts, ends the job silently.
    try {
        if (!p.Setup()) return;
        if (!tableShown) return;
        // The defaults are written into the application state, so they remain set after this job.
        if (s.PrinterFontName.empty()) s.PrinterFontName = "Arial";
        if (s.PrinterFontSize == 0) s.PrinterFontSize = 8;
    } catch (...) {
        return;
    }
    // Comes after Setup, so the busy cursor does not cover the time the user spends in the dialog.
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
