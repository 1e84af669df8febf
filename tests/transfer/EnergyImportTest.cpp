/*
 * Checks how fill-ups and charges of different energies are sorted when another program's export
 * is read into a vehicle. Each import test starts a session from a fixture's text, aims the
 * session's options at a vehicle's units, plans the import against empty tables and compares the
 * planned rows. The plan also says what became of the file's lines and which energies the vehicle
 * lacks. An energy that the vehicle has goes to that energy's table, and one that it lacks becomes
 * a cost with a reason. The last test checks the step below this, the reading of an energy from a
 * fuel's name.
 */
#include "transfer/Import.h"

#include "EnergyFixtures.h"
#include "PlanTexts.h"
#include "storage/Columns.h"
#include "transfer/formats/Reading.h"

#include <gtest/gtest.h>

namespace tukan::transfer {
namespace {

using fixtures::kCngAndPetrol;


// Builds a kilometres, litres and euro vehicle, so that the tests name only what differs between
// them: the energies and their economy figures. With no second energy given, second stays empty
// and the vehicle runs on one energy; secondEconomy then keeps its default, which none of the
// tests relies on.
VehicleUnits Km(Energy first, Economy economy, std::optional<Energy> second = {}, Economy secondEconomy = Economy::MpgUs) {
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

// Takes a file's text through the whole path short of writing: start, aim, plan. The existing
// tables are empty, so no row can be taken for one already there, and the fixed year 2026 keeps
// the result independent of the day the test runs. The options must be aimed before PlanImport,
// which reads them from the session.
ImportPlan PlanFor(const std::string& file, const VehicleUnits& units) {
    ImportSession s = StartImport(file, "fuelio.csv", 2026);
    // An EXPECT and not an ASSERT, because a fatal assertion returns without a value and so cannot
    // stand in a function that returns a plan.
    EXPECT_EQ(s.file.detected, Format::Fuelio);
    AimAtVehicle(s.options, units);
    return PlanImport(s, ExistingTables{}, 2026);
}

TEST(EnergyImport, BothTanksOfAFuelioBackupLandInABiFuelCarsTwoTablesWithEveryRow) {
    // CNG is given as the first energy here, so the three CNG fill-ups land in the table called
    // Gasoline, and the two petrol ones in the second energy's table. The table's name follows the
    // vehicle's first energy, not petrol. The CNG chain runs 15000, 15200, 15600 and the petrol
    // chain 14900, 15400; the first row of each has no fill-up before it, so its start equals its
    // end.
    const ImportPlan p =
        PlanFor(kCngAndPetrol, Km(Energy::Cng, Economy::KmPerKg, Energy::Gasoline, Economy::LitresPer100Km));
    // Each tank's own chain: the kg are kept as they are, each starts from its own tank's fill-up before.
    EXPECT_EQ(Rows(p), "Gasoline:2/20/2024|15000|15000|12.500|1.5|[first: distance unknown]\n"
                       "Gasoline:3/1/2024|15000|15200|13.000|1.5|\n"
                       "Gasoline:3/20/2024|15200|15600|14.200|1.5|Brno\n"
                       "Second energy:2/15/2024|14900|14900|8.000|1.9|[first: distance unknown]\n"
                       "Second energy:3/10/2024|14900|15400|10.000|1.89|\n");
    // The two counts add up to the five rows above, so each fill-up is offered once and in one
    // table only.
    EXPECT_EQ(p.offered[Gasoline], 3);
    EXPECT_EQ(p.offered[SecondFuel], 2);
    EXPECT_EQ(p.offered[Other], 0) << "nothing of the second tank is a cost";
    EXPECT_TRUE(p.lackingEnergies.empty());
    // A row could be missing from the tables without any count showing why. Going through the
    // fates proves that no line was dropped as skipped, and a failure prints the line concerned.
    for (const auto& f : p.fates) EXPECT_NE(f.kind, LineFate::Kind::Skipped) << f.line;
}

TEST(EnergyImport, AnEnergyTheVehicleLacksIsKeptAsCostsWithAReportLineAndANotice) {
    // A petrol car: its petrol tank fills the gasoline table, the CNG fill-ups stay costs.
    const ImportPlan p = PlanFor(kCngAndPetrol, Km(Energy::Gasoline, Economy::LitresPer100Km));
    // The same five fill-ups as in the test before, divided the other way: petrol is now the first
    // energy and fills the Gasoline table with two rows, and the three CNG rows move to the costs.
    // The second table stays empty because the vehicle has no second energy.
    EXPECT_EQ(p.offered[Gasoline], 2);
    EXPECT_EQ(p.offered[Other], 3);
    EXPECT_EQ(p.offered[SecondFuel], 0);
    ASSERT_EQ(p.lackingEnergies, std::vector<Energy>{Energy::Cng});
    // Searched for among all notices, so the test does not depend on how many others there are or
    // on their order. The text itself must match in full.
    EXPECT_NE(std::find(p.notices.begin(), p.notices.end(),
                        "The file holds fill-ups of CNG, which this vehicle does not run on: they are kept as costs. "
                        "Choose what the vehicle runs on with Edit... in the vehicle list and import the file again "
                        "to have them as fill-ups of their own table."),
              p.notices.end());
    // The single notice speaks for the whole file, while the reason is repeated for each fill-up
    // concerned. Three CNG rows must therefore give three warnings, the same number as was offered
    // as costs.
    int warned = 0;
    for (const auto& f : p.fates) {
        EXPECT_NE(f.kind, LineFate::Kind::Skipped) << f.line;
        if (p.Reason(f) == "a fill-up of CNG, which this vehicle does not run on: kept as a cost") ++warned;
    }
    EXPECT_EQ(warned, 3);
}

// The other formats' charges, second fuels and second tanks, into the
// matching energy's table of a vehicle that has it; costs with a report line
// and the offer's notice for one that lacks it. Worked out from the files:
// each energy's own distance chain, kWh and kg never converted.
TEST(EnergyImport, EveryFormatsChargesAndSecondFuelsLandInTheirEnergysTable) {
    // The three vehicles meet the same files in turn. The hybrid and the bi-fuel car have room for
    // a second energy, the petrol car has not, so one fixture shows both outcomes. The bi-fuel car
    // has CNG first, which is why Drivvo's CNG rows appear under Gasoline in its case and its
    // petrol under Second energy.
    const VehicleUnits hybrid = Km(Energy::Gasoline, Economy::LitresPer100Km, Energy::Electricity, Economy::KwhPer100Km);
    const VehicleUnits petrol = Km(Energy::Gasoline, Economy::LitresPer100Km);
    const VehicleUnits biFuel = Km(Energy::Cng, Economy::KmPerKg, Energy::Gasoline, Economy::LitresPer100Km);
    // The reasons that several cases share. They are spliced into the expected fates, where two
    // reasons for one row are joined by a semicolon, as in a first fill-up that is also partial.
    const std::string first = "first fill-up: distance since the one before is not known";
    const std::string lacksElectricity = "a fill-up of electricity, which this vehicle does not run on: kept as a cost";
    const std::string unnamed = "a fill-up of another tank, whose energy the file does not name: kept as a cost";
    struct Case {
        const char* what;
        const std::string& file;
        Format format;
        VehicleUnits units;
        std::string rows, fates;
        std::vector<Energy> lacking;
    } cases[] = {
        {"Drivvo's charging columns, a plug-in hybrid", fixtures::kDrivvoCharges, Format::Drivvo, hybrid,
         "Gasoline:5/1/2024|10000|10000|40.000|5.89|[first: distance unknown]; Ipiranga\n"
         "Gasoline:5/10/2024|10000|10500|40.000|5.99|Shell\n"
         "Second energy:5/3/2024|10200|10200|20.000|0.75|[first: distance unknown]\n"
         "Second energy:5/12/2024|10200|10600|12.000|0.6|em casa\n"
         "Second energy:5/20/2024|10600|10900|30.000|0.8|Eletroposto\n",
         "3 new\n4 new\n5 new\n6 new, with a warning: " + first + "\n7 new, with a warning: " + first + "\n",
         {}},
        {"Drivvo's charges, a petrol car", fixtures::kDrivvoCharges, Format::Drivvo, petrol,
         "Gasoline:5/1/2024|10000|10000|40.000|5.89|[first: distance unknown]; Ipiranga\n"
         "Gasoline:5/10/2024|10000|10500|40.000|5.99|Shell\n"
         "Other:5/3/2024|Electricity: 20 kWh|15.00\n"
         "Other:5/12/2024|Electricity: 12 kWh - em casa|7.20\n"
         "Other:5/20/2024|Electricity: 30 kWh|24.00\n",
         "3 new, with a warning: " + lacksElectricity + "\n4 new, with a warning: " + lacksElectricity +
             "\n5 new\n6 new, with a warning: " + lacksElectricity + "\n7 new, with a warning: " + first + "\n",
         {Energy::Electricity}},
        {"Drivvo's second and third fuel, a bi-fuel car", fixtures::kDrivvoBiFuel, Format::Drivvo, biFuel,
         "Gasoline:2/20/2024|20000|20000|10.000|1.25|[first: distance unknown]; BP\n"
         "Gasoline:3/10/2024|20000|20500|12.000|1.2|Shell\n"
         "Other:3/10/2024|Fuel tank 3: 5 L|5.50\n"
         "Second energy:3/10/2024|20500|20500|5.000|1.8|[first: distance unknown] [partial]; Shell\n",
         "3 new, with a warning: " + unnamed + "\n3 new\n3 new, with a warning: " + first +
             "; partial fill-up\n4 new, with a warning: " + first + "\n",
         {}},
        {"Drivvo's CNG, a petrol car", fixtures::kDrivvoBiFuel, Format::Drivvo, petrol,
         "Gasoline:3/10/2024|20500|20500|5.000|1.8|[first: distance unknown] [partial]; Shell\n"
         "Other:2/20/2024|CNG: 10 kg|12.50\n"
         "Other:3/10/2024|CNG: 12 kg|14.40\n"
         "Other:3/10/2024|Fuel tank 3: 5 L|5.50\n",
         "3 new, with a warning: a fill-up of CNG, which this vehicle does not run on: kept as a cost\n"
         "3 new, with a warning: " + unnamed + "\n3 new, with a warning: " + first +
             "; partial fill-up\n4 new, with a warning: a fill-up of CNG, which this vehicle does not run on: kept as "
             "a cost\n",
         {Energy::Cng}},
        {"Road Trip's second tank, a plug-in hybrid", fixtures::kRoadTripHybrid, Format::RoadTrip, hybrid,
         "Gasoline:1/5/2024|5000|5000|40.000|1.8|[first: distance unknown]; Aral\n"
         "Gasoline:1/25/2024|5000|6400|35.000|1.85|Aral\n"
         "Second energy:1/8/2024|5300|5300|20.000|0.3|[first: distance unknown]; home\n"
         "Second energy:1/20/2024|5300|5900|25.000|0.4|Ionity\n",
         "8 new, with a warning: " + first + "\n9 new, with a warning: " + first +
             "\n10 new\n11 new\n16 skipped: section \"VEHICLE\" is not imported\n",
         {}},
        {"Road Trip's second tank, a petrol car", fixtures::kRoadTripHybrid, Format::RoadTrip, petrol,
         "Gasoline:1/5/2024|5000|5000|40.000|1.8|[first: distance unknown]; Aral\n"
         "Gasoline:1/25/2024|5000|6400|35.000|1.85|Aral\n"
         "Other:1/8/2024|Fuel tank 2: 20 kWh - home|6.00\n"
         "Other:1/20/2024|Fuel tank 2: 25 kWh|10.00\n",
         "8 new, with a warning: " + first + "\n9 new, with a warning: " + lacksElectricity +
             "\n10 new, with a warning: " + lacksElectricity + "\n11 new\n16 skipped: section \"VEHICLE\" is not imported\n",
         {Energy::Electricity}},
        {"Spritmonitor's Strom, a plug-in hybrid", fixtures::kSpritmonitorHybrid, Format::Spritmonitor, hybrid,
         "Gasoline:1/10/2024|12000|12000|40.000|1.800|[first: distance unknown]; Aral\n"
         "Second energy:1/5/2024|11800|11800|20.000|0.300|[first: distance unknown]\n"
         "Second energy:1/20/2024|11800|12600|30.000|0.300|\n",
         "2 new\n3 new, with a warning: " + first + "\n4 new, with a warning: " + first + "\n",
         {}},
        {"My Cars' second quantity, said and not guessed at", fixtures::kMyCarsSecondFuel, Format::MyCars, petrol,
         "Gasoline:3/2/2024|48000|48000|35.500|1.799|[first: distance unknown]; Total\n",
         "10 new, with a warning: its second fuel (20 at 0.899) is not imported: the file does not say which fuel it "
         "is or what it cost; " + first + "\n",
         {}},
    };
    // Each case gets a session of its own, so no options carry over from one vehicle to the next.
    // SCOPED_TRACE adds the case's description to any failure below it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same file name for every format, so the detection checked on the next line has to
        // rest on the contents.
        ImportSession s = StartImport(c.file, "export.csv", 2026);
        EXPECT_EQ(s.file.detected, c.format);
        AimAtVehicle(s.options, c.units);
        const ImportPlan p = PlanImport(s, ExistingTables{}, 2026);
        EXPECT_EQ(Rows(p), c.rows);
        EXPECT_EQ(Fates(p), c.fates);
        EXPECT_EQ(p.lackingEnergies, c.lacking);
    }
}

// The energy a fuel's name says, in the languages the files were seen in.
TEST(EnergyImport, AFuelsNameSaysItsEnergy) {
    // Whole names, names with an addition and bare units are all accepted: "kg" says CNG and "kWh"
    // says electricity. "Gal" measures more than one fuel and so says nothing, like the empty
    // name. Gasolina and Gasóleo begin alike but are petrol and diesel, so a match on the first
    // letters would mix them up. The accented names are spelt as UTF-8 bytes.
    struct Case {
        const char* name;
        std::optional<Energy> energy;
    } cases[] = {{"Gasoline", Energy::Gasoline},       {"Gasolina aditivada", Energy::Gasoline},
                 {"Super E10", Energy::Gasoline},      {"Diesel S10", Energy::Diesel},
                 {"Gas\xC3\xB3leo", Energy::Diesel},   {"GNV", Energy::Cng},
                 {"Erdgas", Energy::Cng},              {"kg", Energy::Cng},
                 {"GPL", Energy::Lpg},                 {"Autogas", Energy::Lpg},
                 {"El\xC3\xA9trico", Energy::Electricity}, {"Strom", Energy::Electricity},
                 {"kWh", Energy::Electricity},         {"Etanol", std::nullopt},
                 {"", std::nullopt},                   {"Gal", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(formats::EnergyOfName(c.name), c.energy) << c.name;
}

} // namespace
} // namespace tukan::transfer
