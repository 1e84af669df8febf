#pragma once

// What the stages of the import plan share: the user's choices as they read
// them, and a row on its way into a table.
#include "platform/Dates.h"
#include "transfer/Import.h"

#include <string>
#include <vector>

namespace tukan::transfer {

// The preview's choices as every stage reads them.
struct PlanInput {
    const ImportOptions& options;
    // The file holds several vehicles: only the chosen one's records are read.
    bool severalVehicles = false;
    int year = 0;

    // A record of a vehicle other than the one chosen.
    bool OtherVehicle(const std::string& vehicle) const { return severalVehicles && vehicle != options.vehicle; }
    // The table a category's records go to: the user's choice, else its words'.
    int TableOf(const std::string& category) const;
};

// A row on its way into a table.
struct Pending {
    int line;
    int mode;
    TableRow row;
    Date date;
    int minutes;
    std::vector<std::string> warnings;
    bool fromTrip = false; // a fill-up whose odometer was worked out from its trip
};

// A line whose figures work out beyond what a table holds is refused.
std::string WorkedOutBeyond();

} // namespace tukan::transfer
