/*
 * Prints the statistics of a plug-in hybrid to a recording printer and checks the lines that its
 * second energy adds. The units are stored and set in the state, the two tables filled, and the
 * sheet calculated before it is printed.
 */
#include <gtest/gtest.h>

#include "statistics/StatisticsForm.h"
#include "statistics/StatisticsReport.h"
#include "statistics/StatsFixture.h"
#include "support/RecordingPrinter.h"
#include "units/UnitsFile.h"

namespace tukan {
namespace {

struct EnergyReport : test::StatsFixture {
    test::RecordingPrinter printer;
};

TEST_F(EnergyReport, APlugInHybridsReportHasEachEnergysRowsAndFiguresAndBothTogether) {
    VehicleUnits u;
    u.distance = Distance::Kilometres;
    u.volume = Volume::Litres;
    u.economy = Economy::LitresPer100Km;
    u.currency = "€";
    u.second = Energy::Electricity;
    u.secondEconomy = Economy::KwhPer100Km;
    ASSERT_TRUE(WriteVehicleUnits(files, prompter, "ABC123", u));
    state.CurrentUnits = u;
    Table(Gasoline, {{"2/1/2025", "1000", "1400", "30", "2.00"}, {"6/1/2025", "1400", "1800", "20", "2.00"}});
    // 20.00 + 3.00 + 12.00 = 35.00 for 80 kWh. The home charge has no odometer readings but still
    // counts in both sums.
    Table(SecondFuel, {{"3/1/2025", "1400", "1600", "40", "0.50"}, {"3/5/2025", "", "", "10", "0.30", "home"},
                       {"7/1/2025", "1800", "2000", "30", "0.40"}});
    StatisticsForm form(state, {});
    SetRange(form.Sheet(), "1/1/2025", "1/1/2026", "1000", "2000");
    form.Calculate();
    PrintStatistics(state, printer, form.Sheet());
    EXPECT_EQ(Texts(), std::vector<std::string>{});

    // The summary: petrol, electricity under it, then the others.
    const int petrol = printer.LineOf("Gasoline:");
    // A missing line gives a negative number, so the test stops before petrol + 1 could point at
    // an unrelated line.
    ASSERT_GE(petrol, 0);
    EXPECT_EQ(printer.LineTexts(petrol + 1),
              (std::vector<std::string>{"Electricity:", "3", "35.00", "35.00", "2.92", "0.68", "0.04"}));
    EXPECT_EQ(printer.LineTexts(petrol + 2)[0], "Maintenance:");
    // Each energy's amounts and fill-up figures in its own words.
    EXPECT_GE(printer.LineOf("Litres of Gasoline Used:"), 0);
    const int used = printer.LineOf("kWh of Electricity Used:");
    ASSERT_GE(used, 0);
    EXPECT_EQ(printer.LineTexts(used + 2), (std::vector<std::string>{"Total kWh:", "80.0"}));
    const int economy = printer.LineOf("kWh/100 km:");
    ASSERT_GT(economy, used);
    // 80 kWh over 1000 km is 8.0; the worst charge is 40 over 200 km, the best 30 over 200 km.
    EXPECT_EQ(printer.LineTexts(economy), (std::vector<std::string>{"kWh/100 km:", "8.0", "20.0", "15.0"}));
    // Petrol costs 100.00, so 135.00 / 1000 = 0.135 and 100 / 135 = 74.1 %.
    EXPECT_GE(printer.LineOf("Both energies: Cost/km: 0.135; Gasoline 74.1 %, Electricity 25.9 % of the energy cost."),
              0);
}

} // namespace
} // namespace tukan
