/*
 * Exports the tables of a plug-in hybrid and compares the CSV files with the data files they came
 * from. The vehicle's units choose the headings, so the petrol table speaks of litres and the
 * electricity table of kWh, and the distance, economy and cost columns are worked out from the
 * stored rows.
 */
#include "transfer/Export.h"

#include "storage/TableEnergy.h"
#include "support/StateFixture.h"
#include "units/UnitsFile.h"

#include <gtest/gtest.h>

namespace tukan::transfer {
namespace {

const std::string kHeader = "\"My Car\",\"1/15/95\",\"850.0\"\r\n";

struct EnergyExport : test::StateFixture {};

TEST_F(EnergyExport, APlugInHybridWritesEachEnergysTableWithItsOwnHeadings) {
    UseVehicle("PH1");
    VehicleUnits u;
    u.distance = Distance::Kilometres;
    u.volume = Volume::Litres;
    u.economy = Economy::LitresPer100Km;
    u.second = Energy::Electricity;
    u.secondEconomy = Economy::KwhPer100Km;
    state.CurrentUnits = u;
    Write("PH1.1DT", kHeader + "\"1/5/24\",1000,1500,35,1.80,\"Shell\"\r\n");
    // 36 kWh over 200 km: 18 kWh/100 km, 0.49 a kWh: 17.64 for 200 km, 0.0882 a km.
    Write("PH1.7DT", kHeader + "\"1/8/24\",1500,1700,36,0.49,\"Ionity\"\r\n\"1/9/24\",,,11,0.30,\"home\"\r\n");
    FileSystem out(folder.Path());
    const ExportSummary sum = ExportTables(state, out, TablesOf(u), {});
    ASSERT_FALSE(sum.failed) << sum.text;
    // Fatal, because files[0] and files[6] are read next; the table of the second energy comes
    // last.
    ASSERT_EQ(sum.files.size(), 7u);
    EXPECT_EQ(sum.files[0], "PH1 - Gasoline.csv");
    EXPECT_EQ(sum.files[6], "PH1 - Electricity.csv");
    const std::string charges = Read("PH1 - Electricity.csv");
    // The charge at home has its cost and no figures of distance.
    EXPECT_EQ(charges, "Date,Start km,End km,kWh,$/kWh,Notes,km,kWh/100 km,$/km,Cost\r\n"
                       "2024-01-08,1500.0,1700.0,36.0,0.490,Ionity,200.0,18.00,0.088,17.64\r\n"
                       "2024-01-09,,,11.0,0.300,home,,,,3.30\r\n");
    const std::string petrol = Read("PH1 - Gasoline.csv");
    // Compares the heading line alone, cut after its first line feed.
    EXPECT_EQ(petrol.substr(0, petrol.find('\n') + 1), "Date,Start km,End km,L,$/L,Notes,km,L/100 km,$/km,Cost\r\n");
}

} // namespace
} // namespace tukan::transfer
