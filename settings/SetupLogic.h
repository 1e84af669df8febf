#pragma once

#include <string>

namespace tukan {

struct AppState;
class ChoiceDialogs;
class MainView;

// Values the Setup dialog's options keep.
inline constexpr int kVehicleLastSave = 1; // VL
inline constexpr int kVehicleNone = 0;     // VN
inline constexpr int kModeLastSave = 7;    // ML
inline constexpr int kModeNone = 8;        // MN

// The two pending integers of the Setup dialog: the vehicle choice (0 or 1)
// and the mode choice (1 to 8). Both start at 0, which the loading at the
// next start reads as no vehicle and no mode.
struct SetupChoices {
    int Vehicle = 0;
    int Mode = 0;

    bool operator==(const SetupChoices&) const = default;
};

// The options to select on opening: the saved defaults read from
// "TUKAN1DW.DAT". Without the file, the last vehicle and table used, as the
// start-up takes them then. When reading it fails (reported as "Error
// loading default data: ..."), nothing is selected and the choices stay 0.
// `selected` tells which.
struct SavedDefaults {
    bool Selected = false;
    SetupChoices Choices;
};
SavedDefaults ReadSavedDefaults(AppState& state);

// "Color...": the colour dialog preset with the table colour; a chosen colour
// becomes TableColour and reaches the grid at once. Cancel does nothing.
void ChooseTableColour(AppState& state, MainView& view, ChoiceDialogs& dialogs);

// "Save": rewrites "TUKAN1CW.DAT" from ColumnWidths, then "TUKAN1DW.DAT" with
// the choices, the window's state, the remembered normal placement and the
// table colour. Each failure is reported and leaves that file as it was; a
// failed "TUKAN1CW.DAT" does not stop "TUKAN1DW.DAT".
void SaveSetup(AppState& state, const MainView& view, const SetupChoices& choices);

// The line "Save" writes to "TUKAN1DW.DAT".
std::string DefaultSetupFileText(const AppState& state, int windowState, const SetupChoices& choices);

} // namespace tukan
