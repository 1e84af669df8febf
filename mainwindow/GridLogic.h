#pragma once

#include "storage/Columns.h"
#include "storage/UnsavedEdits.h"

#include <string>

namespace tukan {

struct AppState;

// The window title's words before the vehicle name ("Gasoline For ").
std::string ModeTitle(int mode);
// Prefix of the mode switch's failure message, by the mode asked for.
std::string ModeSwitchErrorPrefix(int mode);

// The text the grid draws for row r, column c (both from 1): the stored
// cells, and in the gasoline table Miles, MPG and $/Mi. worked out from them.
std::string CellRequest(const AppState& state, int row, int column);

// The keyboard filter's verdict on one typed character.
struct KeyVerdict {
    enum Action { Pass, Drop, OpenEditor } action;
    int code; // the character to type when it passes
};
// Date and number cells take the marks of the vehicle's style.
KeyVerdict FilterKey(int mode, int column, int code, bool editorActive, const VehicleUnits& units = {});

// The check of a finished cell: the text to store (rewritten or emptied),
// with the message shown when it is refused.
std::string ValidateCell(AppState& state, int row, int column, std::string text);
// Puts the accepted text into TableData.
void StoreCell(AppState& state, int row, int column, std::string text);

// Shifts the rows below `row` up by one, stopping once three blank rows have
// moved up in all; lowers RowCount and sets DataChanged.
void DeleteTableRow(AppState& state, int row);

} // namespace tukan
