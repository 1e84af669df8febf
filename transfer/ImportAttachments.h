#pragma once

#include "transfer/Import.h"

#include <filesystem>

namespace tukan {
class MainView;
}

namespace tukan::transfer {

// After an import of this program's own export: the files its Attachments
// column names are attached to the rows the import added, and to the rows
// it did not add because the table holds them already, taken from the
// folder beside the file ("ABC123 - Attachments" beside "ABC123 -
// Maintenance.csv") or, when not there, linked by name in the vehicle's own
// folder. Rows of the open table that it did not open again take them as a
// step of its undo history, kept by Save Data. The number of files attached.
// How many files an export names for rows the tables hold already: an
// import of it attaches them even when it adds no row.
int FilesForHeldRows(const ImportSession& session, const ImportPlan& plan);

int AttachImportedFiles(AppState& state, MainView& view, const ImportSession& session, const ImportPlan& plan,
                        const ImportOutcome& outcome, const std::filesystem::path& sourceFolder);

} // namespace tukan::transfer
