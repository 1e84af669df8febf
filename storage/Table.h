#pragma once

#include <string>
#include <string_view>

namespace tukan {

struct AppState;

// "4ABC123.1DT" for plate 4ABC123 and mode 1.
std::string DataFileName(std::string_view plate, int mode);

// Fills TableData from the current vehicle's file of that mode and sets
// RowCount and CurrentMode. A mode outside 1..6 does nothing; a missing file
// (or a plate that cannot name a file) gives an empty table.
void LoadTable(AppState& state, int mode);

// Writes TableData to the current vehicle's file of CurrentMode, replacing it
// whole, and clears DataChanged. On a failure the old file stays as it was,
// the message is shown and false returned.
bool SaveTable(AppState& state);

} // namespace tukan
