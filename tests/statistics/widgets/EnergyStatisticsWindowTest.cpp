/*
 * Runs the statistics window over vehicles with different energies and units, and reads figures
 * and accessible names off its labels. A test writes the table files, then Open stores the units
 * in both the vehicle's file and the shared state before it builds the window. The hybrid test
 * calculates and toggles rows, while the other only checks wording and which widgets exist.
 */
#include <gtest/gtest.h>

#include "platform/ControlNames.h"
#include "statistics/StatisticsWindow.h"
#include "statistics/StatsFixture.h"
#include "support/WindowHelpers.h"
#include "units/UnitsFile.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tukan {
namespace {

using test::Find;
using test::Str;

struct EnergyStatisticsWindow : test::StatsFixture {
    std::unique_ptr<StatisticsWindow> window;
    void Open(const VehicleUnits& units) {
        ASSERT_TRUE(WriteVehicleUnits(files, prompter, "ABC123", units));
        state.CurrentUnits = units;
        window = std::make_unique<StatisticsWindow>(state, nullptr);
        test::ShowActive(window.get());
    }
    std::string Text(const std::string& name) { return Str(Find<QLabel>(window.get(), name.c_str())->text()); }
    std::string Name(const std::string& name) { return Str(Find<QLabel>(window.get(), name.c_str())->accessibleName()); }
    void Calculate(const char* sd, const char* ed, const char* sm, const char* em) {
        for (auto [box, text] : {std::pair{"SDBox", sd}, {"EDBox", ed}, {"SMBox", sm}, {"EMBox", em}})
            Find<QLineEdit>(window.get(), box)->setText(text);
        QTest::mouseClick(Find<QPushButton>(window.get(), "ReCalcButton"), Qt::LeftButton);
    }
    // Joins the first n cells with a bar after each, so one comparison covers a whole row and a
    // failure shows the neighbouring cells too.
    std::string Row(const char* array, int n) {
        std::string t;
        for (int i = 0; i < n; ++i) t += Text(ControlName(array, i)) + "|";
        return t;
    }
};

TEST_F(EnergyStatisticsWindow, APlugInHybridShowsEachEnergyAndBothTogether) {
    VehicleUnits u;
    u.distance = Distance::Kilometres;
    u.volume = Volume::Litres;
    u.economy = Economy::LitresPer100Km;
    u.currency = "€";
    u.second = Energy::Electricity;
    u.secondEconomy = Economy::KwhPer100Km;
    Table(Gasoline, {{"2/1/2025", "1000", "1400", "30", "2.00"}, {"6/1/2025", "1400", "1800", "20", "2.00"}});
    // The 10 kWh charge has no odometer readings: its energy, cost and price still count, but it
    // gives no distance for a High or Low economy.
    Table(SecondFuel, {{"3/1/2025", "1400", "1600", "40", "0.50"}, {"3/5/2025", "", "", "10", "0.30", "home"},
                       {"7/1/2025", "1800", "2000", "30", "0.40"}});
    Open(u);
    Calculate("1/1/2025", "1/1/2026", "1000", "2000");
    EXPECT_EQ(Texts(), std::vector<std::string>{});
    // The summary: petrol, then electricity under it, in the totals.
    EXPECT_EQ(Row("OSE", 6), "3|35.00|35.00|2.92|0.68|0.04|");
    EXPECT_EQ(Text("OS36"), "5");
    // Petrol is 30 x 2.00 + 20 x 2.00 = 100.00 and electricity 20.00 + 3.00 + 12.00 = 35.00.
    EXPECT_EQ(Text("OS37"), "135.00");
    EXPECT_EQ(Name("OSE1"), "Electricity: Total €");
    EXPECT_EQ(Text("AHE1"), "35.00");
    EXPECT_EQ(Text("AH43"), "135.00");
    // Each energy in its own words.
    EXPECT_EQ(Name("GS5"), "L/100 km: Avg.");
    EXPECT_EQ(Name("GE5"), "kWh/100 km: Avg.");
    EXPECT_EQ(Name("GE1"), "kWh Used: Total");
    EXPECT_EQ(Name("GE6"), "kWh/100 km: High (the worst)");
    // The average spreads all 80 kWh over the 1000 km range, giving 8.0. High and Low use a
    // charge's own distance: 40 kWh over 200 km is 20.0 and 30 kWh over 200 km is 15.0.
    EXPECT_EQ(Row("GE", 14), "3|80.0|80|7|1.6|8.0|20.0|15.0|0.035|0.100|0.060|0.44|0.50|0.30|");
    EXPECT_EQ(Text("BothCostPerMileLabel"), "0.135");
    // 100.00 of 135.00 is 74.1 percent, and the two shares add up to 100.
    EXPECT_EQ(Text("FirstShareLabel"), "74.1");
    EXPECT_EQ(Text("SecondShareLabel"), "25.9");
    EXPECT_FALSE(Find<QLabel>(window.get(), "SecondEconomyNoteLabel")->isHidden());
    EXPECT_EQ(Text("SecondEconomyNoteLabel"),
              "kWh/100 km: the lower figure is the better one, so High is the worst fill-up and Low the best.");

    // Leaving electricity out of the totals.
    Find<QCheckBox>(window.get(), "OSCE")->setChecked(false);
    EXPECT_EQ(Text("OS37"), "100.00");
    // The history has its own box: clearing OSCE changed only the summary's total.
    Find<QCheckBox>(window.get(), "AHCE")->setChecked(false);
    EXPECT_EQ(Text("AH43"), "100.00");
}

TEST_F(EnergyStatisticsWindow, AnElectricCarSpeaksKwhAndAGasolineCarHasNoSecondRow) {
    VehicleUnits ev;
    ev.energy = Energy::Electricity;
    ev.economy = Economy::MilesPerKwh;
    // A car with electricity as its first energy keeps its charges in the Gasoline table.
    Table(Gasoline, {{"2/1/2025", "1000", "1300", "100", "0.20"}});
    Open(ev);
    EXPECT_EQ(Str(Find<QRadioButton>(window.get(), "AGOB")->text()), "Electricity");
    EXPECT_EQ(Name("GS5"), "mi/kWh: Avg.");
    EXPECT_EQ(Name("OS1"), "Electricity: Total $");
    // findChild gives null for a name no child has, which is the result wanted here.
    EXPECT_EQ(window->findChild<QLabel*>("OSE0"), nullptr);
    EXPECT_EQ(window->findChild<QWidget*>("SecondHolder"), nullptr);

    window.reset();
    Open(VehicleUnits{});
    EXPECT_EQ(Name("GS5"), "Miles Per Gallon: Avg.");
    EXPECT_EQ(window->findChild<QLabel*>("OSE0"), nullptr);
    EXPECT_EQ(window->findChild<QCheckBox*>("OSCE"), nullptr);
}

} // namespace
} // namespace tukan
