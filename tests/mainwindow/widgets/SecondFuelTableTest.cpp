/*
 * Checks the table of a vehicle's second fuel from the units stored for the vehicle to the
 * headings, figures, buttons and saved file. Open writes the units and both data files before the
 * window is shown, since the window takes its labels and its seventh table from them. Three
 * vehicles are compared: a plug-in hybrid with two tables, a gasoline car with default units, and
 * an electric car whose first table holds its charges. The mode in the shared state tells which
 * table is on screen, and buttons and shortcuts change it.
 */
#include "mainwindow/MainWindow.h"

#include "mainwindow/ExpenseGrid.h"
#include "mainwindow/TableHistory.h"
#include "storage/Table.h"
#include "storage/TableEnergy.h"
#include "support/MainWindowFixture.h"
#include "units/UnitsFile.h"

#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QUndoStack>

namespace tukan {
namespace {

using test::Find;
using test::Str;

const std::string kHeader = "\"My Car\",\"1/15/95\",\"850.0\"\r\n";
// Built from kHeader, which has to be defined above it: constants in one source file are
// initialised from top to bottom.
const std::string kPetrol = kHeader + "\"1/5/25\",41200,41700,40,1.659,\"Shell\"\r\n";
// A public charge with odometer readings, then one at home without.
const std::string kCharges = kHeader + "\"1/8/25\",41700,41900,36,0.49,\"Ionity\"\r\n"
                                       "\"1/9/25\",,,11,0.3,\"home\"\r\n";

// Distance, volume and economy describe the petrol table, while `second` and `secondEconomy`
// describe the charges. Setting `second` is what gives the vehicle its seventh table.
VehicleUnits PlugInHybrid() {
    VehicleUnits u;
    u.distance = Distance::Kilometres;
    u.volume = Volume::Litres;
    u.economy = Economy::LitresPer100Km;
    u.currency = "€";
    u.second = Energy::Electricity;
    u.secondEconomy = Economy::KwhPer100Km;
    return u;
}

struct SecondFuelTableTest : test::MainWindowFixture {
    void Open(int mode, const VehicleUnits& units) {
        UseVehicle();
        // A failed assertion here leaves Open but not the calling test, whose own checks then fail
        // without a window.
        ASSERT_TRUE(WriteVehicleUnits(files, prompter, "ABC123", units));
        Write("ABC123.1DT", kPetrol);
        Write("ABC123.7DT", kCharges);
        state.CurrentMode = mode;
        ShowMainWindow();
    }
    QAbstractItemModel* Model() { return Grid()->model(); }
    // Takes a row counted from 1 and joins its nine shown cells, so one comparison covers typed
    // values, computed figures and blanks. An empty cell still adds its "|", which keeps the
    // columns apart.
    std::string Row(int r) {
        std::string t;
        for (int c = 0; c < 9; ++c) t += Str(Model()->index(r - 1, c).data().toString()) + "|";
        return t;
    }
    std::string Headings() {
        std::string t;
        for (int c = 0; c < 9; ++c) t += Str(Model()->headerData(c, Qt::Horizontal).toString()) + "|";
        return t;
    }
    void Press(QKeySequence keys) {
        // Just the first chord of the sequence is sent, enough for shortcuts such as Ctrl+7 or
        // Save.
        const QKeyCombination k = keys[0];
        QTest::keyClick(window.get(), k.key(), k.keyboardModifiers());
        QApplication::processEvents();
    }
};

TEST_F(SecondFuelTableTest, APlugInHybridOpensItsChargesWithCtrl7AndTheButtonAndSpeaksKwh) {
    Open(Gasoline, PlugInHybrid());
    // The petrol table is a petrol car's.
    EXPECT_EQ(Headings(), "Date|Start km|End km|L|€/L|Notes|km|L/100 km|€/km|");
    // 40 L over 500 km gives 8.0 L/100 km, and 40 x 1.659 = 66.36 € over 500 km gives .133 €/km.
    EXPECT_EQ(Row(1), "1/5/25|41,200.0|41,700.0|40.0|1.659|Shell|500.0|8.0|.133|");
    EXPECT_EQ(Str(Button("MGas")->text()), "Gas");
    ASSERT_TRUE(Button("MSecondFuel")->isVisible());
    EXPECT_EQ(Str(Button("MSecondFuel")->text()), "Electric");
    EXPECT_LT(Button("MOther")->x(), Button("MSecondFuel")->x()) << "the seventh button stands last";
    EXPECT_TRUE(Action("MTableSecondFuel")->isVisible());
    EXPECT_EQ(Str(Action("MTableSecondFuel")->text()), "&Electricity");
    EXPECT_EQ(Action("MTableSecondFuel")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_7));

