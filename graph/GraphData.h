#pragma once

#include "graph/Series.h"
#include "storage/AppState.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tukan {

class Failure;
class FileSystem;

// What the main program hands over in the exchange file.
struct GraphVehicle {
    VehicleRecord vehicle;
    std::uint32_t colour = 0xFFFFFF; // 0x00BBGGRR
    // From the vehicle's units file, read beside its data files.
    VehicleUnits units;
};

// Reads the exchange file from the folder. A missing file throws Failure 53,
// a short one 62, a plate that cannot name data files 52.
GraphVehicle ReadExchangeFile(const FileSystem& files);

// The message for an exchange file that cannot be read.
std::string ExchangeFileProblem(const Failure& f);

// The tables of the vehicle with that plate, read from the folder's data
// files by the table-file parser, without a message: the six, and the second
// energy's when its units give it one. A table without a file is empty; one
// whose file cannot be read is empty too and is described in `problems`. A
// plate that cannot name files gives empty tables.
ExpenseTables ReadExpenseTables(const FileSystem& files, const std::string& plate, int currentYear,
                                std::vector<std::string>& problems, const VehicleUnits& units = {});

// The charts every vehicle has, then those of a second energy: its economy
// and its price per kWh, kg or volume.
enum class ChartKind {
    MonthlyCosts,
    YearlyCosts,
    MilesPerGallon,
    PricePerGallon,
    CostPerMile,
    CumulativeCost,
    SecondEconomy,
    SecondPrice
};
inline constexpr int kChartKinds = 6;
// The charts a vehicle's chart list offers, in order: the six, and for a
// vehicle with two energies each energy's economy and price side by side.
std::vector<ChartKind> ChartsOf(const VehicleUnits& units);
// The fuel table a chart of one energy draws (the second energy's for its
// charts, else the gasoline table).
int ChartTable(ChartKind kind);

// The texts of a chart, in the vehicle's units: the caption (the chart box's
// own for a vehicle in the default units), the title of the axis of values,
// and the caption a saved image carries: name, plate and dates shown.
std::string ChartCaptionText(ChartKind kind);
std::string UnitsCaption(ChartKind kind, const VehicleUnits& units);
std::string ValueAxisTitle(ChartKind kind, const VehicleUnits& units);
std::string ImageCaption(const VehicleRecord& vehicle, const DateRange& range, const ExpenseTables& tables,
                         int currentYear, const VehicleUnits& units = {});

} // namespace tukan
