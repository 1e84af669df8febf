#pragma once

#include <functional>

class QWidget;

namespace tukan {
struct AppState;
class MainView;
} // namespace tukan

namespace tukan::reminders {

// "Reminders..." (and the banner's "Show"): the window over the current
// vehicle; its "Done..." then fills the reminder's row in the main window,
// switching to its table through `openTable` (the mode switch).
void RemindersMenu(AppState& state, MainView& view, QWidget* window, const std::function<void(int)>& openTable);

} // namespace tukan::reminders
