#pragma once

#include "storage/TableData.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tukan {

// One record of a vehicle's links file (attachments/LinksFile.h): the row
// a file is attached to, named by the mode of its table, its six stored
// cells as text and which of the rows with that content it is (1 the first
// from the top; 0 a row that has left the table, kept in case it comes
// back), the row it stood at when the file was written (0: not known), and
// the file's name in the vehicle's attachments folder.
struct LinkRecord {
    int mode = 0;
    int occurrence = 0;
    std::array<std::string, 6> cells;
    std::string name;
    int row = 0;

    bool operator==(const LinkRecord&) const = default;
};

// A vehicle's links file as this program last read or wrote it, known by
// the plate and the hash of its bytes: a save finds in it what the file
// holds without reading it again.
struct LinksFileCopy {
    std::string plate;
    std::uint64_t hash = 0;
    std::vector<LinkRecord> links;
};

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
    // row has links (nothing to follow) and until the first change after
    // the table was opened.
    std::vector<std::string> keys;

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
