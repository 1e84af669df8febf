#pragma once

namespace tukan {

struct AppState;
class MainWindow;

// Everything between creating the main window and showing it: grid rows, the
// last-saved state, the three settings files, and the first refresh.
void StartUp(AppState& state, MainWindow& window);

} // namespace tukan
