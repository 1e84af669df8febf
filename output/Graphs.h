#pragma once

#include "platform/Tr.h"

#include "storage/ExchangeFile.h"

#include <filesystem>
#include <string>

namespace tukan {

struct AppState;

// The exchange file's one record: plate, name, start date and start mileage
// of the current vehicle as quoted texts, then the table colour bare.
std::string ExchangeRecord(const AppState& state);

// The message when the graphing program is not installed: where Tukan
// looked (its own folder, then its package's) and where to get it.
std::string MissingGraphsMessage(const AppState& state);

// Added to that message when the data folder holds a `program` of that name.
std::string RefusedGraphsNote(const std::filesystem::path& program);

// "Graphs...": writes the exchange file and starts the graphing program
// installed beside the running program, or else the one its package
// installs; never one from the data folder.
void GraphsMenu(AppState& state);

} // namespace tukan
