#pragma once

// The main window's line about the current vehicle's reminders.
#include "reminders/RemindersFile.h"

#include <optional>
#include <string>

namespace tukan {
struct AppState;
}

namespace tukan::reminders {

// The main window's line for the current vehicle: its most urgent reminder
// that is due soon or overdue ("Oil change overdue by 120 miles", "Tyres due
// in 12 days", " (and 2 more)"), or a word on a damaged file; nothing when
// nothing is due.
std::optional<std::string> BannerText(const AppState& state);

} // namespace tukan::reminders
