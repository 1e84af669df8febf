#pragma once

#include "platform/Tr.h"
#include "transfer/plan/Inputs.h"
#include "transfer/plan/ToVehicleUnits.h"

#include <optional>

namespace tukan::transfer {

// A row of our own export: its cells as they are, the date written in full;
// a row without a table of its own goes where its category points. Its
// distances, volumes and prices are converted only where the file's units
// (its headings') are not the vehicle's, each fill-up's price fitted so that
// it costs what it cost.
Pending DirectRow(const SourceRecord& r, Date date, int minutes, const PlanInput& in, ToVehicleUnits& units);

// An expense: the table its category picks, maintenance with its mileage
// (in the vehicle's distance), shop and notes, the others with the notes
// after the description. nullopt for a record with neither a cost nor a
// description, which is skipped with kNothingToRecord.
std::optional<Pending> CostRow(const SourceRecord& r, Date date, int minutes, const PlanInput& in,
                               ToVehicleUnits& units);
inline constexpr const char* kNothingToRecord = TR_NOOP("Import", "no cost and no description");

} // namespace tukan::transfer
