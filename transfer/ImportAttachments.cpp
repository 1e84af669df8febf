/*
 * Brings the files named in an own export's Attachments column to the table rows they belong to.
 * NamesByLine maps source lines to file names, and the line numbers kept in the plan lead from
 * there to the rows. FilesForHeldRows only counts, for the preview; AttachImportedFiles does the
 * work and must run after WriteImport, whose outcome tells which tables really got rows.
 */
#include "transfer/ImportAttachments.h"

#include "attachments/Attachments.h"
#include "platform/Tr.h"
#include "storage/AppState.h"
#include "storage/MainView.h"
#include "platform/Characters.h"
#include "transfer/Export.h"
#include "transfer/formats/Reading.h"

#include <map>

namespace tukan::transfer {

namespace {

// The files the Attachments column of this program's own export names, by source line.
std::map<int, std::vector<std::string>> NamesByLine(const ImportSession& session) {
    std::map<int, std::vector<std::string>> byLine;
    if (session.options.format != Format::Own) return byLine;
    const CsvRows& rows = session.file.rows;
    const std::size_t head = formats::FirstRow(rows);
    if (head >= rows.size()) return byLine;
    const CsvRow heading = rows[head];
    // One past the last column means "not found".
    std::size_t column = heading.fields.size();
    for (std::size_t i = 0; i < heading.fields.size(); ++i) {
        // If several columns have this heading, the last one counts.
        if (Trim(heading.fields[i]) == "Attachments") column = i;
    }
    if (column == heading.fields.size()) return byLine;
    for (std::size_t i = head + 1; i < rows.size(); ++i) {
        const CsvRow row = rows[i];
        std::vector<std::string> names = AttachmentsOfCell(row.At(column));
        // Only lines that name a file get an entry, so an empty map means there is nothing to
        // attach.
        if (!names.empty()) byLine[row.line] = std::move(names);
    }
    return byLine;
}

} // namespace

// Counts names, not rows: two held lines naming two files and one file give 3.
int FilesForHeldRows(const ImportSession& session, const ImportPlan& plan) {
    const std::map<int, std::vector<std::string>> byLine = NamesByLine(session);
    int n = 0;
    for (int m = 1; m <= kModes; ++m) {
        for (const ImportPlan::HeldLine& h : plan.heldLines[m]) {
            if (auto it = byLine.find(h.line); it != byLine.end()) n += static_cast<int>(it->second.size());
        }
    }
    return n;
}

int AttachImportedFiles(AppState& state, MainView& view, const ImportSession& session, const ImportPlan& plan,
                        const ImportOutcome& outcome, const std::filesystem::path& sourceFolder) {
    const std::map<int, std::vector<std::string>> byLine = NamesByLine(session);
    if (byLine.empty()) return 0;
    // "ABC123 - Maintenance.csv" has its files in "ABC123 - Attachments".
    std::string prefix = session.file.fileName;
    // The last " - " is the one cut at, so "A - B - Maintenance.csv" gives "A - B". A name without
    // one is used whole, with its extension.
    if (auto dash = prefix.rfind(" - "); dash != std::string::npos) prefix = prefix.substr(0, dash);
    const std::filesystem::path from = sourceFolder / AttachmentsExportName(prefix);
    int attached = 0;
    for (int m = 1; m <= kModes; ++m) {
        // Refused and failed tables have 0 here; their new rows are in no file to attach to.
        if (outcome.added[m] > 0) {
            std::vector<attachments::ImportedRow> list;
            // newRows and newLines run in parallel: the same index is the same row.
            for (std::size_t i = 0; i < plan.newRows[m].size() && i < plan.newLines[m].size(); ++i) {
                auto it = byLine.find(plan.newLines[m][i]);
                if (it != byLine.end()) list.push_back({plan.newRows[m][i], it->second});
            }
            attached += attachments::AttachImported(state, m, list, from);
        }
        // Rows the table held already take the files the export names for them.
        std::vector<attachments::ImportedRow> held;
        for (const ImportPlan::HeldLine& h : plan.heldLines[m]) {
            auto it = byLine.find(h.line);
            if (it != byLine.end()) held.push_back({h.row, it->second});
        }
        if (held.empty()) continue;
        // The open table, unless the import just added rows to it and opened it again from its file.
        if (m == state.CurrentMode && outcome.added[m] <= 0) {
            int n = 0;
            view.ChangeTable(Tr("Import", "Attach Imported Receipts"), [&] {
                n = attachments::AttachToHeldRows(state, m, held, from, true);
                // Marks the open table as changed only when a file was really attached.
                if (n > 0) state.DataChanged = 1;
            });
            if (n > 0) view.RefreshGrid();
            attached += n;
        } else {
            attached += attachments::AttachToHeldRows(state, m, held, from, false);
        }
    }
    return attached;
}

} // namespace tukan::transfer
