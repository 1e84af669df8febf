#pragma once

namespace tukan {

struct AppState;

inline constexpr const char* kLastStateFile = "Tukan1LS.DAT";

// Writes the current vehicle and mode to the last-saved file; false (after
// its message) when that fails.
bool SaveLastState(AppState& state);

// Reads the last-saved file into CurrentVehicle and CurrentMode, with its
// cuts and checks; a vehicle that fails them is reported once.
void LoadLastState(AppState& state);

} // namespace tukan
