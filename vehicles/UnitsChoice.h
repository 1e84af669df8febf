#pragma once

#include "units/Energy.h"

#include <QGroupBox>

class QComboBox;
class QLabel;
class QLineEdit;

namespace tukan {

// The units, money and number style of a vehicle and what it runs on,
// chosen in the new-vehicle and edit dialogs, with an example of figures
// shown in them.
class UnitsChoice : public QGroupBox {
    Q_OBJECT
public:
    explicit UnitsChoice(QWidget* parent);

    void Set(const VehicleUnits& units);
    VehicleUnits Get() const;

signals:
    void Changed();

private:
    void RefillEconomies(Economy wanted, Economy secondWanted);
    EnergyPair ChosenEnergies() const;
    void ShowExample();

    QComboBox* distanceBox_ = nullptr;
    QComboBox* volumeBox_ = nullptr;
    QComboBox* energyBox_ = nullptr;
    QComboBox* economyBox_ = nullptr;
    QComboBox* secondEconomyBox_ = nullptr;
    QLabel* secondEconomyLabel_ = nullptr;
    QLineEdit* currencyBox_ = nullptr;
    QComboBox* currencyPlaceBox_ = nullptr;
    QComboBox* decimalMarkBox_ = nullptr;
    QComboBox* dateOrderBox_ = nullptr;
    QLabel* exampleLabel_ = nullptr;
};

// What the desktop's locale says about numbers, money and dates.
LocaleFacts SystemLocaleFacts();

} // namespace tukan
