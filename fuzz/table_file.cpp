// Table files: any bytes as a vehicle's data file load without a fault, and a
// table loaded, saved and loaded again keeps its rows and cells. The first
// byte picks the mode.

#include "FuzzSupport.h"

#include "storage/Table.h"

#include <vector>

using namespace tukan;

namespace {

// The rows that hold anything, in order, each its six cells (kind and text).
std::vector<std::vector<std::string>> FilledRows(const TableStore& t) {
    std::vector<std::vector<std::string>> rows;
    for (int r = 1; r <= kTableRows; ++r) {
        if (t.RowEmpty(r)) continue;
        std::vector<std::string> row;
        for (int c = 1; c <= 6; ++c) {
            const Cell& cell = t.At(c, r);
            std::string text = cell.text;
            // A text cannot hold a double quote in the file: it is written as an apostrophe.
            for (char& ch : text) {
                if (ch == '"') ch = '\'';
            }
            row.push_back((cell.kind == Cell::Kind::Number ? "n:" : "t:") + text);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int mode = 1 + data[0] % 6;
    fuzz::World w;
    AppState& s = *w.state;
    s.CurrentVehicle = {"My Car", "ABC123", "1/15/95", "850.0"};
    const std::string name = DataFileName("ABC123", mode);
    w.Put(name, fuzz::Bytes(data + 1, size - 1));

    LoadTable(s, mode);
    FUZZ_CHECK(s.RowCount >= 0 && s.RowCount <= kTableRows);
    const auto first = FilledRows(s.TableData);

    s.CurrentMode = mode;
    FUZZ_CHECK(SaveTable(s));
    LoadTable(s, mode);
    FUZZ_CHECK(FilledRows(s.TableData) == first);
    return 0;
}
