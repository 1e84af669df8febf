#pragma once

#include "platform/Failure.h"
#include "storage/Columns.h"
#include "storage/RowLinks.h"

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

// One attached file (storage/RowLinks.h).
using Link = LinkRecord;

struct LinksRead {
    std::vector<Link> links;
    std::optional<Failure> error;
    int record = 0; // the record at fault, from 1 (0: the heading)
};

// The heading record ("Tukan Attachments", 2), then one record of ten
// fields per link: mode, occurrence, the six cells, the file name, the row.
// A file of the first form (heading 1) has no rows: nine fields a record.
// A name that is no plain file name of the folder fails the record. Shows
// no message.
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
