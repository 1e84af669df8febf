#include "compare/Comparison.h"
#include "compare/CompareFixture.h"
#include "support/EuroVehicle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tukan::compare {
namespace {

using namespace std::chrono;
using namespace test;

TEST(ComparisonPeriods, MonthsFollowTheCalendar) {
    struct Case {
        Date from, to;
        double months;
    };
    const Case cases[] = {
        {2026y / 1 / 1, 2026y / 12 / 31, 12},
        {2026y / 1 / 1, 2026y / 1 / 31, 1},
        {2026y / 1 / 1, 2026y / 1 / 15, 15.0 / 31},
        {2026y / 1 / 5, 2027y / 1 / 4, 12},
        {2026y / 7 / 1, 2026y / 12 / 31, 6},
        {2028y / 2 / 1, 2028y / 2 / 29, 1},
        {2026y / 3 / 2, 2026y / 3 / 1, 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(MonthsIn(c.from, c.to), c.months) << int(c.from.year());
}

TEST(ComparisonPeriods, YearAndLastTwelveMonths) {
    const Period y = YearPeriod(2026);
    EXPECT_EQ(y.from, 2026y / 1 / 1);
    EXPECT_EQ(y.to, 2026y / 12 / 31);
    const Period last = Last12Months(2027y / 1 / 4);
    EXPECT_EQ(last.from, 2026y / 1 / 5);
    EXPECT_EQ(last.to, 2027y / 1 / 4);
    // A leap day a year on has no twin: the year ago ends on the 28th.
    const Period leap = Last12Months(2028y / 2 / 29);
    EXPECT_EQ(leap.from, 2027y / 3 / 1);
}

TEST(ComparisonPeriods, ATypedRangeIsReadInTheVehiclesDateOrderOrRefusedWithItsForm) {
    const TypedPeriod ok = ReadPeriod("1/3/2026", "31/3/2026", DateOrder::DayMonthYear, kYear);
    ASSERT_TRUE(ok.period);
    EXPECT_EQ(ok.period->from, 2026y / 3 / 1);
    EXPECT_EQ(ok.period->to, 2026y / 3 / 31);
    EXPECT_EQ(ReadPeriod("3/1/2026", "31.3.", DateOrder::MonthDayYear, kYear).refusal,
              "The last date of the period is not a date. Type the date as month/day/year, for example 4/15/25.");
    EXPECT_EQ(ReadPeriod("3/31/2026", "3/1/2026", DateOrder::MonthDayYear, kYear).refusal,
              "The period ends before it starts: type the earlier date first.");
}

TEST(Comparison, TwoCarsInOneUnitSystem) {
    const Comparison c = Compare({CarA(), CarB()}, YearPeriod(2026), VehicleUnits{}, kYear);
    ASSERT_EQ(c.lines.size(), 2u);
    EXPECT_FALSE(c.mixedUnits);
    EXPECT_FALSE(c.mixedCurrencies);

    const Line& a = c.lines[0];
    // 600 mi on the 22 gal of the two fill-ups in 2026 (27.27 MPG); $30 + $42 of gasoline;
    // $792 in all over 12 months and 600 mi.
    const std::array<std::string, kColumnCount> aTexts{
        "Blue Civic", "AAA1", "600.0 Mi.", "22.00 Gal.", "27.3 MPG", "", "", "", "", "", "$72.00", "$120.00", "$600.00",
        kDash, kDash, kDash, "", "$792.00", "$1.320/Mi.", "$66.00"};
    EXPECT_EQ(a.texts, aTexts);

    const Line& b = c.lines[1];
    // Bought on 7/1: counted over the 6 months it was kept, 20,064 / 6 = 3,344.
    const std::array<std::string, kColumnCount> bTexts{
        "Red Truck", "BBB2", "400.0 Mi.", "16.00 Gal.", "25.0 MPG", "", "", "", "", "", "$64.00", kDash, kDash,
        kDash, "$20,000.00", kDash, "", "$20,064.00", "$50.160/Mi.", "$3,344.00"};
    EXPECT_EQ(b.texts, bTexts);

    ASSERT_EQ(c.totals.size(), 1u);
    // 1,000 mi on 38 gal (26.3 MPG); $20,856 over 1,000 mi; 66 + 3,344 a month.
    const std::array<std::string, kColumnCount> totals{
        "Totals", "", "1,000.0 Mi.", "38.00 Gal.", "26.3 MPG", "", "", "", "", "", "$136.00", "$120.00", "$600.00",
        kDash, "$20,000.00", kDash, "", "$20,856.00", "$20.856/Mi.", "$3,410.00"};
    EXPECT_EQ(c.totals[0].texts, totals);

    // The month of each amount: A's insurance in January, fill-ups in March and June, the oil change in April.
    ASSERT_EQ(c.monthLabels.size(), 12u);
    EXPECT_EQ(c.monthLabels[0], "Jan 2026");
    const std::vector<double> aMonthly{600, 0, 30, 120, 0, 42, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(c.monthly[0], aMonthly);
}

TEST(Comparison, KilometresAndMilesAreComparedInTheCommonUnits) {
    const Comparison c = Compare({CarA(), CarK()}, YearPeriod(2026), VehicleUnits{}, kYear);
    ASSERT_EQ(c.lines.size(), 2u);
    EXPECT_TRUE(c.mixedUnits);
    EXPECT_TRUE(c.mixedCurrencies);
    const Line& k = c.lines[1];
    // Its own: 500 km on 40 L, 8.0 L/100 km, 72 €, 0.144 €/km, 6 € a month.
    EXPECT_EQ(k.texts[DistanceOwn], "500,0 km");
    EXPECT_EQ(k.texts[VolumeOwn], "40,00 L");
    EXPECT_EQ(k.texts[EconomyOwn], "8,0 L/100 km");
    EXPECT_EQ(k.texts[GasolineCost], "72,00 \xE2\x82\xAC");
    EXPECT_EQ(k.texts[CostPerDistance], "0,144 \xE2\x82\xAC/km");
    EXPECT_EQ(k.texts[CostPerMonth], "6,00 \xE2\x82\xAC");
    // In miles and US gallons: 500 / 1.609344 = 310.69 mi, 40 / 3.785411784 = 10.567 gal, 29.40 MPG.
    EXPECT_EQ(k.texts[DistanceCommon], "310.7");
    EXPECT_EQ(k.texts[VolumeCommon], "10.57");
    EXPECT_EQ(k.texts[EconomyCommon], "29.4");
    EXPECT_NEAR(*k.keys[EconomyOwn], 29.4019, 1e-4);
    // The miles car's common columns repeat its own figures.
    EXPECT_EQ(c.lines[0].texts[DistanceCommon], "600.0");
    EXPECT_EQ(c.lines[0].texts[EconomyCommon], "27.3");

    // Dollars and euros are never added: a totals line each, in the common units.
    ASSERT_EQ(c.totals.size(), 2u);
    EXPECT_EQ(c.totals[0].texts[VehicleName], "Totals in $");
    EXPECT_EQ(c.totals[0].texts[TotalCost], "$792.00");
    EXPECT_EQ(c.totals[1].texts[VehicleName], "Totals in \xE2\x82\xAC");
    EXPECT_EQ(c.totals[1].texts[TotalCost], "72,00 \xE2\x82\xAC");
    EXPECT_EQ(c.totals[1].texts[DistanceOwn], "");
    EXPECT_EQ(c.totals[1].texts[DistanceCommon], "310.7");
    EXPECT_EQ(c.totals[1].texts[CostPerDistance], "0,232 \xE2\x82\xAC/Mi.");

    const std::vector<std::string> notes{
        "Distance and economy come from the period's fill-ups; cost per month counts the months from a vehicle's "
        "start date where it falls in the period.",
        "The vehicles measure in different units: the columns in Mi., Gal. and MPG convert each vehicle's figures, "
        "and the totals are in them.",
        "The vehicles pay in $ and \xE2\x82\xAC: amounts are never converted, so each currency has a totals line of "
        "its own."};
    EXPECT_EQ(c.notes, notes);
    EXPECT_EQ(RankingNote(c, TotalCost),
              "Ranked by Total across $ and \xE2\x82\xAC: amounts in different currencies are not converted.");
    EXPECT_EQ(RankingNote(c, EconomyOwn), "Ranked by Economy in the common units (Economy (MPG)).");
    EXPECT_EQ(RankingNote(c, VehicleName), "");
}

TEST(Comparison, AVehicleWithoutFillUpsShowsDashesNotZero) {
    const Comparison c = Compare({CarC()}, YearPeriod(2026), VehicleUnits{}, kYear);
    const Line& l = c.lines[0];
    for (int column : {DistanceOwn, VolumeOwn, EconomyOwn, GasolineCost, CostPerDistance})
        EXPECT_EQ(l.texts[static_cast<std::size_t>(column)], kDash) << column;
    EXPECT_EQ(l.texts[InsuranceCost], "$500.00");
    EXPECT_EQ(l.texts[TotalCost], "$500.00");
    EXPECT_EQ(l.texts[CostPerMonth], "$41.67");
    EXPECT_EQ(c.totals[0].texts[DistanceOwn], kDash);
    EXPECT_EQ(c.totals[0].texts[CostPerDistance], kDash);
}

TEST(Comparison, APeriodBeforeAnyDataHasNoFigureAtAll) {
    const Comparison c = Compare({CarA(), CarB()}, YearPeriod(2019), VehicleUnits{}, kYear);
    for (const Line& l : c.lines) {
        EXPECT_FALSE(l.anyData);
        for (int column = DistanceOwn; column < kColumnCount; ++column) {
            // Columns of other units and of a second energy are not shown.
            const bool hidden = (column >= DistanceCommon && column <= SecondEconomyOwn) || column == SecondFuelCost;
            EXPECT_EQ(l.texts[static_cast<std::size_t>(column)], hidden ? "" : kDash) << column;
        }
    }
    EXPECT_TRUE(c.totals.empty());
    EXPECT_EQ(c.notes.back(), kDash + " stands where a vehicle has no entry in the period (2 vehicles have none).");
}

// P: a full tank, a 4-gallon top-up marked partial, a full tank (a span of
// 400 mi on 12 gal), then one after a fill-up that was not logged.
FleetVehicle CarP() {
    FleetVehicle v;
    v.vehicle = {"Partial Pete", "PPP1", "1/1/20", "0.0"};
    v.Take(Gasoline, {Row({"2/1/26", "1000", "1300", "10", "3.00", ""}),
                          Row({"3/1/26", "1300", "1400", "4", "3.00", "[partial] top-up"}),
                          Row({"4/1/26", "1400", "1700", "8", "3.00", ""}),
                          Row({"6/1/26", "2500", "2800", "10", "3.00", "[missed fill-up before]"})}, kYear);
    return v;
}

TEST(Comparison, PartialAndMissedFillUpsCountOnlyWholeSpansInTheEconomy) {
    struct Case {
        const char* name;
        Period period;
        std::string distance, energy, economy;
    };
    const Case cases[] = {
        // The odometer moved 1,000 -> 2,800 on 32 gal; the economy runs over 300 mi / 10 gal and
        // 400 mi / 12 gal (the top-up's fuel counts toward the next full tank): 700 / 22 = 31.8.
        {"whole year", YearPeriod(2026), "1,800.0 Mi.", "32.00 Gal.", "31.8 MPG"},
        // From 3/15: the last reading before is 1,400; the full tank's span reaches back to
        // the top-up outside the period and the last one follows a missed fill-up: no economy.
        {"marker at the edge", {2026y / 3 / 15, 2026y / 12 / 31}, "1,400.0 Mi.", "18.00 Gal.", kDash},
    };
    for (const Case& c : cases) {
        const Line l = Compare({CarP()}, c.period, VehicleUnits{}, kYear).lines[0];
        EXPECT_EQ(l.texts[DistanceOwn], c.distance) << c.name;
        EXPECT_EQ(l.texts[VolumeOwn], c.energy) << c.name;
        EXPECT_EQ(l.texts[EconomyOwn], c.economy) << c.name;
    }
    // Without marks the same rows give the blended figure: 1,800 mi / 32 gal.
    FleetVehicle plain = CarP();
    for (FuelEntry& e : plain.fuel[0]) e.fill.marks = {};
    EXPECT_EQ(Compare({plain}, YearPeriod(2026), VehicleUnits{}, kYear).lines[0].texts[EconomyOwn], "56.3 MPG");
}

// E: an electric car in miles; a public charge with the odometer, one at
// home without it, another public one: 600 mi on 190 kWh.
FleetVehicle CarE() {
    FleetVehicle v;
    v.vehicle = {"Leaf", "EEE1", "1/1/20", "0.0"};
    v.units.energy = Energy::Electricity;
    v.units.economy = Economy::MilesPerKwh;
    v.Take(Gasoline, {Row({"1/10/26", "100", "400", "90", "0.15", ""}),
                          Row({"1/20/26", "", "", "40", "0.12", "home"}),
                          Row({"2/10/26", "400", "700", "60", "0.30", ""})}, kYear);
    return v;
}

TEST(Comparison, AChargeWithoutAReadingCountsItsEnergyAndCostAndBreaksNoDistance) {
    const Comparison c = Compare({CarA(), CarE()}, YearPeriod(2026), VehicleUnits{}, kYear);
    const Line& e = c.lines[1];
    EXPECT_EQ(e.texts[DistanceOwn], "600.0 Mi.");
    EXPECT_EQ(e.texts[VolumeOwn], "190.00 kWh");
    // 600 / 190 = 3.16 mi/kWh; 13.50 + 4.80 + 18.00 of charges.
    EXPECT_EQ(e.texts[EconomyOwn], "3.2 mi/kWh");
    EXPECT_EQ(e.texts[GasolineCost], "$36.30");
    // kWh are no gallons: the converted energy and economy stay blank, and a note says why.
    EXPECT_TRUE(c.mixedUnits);
    EXPECT_EQ(e.texts[DistanceCommon], "600.0");
    EXPECT_EQ(e.texts[VolumeCommon], kDash);
    EXPECT_EQ(e.texts[EconomyCommon], kDash);
    EXPECT_EQ(c.totals[0].texts[VolumeCommon], "22.00");
    EXPECT_EQ(c.totals[0].texts[EconomyCommon], "27.3");
    EXPECT_NE(std::find(c.notes.begin(), c.notes.end(),
                        "1 vehicle runs on an energy not measured in Gal.: its amount and economy are not converted."),
              c.notes.end());
}

// H: a plug-in hybrid in km and euros: petrol in the fuel table, charges in the seventh.
FleetVehicle CarH() {
    FleetVehicle v;
    v.vehicle = {"Outlander", "HYB1", "1/1/20", "0.0"};
    v.units = tukan::test::KmEuroUnits();
    v.units.second = Energy::Electricity;
    v.units.secondEconomy = Economy::KwhPer100Km;
    v.Take(Gasoline, {Row({"3/1/26", "1000", "1400", "10", "1.80", ""})}, kYear);
    v.Take(SecondFuel, {Row({"2/1/26", "", "", "30", "0.30", "home"}),
                            Row({"4/1/26", "1400", "2000", "60", "0.40", ""})}, kYear);
    return v;
}

TEST(Comparison, APlugInHybridShowsEachEnergyOverTheOneOdometer) {
    const Comparison c = Compare({CarH(), CarK()}, YearPeriod(2026), tukan::test::KmEuroUnits(), kYear);
    EXPECT_TRUE(c.secondEnergy);
    EXPECT_FALSE(c.mixedUnits);
    const Line& h = c.lines[0];
    // One odometer over both tables: 1,000 -> 2,000 km. Petrol 10 L over it (1.0 L/100 km),
    // 90 kWh of charges (9.0 kWh/100 km); 18 € of petrol, 9 + 24 € of charges.
    EXPECT_EQ(h.texts[DistanceOwn], "1.000,0 km");
    EXPECT_EQ(h.texts[VolumeOwn], "10,00 L");
    EXPECT_EQ(h.texts[EconomyOwn], "1,0 L/100 km");
    EXPECT_EQ(h.texts[SecondVolumeOwn], "90,00 kWh");
    EXPECT_EQ(h.texts[SecondEconomyOwn], "9,0 kWh/100 km");
    EXPECT_EQ(h.texts[GasolineCost], "18,00 \xE2\x82\xAC");
    EXPECT_EQ(h.texts[SecondFuelCost], "33,00 \xE2\x82\xAC");
    EXPECT_EQ(h.texts[TotalCost], "51,00 \xE2\x82\xAC");
    EXPECT_EQ(h.texts[CostPerDistance], "0,051 \xE2\x82\xAC/km");
    // The car with one energy has no second one to show.
    EXPECT_EQ(c.lines[1].texts[SecondVolumeOwn], "");
    EXPECT_EQ(c.lines[1].texts[SecondFuelCost], kDash);
    EXPECT_EQ(c.totals[0].texts[SecondFuelCost], "33,00 \xE2\x82\xAC");
    EXPECT_EQ(c.totals[0].texts[TotalCost], "123,00 \xE2\x82\xAC");
    EXPECT_EQ(ColumnHeading(SecondFuelCost, c.common), "Second Fuel");
}

TEST(Comparison, ATableThatCouldNotBeReadWholeIsNamed) {
    FleetVehicle h = CarH();
    h.unreadable = {Maintenance, SecondFuel};
    const Comparison c = Compare({h}, YearPeriod(2026), tukan::test::KmEuroUnits(), kYear);
    EXPECT_EQ(c.notes.back(),
              "Tables that could not be read whole count only what was read: HYB1 (Maintenance) and HYB1 (Second energy).");
}

TEST(Comparison, SortingKeepsVehiclesWithoutAFigureLast) {
    Comparison c = Compare({CarC(), CarA(), CarB()}, YearPeriod(2026), VehicleUnits{}, kYear);
    auto plates = [&] {
        std::vector<std::string> p;
        for (const Line& l : c.lines) p.push_back(l.plate);
        return p;
    };
    SortLines(c, CostPerDistance, true);
    EXPECT_EQ(plates(), (std::vector<std::string>{"BBB2", "AAA1", "CCC3"}));
    SortLines(c, CostPerDistance, false);
    EXPECT_EQ(plates(), (std::vector<std::string>{"AAA1", "BBB2", "CCC3"}));
    SortLines(c, VehicleName, false);
    EXPECT_EQ(plates(), (std::vector<std::string>{"AAA1", "CCC3", "BBB2"}));
    // The monthly figures move with their lines.
    EXPECT_EQ(c.monthly[0][0], 600);
    SortLines(c, TotalCost, true);
    EXPECT_EQ(plates(), (std::vector<std::string>{"BBB2", "AAA1", "CCC3"}));
}

TEST(Comparison, CsvHoldsPlainNumbersAndTheUnits) {
    const Comparison c = Compare({CarA(), CarK()}, YearPeriod(2026), VehicleUnits{}, kYear);
    EXPECT_EQ(ComparisonFileName(c), "Vehicle Comparison 2026-01-01 to 2026-12-31.csv");
    EXPECT_EQ(ComparisonCsv(c),
              "Vehicle,Plate,Currency,Distance,Distance Unit,Energy,Energy Unit,Economy,Economy Unit,Distance (Mi.),"
              "Energy (Gal.),Economy (MPG),Fuel,Maintenance,Insurance,DMV,Purchase,Other,Total,Cost per Distance,"
              "Cost per Month\r\n"
              "Blue Civic,AAA1,$,600.0,Mi.,22.00,Gal.,27.3,MPG,600.0,22.00,27.3,72.00,120.00,600.00,,,,792.00,1.320,"
              "66.00\r\n"
              "Golf,KM1,\xE2\x82\xAC,500.0,km,40.00,L,8.0,L/100 km,310.7,10.57,29.4,72.00,,,,,,72.00,0.144,6.00\r\n"
              "Totals in $,,$,,,,,,,600.0,22.00,27.3,72.00,120.00,600.00,,,,792.00,1.320,66.00\r\n"
              "Totals in \xE2\x82\xAC,,\xE2\x82\xAC,,,,,,,310.7,10.57,29.4,72.00,,,,,,72.00,0.232,6.00\r\n");
}

TEST(Comparison, PeriodTextFollowsTheCommonDateOrder) {
    EXPECT_EQ(PeriodText(Compare({}, YearPeriod(2026), VehicleUnits{}, kYear), kYear), "1/1/2026 to 12/31/2026");
    EXPECT_EQ(PeriodText(Compare({}, YearPeriod(2026), tukan::test::KmEuroUnits(), kYear), kYear),
              "1/1/2026 to 31/12/2026");
}

} // namespace
} // namespace tukan::compare
