#include <gtest/gtest.h>

#include "statistics/StatisticsForm.h"
#include "statistics/StatsEngine.h"
#include "statistics/StatsFixture.h"
#include "units/UnitsFile.h"

namespace tukan {
namespace {

// Two energies over one range, every figure worked out by hand.
struct EnergyCase {
    const char* name;
    VehicleUnits units;
    std::vector<test::Row> first, second;
    std::map<std::string, std::string> cells; // of the first energy and the totals
    std::array<const char*, kGasolineCells> second_figures;
    const char* secondEntries;
    const char* secondTotal;
    const char* both;
    const char* firstShare;
    const char* secondShare;
};

VehicleUnits Km(Energy first, Economy economy, Energy second, Economy secondEconomy) {
    VehicleUnits u;
    u.distance = Distance::Kilometres;
    u.volume = Volume::Litres;
    u.currency = "€";
    u.energy = first;
    u.economy = economy;
    u.second = second;
    u.secondEconomy = secondEconomy;
    return u;
}

std::vector<EnergyCase> Cases() {
    return {
        {"PlugInHybridWithHomeChargesAndAZeroCharge",
         Km(Energy::Gasoline, Economy::LitresPer100Km, Energy::Electricity, Economy::KwhPer100Km),
         // 30 L over 400 km (7.5 L/100 km) and 20 L over 400 km (5.0): 50 L, 100.00 €.
         {{"2/1/2025", "1000", "1400", "30", "2.00"}, {"6/1/2025", "1400", "1800", "20", "2.00"}},
         // A public charge of 40 kWh over 200 km (20.0 kWh/100 km), one at home
         // without odometer, 30 kWh over 200 km (15.0), and a zero-kWh charge:
         // 80 kWh for 35.00 €.
         {{"3/1/2025", "1400", "1600", "40", "0.50", "Ionity"},
          {"3/5/2025", "", "", "10", "0.30", "home"},
          {"7/1/2025", "1800", "2000", "30", "0.40"},
          {"8/1/2025", "", "", "0", "0.30", "home"}},
         // Over the range's 1000 km: 5.0 L/100 km, 0.100 €/km, 2.00 €/L.
         {{"OS0", "2"}, {"OS1", "100.00"}, {"GS0", "2"}, {"GS1", "50.0"}, {"GS5", "5.0"}, {"GS6", "7.5"},
          {"GS7", "5.0"}, {"GS8", "0.100"}, {"GS11", "2.00"}, {"OS36", "6"}, {"OS37", "135.00"},
          {"AH1", "100.00"}, {"AH43", "135.00"}},
         // 80 kWh a year, 6.7 a month, 80 / 51.6 = 1.55 a week; 80 kWh / 1000 km = 8.0 kWh/100 km;
         // 35.00 / 1000 = 0.035 €/km; 35.00 / 80 = 0.44 €/kWh.
         {"4", "80.0", "80", "7", "1.6", "8.0", "20.0", "15.0", "0.035", "0.100", "0.060", "0.44", "0.50", "0.30"},
         "4", "35.00",
         // 135.00 € over 1000 km; 100 of 135 and 35 of 135.
         "0.135", "74.1", "25.9"},
        {"BiFuelAlternatingTanks",
         Km(Energy::Cng, Economy::KmPerKg, Energy::Gasoline, Economy::LitresPer100Km),
         // 12 kg over 300 km (25.0 km/kg), 28 kg over 400 km (14.3): 40 kg, 60.00 €.
         {{"2/1/2025", "1000", "1300", "12", "1.50"}, {"4/1/2025", "1500", "1900", "28", "1.50"}},
         // Petrol between them: 14 L over 200 km (7.0 L/100 km), 6 L over 100 km (6.0): 20 L, 40.00 €.
         {{"3/1/2025", "1300", "1500", "14", "2.00"}, {"5/1/2025", "1900", "2000", "6", "2.00"}},
         // 1000 km / 40 kg = 25.0 km/kg; km/kg is better higher.
         {{"OS0", "2"}, {"OS1", "60.00"}, {"GS1", "40.0"}, {"GS5", "25.0"}, {"GS6", "25.0"}, {"GS7", "14.3"},
          {"GS8", "0.060"}, {"GS11", "1.50"}, {"OS37", "100.00"}, {"AH43", "100.00"}},
         // 20 L / 1000 km = 2.0 L/100 km, the worst fill-up 7.0 and the best 6.0.
         {"2", "20.0", "20", "2", "0.4", "2.0", "7.0", "6.0", "0.040", "0.140", "0.120", "2.00", "2.00", "2.00"},
         "2", "40.00", "0.100", "60.0", "40.0"},
    };
}

class EnergyStatistics : public test::StatsFixture, public ::testing::WithParamInterface<EnergyCase> {};

TEST_P(EnergyStatistics, EachEnergyOverTheRangesDistanceAndBothTogether) {
    const EnergyCase& c = GetParam();
    ASSERT_TRUE(WriteVehicleUnits(files, prompter, "ABC123", c.units));
    state.CurrentUnits = c.units;
    Table(Gasoline, c.first);
    Table(SecondFuel, c.second);
    StatisticsForm form(state, {});
    SetRange(form.Sheet(), "1/1/2025", "1/1/2026", "1000", "2000");
    form.Calculate();
    EXPECT_EQ(Texts(), std::vector<std::string>{});
    ExpectCells(form.Sheet(), {{"TMi", "1000.0"}, {"TMo", "12.0"}});
    ExpectCells(form.Sheet(), c.cells);
    const StatisticsTexts t = SheetTexts(form.Sheet());
    for (std::size_t i = 0; i < kGasolineCells; ++i) EXPECT_EQ(t.GS2[i], c.second_figures[i]) << "GS2 " << i;
    EXPECT_EQ(t.OS2[Entries], c.secondEntries);
    EXPECT_EQ(t.OS2[TotalAmount], c.secondTotal);
    EXPECT_EQ(t.AH2[1], c.secondTotal) << "the year 2025";
    EXPECT_EQ(t.BothCostPerMile, c.both);
    EXPECT_EQ(t.FirstShare, c.firstShare);
    EXPECT_EQ(t.SecondShare, c.secondShare);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnergyStatistics, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

using OneEnergyStatistics = test::StatsFixture;

TEST_F(OneEnergyStatistics, AGasolineCarsSheetHasNoSecondEnergyAndItsTableIsNotRead) {
    Table(Gasoline, {{"2/1/2025", "1000", "1400", "30", "2.00"}});
    // A seventh table left from an earlier choice counts nowhere.
    Table(SecondFuel, {{"3/1/2025", "1400", "1600", "40", "0.50"}});
    StatisticsForm form(state, {});
    SetRange(form.Sheet(), "1/1/2025", "1/1/2026", "1000", "2000");
    form.Calculate();
    EXPECT_FALSE(form.Sheet().HasSecond);
    ExpectCells(form.Sheet(), {{"OS1", "60.00"}, {"OS37", "60.00"}, {"AH43", "60.00"}});
    EXPECT_EQ(SheetTexts(form.Sheet()).OS2[TotalAmount], "");
}

} // namespace
} // namespace tukan

namespace tukan {
namespace {

using DefaultRange = test::StatsFixture;

TEST_F(DefaultRange, EndsAtTheHighestReadingOfEitherEnergysTable) {
    Table(Gasoline, {{"2/1/2025", "1000", "1800", "30", "2.00"}});
    Table(SecondFuel, {{"3/1/2025", "1800", "2000.04", "40", "0.50"}, {"3/5/2025", "", "", "10", "0.30"}});
    EXPECT_EQ(HighestEndMileage(state), 1800) << "a gasoline car has no second table";
    state.CurrentUnits.second = Energy::Electricity;
    state.CurrentUnits.secondEconomy = Economy::MilesPerKwh;
    EXPECT_EQ(HighestEndMileage(state), 2000.04);
    StatisticsSheet sheet;
    FillDefaultRange(state, sheet);
    EXPECT_EQ(sheet.EMBox, "2000.1");
}

} // namespace
} // namespace tukan
