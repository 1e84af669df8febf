#pragma once

#include "storage/ExchangeFile.h"

#include <string>

namespace tukan {

struct AppState;

// The exchange file's one record: plate, name, start date and start mileage
// of the current vehicle as quoted texts, then the table colour bare.
std::string ExchangeRecord(const AppState& state);

// The message when the graphing program is nowhere to be found: where Tukan
// looked (its own folder and the data folder) and what to do.
std::string MissingGraphsMessage(const AppState& state);

// "Graphs...": writes the exchange file and starts the graphing program,
// found in the working directory or else beside the running program.
void GraphsMenu(AppState& state);

} // namespace tukan
