#pragma once

#include "graph/Series.h"
#include "storage/AppState.h"

#include <cstdint>

namespace tukan {

class Failure;
class FileSystem;

// What the main program hands over in the exchange file.
struct GraphVehicle {
    VehicleRecord vehicle;
    std::uint32_t colour = 0xFFFFFF; // 0x00BBGGRR
};

// Reads the exchange file from the folder. A missing file throws Failure 53,
// a short one 62, a plate that cannot name data files 52.
GraphVehicle ReadExchangeFile(const FileSystem& files);

// The message for an exchange file that cannot be read.
std::string ExchangeFileProblem(const Failure& f);

// The six tables of state.CurrentVehicle, read through the table loader; a
// table without a file is empty. TableData is left holding the last one.
ExpenseTables LoadExpenseTables(AppState& state);

} // namespace tukan
