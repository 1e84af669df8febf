#pragma once

#include "units/Units.h"

#include <optional>
#include <string>
#include <vector>

namespace tukan {

// What an amount of an energy is measured in.
enum class Amount { Volume, Kilograms, KilowattHours };
Amount AmountOf(Energy energy);

// "Gasoline", "Diesel", "LPG", "CNG", "Electricity".
std::string EnergyName(Energy energy);
// The energy's mode button: "Gas", "Diesel", "LPG", "CNG", "Electric".
std::string EnergyButton(Energy energy);
// The energy's word in the units file: "gasoline", "diesel", "LPG", "CNG", "electricity".
std::string EnergyFileWord(Energy energy);
std::optional<Energy> EnergyOfFileWord(const std::string& word);

// The amount of one fill-up or charge: "Gal.", "Imp. Gal.", "L", "kg", "kWh";
// in full ("Gallons", "Litres", "kg", "kWh") and for one ("Gallon", "Litre").
std::string AmountShort(Energy energy, Volume volume);
std::string AmountWord(Energy energy, Volume volume);
std::string AmountSingular(Energy energy, Volume volume);

// The economies of a charge in kWh or of CNG in kg: the distance they count
// in, and whether they are an amount per 100 of it (lower is better).
bool IsPer100(Economy economy);
// The economies an energy may be shown in, for a vehicle's distance and
// volume, the natural one first: a liquid fuel's are EconomiesFor's; kWh
// and kg offer distance per amount and amount per 100 of the distance, in
// the vehicle's distance first, then in the other.
std::vector<Economy> EconomiesFor(Energy energy, Distance distance, Volume volume);
// True when the economy measures that energy's amount.
bool EconomyFits(Energy energy, Economy economy);

// The energies a vehicle may run on: one alone, a plug-in hybrid (gasoline
// or diesel, then electricity) or a bi-fuel car (CNG or LPG, then gasoline).
struct EnergyPair {
    Energy first = Energy::Gasoline;
    std::optional<Energy> second;
    bool operator==(const EnergyPair&) const = default;
};
const std::vector<EnergyPair>& EnergyChoices();
bool IsEnergyChoice(const EnergyPair& pair);
// "Gasoline", "CNG (kg)", "Electricity (kWh)", "Plug-in hybrid: gasoline + electricity",
// "Bi-fuel: CNG + gasoline".
std::string EnergyChoice(const EnergyPair& pair);
EnergyPair EnergiesOf(const VehicleUnits& units);

// The units one table speaks: the fuel table's energy, or with `second` the
// seventh table's, each with its own economy and no other energy, so that a
// gasoline table of a plug-in hybrid shows exactly as a gasoline car's.
VehicleUnits OneEnergy(const VehicleUnits& units, bool second);

// The energy of a table's amounts, for a line of running text: "gasoline",
// "electricity".
std::string EnergyInText(Energy energy);

} // namespace tukan
