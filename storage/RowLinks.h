#pragma once

#include "storage/TableData.h"

#include <string>
#include <vector>

namespace tukan {

// The links of rows that left the open table (cut, deleted, emptied), by the
// row's last content, until a row with that content comes back.
struct DetachedLinks {
    std::string key;
    std::vector<std::string> names;

    bool operator==(const DetachedLinks&) const = default;
};

// The files attached to the open table's rows, carried beside TableData
// while the table is open: row r's file names at index r. The table files
// know nothing of them; the vehicle's links file holds them between runs.
struct RowLinks {
    std::vector<std::vector<std::string>> rows = std::vector<std::vector<std::string>>(kTableRows + 1);
    std::vector<DetachedLinks> detached;
    // Each row's content as the links last saw the table; empty while no
    // row has links (nothing to follow).
    std::vector<std::string> keys;
    // This table's records as the links file held them at the last save
    // ("" when not known): a save that would write them again reads nothing.
    std::string savedRecords;

    bool Any() const {
        if (!detached.empty()) return true;
        for (const auto& r : rows) {
            if (!r.empty()) return true;
        }
        return false;
    }
    void Clear() { *this = RowLinks{}; }
};

} // namespace tukan
