#pragma once

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;

namespace tukan {

struct AppState;
class FilteredEdit;
class UnitsChoice;

// The new-vehicle dialog "Tukan:  New Vehicle", opened modally over the
// vehicle selection window. Given a row of the vehicle list, it is the edit
// dialog "Tukan:  Edit Vehicle" of that vehicle instead: the same boxes and
// checks, the plate shown but kept.
class NewVehicle : public QDialog {
    Q_OBJECT
public:
    NewVehicle(AppState& state, QWidget* opener, int editRow = 0);

    // "Enter New Vehicle" (or "Save Changes"): checks and adds (or changes);
    // closes the dialog when done.
    void OnEnterNewVehicle();

private:
    void BuildControls();
    void ShowVehicleToEdit();
    void FollowDecimalMark();
    void ShowStoredPlate();

    AppState& s_;
    int editRow_;
    FilteredEdit* vehicleNameBox_ = nullptr;
    FilteredEdit* licenseBox_ = nullptr;
    QLabel* plateStoredLabel_ = nullptr;
    FilteredEdit* startDateBox_ = nullptr;
    FilteredEdit* startMileBox_ = nullptr;
    UnitsChoice* units_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

} // namespace tukan
