#pragma once

class QWidget;

namespace tukan {
struct AppState;
class MainView;
} // namespace tukan

namespace tukan::compare {

// "Compare Vehicles...": settles the open table's unsaved edits (the
// comparison reads the saved files), reads every listed vehicle's tables
// once, and opens the window over them.
void CompareMenu(AppState& state, MainView& view, QWidget* window);

} // namespace tukan::compare
