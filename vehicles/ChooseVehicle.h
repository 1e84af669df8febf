#pragma once

#include "vehicles/VehicleSelection.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace tukan {

struct AppState;
class VehicleGrid;
class VehicleGridModel;

// The vehicle selection window "Tukan Vehicle Selection", opened modally over
// the main window.
class ChooseVehicle : public QDialog {
    Q_OBJECT
public:
    ChooseVehicle(AppState& state, QWidget* mainWindow);

    VehicleSelection& Selection() { return selection_; }
    VehicleGrid* Grid() const { return grid_; }

    // Button handlers. Select (and Space in the list) keeps the window open.
    void OnSelect();
    // Enter and a double-click in the list: select the highlighted vehicle
    // and close the window.
    void OnChooseAndClose();
    void OnRemove();
    void OnAdd();
    void OnEdit();
    void OnEarlierVersions();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool SelectHighlighted();
    void BuildControls();
    void ApplyWidths();
    void SetPanelColour();
    // Shows the selection's state: panel texts, grid rows and current row.
    void ShowState();

    AppState& s_;
    QWidget* mainWindow_;
    VehicleSelection selection_;
    QFrame* panel_ = nullptr;
    QLabel* vnBox_ = nullptr;
    QLabel* licenseBox_ = nullptr;
    QLabel* startDateLabel_ = nullptr;
    QLabel* startMiles_ = nullptr;
    QLabel* listNote_ = nullptr;
    VehicleGridModel* model_ = nullptr;
    VehicleGrid* grid_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* editButton_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QPushButton* selectButton_ = nullptr;
    QPushButton* versionsButton_ = nullptr;
    bool applyingWidths_ = false;
};

} // namespace tukan
