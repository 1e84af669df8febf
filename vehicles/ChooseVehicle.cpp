#include "vehicles/ChooseVehicle.h"

#include "storage/AppState.h"

namespace tukan {

ChooseVehicle::ChooseVehicle(AppState& state, QWidget* mainWindow)
    : QDialog(mainWindow), s_(state), mainWindow_(mainWindow) {
    setObjectName("ChooseVehicle");
    setWindowTitle("Tukan Vehicle Selection");
    s_.PlateAtDialogOpen = s_.CurrentVehicle.LicensePlate;
}

} // namespace tukan
