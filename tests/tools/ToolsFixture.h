#pragma once

#include "support/RecordingMainView.h"
#include "support/StateFixture.h"

#include <array>
#include <string>
#include <vector>

namespace tukan::test {

using Row = std::vector<std::string>;

struct ToolsFixture : StateFixture {
    RecordingMainView view{state};

    // What was asked of the main window: `n` grid refreshes and nothing else.
    std::vector<std::string> Refreshes(int n) const { return std::vector<std::string>(n, "RefreshGrid"); }

    // A vehicle whose tables start well before every date of the tests.
    void UseOldVehicle() { state.CurrentVehicle = {"My Car", "ABC123", "1/1/1950", "0.0"}; }

    // Puts the rows into TableData as typed texts and sets RowCount.
    void SetRows(const std::vector<Row>& rows) {
        state.TableData.Clear();
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                if (!rows[r][c].empty())
                    state.TableData.SetText(static_cast<int>(c + 1), static_cast<int>(r + 1), rows[r][c]);
            }
        }
        state.RowCount = static_cast<int>(rows.size());
    }

    // Columns 1..columns of rows from..to.
    std::vector<Row> Rows(int from, int to, int columns) const {
        std::vector<Row> out;
        for (int r = from; r <= to; ++r) {
            Row row;
            for (int c = 1; c <= columns; ++c) row.push_back(state.TableData.Text(c, r));
            out.push_back(row);
        }
        return out;
    }
};

} // namespace tukan::test
