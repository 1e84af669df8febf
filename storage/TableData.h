#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tukan {

inline constexpr int kTableColumns = 7;
inline constexpr int kTableRows = 2000;

// One cell of the open table: nothing, a text, or a number read bare from a
// file (held with its plain decimal text, and written back bare).
struct Cell {
    enum class Kind { Empty, Text, Number };
    Kind kind = Kind::Empty;
    std::string text;

    static Cell Text(std::string t) { return Cell{Kind::Text, std::move(t)}; }
    static Cell Number(double value);
    bool IsEmpty() const { return text.empty(); }
};

// The cell store: columns 1..7, rows 1..2000. An index outside them throws
// Failure 9 ("Subscript out of range").
class TableStore {
public:
    TableStore() : cells_(kTableColumns * kTableRows) {}

    Cell& At(int column, int row);
    const Cell& At(int column, int row) const;
    const std::string& Text(int column, int row) const { return At(column, row).text; }
    void SetText(int column, int row, std::string text) { At(column, row) = Cell::Text(std::move(text)); }
    // The cells of a row, column 1 first, all kTableColumns of them side by side.
    const Cell* Row(int row) const { return &At(1, row); }
    bool RowEmpty(int row) const; // columns 1..6
    void Clear();

private:
    std::vector<Cell> cells_;
};

} // namespace tukan
