/*
 * Keeps the open table's cells in one flat vector behind a bounds check, and works out the grid's
 * column widths. A stored width equal to the factory one counts as untouched, so it is shown
 * through FactoryColumnWidth, which widens it where a unit makes the heading longer.
 * StoreShownWidth goes the other way and writes only a width that differs from the shown one.
 * These width functions pass the mode through LayoutMode before they check and index it.
 */
#include "storage/TableData.h"

#include "platform/Failure.h"
#include "platform/Values.h"
#include "storage/AppState.h"
#include "storage/Columns.h"

#include <algorithm>

namespace tukan {

Cell Cell::Number(double value) { return Cell{Kind::Number, PlainDecimal(value)}; }

// Cells lie row by row: column 2 of row 3 is index (3 - 1) * 7 + 1 = 15. Without the check, column
// 8 would land in the next row.
Cell& TableStore::At(int column, int row) {
    if (column < 1 || column > kTableColumns || row < 1 || row > kTableRows) throw Failure(err::SubscriptOutOfRange);
    return cells_[static_cast<std::size_t>((row - 1) * kTableColumns + (column - 1))];
}

const Cell& TableStore::At(int column, int row) const { return const_cast<TableStore*>(this)->At(column, row); }

// Text in column 7 alone leaves the row empty.
bool TableStore::RowEmpty(int row) const {
    const Cell* cells = Row(row);
    for (int c = 0; c < 6; ++c) {
        if (!cells[c].IsEmpty()) return false;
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

int FactoryColumnWidth(int mode, int column, const VehicleUnits& units) {
    mode = LayoutMode(mode);
    if (mode < 1 || mode > 6 || column < 1 || column > kGridColumns) return 0;
    const int factory = FactoryColumnWidths()[static_cast<std::size_t>(mode)][static_cast<std::size_t>(column)];
    const std::string heading = Heading(mode, column, units);
    if (heading == Heading(mode, column)) return factory;
    // Characters, not bytes: "€" is one.
    const auto characters = std::count_if(heading.begin(), heading.end(),
                                          [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    // A heading of 12 characters over a factory width of 9 gives max(9, 13) = 13.
    return std::max(factory, static_cast<int>(characters) + 1);
}

int ShownColumnWidth(const ColumnWidthTable& widths, int mode, int column, const VehicleUnits& units) {
    mode = LayoutMode(mode);
    if (mode < 1 || mode > 6 || column < 1 || column > kGridColumns) return 0;
    const int stored = widths[static_cast<std::size_t>(mode)][static_cast<std::size_t>(column)];
    const int factory = FactoryColumnWidths()[static_cast<std::size_t>(mode)][static_cast<std::size_t>(column)];
    return stored == factory ? FactoryColumnWidth(mode, column, units) : stored;
}

void StoreShownWidth(ColumnWidthTable& widths, int mode, int column, const VehicleUnits& units, int shown) {
    mode = LayoutMode(mode);
    if (mode < 1 || mode > 6 || column < 1 || column > kGridColumns) return;
    // Storing an unchanged widened width (13 over a factory 9) would fix it as a chosen one, and
    // it would no longer follow the units.
    if (shown == ShownColumnWidth(widths, mode, column, units)) return;
    widths[static_cast<std::size_t>(mode)][static_cast<std::size_t>(column)] = shown;
}

} // namespace tukan
