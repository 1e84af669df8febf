#pragma once

#include <QDialog>

namespace tukan {

struct AppState;

// The vehicle selection window "Tukan Vehicle Selection", opened modally over
// the main window.
class ChooseVehicle : public QDialog {
    Q_OBJECT
public:
    ChooseVehicle(AppState& state, QWidget* mainWindow);

private:
    AppState& s_;
    QWidget* mainWindow_;
};

} // namespace tukan
