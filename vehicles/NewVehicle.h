#pragma once

#include <QDialog>

#include <string>

class QPushButton;

namespace tukan {

struct AppState;
class FilteredEdit;

// The new-vehicle dialog "Tukan:  New Vehicle", opened modally over the
// vehicle selection window.
class NewVehicle : public QDialog {
    Q_OBJECT
public:
    NewVehicle(AppState& state, QWidget* opener);

    // "Enter New Vehicle": checks and adds; closes the dialog when added.
    void OnEnterNewVehicle();

private:
    void BuildControls();

    AppState& s_;
    FilteredEdit* vehicleNameBox_ = nullptr;
    FilteredEdit* licenseBox_ = nullptr;
    FilteredEdit* startDateBox_ = nullptr;
    FilteredEdit* startMileBox_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

} // namespace tukan
