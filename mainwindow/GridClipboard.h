#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tukan {

struct AppState;

// The grid's cells as a spreadsheet exchanges them: one line a row, cells
// separated by tabs. Rows and columns count from 1.

// Rows top..bottom, columns left..right as the grid holds them (computed
// columns as their figures), each line ended by "\n".
std::string CopyCells(const AppState& state, int top, int left, int bottom, int right);

// What a paste did: the cells taken, and for each cell refused (a text that
// is not a date or a number in its column) a line saying where and why.
struct PasteOutcome {
    int pasted = 0;
    std::vector<std::string> refused;
    std::vector<std::string> notes; // dates before the vehicle's start date
};

// Fills the cells from (row, column) right and down with the lines of `tsv`,
// each cell through the check of typed text; refused cells keep what they
// held. Cells beyond the table's stored columns or its `maxRows` rows are
// left out and counted as refused.
PasteOutcome PasteCells(AppState& state, int row, int column, std::string_view tsv, int maxRows);

// The one message after a paste with refusals.
std::string PasteRefusalMessage(const std::vector<std::string>& refused);

// Empties the stored cells of the rectangle; true when any held text.
bool ClearCells(AppState& state, int top, int left, int bottom, int right);

// The last stored (typed) column of the mode.
int LastStoredColumn(int mode);

} // namespace tukan
