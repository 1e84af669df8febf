/*
 * Lays a vehicle comparison out as a table on the printer. The column choice comes first, then a
 * font size and column widths that fit the page, then the wrapped notes, and from these the number
 * of pages, which has to be known before the first footer is printed. Size, widths and the
 * name-cutting flag are shared by the later steps, so fitting must run before anything is wrapped,
 * counted or drawn. The whole job runs inside the report runner, which is handed a statement
 * number that advances stage by stage.
 */
#include "compare/ComparisonPrint.h"

#include "compare/Comparison.h"
#include "output/TablePrint.h"
#include "platform/Printer.h"
#include "platform/Tr.h"
#include "platform/Values.h"
#include "statistics/StatisticsReport.h"
#include "storage/AppState.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace tukan::compare {

// Returns column numbers in ascending order. They index the texts of a line, while a position in
// this list indexes the widths.
std::vector<int> ShownColumns(const Comparison& c) {
    std::vector<int> shown;
    for (int column = 0; column < kColumnCount; ++column) {
        const bool common = column == DistanceCommon || column == VolumeCommon || column == EconomyCommon;
        const bool second = column == SecondVolumeOwn || column == SecondEconomyOwn || column == SecondFuelCost;
        if ((!common || c.mixedUnits) && (!second || c.secondEnergy)) shown.push_back(column);
    }
    return shown;
}

namespace {

// Serves one printout: the fitted size and widths stay in the object. It keeps references only, so
// state, printer and comparison must outlive it.
class ComparisonJob {
public:
    ComparisonJob(AppState& s, Printer& p, const Comparison& c)
        : s_(s), p_(p), c_(c), columns_(ShownColumns(c)), asked_(s.PrinterFontSize), size_(s.PrinterFontSize) {}

    void Print(int& statement);

private:
    // Sends the current size_ to the printer and clears what a title or note left set. Call it
    // again after size_ changes, or texts are measured in the old size.
    void Body(bool bold) {
        p_.SetFontSize(size_);
        p_.SetBold(bold);
        p_.SetItalic(false);
        p_.SetUnderline(false);
    }
    // Each column as wide as its widest text (heading included) and a blank;
    // the vehicle names take what is left once nothing else fits.
    std::vector<double> Widths() {
        std::vector<double> w;
        for (int column : columns_) {
            // Headings and totals are measured in bold because they print in bold; the vehicle
            // lines are measured in regular type.
            Body(true);
            double widest = p_.TextWidth(ColumnHeading(column, c_.common));
            for (const Line& l : c_.totals) widest = std::max(widest, p_.TextWidth(l.texts[static_cast<std::size_t>(column)]));
            Body(false);
            for (const Line& l : c_.lines) widest = std::max(widest, p_.TextWidth(l.texts[static_cast<std::size_t>(column)]));
            w.push_back(widest + p_.TextWidth(" "));
        }
        return w;
    }
    double Sum(const std::vector<double>& w) const {
        double sum = 0;
        for (double x : w) sum += x;
        return sum;
    }
    // Settles size_, widths_ and cutNames_. If the asked size fits, nothing is changed.
    void FitToPage() {
        const double width = p_.PrintableWidth();
        widths_ = Widths();
        if (Sum(widths_) <= width) return;
        // Tries whole sizes below the asked one: 10 gives 9, 8, 7, 6, and 9.5 starts at 9. An
        // asked size of 6 or less skips the loop and goes straight to cutting names.
        for (int k = static_cast<int>(std::ceil(asked_)) - 1; k >= 6; --k) {
            size_ = k;
            widths_ = Widths();
            if (Sum(widths_) <= width) return;
        }
        // Even at 6 points: the names are cut, never a figure.
        Body(false);
        // Relies on the vehicle name being the first shown column. With a page 500 wide and 420
        // taken by the others, names get 80, but never less than eight X's.
        const double others = Sum(widths_) - widths_[0];
        widths_[0] = std::max(p_.TextWidth("XXXXXXXX"), width - others);
        cutNames_ = true;
    }
    // Measures in the font currently set, so the caller chooses bold or regular first.
    void Cells(const std::array<std::string, kColumnCount>& texts) {
        double left = 0;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            const int column = columns_[i];
            std::string text = texts[static_cast<std::size_t>(column)];
            if (column == VehicleName || column == Plate) {
                if (cutNames_ && column == VehicleName) {
                    int fit = 0;
                    text = FitToColumn(p_, text, widths_[i] - p_.TextWidth(" "), fit);
                }
                p_.SetCurrentX(left);
            } else {
                // Right-aligned, so that figures end in line; the blank included in the width
                // separates them from the next column.
                p_.SetCurrentX(left + widths_[i] - p_.TextWidth(" ") - p_.TextWidth(text));
            }
            if (!text.empty()) p_.Print(text, false);
            left += widths_[i];
        }
        p_.EndLine();
    }
    void Headings() {
        Body(true);
        std::array<std::string, kColumnCount> texts;
        for (int column : columns_) texts[static_cast<std::size_t>(column)] = ColumnHeading(column, c_.common);
        Cells(texts);
        Body(false);
    }
    void Footer(int page, int pages) {
        Body(false);
        p_.SetCurrentY(p_.PageHeight() - p_.LineHeight());
        const std::string number = Fill(Tr("Compare", "Page %1 of %2"), {std::to_string(page), std::to_string(pages)});
        p_.SetCurrentX((p_.PrintableWidth() - p_.TextWidth(number)) / 2);
        p_.Print(number, false);
    }
    // The notes broken into lines that fit the page.
    std::vector<std::string> NoteLines() {
        Body(false);
        p_.SetItalic(true);
        std::vector<std::string> lines;
        const double width = p_.PrintableWidth();
        for (const std::string& note : c_.notes) {
            std::istringstream words(note);
            std::string word, line;
            while (words >> word) {
                const std::string longer = line.empty() ? word : line + " " + word;
                if (!line.empty() && p_.TextWidth(longer) > width) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = longer;
                }
            }
            if (!line.empty()) lines.push_back(line);
        }
        p_.SetItalic(false);
        return lines;
    }

    AppState& s_;
    Printer& p_;
    const Comparison& c_;
    std::vector<int> columns_;
    std::vector<double> widths_;
    double asked_;
    // The size in use; it differs from asked_ only after FitToPage has reduced it.
    double size_;
    bool cutNames_ = false;
};

