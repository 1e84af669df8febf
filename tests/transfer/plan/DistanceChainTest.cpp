/*
 * Checks how fill-ups are strung together by their odometer readings. ChainBreak judges one step,
 * from the end of the fill-up before to the next reading, and returns the reason for starting a
 * new chain, or an empty text. DistanceChain collects records through Add; Link then hands usable
 * fill-ups to a callback as rows and puts the refused ones into a FateBook. The helper Chained
 * runs that sequence and returns the outcome as text.
 */
#include "transfer/plan/DistanceChain.h"

#include "support/EuroVehicle.h"

#include <gtest/gtest.h>

namespace tukan::transfer {
namespace {

using namespace std::chrono_literals;

TEST(ChainBreak, AYearsGapOrAnEconomyNoCarGivesSaidInTheVehiclesUnits) {
    struct Case {
        const char* what;
        VehicleUnits vehicle;
        ChainEnd from;
        double end, volume;
        bool partial;
        std::string why;
    };
    const VehicleUnits euro = tukan::test::KmEuroUnits();
    // A step is judged by time and by economy. 38360 miles on 10.4 gallons make 3688.5 MPG, and 40
    // L over 1.5 km make 40 / 1.5 x 100 = 2666.7 L/100 km, both beyond belief. The partial fill-up
    // has the same figures as the case before it and still passes. Where the earlier date is
    // nullopt, the year gap cannot apply and economy alone decides.
    const Case cases[] = {
        {"a usual fill-up", VehicleUnits{}, {1000, 2024y / 1 / 5}, 1300, 10, false, ""},
        {"more than a year on", VehicleUnits{}, {1000, 2023y / 1 / 4}, 1300, 10, false,
         "a new distance chain: more than a year after the fill-up before (1/4/2023)"},
        {"the year gap in the vehicle's date order", euro, {1000, 2023y / 1 / 4}, 1300, 40, false,
         "a new distance chain: more than a year after the fill-up before (4/1/2023)"},
        {"too far on its fuel", VehicleUnits{}, {1000, std::nullopt}, 39360, 10.4, false,
         "a new distance chain: 38360 Mi. on 10.400 Gal. would be 3688.5 MPG"},
        {"too little for its fuel", VehicleUnits{}, {1000, std::nullopt}, 1001, 10, false,
         "a new distance chain: 1 Mi. on 10.000 Gal. would be 0.1 MPG"},
        {"partial: its own figure is no guide", VehicleUnits{}, {1000, std::nullopt}, 1001, 10, true, ""},
        {"in km, litres and L/100 km", euro, {1000, std::nullopt}, 1001.5, 40, false,
         "a new distance chain: 1,5 km on 40,000 L would be 2666,7 L/100 km"},
        {"no distance at all", euro, {1000, std::nullopt}, 1000, 40, false,
         "a new distance chain: 0 km on 40,000 L would be no distance driven"},
        {"a usual one in km", euro, {1000, std::nullopt}, 1600, 40, false, ""},
    };
    for (const Case& c : cases) {
        // Source units equal the vehicle's here, so the figures in the cases are already in the
        // units of the message.
        ToVehicleUnits units(c.vehicle.distance, c.vehicle.volume, c.vehicle, 2026);
        EXPECT_EQ(ChainBreak(c.from, c.end, 2024y / 1 / 20, c.volume, c.partial, units), c.why) << c.what;
    }
}

// A plug-in hybrid's odometer also moves on its other energy: 400 km between
// two charges of 12 kWh is no break there, as it would be for an electric car.
TEST(ChainBreak, AVehicleWithTwoEnergiesGoesFarOnLittleOfEither) {
    VehicleUnits electric = tukan::test::KmEuroUnits();
    electric.energy = Energy::Electricity;
    electric.economy = Economy::KwhPer100Km;
    ToVehicleUnits units(Distance::Kilometres, Volume::Litres, electric, 2026);
    // 2 kWh over 400 km are 0.5 kWh/100 km, too little for a vehicle that runs on electricity
    // alone.
    EXPECT_EQ(ChainBreak({1000, std::nullopt}, 1400, 2024y / 1 / 20, 2, false, units),
              "a new distance chain: 400 km on 2,000 kWh would be 0,5 kWh/100 km");
    // The last argument marks a vehicle with two energies, which lifts the limit on going too far.
    EXPECT_EQ(ChainBreak({1000, std::nullopt}, 1400, 2024y / 1 / 20, 2, false, units, true), "");
    // Too short a way for what was charged is a break all the same.
    EXPECT_EQ(ChainBreak({1000, std::nullopt}, 1000.5, 2024y / 1 / 20, 40, false, units, true),
              "a new distance chain: 0,5 km on 40,000 kWh would be 8000 kWh/100 km");
}

// Leaves the unit price unset, so a price in the row has to come from total and volume unless a
// test sets one.
SourceRecord FillUp(int line, std::string date, std::optional<double> odometer, std::optional<double> volume,
                    std::optional<double> total) {
    SourceRecord r;
    r.line = line;
    r.dateText = std::move(date);
    r.odometer = odometer;
    r.volume = volume;
    r.total = total;
    return r;
}

struct ChainRun {
    std::string rows, fates;
    bool pricedWithoutTotal = false;
};

// Runs a list of records through a chain the way an import does: Add for each record in the order
// given, then a single Link. The plan lives only inside this function, so rows and reasons are
// copied out as text before it ends.
ChainRun Chained(std::vector<SourceRecord> records, const std::vector<TableRow>& gasoline, const VehicleUnits& vehicle,
             Distance sourceDistance, Volume sourceVolume) {
    ImportPlan plan;
    FateBook fates(plan);
    ToVehicleUnits units(sourceDistance, sourceVolume, vehicle, 2026);
    DistanceChain chain(gasoline, 2026, units);
    for (SourceRecord& r : records) {
        // The date must be read before the record is moved into the chain. ParseDate's result is
        // dereferenced unchecked, so the records of a test need readable dates.
        const Date date = *ParseDate(r.dateText, 2026);
        chain.Add(std::move(r), date, -1);
    }
    ChainRun run;
    chain.Link(fates, [&](Pending&& p) {
        run.rows += std::to_string(p.line) + ":";
        for (const std::string& cell : p.row) run.rows += cell + "|";
        run.rows += "\n";
    });
    // Linked rows leave no fate here, so this text lists refusals alone.
    for (const LineFate& f : plan.fates) run.fates += std::to_string(f.line) + " " + plan.Reason(f) + "\n";
    run.pricedWithoutTotal = chain.PricedWithoutTotal();
    return run;
}

TEST(DistanceChain, FillUpsInTimeOrderEachStartingWhereTheOneBeforeEnded) {
    std::vector<SourceRecord> records;
    records.push_back(FillUp(2, "2/10/2024", 20800, 38.5, 61.6));
    records.push_back(FillUp(1, "1/15/2024", 20180, 40, 63.96));
    records.push_back(FillUp(3, "2/20/2024", 20500, 30, 48));    // below the one before
    records.push_back(FillUp(4, "2/25/2024", 21300, -5, 10));    // a negative volume
    records.push_back(FillUp(5, "3/1/2024", 21300, std::nullopt, 20));
    const ChainRun run =
        Chained(std::move(records), {}, tukan::test::KmEuroUnits(), Distance::Kilometres, Volume::Litres);
    EXPECT_EQ(run.rows, "1:1/15/2024|20180|20180|40.000|1.599|[first: distance unknown]|\n"
                        "2:2/10/2024|20180|20800|38.500|1.600||\n");
    EXPECT_EQ(run.fates, "3 odometer 20500 km is below the previous fill-up's 20800\n"
                         "4 volume -5 is negative\n"
                         "5 a cost without a volume is not a fill-up\n");
    EXPECT_FALSE(run.pricedWithoutTotal);
}

TEST(DistanceChain, TheFirstFillUpStartsWhereTheTableEndsInTheVehiclesUnits) {
    // The table ends at 1000 miles; the file counts in km and litres.
    const std::vector<TableRow> gasoline = {{"1/1/2024", "700", "1000", "10.000", "3.00", ""}};
    std::vector<SourceRecord> records;
    // 2092.147 km are 1300 miles and 37.854 L are 10.000 gallons. The price goes the other way:
    // 0.80 a litre x 3.785412 = 3.0283 a gallon.
    records.push_back(FillUp(1, "1/10/2024", 2092.147, 37.854, std::nullopt));
    records.back().unitPrice = 0.80;
    const ChainRun run = Chained(std::move(records), gasoline, VehicleUnits{}, Distance::Kilometres, Volume::Litres);
    // The start is the table's last End cell, 1000, already in miles and not converted. As it is
    // known, the row carries no "distance unknown" note.
    EXPECT_EQ(run.rows, "1:1/10/2024|1000|1300|10.000|3.0283||\n");
    EXPECT_EQ(run.fates, "");
    // Set because the price was taken from the source's unit price, with no total to work it out
    // from.
    EXPECT_TRUE(run.pricedWithoutTotal);
}

} // namespace
} // namespace tukan::transfer
