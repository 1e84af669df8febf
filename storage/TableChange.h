#pragma once

#include "storage/TableData.h"

#include <vector>

namespace tukan {

struct AppState;

// One step of changes to the open table, as undo takes it back: the cells
// that differ between before and after (kind and text), and RowCount.
struct TableChange {
    struct CellEdit {
        int column;
        int row;
        Cell before;
        Cell after;
    };
    std::vector<CellEdit> cells;
    int rowsBefore = 0;
    int rowsAfter = 0;

    bool Empty() const { return cells.empty() && rowsBefore == rowsAfter; }
};

TableChange ChangeBetween(const TableStore& before, int rowsBefore, const TableStore& after, int rowsAfter);

// Puts TableData and RowCount in the state after the change (forward) or
// before it.
void ApplyChange(AppState& state, const TableChange& change, bool forward);

} // namespace tukan
