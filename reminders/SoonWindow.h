#pragma once

// The due-soon window of Setup: its two boxes read and written.
#include "reminders/RemindersFile.h"

#include <string>
#include <variant>

namespace tukan {
struct AppState;
}

namespace tukan::reminders {

// The setup's two boxes of the due-soon window (empty: the factory 30 days
// and 500 miles), or the message that shows the right form.
std::variant<SoonDefaults, std::string> ParseSoonDefaults(const std::string& days, const std::string& miles);
// Writes the setup's window; false after "Error saving reminder defaults to disk: ...".
bool SaveSoonDefaults(AppState& state, const SoonDefaults& defaults);

} // namespace tukan::reminders
