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

// Added to that message when the data folder's copy was not started.
inline constexpr const char* kRefusedGraphsNote =
    "  The tukang1 in the data folder was not started: only a plain file of yours that no one else may change "
    "is started from there.";

// "Graphs...": writes the exchange file and starts the graphing program
// installed beside the running program, or else the data folder's copy when
// OnlyTheUserCanChange it.
void GraphsMenu(AppState& state);

} // namespace tukan
