#include "transfer/Import.h"

#include "EnergyFixtures.h"
#include "PlanTexts.h"
#include "storage/Columns.h"

#include <gtest/gtest.h>

namespace tukan::transfer {
namespace {

using fixtures::kCngAndPetrol;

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

ImportPlan PlanFor(const std::string& file, const VehicleUnits& units) {
    ImportSession s = StartImport(file, "fuelio.csv", 2026);
    EXPECT_EQ(s.file.detected, Format::Fuelio);
    AimAtVehicle(s.options, units);
    return PlanImport(s, ExistingTables{}, 2026);
}

TEST(EnergyImport, BothTanksOfAFuelioBackupLandInABiFuelCarsTwoTablesWithEveryRow) {
    const ImportPlan p =
        PlanFor(kCngAndPetrol, Km(Energy::Cng, Economy::KmPerKg, Energy::Gasoline, Economy::LitresPer100Km));
    // Each tank's own chain: the kg are kept as they are, each starts from its own tank's fill-up before.
    EXPECT_EQ(Rows(p), "Gasoline:2/20/2024|15000|15000|12.500|1.5|[first: distance unknown]\n"
                       "Gasoline:3/1/2024|15000|15200|13.000|1.5|\n"
                       "Gasoline:3/20/2024|15200|15600|14.200|1.5|Brno\n"
                       "Second energy:2/15/2024|14900|14900|8.000|1.9|[first: distance unknown]\n"
                       "Second energy:3/10/2024|14900|15400|10.000|1.89|\n");
    EXPECT_EQ(p.offered[Gasoline], 3);
    EXPECT_EQ(p.offered[SecondFuel], 2);
    EXPECT_EQ(p.offered[Other], 0) << "nothing of the second tank is a cost";
    EXPECT_TRUE(p.lackingEnergies.empty());
    for (const auto& f : p.fates) EXPECT_NE(f.kind, LineFate::Kind::Skipped) << f.line;
}

TEST(EnergyImport, AnEnergyTheVehicleLacksIsKeptAsCostsWithAReportLineAndANotice) {
    // A petrol car: its petrol tank fills the gasoline table, the CNG fill-ups stay costs.
    const ImportPlan p = PlanFor(kCngAndPetrol, Km(Energy::Gasoline, Economy::LitresPer100Km));
    EXPECT_EQ(p.offered[Gasoline], 2);
    EXPECT_EQ(p.offered[Other], 3);
    EXPECT_EQ(p.offered[SecondFuel], 0);
    ASSERT_EQ(p.lackingEnergies, std::vector<Energy>{Energy::Cng});
    EXPECT_NE(std::find(p.notices.begin(), p.notices.end(),
                        "The file holds fill-ups of CNG, which this vehicle does not run on: they are kept as costs. "
                        "Choose what the vehicle runs on with Edit... in the vehicle list and import the file again "
                        "to have them as fill-ups of their own table."),
              p.notices.end());
    int warned = 0;
    for (const auto& f : p.fates) {
        EXPECT_NE(f.kind, LineFate::Kind::Skipped) << f.line;
        if (p.Reason(f) == "a fill-up of CNG, which this vehicle does not run on: kept as a cost") ++warned;
    }
    EXPECT_EQ(warned, 3);
}

} // namespace
} // namespace tukan::transfer
