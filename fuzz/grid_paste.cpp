// The grid's clipboard paste: any text pasted anywhere into any table never
// faults, changes only the rows it covers and never the sorter's key column,
// stores no double quote, and takes at most one cell per cell it holds. The first bytes pick
// the table, the row and the column.

#include "FuzzSupport.h"

#include "mainwindow/GridClipboard.h"
#include "storage/TableData.h"

#include <algorithm>

using namespace tukan;

namespace {

std::vector<std::string> Cells(const TableStore& t) {
    std::vector<std::string> cells;
    for (int r = 1; r <= kTableRows; ++r) {
        for (int c = 1; c <= kTableColumns; ++c) cells.push_back(t.At(c, r).text);
    }
    return cells;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3 || size > 1 << 16) return 0;
    fuzz::World w;
    AppState& s = *w.state;
    s.CurrentVehicle = {"My Car", "ABC123", "1/15/95", "850.0"};
    s.CurrentMode = 1 + data[0] % 6;
    const int maxRows = 6 + data[1] % 40;
    const int row = 1 + data[2] % maxRows;
    const int column = 1 + (data[2] / 64) % 9;
    const std::string_view tsv = fuzz::Bytes(data + 3, size - 3);
    // Something to paste over, and something that must stay.
    for (int r = 1; r <= 3; ++r) {
        s.TableData.SetText(1, r, "1/" + std::to_string(r) + "/25");
        s.TableData.SetText(6, r, "kept");
    }
    const std::vector<std::string> before = Cells(s.TableData);

    const PasteOutcome first = PasteCells(s, row, column, tsv, maxRows);
    FUZZ_CHECK(first.pasted >= 0);
    // At most one cell per tab or line break, and one more.
    const auto breaks = std::count(tsv.begin(), tsv.end(), '\t') + std::count(tsv.begin(), tsv.end(), '\n');
    FUZZ_CHECK(first.pasted <= breaks + 1);
    if (!first.refused.empty()) FUZZ_CHECK(!PasteRefusalMessage(first.refused).empty());

    // Rows above the paste and beyond the table's rows, and the sorter's key
    // column, are as they were.
    const std::vector<std::string> after = Cells(s.TableData);
    for (int r = 1; r <= kTableRows; ++r) {
        for (int c = 1; c <= kTableColumns; ++c) {
            const std::size_t i = static_cast<std::size_t>((r - 1) * kTableColumns + (c - 1));
            if (r < row || r > maxRows || c == kTableColumns) FUZZ_CHECK(after[i] == before[i]);
            // No double quote reaches a stored cell: a file could not hold it.
            FUZZ_CHECK(after[i].find('"') == std::string::npos || after[i] == before[i]);
        }
    }

    // Pasted again over itself (a check may now judge a cell by its new
    // neighbours), it still stays within its rows.
    PasteCells(s, row, column, tsv, maxRows);
    const std::vector<std::string> twice = Cells(s.TableData);
    for (std::size_t i = 0; i < twice.size(); ++i) {
        const int r = static_cast<int>(i) / kTableColumns + 1;
        if (r < row || r > maxRows) FUZZ_CHECK(twice[i] == before[i]);
    }
    return 0;
}
