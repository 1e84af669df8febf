#pragma once

class QWidget;

namespace tukan {

struct AppState;

// "Print..." of the main window: prints the open table on the printer or
// into the PDF file chosen in the print dialog. `tableShown` and `gridRows`
// describe the window's grid.
void MPrint(AppState& state, QWidget* window, bool tableShown, int gridRows);

} // namespace tukan
