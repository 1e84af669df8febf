/*
 * Checks that the energy a vehicle runs on carries through its arithmetic, its words and its units
 * file. The arithmetic tests hand distances and amounts to EconomyOf and compare economies by
 * whether lower is better. The word tests look at headings, labels, the choices offered, and how
 * OneEnergy splits a vehicle of two energies into one set of units for each. The file tests write
 * and read the units through the fixture's folder, where a box in the prompter means that the
 * reader complained.
 */
#include "units/Energy.h"
#include "units/UnitsFile.h"

#include "storage/Columns.h"
#include "support/StateFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tukan::test {
namespace {

// Builds units for one energy. The volume follows the distance, US gallons with miles and litres
// with kilometres, even for energies counted in kWh or kg; whatever is not set here keeps its
// default, so there is no second energy.
VehicleUnits Runs(Energy energy, Distance distance, Economy economy, std::string currency = "$") {
    VehicleUnits u;
    u.distance = distance;
    u.volume = distance == Distance::Miles ? Volume::UsGallons : Volume::Litres;
    u.economy = economy;
    u.currency = std::move(currency);
    u.energy = energy;
    return u;
}

TEST(EnergyArithmetic, EveryEconomyOfEveryEnergyAndUnitPair) {
    // Each figure worked out by hand: distance and amount in the vehicle's units.
    struct Case {
        Energy energy;
        Distance distance;
        Economy economy;
        double driven, amount;
        // Empty where no economy can be given, which is not the same as a figure of 0.
        std::optional<double> figure;
    };
    // Distance per amount is a plain quotient: 300 mi on 100 kWh is 3. The per-100 form turns it
    // round: 100 * 100 / 300 is 33.3. Where the economy names the other distance, the driven one
    // is converted first: 321.8688 km is 200 mi, so 30 kWh gives 30 * 100 / 200 = 15 kWh per 100
    // mi.
    const Case cases[] = {
        // A charge in kWh: distance per kWh, kWh per 100 of a distance.
        {Energy::Electricity, Distance::Miles, Economy::MilesPerKwh, 300, 100, 3.0},
        {Energy::Electricity, Distance::Miles, Economy::KwhPer100Miles, 300, 100, 100.0 / 3},
        {Energy::Electricity, Distance::Kilometres, Economy::KmPerKwh, 250, 40, 6.25},
        {Energy::Electricity, Distance::Kilometres, Economy::KwhPer100Km, 250, 40, 16.0},
        // The other distance: 100 mi = 160.9344 km, kWh never converted.
        {Energy::Electricity, Distance::Miles, Economy::KwhPer100Km, 100, 25, 2500 / 160.9344},
        {Energy::Electricity, Distance::Kilometres, Economy::MilesPerKwh, 160.9344, 10, 10.0},
        {Energy::Electricity, Distance::Miles, Economy::KmPerKwh, 100, 32.18688, 5.0},
        {Energy::Electricity, Distance::Kilometres, Economy::KwhPer100Miles, 321.8688, 30, 15.0},
        // CNG in kg.
        {Energy::Cng, Distance::Kilometres, Economy::KmPerKg, 400, 16, 25.0},
        {Energy::Cng, Distance::Kilometres, Economy::KgPer100Km, 400, 16, 4.0},
        {Energy::Cng, Distance::Miles, Economy::MilesPerKg, 250, 10, 25.0},
        {Energy::Cng, Distance::Miles, Economy::KgPer100Miles, 250, 10, 4.0},
        {Energy::Cng, Distance::Kilometres, Economy::KgPer100Miles, 160.9344, 4, 4.0},
        // Liquid fuels keep their volume economies.
        {Energy::Diesel, Distance::Kilometres, Economy::LitresPer100Km, 500, 35, 7.0},
        {Energy::Lpg, Distance::Miles, Economy::MpgUs, 300, 10, 30.0},
        {Energy::Lpg, Distance::Kilometres, Economy::KmPerLitre, 360, 40, 9.0},
        // A zero-kWh charge has no figure; nor has a per-100 figure without distance.
        {Energy::Electricity, Distance::Kilometres, Economy::KmPerKwh, 50, 0, std::nullopt},
        {Energy::Electricity, Distance::Kilometres, Economy::KwhPer100Km, 50, 0, std::nullopt},
        {Energy::Electricity, Distance::Kilometres, Economy::KwhPer100Km, 0, 11, std::nullopt},
        {Energy::Cng, Distance::Miles, Economy::KgPer100Miles, -5, 11, std::nullopt},
        // A charge at home without odometer: no distance, so no distance per kWh either.
        {Energy::Electricity, Distance::Miles, Economy::MilesPerKwh, 0, 11, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EconomyName(c.economy) + " " + std::to_string(c.driven) + "/" + std::to_string(c.amount));
        const auto got = EconomyOf(c.driven, c.amount, Runs(c.energy, c.distance, c.economy));
        // Has to stop the test on a mismatch, because the next line reads c.figure as soon as got
        // holds a value. At zero distance the two forms part: 0 mi on 11 kWh is 0.0 mi/kWh, but
        // the per-100 form would divide by zero and has no figure.
        ASSERT_EQ(got.has_value(), c.figure.has_value());
        if (got) EXPECT_NEAR(*got, *c.figure, 1e-9);
    }
}

TEST(EnergyArithmetic, BestAndWorstPerEconomy) {
    struct Case {
        Economy economy;
        bool lowerIsBetter;
    };
    const Case cases[] = {
        {Economy::MpgUs, false},          {Economy::LitresPer100Km, true}, {Economy::MilesPerKwh, false},
        {Economy::KmPerKwh, false},       {Economy::KwhPer100Miles, true}, {Economy::KwhPer100Km, true},
        {Economy::MilesPerKg, false},     {Economy::KmPerKg, false},       {Economy::KgPer100Miles, true},
        {Economy::KgPer100Km, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EconomyName(c.economy));
        EXPECT_EQ(LowerIsBetter(c.economy), c.lowerIsBetter);
        // Both numbers are exact in binary and one of them is handed back unchanged, so plain
        // equality will do. For L/100 km the better is 14.5, for MPG it is 18.25.
        EXPECT_EQ(BetterOf(14.5, 18.25, c.economy), c.lowerIsBetter ? 14.5 : 18.25);
        EXPECT_EQ(WorseOf(14.5, 18.25, c.economy), c.lowerIsBetter ? 18.25 : 14.5);
    }
}

TEST(EnergyWords, TheFuelTableSpeaksItsEnergy) {
    struct Case {
        VehicleUnits units;
        const char* headings; // Gal., $/Gal., MPG, $/Mi. of the fuel table
        const char* used;
    };
    // The first row is the default vehicle, whose headings are the old gasoline ones. The others
    // change the amount, the currency, the distance or the economy, each of which shows in its own
    // part of the joined string.
    const Case cases[] = {
        {VehicleUnits{}, "Gal.|$/Gal.|MPG|$/Mi.", "Gallons of Gasoline Used:"},
        {Runs(Energy::Electricity, Distance::Miles, Economy::MilesPerKwh), "kWh|$/kWh|mi/kWh|$/Mi.",
         "kWh of Electricity Used:"},
        {Runs(Energy::Electricity, Distance::Miles, Economy::KwhPer100Miles), "kWh|$/kWh|kWh/100 mi|$/Mi.",
         "kWh of Electricity Used:"},
        {Runs(Energy::Electricity, Distance::Kilometres, Economy::KwhPer100Km, "€"), "kWh|€/kWh|kWh/100 km|€/km",
         "kWh of Electricity Used:"},
        {Runs(Energy::Cng, Distance::Kilometres, Economy::KmPerKg, "€"), "kg|€/kg|km/kg|€/km", "kg of CNG Used:"},
        {Runs(Energy::Cng, Distance::Kilometres, Economy::KgPer100Km), "kg|$/kg|kg/100 km|$/km", "kg of CNG Used:"},
        {Runs(Energy::Diesel, Distance::Kilometres, Economy::LitresPer100Km, "€"), "L|€/L|L/100 km|€/km",
         "Litres of Diesel Used:"},
        {Runs(Energy::Lpg, Distance::Miles, Economy::MpgUs), "Gal.|$/Gal.|MPG|$/Mi.", "Gallons of LPG Used:"},
    };
    for (const Case& c : cases) {
        std::string got;
        // Joins the four headings with a bar between them, so that one comparison covers them all.
        // The brackets around the choice are needed, since + binds tighter than ?:.
        for (int column : {GasColumn::Gallons, GasColumn::PricePerGallon, GasColumn::Mpg, GasColumn::CostPerMile})
            got += (got.empty() ? "" : "|") + Heading(Gasoline, column, c.units);
        EXPECT_EQ(got, c.headings);
        // Two marks are filled from different fields: [Gallons] from the unit of the amount and
        // [Gasoline] from the energy, so diesel in litres gives "Litres of Diesel Used:".
        EXPECT_EQ(UnitLabel("[Gallons] of [Gasoline] Used:", c.units), c.used);
    }
}

TEST(EnergyWords, ChoicesAndTheUnitsOfEachTable) {
    std::string offered;
    // Joined into one string, so the order of the choices is checked along with their words.
    for (const EnergyPair& p : EnergyChoices()) offered += EnergyChoice(p) + ";";
    EXPECT_EQ(offered, "Gasoline;Diesel;LPG;CNG (kg);Electricity (kWh);Plug-in hybrid: gasoline + electricity;"
                       "Plug-in hybrid: diesel + electricity;Bi-fuel: CNG + gasoline;Bi-fuel: LPG + gasoline;");
    // A pair counts only in an order that is offered: electricity comes second, after the fuel,
    // and an energy cannot be paired with itself.
    EXPECT_FALSE(IsEnergyChoice({Energy::Electricity, Energy::Gasoline}));
    EXPECT_FALSE(IsEnergyChoice({Energy::Gasoline, Energy::Gasoline}));

    // The economies in the vehicle's own distance come first and those in the other distance
    // follow: km/kWh leads for kilometres, mi/kg for miles.
    std::string economies;
    for (Economy e : EconomiesFor(Energy::Electricity, Distance::Kilometres, Volume::Litres))
        economies += EconomyChoice(e) + ";";
    EXPECT_EQ(economies, "km/kWh;kWh/100 km;mi/kWh;kWh/100 mi;");
    economies.clear();
    for (Economy e : EconomiesFor(Energy::Cng, Distance::Miles, Volume::UsGallons)) economies += EconomyChoice(e) + ";";
    EXPECT_EQ(economies, "mi/kg;kg/100 mi;km/kg;kg/100 km;");
    // For a liquid fuel the energy makes no difference: the list is that of the overload without
    // one.
    EXPECT_EQ(EconomiesFor(Energy::Diesel, Distance::Miles, Volume::UsGallons),
              EconomiesFor(Distance::Miles, Volume::UsGallons));

    // A plug-in hybrid in km: its petrol table is a plain petrol car's, its seventh table speaks kWh.
    VehicleUnits phev = Runs(Energy::Gasoline, Distance::Kilometres, Economy::LitresPer100Km, "€");
    phev.second = Energy::Electricity;
    phev.secondEconomy = Economy::KwhPer100Km;
    VehicleUnits petrol = phev;
    // OneEnergy has to clear the second energy and also set its economy back to MPG, as the
    // comparison below takes in both fields.
    petrol.second.reset();
    petrol.secondEconomy = Economy::MpgUs;
    EXPECT_EQ(OneEnergy(phev, false), petrol);
    // With true the second energy moves into the first place and brings its own economy along,
    // leaving no second behind.
    const VehicleUnits charges = OneEnergy(phev, true);
    EXPECT_EQ(charges.energy, Energy::Electricity);
    EXPECT_EQ(charges.economy, Economy::KwhPer100Km);
    EXPECT_FALSE(charges.second);
    // Two energies give two examples in one string, each in its own unit, and the first then names
    // its fuel. The date stays month first, because Runs sets no date order.
    EXPECT_EQ(FillUpExample(phev),
              "A fill-up of gasoline shows as: 4/15/2025,  41,234.5 km,  45.3 L at €1.659,  economy in L/100 km;  "
              "A charge shows as: 4/15/2025,  41,234.5 km,  45.3 kWh at €1.659,  economy in kWh/100 km");
    // A gasoline car of default units is the default vehicle, whose every text is as it always was.
    EXPECT_TRUE(OneEnergy(VehicleUnits{}, false).IsDefault());
    EXPECT_EQ(FillUpExample(VehicleUnits{}),
              "A fill-up shows as: 4/15/2025,  41,234.5 Mi.,  45.3 Gal. at $1.659,  economy in MPG");
}

using EnergyFile = StateFixture;

TEST_F(EnergyFile, TheEnergyIsASecondRecordOnlyWhereItIsNotGasoline) {
    struct Case {
        EnergyPair energies;
        Economy economy, secondEconomy;
        // Its four fields are the word energy, the first energy, the second energy and the economy
        // of the second. With a single energy the last two are written as empty strings.
        const char* second; // the record after the units
    };
    // The gasoline row has to stay first: it expects an empty folder, and the rows after it write
    // ABC123.UDT.
    const Case cases[] = {
        {{Energy::Gasoline, std::nullopt}, Economy::MpgUs, Economy::MpgUs, ""},
        {{Energy::Diesel, std::nullopt}, Economy::MpgUs, Economy::MpgUs, "\"energy\",\"diesel\",\"\",\"\"\r\n"},
        {{Energy::Lpg, std::nullopt}, Economy::MpgUs, Economy::MpgUs, "\"energy\",\"LPG\",\"\",\"\"\r\n"},
        {{Energy::Cng, std::nullopt}, Economy::KgPer100Miles, Economy::MpgUs, "\"energy\",\"CNG\",\"\",\"\"\r\n"},
        {{Energy::Electricity, std::nullopt}, Economy::MilesPerKwh, Economy::MpgUs,
         "\"energy\",\"electricity\",\"\",\"\"\r\n"},
        {{Energy::Gasoline, Energy::Electricity}, Economy::MpgUs, Economy::KwhPer100Miles,
         "\"energy\",\"gasoline\",\"electricity\",\"kWh/100 mi\"\r\n"},
        {{Energy::Diesel, Energy::Electricity}, Economy::MpgUs, Economy::MilesPerKwh,
         "\"energy\",\"diesel\",\"electricity\",\"mi/kWh\"\r\n"},
        {{Energy::Cng, Energy::Gasoline}, Economy::KmPerKg, Economy::MpgImperial,
         "\"energy\",\"CNG\",\"gasoline\",\"MPG imp\"\r\n"},
        {{Energy::Lpg, Energy::Gasoline}, Economy::MpgUs, Economy::MpgUs,
         "\"energy\",\"LPG\",\"gasoline\",\"MPG\"\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnergyChoice(c.energies));
        VehicleUnits u;
        u.energy = c.energies.first;
        u.second = c.energies.second;
        u.economy = c.economy;
        u.secondEconomy = c.secondEconomy;
        ASSERT_TRUE(WriteVehicleUnits(files, prompter, "ABC123", u));
        // The units record that should stand before the energy record. At most one of the terms
        // gives a word, so the third field is the name of the row's economy. A new row with
        // another economy needs a term here, or an empty field is expected.
        const std::string units = std::string("\"mi\",\"gal\",\"") + (c.economy == Economy::MpgUs ? "MPG" : "") +
                                  (c.economy == Economy::KgPer100Miles ? "kg/100 mi" : "") +
                                  (c.economy == Economy::MilesPerKwh ? "mi/kWh" : "") +
                                  (c.economy == Economy::KmPerKg ? "km/kg" : "") +
                                  "\",\"$\",\"before\",\"point\",\"m/d/y\"\r\n";
        if (c.energies == EnergyPair{}) {
            EXPECT_EQ(Listing(), "") << "a gasoline car of default units keeps its folder as it was";
        } else {
            // Compares the whole file byte for byte, quotes and line ends included.
            EXPECT_EQ(Read("ABC123.UDT"), units + c.second);
        }
        // The round trip has to give back every field that was set. In the gasoline row there is
        // no file, and reading still gives the default units without a box.
        EXPECT_EQ(ReadVehicleUnits(files, prompter, "ABC123"), u);
        EXPECT_TRUE(prompter.boxes.empty());
    }
}

TEST_F(EnergyFile, AnEnergyRecordThatDoesNotFitIsDamaged) {
    const std::string units = "\"km\",\"L\",\"L/100 km\",\"€\",\"after\",\"comma\",\"d/m/y\"\r\n";
    // Apart from the first, these begin with a sound units record, so the fault lies in the energy
    // record: an unknown energy, an economy that does not fit its energy, a pair that is not
    // offered, or missing fields. Gasoline with LPG is refused although LPG with gasoline is a
    // choice.
    const std::string damaged[] = {
        "\"km\",\"L\",\"kWh/100 km\",\"€\",\"after\",\"comma\",\"d/m/y\"\r\n", // a gasoline car in kWh
        units + "\"energy\",\"hydrogen\",\"\",\"\"\r\n",
        units + "\"energy\",\"electricity\",\"\",\"\"\r\n",                 // a charge in litres
        units + "\"energy\",\"gasoline\",\"electricity\",\"L/100 km\"\r\n", // charges in litres
        units + "\"energy\",\"gasoline\",\"electricity\",\"\"\r\n",
        units + "\"energy\",\"gasoline\",\"gasoline\",\"L/100 km\"\r\n", // no such pair
        units + "\"energy\",\"gasoline\",\"LPG\",\"L/100 km\"\r\n",      // nor this order
        units + "\"energy\",\"diesel\"\r\n",
    };
    for (const std::string& bytes : damaged) {
        // Emptied on each pass, so that the count below is of this file's boxes alone.
        prompter.boxes.clear();
        Write("ABC123.UDT", bytes);
        // One bad record discards the whole file: the kilometres, litres and euro of the sound
        // units record are dropped too, and the default vehicle comes back with a single box.
        EXPECT_TRUE(ReadVehicleUnits(files, prompter, "ABC123").IsDefault()) << bytes;
        EXPECT_EQ(prompter.boxes.size(), 1u) << bytes;
    }
    // Another record after the units is left for later versions.
    Write("ABC123.UDT", units + "\"later\",\"electricity\"\r\n");
    prompter.boxes.clear();
    // The record is known by its first field. This one begins with "later", so the electricity in
    // it is not taken up, the vehicle stays on gasoline and nothing is reported.
    EXPECT_EQ(ReadVehicleUnits(files, prompter, "ABC123").energy, Energy::Gasoline);
    EXPECT_TRUE(prompter.boxes.empty());
}

} // namespace
} // namespace tukan::test
