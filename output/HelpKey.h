#pragma once

#include <string>

class QWidget;

namespace tukan {

struct AppState;

// Makes F1 anywhere in `window` open the manual, at `topic` when one is named.
// Every window of the program calls this once, when it is built. The manual's
// sections for windows: "vehicle-selection", "new-vehicle", "setup",
// "advanced-setup", "table-filler", "sorter", "statistics", "printing", "graphs",
// "import", "export", "reminders".
void InstallHelpKey(QWidget* window, AppState& state, const std::string& topic = {});

} // namespace tukan
