#pragma once

class QWidget;

namespace tukan {

struct AppState;
class MainView;

// "Print..." of the main window: commits the cell being edited, then prints
// the open table on the printer or into the PDF file chosen in the print
// dialog. `tableShown` and `gridRows` describe the window's grid.
void PrintMenu(AppState& state, MainView& view, QWidget* window, bool tableShown, int gridRows);

} // namespace tukan
