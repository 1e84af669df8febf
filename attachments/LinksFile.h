#pragma once

#include "platform/Failure.h"
#include "storage/Columns.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tukan {
class FileSystem;
}

namespace tukan::attachments {

// "ABC123.ATT" for plate ABC123: which files are attached to which rows of
// the vehicle's tables.
std::string LinksFileName(std::string_view plate);

// One attached file: the row it belongs to, named by the mode of its table,
// its six stored cells as text and which of the rows with that content it is
// (1 the first from the top; 0 a row that has left the table, kept in case
// it comes back), and the file's name in the vehicle's attachments folder.
struct Link {
    int mode = 0;
    int occurrence = 0;
    std::array<std::string, kStoredColumns> cells;
    std::string name;

    bool operator==(const Link&) const = default;
};

struct LinksRead {
    std::vector<Link> links;
    std::optional<Failure> error;
    int record = 0; // the record at fault, from 1 (0: the heading)
};

// The heading record ("Tukan Attachments", 1), then one record of nine
// fields per link: mode, occurrence, the six cells, the file name. A name
// that is no plain file name of the folder fails the record. Shows no message.
LinksRead ParseLinks(std::string_view bytes);
std::string LinksText(const std::vector<Link>& links);

// A vehicle's links as its file holds them; none without a file or for a
// plate that cannot name one. `damaged` when it did not read whole.
struct VehicleLinks {
    std::vector<Link> links;
    bool damaged = false;
    std::optional<Failure> error;
};
VehicleLinks ReadLinks(const FileSystem& files, std::string_view plate);

} // namespace tukan::attachments
