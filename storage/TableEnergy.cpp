/*
 * Works out which energy, units and names a vehicle's table uses. SecondFuel is the mode that
 * hangs on the optional second energy: HasTable and TablesOf leave its table out when there is
 * none, while EnergyOfTable falls back to the first energy. Fuel tables take their name and
 * caption from that energy, the others from texts chosen by mode.
 */
#include "storage/TableEnergy.h"

#include "platform/Tr.h"
#include "storage/AppState.h"
#include "storage/Columns.h"

namespace tukan {

Energy EnergyOfTable(const VehicleUnits& u, int mode) {
    return mode == SecondFuel && u.second ? *u.second : u.energy;
}

VehicleUnits TableUnits(const VehicleUnits& u, int mode) { return OneEnergy(u, mode == SecondFuel); }

VehicleUnits ShownUnits(const AppState& s) { return TableUnits(s.CurrentUnits, s.CurrentMode); }

bool HasTable(const VehicleUnits& u, int mode) { return IsTableMode(mode) || (mode == SecondFuel && u.second); }

std::vector<int> TablesOf(const VehicleUnits& u) {
    std::vector<int> out{Gasoline, Maintenance, Insurance, DMV, Purchase, Other};
    if (u.second) out.push_back(SecondFuel);
    return out;
}

std::string TableNameOf(const VehicleUnits& u, int mode) {
    if (IsFuelMode(mode)) return EnergyName(EnergyOfTable(u, mode));
    return ShownTableName(mode);
}

std::string ModeButtonOf(const VehicleUnits& u, int mode) {
    // Indexed by mode, with slot 0 as a filler. TR_NOOP only marks the texts for translation; Tr
    // looks them up on return.
    static const char* captions[] = {"",
                                     TR_NOOP("MainWindow", "Gas"),
                                     TR_NOOP("MainWindow", "Maint."),
                                     TR_NOOP("MainWindow", "Insur."),
                                     TR_NOOP("MainWindow", "DMV"),
                                     TR_NOOP("MainWindow", "Purchase"),
                                     TR_NOOP("MainWindow", "Other")};
    if (IsFuelMode(mode)) return EnergyButton(EnergyOfTable(u, mode));
    return IsTableMode(mode) ? Tr("MainWindow", captions[mode]) : "";
}

} // namespace tukan
