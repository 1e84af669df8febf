/*
 * Carries rectangles of grid cells to and from tab-separated text, and empties them. Copying reads
 * through CellRequest, so computed figures go out too, while pasting and clearing touch only the
 * columns that Stored lets through. A paste splits its text with Lines, runs each field through
 * CheckCellText and hands the accepted ones to StoreCell. DataChanged is left to the caller, which
 * learns from the outcome or the return value whether anything changed.
 */
#include "mainwindow/GridClipboard.h"

#include "platform/Tr.h"

#include "mainwindow/GridLogic.h"
#include "storage/AppState.h"

#include <algorithm>

namespace tukan {

namespace {

bool Stored(int mode, int column) {
    const ColumnKind k = KindOf(mode, column);
    return column <= kStoredColumns && (k == ColumnKind::Date || k == ColumnKind::Number || k == ColumnKind::Text);
}

// A cell a spreadsheet quoted (it held a tab, a line break or a quote).
std::string Unquoted(std::string_view field) {
    // A lone quote is shorter than two characters and stays as it is. Between the outer quotes a
    // doubled quote counts once, so "a""b" becomes a"b.
    if (field.size() < 2 || field.front() != '"' || field.back() != '"') return std::string(field);
    std::string r;
    for (std::size_t i = 1; i + 1 < field.size(); ++i) {
        r += field[i];
        if (field[i] == '"' && field[i + 1] == '"') ++i;
    }
    return r;
}

std::vector<std::vector<std::string>> Lines(std::string_view tsv) {
    std::vector<std::vector<std::string>> lines;
    std::size_t start = 0;
    // A closing line break starts no further line: "1", tab, "2", line break is one line of two
    // cells. A blank line in the middle gives one empty cell, so the lines after it keep their
    // rows.
    while (start < tsv.size()) {
        std::size_t end = tsv.find('\n', start);
        if (end == std::string_view::npos) end = tsv.size();
        std::string_view line = tsv.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::vector<std::string> cells;
        std::size_t from = 0;
        for (;;) {
            const std::size_t tab = line.find('\t', from);
            cells.push_back(Unquoted(line.substr(from, tab == std::string_view::npos ? line.size() - from : tab - from)));
            if (tab == std::string_view::npos) break;
            from = tab + 1;
        }
        lines.push_back(std::move(cells));
        start = end + 1;
    }
    return lines;
}

} // namespace

int LastStoredColumn(int mode) {
    int last = 0;
    for (int c = 1; c <= kStoredColumns; ++c) {
        if (Stored(mode, c)) last = c;
    }
    return last;
}

std::string CopyCells(const AppState& s, int top, int left, int bottom, int right) {
    std::string out;
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) {
            if (c > left) out += '\t';
            out += CellRequest(s, r, c);
        }
        out += '\n';
    }
    return out;
}

PasteOutcome PasteCells(AppState& s, int row, int column, std::string_view tsv, int maxRows) {
    PasteOutcome outcome;
    const int mode = s.CurrentMode;
    const auto lines = Lines(tsv);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int r = row + static_cast<int>(i);
        for (std::size_t j = 0; j < lines[i].size(); ++j) {
            const int c = column + static_cast<int>(j);
            const std::string& text = lines[i][j];
            const std::string where = Heading(mode, c).empty()
                                          ? Fill(Tr("MainWindow", "Row %1"), {std::to_string(r)})
                                          : Fill(Tr("MainWindow", "Row %1, %2"), {std::to_string(r), ShownHeading(mode, c)});
            // Empty fields outside the table are passed over silently; only text that would be
            // lost is reported. With row 9 and maxRows 10 the third line falls on row 11, and its
            // filled fields are refused.
            if (r > maxRows || r > kTableRows || !Stored(mode, c)) {
                if (!text.empty()) outcome.refused.push_back(Fill(Tr("MainWindow", "%1: \"%2\" has no cell to go to"), {where, text}));
                continue;
            }
            CellVerdict v = CheckCellText(s, c, text);
            if (v.refused) {
                outcome.refused.push_back(Fill(Tr("MainWindow", "%1: \"%2\" - %3"), {where, text, v.refusal}));
                continue;
            }
            // An empty field passes the check as well, so it overwrites its cell and counts as
            // pasted.
            StoreCell(s, r, c, v.text);
            ++outcome.pasted;
            if (!v.note.empty()) outcome.notes.push_back(v.note);
        }
    }
    return outcome;
}

std::string PasteRefusalMessage(const std::vector<std::string>& refused) {
    std::string text = Tr("MainWindow", "These cells were not pasted and keep what they held:");
    for (const std::string& line : refused) text += "\r" + line;
    return text;
}

bool ClearCells(AppState& s, int top, int left, int bottom, int right) {
    bool any = false;
    for (int r = std::max(top, 1); r <= std::min(bottom, kTableRows); ++r) {
        for (int c = std::max(left, 1); c <= right; ++c) {
            // Stored also bounds the right side, which the loop does not clamp. Cells already
            // empty do not count, so clearing a blank area returns false.
            if (!Stored(s.CurrentMode, c) || s.TableData.Text(c, r).empty()) continue;
            s.TableData.At(c, r) = Cell{};
            any = true;
        }
    }
    return any;
}

} // namespace tukan