void ComparisonJob::Print(int& statement) {
    statement = 10;
    FitToPage();
    const bool reduced = size_ != asked_;
    // Must follow FitToPage, since the line breaks depend on the final size.
    const std::vector<std::string> notes = NoteLines();

    // Rows of the body: the vehicles, the totals, an empty line and the notes.
    struct Row {
        // Null for a note or the empty line; otherwise points into the comparison, which isn't
        // changed while printing.
        const Line* line = nullptr;
        bool bold = false;
        std::string note;
    };
    std::vector<Row> rows;
    for (const Line& l : c_.lines) rows.push_back({&l, false, ""});
    for (const Line& l : c_.totals) rows.push_back({&l, true, ""});
    if (!notes.empty()) rows.push_back({});
    for (const std::string& n : notes) rows.push_back({nullptr, false, n});

    statement = 20;
    const double pageHeight = p_.PageHeight();
    // The same size and weight as the title printed below, so that its measured height is right.
    p_.SetFontSize(size_ + 2);
    p_.SetBold(true);
    const double title = p_.LineHeight();
    Body(false);
    const double body = p_.LineHeight();
    // Takes off one heading line and two lines for the footer. A page height of 800 with 12 per
    // line gives 764 / 12, so 63 rows. The minimum of 1 keeps the divisor below from being zero.
    const int later = std::max(1, static_cast<int>((pageHeight - body - 2 * body) / body));
    // Also takes off the title, the date line, the empty line and, if reduced, the line saying so.
    // These must match what is printed below.
    const int first = std::max(1, static_cast<int>((pageHeight - title - body * (reduced ? 3 : 2) - body - 2 * body) / body));
    const int count = static_cast<int>(rows.size());
    // Rounds the remainder up: 130 rows with 60 on the first page and 63 on later ones give 1 +
    // (70 + 62) / 63 = 3.
    const int pages = count > first ? 1 + (count - first + later - 1) / later : 1;

    statement = 30;
    const int year = s_.CurrentYear();
    p_.SetFontSize(size_ + 2);
    p_.SetBold(true);
    p_.SetUnderline(true);
    // Every date on paper in the one form the other printouts use.
    const auto printed = [&](const Date& d) { return PrintedDate(d, c_.common.dates, year); };
    p_.Print(Fill(Tr("Compare", "Vehicle Comparison: %1"),
                  {Fill(Tr("Compare", "%1 to %2"), {printed(c_.period.from), printed(c_.period.to)})}),
             true);
    Body(false);
    p_.Print(Fill(Tr("Compare", "Printed %1"), {printed(s_.Today.Today())}), true);
    if (reduced) {
        p_.SetItalic(true);
        p_.Print(Fill(Tr("Compare", "Printed at %1 pt instead of %2 pt to fit every figure."),
                      {PlainDecimal(size_), PlainDecimal(asked_)}),
                 true);
        p_.SetItalic(false);
    }
    p_.EndLine();
    Headings();

    statement = 40;
    int page = 1, onPage = 0;
    for (const Row& row : rows) {
        // Tested before a row is drawn, so a page that is exactly full starts no new one unless
        // another row follows, in agreement with the page count.
        if (onPage == (page == 1 ? first : later)) {
            Footer(page, pages);
            p_.NewPage();
            ++page;
            onPage = 0;
            Headings();
        }
        if (row.line) {
            Body(row.bold);
            Cells(row.line->texts);
        } else {
            Body(false);
            p_.SetItalic(!row.note.empty());
            p_.Print(row.note, true);
            p_.SetItalic(false);
        }
        ++onPage;
    }
    // The loop only closes pages that have a successor; the last one gets its footer here.
    Footer(page, pages);

    statement = 50;
    p_.EndDocument();
}

} // namespace

void PrintComparison(AppState& s, Printer& p, const Comparison& c) {
    RunReportJob(s, p, Tr("Compare", "Error printing the comparison: "), [&](int& statement) {
        // Built inside the callback, so the printer font size is read when the job runs.
        ComparisonJob job(s, p, c);
        job.Print(statement);
    });
}

} // namespace tukan::compare
