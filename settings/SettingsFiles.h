#pragma once

namespace tukan {

struct AppState;

inline constexpr const char* kDefaultSetupFile = "TUKAN1DW.DAT";
inline constexpr const char* kColumnWidthFile = "TUKAN1CW.DAT";
inline constexpr const char* kAdvancedSetupFile = "TUKAN1SA.DAT";

// Normal-state size the main window falls back to, in twips.
inline constexpr int kFallbackWidthTwips = 9336;
inline constexpr int kFallbackHeightTwips = 6144;

// The screen the bounds of the remembered window placement refer to, in twips.
struct ScreenSize {
    int width;
    int height;
};

// "TUKAN1DW.DAT": keeps or clears the vehicle from the last-saved file, sets
// the start mode, the window's state and placement and the table colour.
void LoadDefaultSetup(AppState& state, ScreenSize screen);

// "TUKAN1SA.DAT": table rows, table font, printer font.
void LoadAdvancedSetup(AppState& state);

// "TUKAN1CW.DAT": ColumnWidths, or the factory widths.
void LoadColumnWidths(AppState& state);

} // namespace tukan
