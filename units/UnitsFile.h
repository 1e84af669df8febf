#pragma once

#include "units/Units.h"

#include <optional>
#include <string>
#include <string_view>

namespace tukan {

class FileSystem;
class Prompter;

// "4ABC123.UDT": the units of the vehicle with plate 4ABC123.
std::string UnitsFileName(std::string_view plate);

// The file's first record: seven quoted texts, for example
//   "km","L","L/100 km","€","after","comma","d/m/y"
// and, for a vehicle that does not run on gasoline alone, a second one with
// its energies and the second energy's economy:
//   "energy","gasoline","electricity","kWh/100 km"
//   "energy","electricity","",""
std::string UnitsFileBytes(const VehicleUnits& units);
// The units a file's bytes hold; nullopt when a field is missing or is not
// one of its words (the currency failing CheckCurrency among them, an economy
// of another energy, a pair of energies not offered). Other records are left
// for later versions. Shows no message.
std::optional<VehicleUnits> ParseUnitsFile(std::string_view bytes);

// The units of a vehicle: its file's, or the default vehicle's when it has
// none (or its plate cannot name a file). A file that cannot be read or
// does not hold units is reported, and the default stands in.
VehicleUnits ReadVehicleUnits(const FileSystem& files, Prompter& prompter, std::string_view plate);
// The same without a word, for hints about vehicles that are not open: a
// file that cannot be read gives the default vehicle's units.
VehicleUnits QuietVehicleUnits(const FileSystem& files, std::string_view plate);
// Writes a vehicle's units file atomically. A vehicle of default units that
// has no file gets none, so that its folder stays as it always was. On a
// failure the message is shown, the old file stays, and false is returned.
bool WriteVehicleUnits(FileSystem& files, Prompter& prompter, std::string_view plate, const VehicleUnits& units);

} // namespace tukan
