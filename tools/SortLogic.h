#pragma once

#include <string>
#include "units/Units.h"

#include <vector>

namespace tukan {

struct AppState;
class MainView;

enum SortKind : int { NoSortKind = 0, DateSort = 1, NumberSort = 2, TextSort = 3 };
enum SortDirection : int { NoDirection = 0, Ascending = 1, Descending = 2 };

// What the dialog asks the sort for; 0 where nothing is chosen.
struct SortRequest {
    int kind = NoSortKind;
    int column = 0;
    int direction = NoDirection;
};

// One option button of a key frame.
struct SortOption {
    std::string name;    // objectName, "G1" or "MO0"
    std::string caption; // "Date"
    int column;
    int kind;
};

// The options of a mode's key frame, top to bottom; the first is "Date".
// Another vehicle's units name the fuel table's number columns by their
// headings in those units ("End km", "L", "L/100 km").
std::vector<SortOption> SortOptions(int mode, const VehicleUnits& units = {});
// Caption of the key frame of a mode ("Sort Insurance Table By:").
std::string KeyFrameCaption(int mode);

// Rows that were noted after a sort: a date or a number that is there but
// cannot be read as one.
struct SortNotes {
    bool invalidDate = false;
    bool invalidNumber = false;
};

// Reorders TableData rows 1..RowCount, shows the notes, refreshes the grid
// and sets DataChanged. Fewer than two rows or an unusable request do
// nothing. True when the grid was refreshed.
bool SortTable(AppState& state, MainView& view, const SortRequest& request);

// A click on the heading of `column`: that column's key in the order of the
// sorter, ascending, or descending when `last` was the same column ascending.
// A column without a key gives a request with no kind.
SortRequest HeadingSortRequest(int mode, int column, const SortRequest& last);
// "Sorted by Miles Per Gallon, descending", for the status line.
std::string SortedStatus(int mode, const SortRequest& request, const VehicleUnits& units = {});

// "Sort": reloads the stored table of CurrentMode and sorts it. The grid
// shows the reloaded table even when nothing was sorted.
void SortButton(AppState& state, MainView& view, const SortRequest& request);

// First step of "Sort Table...": ends the cell editing and, with unsaved
// edits, asks whether to go on. Yes drops the flag; No refreshes the grid
// and returns false.
bool ConfirmSortReload(AppState& state, MainView& view);

} // namespace tukan
