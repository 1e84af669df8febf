#pragma once

#include "platform/Printer.h"
#include "storage/Columns.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace tukan {
struct AppState;
}

namespace tukan::attachments {

// What draws attached files onto printed pages: Qt's image and PDF readers
// in the program.
class PageSource {
public:
    virtual ~PageSource() = default;
    // The pages the file prints as; 0 when it cannot be drawn.
    virtual int Pages(const std::filesystem::path& file) = 0;
    // Page `page` (from 0) in at most `wide` x `high` pixels; empty when it cannot be drawn.
    virtual Picture Page(const std::filesystem::path& file, int page, int wide, int high) = 0;
};

// One service of the history: its six cells and its attached files.
struct ServiceRow {
    std::array<std::string, kStoredColumns> cells;
    std::vector<std::string> names;
};

// The maintenance rows with their files: the open table as it stands
// (unsaved edits included) when it is the maintenance table, else as the
// vehicle's files hold it.
std::vector<ServiceRow> ServiceRows(AppState& state);

// "Print Service History...": the print dialog, then every service of the
// current vehicle with its cells, and after it each attached file: an image
// scaled to the page, each page of a PDF, and a file that cannot be drawn
// (or is missing) named in a line. Failures are shown and end the job.
void PrintServiceHistory(AppState& state, Printer& printer, PageSource& pages);

} // namespace tukan::attachments
