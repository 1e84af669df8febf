/*
 * Reads the current vehicle's units into the state, picks the view that fits them, and loads a
 * table's rows before their links.
 */
#include "mainwindow/MainRefresh.h"

#include "attachments/Attachments.h"
#include "storage/AppState.h"
#include "storage/Table.h"
#include "storage/TableEnergy.h"
#include "units/UnitsFile.h"
#include "vehicles/VehicleList.h"

namespace tukan {

ShownView RefreshVehicle(AppState& s) {
    const VehicleRecord& v = s.CurrentVehicle;
    s.CurrentUnits = ReadVehicleUnits(s.Files, s.Prompt, v.LicensePlate);
    if (v.LicensePlate.empty()) return AnyVehicleListed(s.Files) ? ShownView::SelectVehicle : ShownView::FirstVehicle;
    // The units just read decide this: a mode kept in the state whose table this vehicle lacks
    // falls through to SelectMode.
    if (IsAnyTableMode(s.CurrentMode) && HasTable(s.CurrentUnits, s.CurrentMode)) return ShownView::Table;
    return ShownView::SelectMode;
}

void LoadShownTable(AppState& s, int mode) {
    LoadTable(s, mode);
    attachments::LoadTableLinks(s);
}

} // namespace tukan
