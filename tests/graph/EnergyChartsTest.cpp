#include "graph/GraphData.h"
#include "graph/Series.h"

#include "support/StateFixture.h"
#include "storage/Columns.h"
#include "support/EuroVehicle.h"

#include <gtest/gtest.h>

namespace tukan::test {
namespace {

using std::chrono::year;

Date D(int y, unsigned m, unsigned d) { return year{y} / m / d; }

// A plug-in hybrid in km, litres and euros: kWh per 100 km for its charges.
VehicleUnits PlugInHybrid() {
    VehicleUnits u = test::KmEuroUnits();
    u.second = Energy::Electricity;
    u.secondEconomy = Economy::KwhPer100Km;
    return u;
}

// Worked out by hand: each row's distance runs from the row before it in its
// own table; the charge at home has no reading.
//   petrol   1/10  600 km 30 L -> 5.0 L/100 km, 54.00 €;  2/20  800 km 32 L -> 4.0, 59.20 €
//   charges  1/5   300 km 15 kWh -> 5.0 kWh/100 km, 6.00 €;  1/25 home 20 kWh, 6.00 €
//            2/5   800 km 24 kWh -> 3.0, 12.00 €;  2/28  600 km 36 kWh -> 6.0, 16.20 €
ExpenseTables HybridTables() {
    ExpenseTables t;
    t.byMode[Gasoline] = {{"1/10/24", "10000", "10600", "30", "1.80", ""},
                          {"2/20/24", "10600", "11400", "32", "1.85", ""}};
    t.byMode[Maintenance] = {{"2/12/24", "11000", "Inspection", "Garage", "100", ""}};
    t.byMode[SecondFuel] = {{"1/5/24", "9800", "10100", "15", "0.40", ""},
                            {"1/25/24", "", "", "20", "0.30", "home"},
                            {"2/5/24", "10100", "10900", "24", "0.50", "public"},
                            {"2/28/24", "10900", "11500", "36", "0.45", ""}};
    return t;
}

std::string Values(const std::vector<DatedValue>& points) {
    std::string s;
    for (const DatedValue& p : points) {
        s += std::to_string(static_cast<unsigned>(p.date.month())) + "/" +
             std::to_string(static_cast<unsigned>(p.date.day())) + " " + PlainDecimal(p.value) + "; ";
    }
    return s;
}

TEST(EnergyCharts, EachEnergysEconomyAndPriceInItsOwnUnits) {
    const ExpenseTables t = HybridTables();
    const VehicleUnits u = PlugInHybrid();
    const MpgSeries petrol = MilesPerGallon(t, {}, 2026, u, Gasoline);
    EXPECT_EQ(Values(petrol.points), "1/10 5; 2/20 4; ");
    EXPECT_DOUBLE_EQ(petrol.average, 62 * 100.0 / 1400);
    EXPECT_EQ(petrol.best, 1);
    EXPECT_EQ(petrol.worst, 0);

    // The home charge has no point, but its 20 kWh fed the distance the points
    // cover; lower kWh per 100 km is better.
    const MpgSeries charges = MilesPerGallon(t, {}, 2026, u, SecondFuel);
    EXPECT_EQ(Values(charges.points), "1/5 5; 2/5 3; 2/28 6; ");
    EXPECT_DOUBLE_EQ(charges.average, (75 + 20) * 100.0 / 1700);
    EXPECT_EQ(charges.best, 1);
    EXPECT_EQ(charges.worst, 2);
    EXPECT_EQ(ChargesWithoutReading(t, {}, 2026, u, SecondFuel), 1);
    EXPECT_EQ(ChargesWithoutReadingNote(1), "1 charge without an odometer reading has no point of its own; the "
                                            "average counts its kWh up to the last point.");
    EXPECT_EQ(ChargesWithoutReadingNote(2), "2 charges without an odometer reading have no point of their own; the "
                                            "average counts their kWh up to the last point.");
    // A charge at home after the last point fed no distance shown yet.
    ExpenseTables later = t;
    later.byMode[SecondFuel].push_back({"3/5/24", "", "", "10", "0.30", "home"});
    EXPECT_DOUBLE_EQ(MilesPerGallon(later, {}, 2026, u, SecondFuel).average, (75 + 20) * 100.0 / 1700);
    EXPECT_EQ(ChargesWithoutReading(t, {}, 2026, u, Gasoline), 0) << "a petrol fill-up is no charge";
    // A range from February: only its charges, the home charge left out with January.
    const DateRange february{D(2024, 2, 1), D(2024, 2, 29)};
    const MpgSeries inFebruary = MilesPerGallon(t, february, 2026, u, SecondFuel);
    EXPECT_EQ(Values(inFebruary.points), "2/5 3; 2/28 6; ");
    EXPECT_DOUBLE_EQ(inFebruary.average, 60 * 100.0 / 1400);
    EXPECT_EQ(ChargesWithoutReading(t, february, 2026, u, SecondFuel), 0);

    EXPECT_EQ(Values(PricePerGallon(t, {}, 2026, Gasoline)), "1/10 1.8; 2/20 1.85; ");
    EXPECT_EQ(Values(PricePerGallon(t, {}, 2026, SecondFuel)), "1/5 0.4; 1/25 0.3; 2/5 0.5; 2/28 0.45; ");
}

TEST(EnergyCharts, CostsPerMonthAndYearSplitByEnergy) {
    const ExpenseTables t = HybridTables();
    auto describe = [](const std::vector<PeriodCosts>& periods) {
        std::string s;
        for (const PeriodCosts& p : periods) {
            s += std::to_string(p.month) + "/" + std::to_string(p.year) + ":";
            for (int m = 1; m <= 7; ++m) s += " " + p.byMode[m].ToText();
            s += " = " + p.Total().ToText() + "; ";
        }
        return s;
    };
    EXPECT_EQ(describe(MonthlyCosts(t, {}, 2026)),
              "1/2024: 54 0 0 0 0 0 12 = 66; 2/2024: 59.2 100 0 0 0 0 28.2 = 187.4; ");
    EXPECT_EQ(describe(YearlyCosts(t, {}, 2026)), "0/2024: 113.2 100 0 0 0 0 40.2 = 253.4; ");
    EXPECT_EQ(RowAmount(SecondFuel, t.byMode[SecondFuel][3]).ToText(), "16.2");
    // The charges count in the running total and in the span of the dates shown.
    const std::vector<CumulativePoint> running = CumulativeCost(t, {}, 2026);
    ASSERT_FALSE(running.empty());
    EXPECT_EQ(running.front().total.ToText(), "6");
    EXPECT_EQ(running.back().total.ToText(), "253.4");
    const auto span = DataSpan(t, 2026);
    ASSERT_TRUE(span);
    EXPECT_EQ(Values({{*span->from, 0}, {*span->to, 0}}), "1/5 0; 2/28 0; ");
}

// The chart list and each chart's caption and value axis, energy by energy.
TEST(EnergyCharts, TheChartListNamesEachEnergysCharts) {
    const VehicleUnits hybrid = PlugInHybrid();
    VehicleUnits biFuel = PlugInHybrid();
    biFuel.energy = Energy::Cng;
    biFuel.economy = Economy::KgPer100Km;
    biFuel.second = Energy::Gasoline;
    biFuel.secondEconomy = Economy::LitresPer100Km;
    VehicleUnits electric = PlugInHybrid();
    electric.energy = Energy::Electricity;
    electric.economy = Economy::KmPerKwh;
    electric.second.reset();
    struct Case {
        const VehicleUnits& units;
        std::vector<std::string> captions, axes;
    } cases[] = {
        {hybrid,
         {"Monthly costs by category", "Yearly totals by category", "Gasoline: L/100 km per fill-up",
          "Electricity: kWh/100 km per charge", "Gasoline: Price per litre", "Electricity: Price per kWh",
          "Gasoline: Cost per km per fill-up", "Cumulative cost of ownership"},
         {"Cost (€)", "Cost (€)", "L/100 km", "kWh/100 km", "€/L", "€/kWh", "€/km", "Cost (€)"}},
        {biFuel,
         {"Monthly costs by category", "Yearly totals by category", "CNG: kg/100 km per fill-up",
          "Gasoline: L/100 km per fill-up", "CNG: Price per kg", "Gasoline: Price per litre",
          "CNG: Cost per km per fill-up", "Cumulative cost of ownership"},
         {"Cost (€)", "Cost (€)", "kg/100 km", "L/100 km", "€/kg", "€/L", "€/km", "Cost (€)"}},
        {electric,
         {"Monthly costs by category", "Yearly totals by category", "km/kWh per charge", "Price per kWh",
          "Cost per km per charge", "Cumulative cost of ownership"},
         {"Cost (€)", "Cost (€)", "km/kWh", "€/kWh", "€/km", "Cost (€)"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> captions, axes;
        for (ChartKind k : ChartsOf(c.units)) {
            captions.push_back(UnitsCaption(k, c.units));
            axes.push_back(ValueAxisTitle(k, c.units));
        }
        EXPECT_EQ(captions, c.captions);
        EXPECT_EQ(axes, c.axes);
    }
    // A vehicle with one energy keeps its six charts in their order.
    EXPECT_EQ(ChartsOf(VehicleUnits{}),
              (std::vector<ChartKind>{ChartKind::MonthlyCosts, ChartKind::YearlyCosts, ChartKind::MilesPerGallon,
                                      ChartKind::PricePerGallon, ChartKind::CostPerMile, ChartKind::CumulativeCost}));
    EXPECT_EQ(ChartTable(ChartKind::SecondEconomy), SecondFuel);
    EXPECT_EQ(ChartTable(ChartKind::SecondPrice), SecondFuel);
    EXPECT_EQ(ChartTable(ChartKind::MilesPerGallon), Gasoline);
}

struct EnergyTablesRead : StateFixture {};

TEST_F(EnergyTablesRead, TheSecondEnergysTableIsReadForAVehicleWithTwo) {
    const std::string head = "\"Hybrid\",\"1/1/24\",\"9800.0\"\r\n";
    Write("PHEV1.1DT", head + "\"1/10/24\",10000,10600,30,1.8,\"\"\r\n");
    Write("PHEV1.7DT", head + "\"1/5/24\",9800,10100,15,0.4,\"\"\r\n\"1/25/24\",,,20,0.3,\"home\"\r\n");
    std::vector<std::string> problems;
    const ExpenseTables t = ReadExpenseTables(files, "PHEV1", 2026, problems, PlugInHybrid());
    ASSERT_EQ(t.byMode[SecondFuel].size(), 2u);
    EXPECT_EQ(t.byMode[SecondFuel][1], (TableRow{"1/25/24", "", "", "20", "0.3", "home"}));
    EXPECT_EQ(t.byMode[Gasoline].size(), 1u);
    EXPECT_TRUE(problems.empty());
    // A vehicle with one energy has no seventh table, whatever lies in the folder.
    EXPECT_TRUE(ReadExpenseTables(files, "PHEV1", 2026, problems, VehicleUnits{}).byMode[SecondFuel].empty());
    // One that cannot be read is left out and said so.
    Write("PHEV1.7DT", head + "\"1/5/24\",9800\r\n");
    const ExpenseTables broken = ReadExpenseTables(files, "PHEV1", 2026, problems, PlugInHybrid());
    EXPECT_TRUE(broken.byMode[SecondFuel].empty());
    EXPECT_EQ(broken.byMode[Gasoline].size(), 1u);
    EXPECT_EQ(problems, std::vector<std::string>{"The second energy's table (PHEV1.7DT) cannot be read and is left "
                                                 "out: Input past end of file (Error # 62)"});
    EXPECT_TRUE(prompter.boxes.empty());
}

} // namespace
} // namespace tukan::test
