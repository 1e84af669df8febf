#pragma once

#include "platform/Placement.h"
#include "storage/AppState.h"

#include <functional>

namespace tukan {

class MainView;

// What the main window's buttons and menu entries do, over the state and the
// window's interface, so that they run (and are tested) without a window.
// Each reports its own failures in the shared message form.

// A mode button: the unsaved-edit guard, the widths of the table left, the
// table of `mode`. The mode already shown does nothing.
void SwitchMode(AppState& state, MainView& view, int mode);

// "Vehicle...": the guard, then `runSelection` (the vehicle selection window,
// modal), then the window again, reloading the table unless the same vehicle
// was chosen.
void VehicleMenu(AppState& state, MainView& view, const std::function<void()>& runSelection);

// The start panel's "Add your first vehicle": `runNewVehicle` (the New
// Vehicle dialog, modal), then the vehicle added, opened on its gasoline
// table and kept as the last-saved choice.
void AddFirstVehicle(AppState& state, MainView& view, const std::function<void()>& runNewVehicle);

// "Setup...": the column widths stored, then `openSetup`.
void SetupMenu(AppState& state, MainView& view, const std::function<void()>& openSetup);

// The question before the program ends (Exit, closing the window): true to
// end. A failure on the way ends the program rather than trapping the user.
bool MayEnd(AppState& state, MainView& view);
// "Exit": MayEnd, then the end.
void ExitMenu(AppState& state, MainView& view);

// "Save Data": the cell being edited, the last-saved file, the table file,
// and the status line saying what was saved; true once the table is written.
bool SaveData(AppState& state, MainView& view);
// "Saved 12 rows of Blue Civic's gasoline table at 10:42".
std::string SavedStatus(const AppState& state);

// "Recalculate" (gasoline: the grid repainted) or "Table Filler" (modes 3
// to 6: `openTableFiller`).
void Recalculate(AppState& state, MainView& view, const std::function<void()>& openTableFiller);

// "Delete Row": the current row highlighted, the question, the row taken out.
void DeleteRow(AppState& state, MainView& view);

// The window's placement after a move, resize or change of state (not
// minimized): maximized, MainWindowState 2; otherwise the normal placement
// `normal` (twips) with state 0.
void RecordPlacement(AppState& state, bool maximized, const TwipsRect& normal);
// True when a window that was maximized has just been restored: it goes back
// to the remembered normal placement before that is recorded again.
inline bool LeavingMaximized(const AppState& state, bool maximized) {
    return state.MainWindowState == 2 && !maximized;
}

} // namespace tukan
