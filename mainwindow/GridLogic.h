#pragma once

#include "storage/Columns.h"
#include "storage/UnsavedEdits.h"

#include <string>

namespace tukan {

struct AppState;

// The window title's words before the vehicle name ("Gasoline For ").
std::string ModeTitle(int mode, const std::string& vehicle);
// A fuel table's title names the energy of the table's units: "Electricity For Leaf".
std::string ModeTitle(int mode, const std::string& vehicle, const VehicleUnits& units);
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

// The check of a finished cell. A text that is not a date or a number in its
// column is refused with its message, and the cell is edited on with the text
// as typed; an accepted date is rewritten by the century rule.
struct CellVerdict {
    std::string text;   // what to store
    bool refused = false;
    std::string refusal; // the message of a refusal
    // For the status line: an accepted date before the vehicle's start date.
    std::string note;
};
// The check alone, without a message box.
CellVerdict CheckCellText(const AppState& state, int column, std::string text);
// The check as leaving a cell runs it: a refusal shows its message.
CellVerdict ValidateCell(AppState& state, int row, int column, std::string text);

// "5/16/1952 is before Blue Civic's start date 6/1/24" when row's date lies
// before the current vehicle's start date, else empty.
std::string DateBeforeStartNote(const AppState& state, int row);
// "End Mi. 4,920.0 is below Start Mi. 49,130.0" when the gasoline row's End
// Mi. is below its Start Mi., else empty.
std::string MileageSlipNote(const AppState& state, int row);

// A fill-up that has just been given its date in a new last row (`wasEmpty`:
// the row held nothing before) takes the previous fill-up's End Mi. as its
// Start Mi. when that is empty. True when it did.
bool FillStartMiles(AppState& state, int row, bool wasEmpty);
// Puts the accepted text into TableData.
void StoreCell(AppState& state, int row, int column, std::string text);

// Shifts the rows below `row` up by one, stopping once three blank rows have
// moved up in all; lowers RowCount and sets DataChanged.
void DeleteTableRow(AppState& state, int row);

} // namespace tukan
