#include "storage/TableData.h"

#include "platform/Failure.h"
#include "platform/Values.h"
#include "storage/AppState.h"

namespace tukan {

Cell Cell::Number(double value) { return Cell{Kind::Number, PlainDecimal(value)}; }

Cell& TableStore::At(int column, int row) {
    if (column < 1 || column > kTableColumns || row < 1 || row > kTableRows) throw Failure(err::SubscriptOutOfRange);
    return cells_[static_cast<std::size_t>((row - 1) * kTableColumns + (column - 1))];
}

const Cell& TableStore::At(int column, int row) const { return const_cast<TableStore*>(this)->At(column, row); }

bool TableStore::RowEmpty(int row) const {
    for (int c = 1; c <= 6; ++c) {
        if (!At(c, row).IsEmpty()) return false;
    }
    return true;
}

void TableStore::Clear() {
    for (Cell& c : cells_) c = Cell{};
}

ColumnWidthTable FactoryColumnWidths() {
    ColumnWidthTable w{};
    // A date column shows "12/31/1999" whole: dates of other centuries keep four digits.
    const int gas[] = {10, 9, 9, 5, 6, 19, 7, 5, 5};
    const int maint[] = {10, 9, 26, 16, 9, 3, 7, 7, 7};
    const int other[] = {10, 61, 9, 7, 7, 7, 7, 7, 7};
    for (int c = 1; c <= kGridColumns; ++c) {
        w[1][c] = gas[c - 1];
        w[2][c] = maint[c - 1];
        for (int m = 3; m <= 6; ++m) w[m][c] = other[c - 1];
    }
    return w;
}

} // namespace tukan
