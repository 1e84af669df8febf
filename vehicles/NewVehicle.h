#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tukan {

struct AppState;

// The new-vehicle dialog "Tukan:  New Vehicle", opened modally over the
// vehicle selection window.
class NewVehicle : public QDialog {
    Q_OBJECT
public:
    NewVehicle(AppState& state, QWidget* opener);

    // "Enter New Vehicle": checks and adds; closes the dialog when added.
    void OnEnterNewVehicle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void PlaceOverOpener(QWidget* opener);
    // The typed-key filter of one box: true when the key is used up.
    bool FilterKey(QLineEdit* box, QKeyEvent* key);

    AppState& s_;
    QLineEdit* vehicleNameBox_ = nullptr;
    QLineEdit* licenseBox_ = nullptr;
    QLineEdit* startDateBox_ = nullptr;
    QLineEdit* startMileBox_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

} // namespace tukan
