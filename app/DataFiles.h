#pragma once

#include "platform/RowMerge.h"

#include <string>
#include <string_view>
#include <vector>

namespace tukan {

// Every kind of file the program keeps in a data folder, in one list: a new
// kind registers there, and is then guarded against outside changes, kept
// in the history and merged from sync engines' conflict copies.
struct DataFileKind {
    const char* what; // "a table", as the user is told
    bool (*matches)(std::string_view fileName);
    // Data, merged record by record; false: a settings file, of which the
    // last one written wins (the other is kept in the history).
    bool merged;
    // Every rewrite keeps the replaced file in the history.
    bool kept;
    RecordShape shape;
    // The headings of a record's fields, as the side-by-side choice shows them.
    std::vector<std::string> (*headings)(std::string_view fileName);
    // The bytes as the program writes them again, so that records compare
    // as read; none: as they are.
    std::string (*canonical)(std::string_view bytes, int currentYear) = nullptr;
};

// The kind of a file by its bare name (any case); nothing for other files
// (the lock, the graphing program's hand-off, a backup, a conflict copy).
const DataFileKind* KindOfFile(std::string_view fileName);

} // namespace tukan