    Press(QKeySequence(Qt::CTRL | Qt::Key_7));
    EXPECT_EQ(state.CurrentMode, SecondFuel);
    EXPECT_EQ(Str(window->windowTitle()), "Tukan: Electricity For My Car");
    EXPECT_EQ(Headings(), "Date|Start km|End km|kWh|€/kWh|Notes|km|kWh/100 km|€/km|");
    // 36 kWh over 200 km: 18 kWh/100 km; 17.64 € over 200 km: 0.0882 €/km.
    EXPECT_EQ(Row(1), "1/8/25|41,700.0|41,900.0|36.0|0.490|Ionity|200.0|18.0|.088|");
    // A charge at home has no odometer: its figures stay blank.
    EXPECT_EQ(Row(2), "1/9/25|||11.0|0.300|home||||");
    EXPECT_EQ(Str(Find<QPushButton>(window.get(), "ReCalcButton")->text()), "Recalculate");

    // Typed, undone, typed again and saved into the seventh table's own file.
    Model()->setData(Model()->index(2, 0), QString("1/12/25"));
    Model()->setData(Model()->index(2, 3), QString("7.5"));
    EXPECT_EQ(Str(Model()->index(2, 3).data().toString()), "7.5");
    // One undo takes back one cell edit: the 7.5 goes, and redo brings it back for the save below.
    window->History()->Stack()->undo();
    EXPECT_EQ(Str(Model()->index(2, 3).data().toString()), "");
    window->History()->Stack()->redo();
    Press(QKeySequence::Save);
    // The loaded rows return byte for byte. The typed amount is written in quotes, and the cells
    // left empty stay empty between their commas.
    EXPECT_EQ(Read("ABC123.7DT"), kCharges + "\"1/12/25\",,,\"7.5\",,\r\n");
    EXPECT_EQ(Read("ABC123.1DT"), kPetrol) << "the petrol table is not touched";
    EXPECT_EQ(Str(window->statusBar()->currentMessage()), "Saved 3 rows of My Car's electricity table at 10:42");

    // Back to petrol with the button, and to the charges with the Select Mode panel's button.
    QTest::mouseClick(Button("MGas"), Qt::LeftButton);
    EXPECT_EQ(state.CurrentMode, Gasoline);
    EXPECT_EQ(Headings(), "Date|Start km|End km|L|€/L|Notes|km|L/100 km|€/km|");
    QTest::mouseClick(Button("MSecondFuel"), Qt::LeftButton);
    EXPECT_EQ(state.CurrentMode, SecondFuel);
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(SecondFuelTableTest, AGasolineCarShowsNoSeventhTableAndCtrl7DoesNothing) {
    Open(Gasoline, VehicleUnits{});
    // Open did call WriteVehicleUnits and it succeeded, yet default units leave no file behind.
    EXPECT_EQ(Listing(), "ABC123.1DT;ABC123.7DT;") << "no units file for a gasoline car of default units";
    EXPECT_FALSE(Button("MSecondFuel")->isVisible());
    EXPECT_FALSE(Action("MTableSecondFuel")->isVisible());
    EXPECT_EQ(Str(Button("MGas")->text()), "Gas");
    EXPECT_EQ(Str(Action("MTableGas")->text()), "&Gasoline");
    EXPECT_EQ(Str(window->windowTitle()), "Tukan: Gasoline For My Car");
    Press(QKeySequence(Qt::CTRL | Qt::Key_7));
    EXPECT_EQ(state.CurrentMode, Gasoline);

    // A last save in the seventh table of a vehicle that no longer has one shows Select Mode.
    state.CurrentMode = SecondFuel;
    // The mode was set directly in the state, so the window has to be refreshed before it notices
    // that the vehicle has no such table.
    window->RefreshMainWindow(0);
    EXPECT_EQ(Str(Find<QLabel>(window.get(), "NoTableMessage")->text()), "Select Mode");
    EXPECT_FALSE(Grid()->isVisible());
}

TEST_F(SecondFuelTableTest, AnElectricCarsOneTableIsItsCharges) {
    VehicleUnits ev;
    ev.energy = Energy::Electricity;
    ev.economy = Economy::MilesPerKwh;
    // The same 1DT file as before is now read as charges: its 40 counts as kWh. The 7DT file is
    // there too but gets no button.
    Open(Gasoline, ev);
    EXPECT_EQ(Str(Button("MGas")->text()), "Electric");
    EXPECT_EQ(Str(Action("MTableGas")->text()), "&Electricity");
    EXPECT_FALSE(Button("MSecondFuel")->isVisible());
    EXPECT_EQ(Headings(), "Date|Start Mi.|End Mi.|kWh|$/kWh|Notes|Miles|mi/kWh|$/Mi.|");
    // 500 miles on 40 kWh: 12.5 mi/kWh.
    EXPECT_EQ(Row(1), "1/5/25|41,200.0|41,700.0|40.0|1.659|Shell|500.0|12.5|.133|");
}

} // namespace
} // namespace tukan
