#pragma once

namespace tukan {
struct AppState;
class Printer;
} // namespace tukan

namespace tukan::reminders {

// The statistics report's last page: the current vehicle's reminders, most
// urgent first, with the current mileage, in the Reminders window's columns
// (Reminder, Due Date, Due Mileage, Left, Repeats, Table) and every date in
// the report's one form. It prints at font size `size` (its heading
// underlined at size + 2), or at the largest smaller size, down to 6 points,
// at which every line fits the page's width, said under its heading as the
// other pages say it; only where 6 points are too large still are the
// reminders' texts cut. A vehicle without reminders has no such page.
void PrintRemindersPage(AppState& state, Printer& printer, double size);

} // namespace tukan::reminders
