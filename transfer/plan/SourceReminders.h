#pragma once

#include "transfer/plan/Fates.h"
#include "transfer/plan/Inputs.h"
#include "transfer/plan/ToVehicleUnits.h"

#include <string>
#include <vector>

namespace tukan::transfer {

// The source's reminders into the plan's new reminders: what, when, how
// often, in the vehicle's distance; said in the preview in the vehicle's
// words and date order. One the vehicle has already (by its words), or the
// file gave before, is a duplicate.
void PlanReminders(const std::vector<SourceReminder>& reminders, const std::vector<std::string>& existingTexts,
                   const PlanInput& in, ToVehicleUnits& units, FateBook& fates, ImportPlan& plan);

} // namespace tukan::transfer
