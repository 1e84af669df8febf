/*
 * Records the difference between two states of the table and puts either state back by writing
 * just the cells that differ.
 */
#include "storage/TableChange.h"

#include "storage/AppState.h"

namespace tukan {

namespace {
// Kind counts too: the text 5 and the number 5 look alike but are saved differently.
bool Same(const Cell& a, const Cell& b) { return a.kind == b.kind && a.text == b.text; }
} // namespace

TableChange ChangeBetween(const TableStore& before, int rowsBefore, const TableStore& after, int rowsAfter) {
    TableChange change;
    change.rowsBefore = rowsBefore;
    change.rowsAfter = rowsAfter;
    for (int row = 1; row <= kTableRows; ++row) {
        for (int column = 1; column <= kTableColumns; ++column) {
            const Cell& b = before.At(column, row);
            const Cell& a = after.At(column, row);
            if (!Same(a, b)) change.cells.push_back({column, row, b, a});
        }
    }
    return change;
}

void ApplyChange(AppState& s, const TableChange& change, bool forward) {
    // Other cells are left alone, so TableData must stand in the state at the change's other end.
    for (const TableChange::CellEdit& e : change.cells) s.TableData.At(e.column, e.row) = forward ? e.after : e.before;
    s.RowCount = forward ? change.rowsAfter : change.rowsBefore;
}

} // namespace tukan
