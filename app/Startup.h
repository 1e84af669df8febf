#pragma once

namespace tukan {

struct AppState;
class MainView;

// Everything between creating the main window and showing it: grid rows, the
// last-saved state, the three settings files, and the first refresh.
void StartUp(AppState& state, MainView& window);

} // namespace tukan
