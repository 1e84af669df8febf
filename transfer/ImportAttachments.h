#pragma once

#include "transfer/Import.h"

#include <filesystem>

namespace tukan::transfer {

// After an import of this program's own export: the files its Attachments
// column names are attached to the rows the import added, taken from the
// folder beside the file ("ABC123 - Attachments" beside "ABC123 -
// Maintenance.csv") or, when not there, linked by name in the vehicle's own
// folder. The number of files attached.
int AttachImportedFiles(AppState& state, const ImportSession& session, const ImportPlan& plan,
                        const ImportOutcome& outcome, const std::filesystem::path& sourceFolder);

} // namespace tukan::transfer
