#pragma once

#include "platform/RowMerge.h"

#include <optional>
#include <string>
#include <vector>

namespace tukan {

// Records of one file that two versions changed differently, to be shown
// side by side: this side's and the other's, each record as its fields.
struct RowQuestion {
    std::string fileName;
    std::string text;                  // what happened, above the rows
    std::vector<std::string> headings; // the fields' headings, when the file has them
    std::string oursTitle, theirsTitle;
    std::vector<RecordConflict> rows;
    bool keyed = false; // a key stands once: keeping both keeps this side's
};

// Asks which side each record keeps. The program shows a window of the rows
// side by side; tests answer from a script.
class RowChooser {
public:
    virtual ~RowChooser() = default;
    // One choice per row; nothing when the user puts it off.
    virtual std::optional<std::vector<Keep>> Choose(const RowQuestion& question) = 0;
};

// The fields of a record as the chooser shows them.
std::vector<std::string> RecordFields(const std::string& record);

} // namespace tukan
