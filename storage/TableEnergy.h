#pragma once

#include "units/Energy.h"

#include <string>
#include <vector>

namespace tukan {

struct AppState;

// The energy of a fuel table: the vehicle's first energy in the gasoline
// table, its second in the seventh.
Energy EnergyOfTable(const VehicleUnits& units, int mode);
// The units a table speaks (units/Energy.h OneEnergy): a table of a vehicle
// with two energies speaks only its own.
VehicleUnits TableUnits(const VehicleUnits& units, int mode);
// The units of the open table of the current vehicle.
VehicleUnits ShownUnits(const AppState& s);
// True when the vehicle has that table: the six always, the seventh with a
// second energy.
bool HasTable(const VehicleUnits& units, int mode);
// The tables of a vehicle in the order they are offered: 1..6, then 7.
std::vector<int> TablesOf(const VehicleUnits& units);

// A table's name: "Gasoline" ... "Other", a fuel table by its energy
// ("Electricity", "CNG").
std::string TableNameOf(const VehicleUnits& units, int mode);
// The mode button's caption: "Gas" ... "Other", a fuel table by its energy
// ("Electric", "LPG").
std::string ModeButtonOf(const VehicleUnits& units, int mode);

} // namespace tukan
