#pragma once

namespace tukan {

struct AppState;

// What the main window shows once it is brought in line with the state.
enum class ShownView {
    Table,         // the current vehicle's current table
    SelectMode,    // a vehicle, but no table chosen (or one it does not have)
    SelectVehicle, // no vehicle chosen
    FirstVehicle,  // no vehicle at all yet: where to begin
};

// Reads the current vehicle's units again (it may be new, or its units
// changed in the vehicle list) and says what the window shows.
ShownView RefreshVehicle(AppState& state);

// The table of `mode` read afresh from its file, with the links of its rows.
void LoadShownTable(AppState& state, int mode);

} // namespace tukan
