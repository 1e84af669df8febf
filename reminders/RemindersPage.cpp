#include "reminders/RemindersPage.h"

#include "output/TablePrint.h"
#include "platform/Printer.h"
#include "platform/Tr.h"
#include "platform/Values.h"
#include "reminders/RemindersBook.h"
#include "storage/AppState.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace tukan::reminders {

namespace {

constexpr std::size_t kColumns = 6;
constexpr std::size_t kTextColumn = 0;
constexpr std::size_t kMileageColumn = 2; // ends at its column's right edge
constexpr double kSmallestSize = 6;
using Line = std::array<std::string, kColumns>;

// What the page prints, read once: the lines above the columns, the
// headings and a line per reminder.
struct PageTexts {
    std::string mileage;
    std::string note;
    Line headings;
    std::vector<Line> lines;
};

PageTexts ReadPage(AppState& s, const RemindersBook& book) {
    const int year = s.CurrentYear();
    const VehicleUnits& units = s.CurrentUnits;
    const Date today = s.Today.Today();
    PageTexts page;
    page.mileage = Fill(Tr("Reminders", "Current mileage: %1, on %2"),
                        {MileageText(book.Mileage(), units), PrintedDateText(today, year, units)});
    page.note = book.Note();
    const std::vector<std::string> headings = RowHeadings(units);
    std::copy_n(headings.begin(), kColumns, page.headings.begin());
    for (const RemindersBook::Row& r : book.Rows()) {
        const Reminder& m = book.At(r.Index);
        const Standing where = StandingOf(m, today, book.Mileage(), book.Defaults());
        page.lines.push_back({r.Text, m.DueDate ? PrintedDateText(*m.DueDate, year, units) : "", r.DueMileage,
                              LeftText(m, where, year, units, false, &PrintedDateText), r.Repeats, r.Table});
    }
    return page;
}

// Where each column starts at the printer's current font: as wide as its
// widest text and two blanks.
struct Layout {
    std::array<double, kColumns + 1> left{};
    double gap = 0;
    // How far right the page's widest line reaches.
    double reach = 0;
};

Layout Measure(Printer& p, const PageTexts& page) {
    Layout l;
    l.gap = p.TextWidth("  ");
    for (std::size_t c = 0; c < kColumns; ++c) {
        double widest = p.TextWidth(page.headings[c]);
        for (const Line& line : page.lines) widest = std::max(widest, p.TextWidth(line[c]));
        l.left[c + 1] = l.left[c] + widest + l.gap;
    }
    l.reach = std::max({l.left[kColumns] - l.gap, p.TextWidth(page.mileage), p.TextWidth(page.note)});
    return l;
}

} // namespace

void PrintRemindersPage(AppState& s, Printer& p, double size) {
    RemindersBook book(s);
    if (book.Rows().empty()) return;
    PageTexts page = ReadPage(s, book);

    // The size the page fits at: the report's, or smaller.
    const double width = p.PrintableWidth();
    double fits = size;
    p.SetBold(false);
    p.SetFontSize(fits);
    Layout layout = Measure(p, page);
    for (int k = static_cast<int>(std::ceil(size)) - 1; layout.reach > width && k >= kSmallestSize; --k) {
        fits = k;
        p.SetFontSize(fits);
        layout = Measure(p, page);
    }
    if (layout.reach > width) {
        // Not even the smallest size holds the page: the reminders' texts
        // give up what the other columns need, down to eight letters' room.
        const double others = layout.left[kColumns] - layout.left[kTextColumn + 1];
        const double room = std::max(p.TextWidth("XXXXXXXX"), width - others);
        int fit = 0;
        for (Line& line : page.lines) line[kTextColumn] = FitToColumn(p, line[kTextColumn], room - layout.gap, fit);
        layout = Measure(p, page);
    }

    p.NewPage();
    p.SetFontSize(fits + 2);
    p.SetUnderline(true);
    p.Print(Tr("Reminders", "Reminders"), true);
    p.SetFontSize(fits);
    p.SetUnderline(false);
    if (fits != size) {
        p.SetItalic(true);
        p.Print(Fill(Tr("Statistics", "Printed at %1 pt instead of %2 pt to fit every figure."),
                     {PlainDecimal(fits), PlainDecimal(size)}),
                true);
        p.SetItalic(false);
    }
    p.Print(page.mileage, true);
    if (!page.note.empty()) p.Print(page.note, true);
    p.EndLine();

    auto print = [&](const Line& texts) {
        for (std::size_t c = 0; c < kColumns; ++c) {
            if (texts[c].empty()) continue;
            const double right = layout.left[c + 1] - layout.gap;
            p.SetCurrentX(c == kMileageColumn ? right - p.TextWidth(texts[c]) : layout.left[c]);
            p.Print(texts[c], false);
        }
        p.EndLine();
    };
    p.SetUnderline(true);
    print(page.headings);
    p.SetUnderline(false);
    for (const Line& line : page.lines) print(line);
}

} // namespace tukan::reminders
