#pragma once

#include <functional>

class QWidget;

namespace tukan {

// Makes F1 anywhere in `window` call openHelp. Every window of the program
// calls this once, when it is built, with the manual's section for it:
// "vehicle-selection", "new-vehicle", "setup", "advanced-setup",
// "table-filler", "sorter", "statistics", "printing", "graphs", "import",
// "export", "reminders" (none for the main window).
void InstallHelpKey(QWidget* window, std::function<void()> openHelp);

} // namespace tukan
