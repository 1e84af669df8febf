#pragma once

namespace tukan {
struct AppState;
class Printer;
} // namespace tukan

namespace tukan::reminders {

// The statistics report's last page: the current vehicle's reminders, most
// urgent first, with the current mileage, at font size `size` (headings
// underlined at size + 2). A vehicle without reminders has no such page.
void PrintRemindersPage(AppState& state, Printer& printer, double size);

} // namespace tukan::reminders
