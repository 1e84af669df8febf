/*
 * Drives the vehicle dialog through its combo boxes, text boxes and OK button to pin how the
 * chosen energy shapes the economies offered, the example sentence and the units file. The fixture
 * builds the dialog on the shared state, so a test sets that state or loads its files first, then
 * calls Open, and only then looks widgets up by object name. One test enters a new plug-in hybrid;
 * the other edits a listed electric car into a bi-fuel one.
 */
#include "vehicles/NewVehicle.h"

#include "support/StateFixture.h"
#include "support/WindowHelpers.h"
#include "units/Energy.h"
#include "units/UnitsFile.h"
#include "vehicles/VehicleFixtures.h"
#include "vehicles/VehicleList.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tukan {
namespace {

using test::Find;
using test::Str;
using test::VehicleLine;

struct EnergyDialog : test::StateFixture {
    // Declared before the dialog so that it is destroyed after it, since the dialog is given this
    // window's address.
    QWidget opener;
    std::unique_ptr<NewVehicle> dialog;

    // Row 0, the default, opens the dialog for a new vehicle; a row from 1 up edits that entry, so
    // the list must be loaded first.
    void Open(int editRow = 0) {
        opener.setGeometry(150, 120, 700, 500);
        opener.show();
        dialog = std::make_unique<NewVehicle>(state, &opener, editRow);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    QComboBox* Choice(const char* name) { return Find<QComboBox>(dialog.get(), name); }
    QLineEdit* Box(const char* name) { return Find<QLineEdit>(dialog.get(), name); }
    // Joins the entries in combo order, each closed by a semicolon, so one comparison pins texts,
    // order and count.
    std::string Offered(const char* name) {
        std::string t;
        for (int i = 0; i < Choice(name)->count(); ++i) t += Str(Choice(name)->itemText(i)) + ";";
        return t;
    }
    // findText gives -1 for a text that is not offered; the assertion then leaves this helper
    // before that index could clear the choice.
    void ChooseEnergy(const std::string& text) {
        const int i = Choice("EnergyBox")->findText(QString::fromStdString(text));
        ASSERT_GE(i, 0) << text;
        Choice("EnergyBox")->setCurrentIndex(i);
    }
    std::string Example() { return Str(Find<QLabel>(dialog.get(), "UnitsExampleLabel")->text()); }
};

TEST_F(EnergyDialog, APlugInHybridIsEnteredWithBothEconomies) {
    state.NewVehicleUnits.distance = Distance::Kilometres;
    state.NewVehicleUnits.volume = Volume::Litres;
    state.NewVehicleUnits.economy = Economy::LitresPer100Km;
    state.NewVehicleUnits.currency = "€";
    Open();
    EXPECT_EQ(Str(Choice("EnergyBox")->currentText()), "Gasoline");
    EXPECT_EQ(Offered("EnergyBox"), "Gasoline;Diesel;LPG;CNG (kg);Electricity (kWh);"
                                    "Plug-in hybrid: gasoline + electricity;Plug-in hybrid: diesel + electricity;"
                                    "Bi-fuel: CNG + gasoline;Bi-fuel: LPG + gasoline;");
    EXPECT_FALSE(Choice("SecondEconomyBox")->isVisible()) << "one energy, one economy";

    ChooseEnergy("Plug-in hybrid: gasoline + electricity");
    ASSERT_TRUE(Choice("SecondEconomyBox")->isVisible());
    EXPECT_EQ(Str(Find<QLabel>(dialog.get(), "SecondEconomyLabel")->text()), "Economy of electricity:");
    EXPECT_EQ(Offered("EconomyBox"), "L/100 km;km/L;");
    EXPECT_EQ(Offered("SecondEconomyBox"), "km/kWh;kWh/100 km;mi/kWh;kWh/100 mi;");
    // Index 1 is kWh/100 km in the list just checked, and it must reach both the example and the
    // units file.
    Choice("SecondEconomyBox")->setCurrentIndex(1);
    EXPECT_EQ(Example(),
              "A fill-up of gasoline shows as: 4/15/2025,  41,234.5 km,  45.3 L at €1.659,  economy in L/100 km;  "
              "A charge shows as: 4/15/2025,  41,234.5 km,  45.3 kWh at €1.659,  economy in kWh/100 km");

    QTest::keyClicks(Box("VehicleNameBox"), "Outlander");
    QTest::keyClicks(Box("LicenseBox"), "PH1");
    QTest::keyClicks(Box("StartDateBox"), "4/15/25");
    QTest::keyClicks(Box("StartMileBox"), "100");
    QTest::mouseClick(Find<QPushButton>(dialog.get(), "OKButton"), Qt::LeftButton);
    EXPECT_TRUE(prompter.boxes.empty());
    // The first line carries the economy of gasoline, the first energy; the second line names both
    // energies and then the economy of electricity.
    EXPECT_EQ(Read("PH1.UDT"), "\"km\",\"L\",\"L/100 km\",\"€\",\"before\",\"point\",\"m/d/y\"\r\n"
                               "\"energy\",\"gasoline\",\"electricity\",\"kWh/100 km\"\r\n");
}

TEST_F(EnergyDialog, AnElectricCarInMilesOffersChargeEconomiesAndEditKeepsThem) {
    Write(kVehicleListFile, VehicleLine("Leaf", "EV1", "4/15/2025", "10.0"));
    // A single energy leaves the last two fields empty, and its economy stands in the first line.
    Write("EV1.UDT", "\"mi\",\"gal\",\"kWh/100 mi\",\"$\",\"before\",\"point\",\"m/d/y\"\r\n"
                     "\"energy\",\"electricity\",\"\",\"\"\r\n");
    ASSERT_EQ(LoadVehicleList(state), ListLoad::Complete);
    Open(1);
    EXPECT_EQ(Str(Choice("EnergyBox")->currentText()), "Electricity (kWh)");
    EXPECT_EQ(Offered("EconomyBox"), "mi/kWh;kWh/100 mi;km/kWh;kWh/100 km;");
    EXPECT_EQ(Str(Choice("EconomyBox")->currentText()), "kWh/100 mi");
    EXPECT_FALSE(Choice("VolumeBox")->isEnabled()) << "nothing of this car is measured in a volume";
    EXPECT_EQ(Example(), "A charge shows as: 4/15/2025,  41,234.5 Mi.,  45.3 kWh at $1.659,  economy in kWh/100 mi");

    // Back to gasoline: the economy gives way to the fuel's natural one.
    ChooseEnergy("Gasoline");
    EXPECT_TRUE(Choice("VolumeBox")->isEnabled());
    EXPECT_EQ(Str(Choice("EconomyBox")->currentText()), "MPG (US)");
    ChooseEnergy("Bi-fuel: CNG + gasoline");
    // CNG is counted in kilograms, so its economies are per kilogram, while gasoline keeps the MPG
    // that goes with gallons.
    EXPECT_EQ(Offered("EconomyBox"), "mi/kg;kg/100 mi;km/kg;kg/100 km;");
    EXPECT_EQ(Str(Find<QLabel>(dialog.get(), "SecondEconomyLabel")->text()), "Economy of gasoline:");
    EXPECT_EQ(Str(Choice("SecondEconomyBox")->currentText()), "MPG (US)");
    QTest::mouseClick(Find<QPushButton>(dialog.get(), "OKButton"), Qt::LeftButton);
    EXPECT_TRUE(prompter.boxes.empty());
    // No economy was picked by hand, so mi/kg, the first one offered, is saved; "MPG (US)" in the
    // box is written as "MPG".
    EXPECT_EQ(Read("EV1.UDT"), "\"mi\",\"gal\",\"mi/kg\",\"$\",\"before\",\"point\",\"m/d/y\"\r\n"
                               "\"energy\",\"CNG\",\"gasoline\",\"MPG\"\r\n");
}

} // namespace
} // namespace tukan
