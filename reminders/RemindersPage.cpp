#include "reminders/RemindersPage.h"

#include "platform/Tr.h"
#include "platform/Printer.h"
#include "reminders/RemindersBook.h"
#include "storage/AppState.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace tukan::reminders {

void PrintRemindersPage(AppState& s, Printer& p, double size) {
    RemindersBook book(s);
    if (book.Rows().empty()) return;

    p.NewPage();
    p.SetFontSize(size + 2);
    p.SetBold(false);
    p.SetUnderline(true);
    p.Print(Tr("Reminders", "Reminders"), true);
    p.SetFontSize(size);
    p.SetUnderline(false);
    p.Print(Fill(Tr("Reminders", "Current mileage: %1, on %2"),
                 {MileageText(book.Mileage(), s.CurrentUnits), DateText(s.Today.Today(), s.CurrentYear(), s.CurrentUnits)}),
            true);
    if (!book.Note().empty()) p.Print(book.Note(), true);
    p.EndLine();

    // Columns as wide as their widest text and two blanks; the due mileage
    // ends at its column's right edge.
    constexpr std::size_t kColumns = 5;
    const std::vector<std::string> all = RowHeadings(s.CurrentUnits);
    std::array<std::string, kColumns> headings;
    std::copy_n(all.begin(), kColumns, headings.begin());
    std::vector<std::array<std::string, kColumns>> lines;
    for (const RemindersBook::Row& r : book.Rows()) lines.push_back({r.Text, r.DueDate, r.DueMileage, r.Left, r.Repeats});
    const double gap = p.TextWidth("  ");
    std::array<double, kColumns + 1> left{};
    for (std::size_t c = 0; c < kColumns; ++c) {
        double widest = p.TextWidth(headings[c]);
        for (const auto& line : lines) widest = std::max(widest, p.TextWidth(line[c]));
        left[c + 1] = left[c] + widest + gap;
    }
    auto print = [&](const std::array<std::string, kColumns>& texts) {
        for (std::size_t c = 0; c < kColumns; ++c) {
            if (texts[c].empty()) continue;
            p.SetCurrentX(c == 2 ? left[c + 1] - gap - p.TextWidth(texts[c]) : left[c]);
            p.Print(texts[c], false);
        }
        p.EndLine();
    };
    p.SetUnderline(true);
    print(headings);
    p.SetUnderline(false);
    for (const auto& line : lines) print(line);
}

} // namespace tukan::reminders
