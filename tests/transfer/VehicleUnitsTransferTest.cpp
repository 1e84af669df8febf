/*
 * Takes whole files through the import, from StartImport over AimAtVehicle to PlanImport, and
 * table rows through ExportTable, for vehicles with different units. The same source file is
 * planned once for a vehicle that shares its units and once for one that does not, so the two
 * plans show what conversion changes. Exports are compared byte for byte.
 */
#include "transfer/Export.h"
#include "transfer/Import.h"

#include "Fixtures.h"
#include "support/EuroVehicle.h"

#include <gtest/gtest.h>

namespace tukan::transfer {
namespace {

using namespace fixtures;

const VehicleUnits kEuro = tukan::test::KmEuroUnits();

// Joins the six cells of a fill-up with bars, one row to a line, so that a whole plan can be
// compared as one string.
std::string GasRows(const ImportPlan& p) {
    std::string s;
    for (const auto& r : p.newRows[Gasoline]) {
        for (int c = 0; c < 6; ++c) s += (c ? "|" : "") + r[static_cast<std::size_t>(c)];
        s += "\n";
    }
    return s;
}

TEST(VehicleUnitsImport, ASpritmonitorFileIntoAKmLitreVehicleKeepsItsFigures) {
    ImportSession s = StartImport(kSpritmonitor, "spritmonitor.csv", 2026);
    // The options must know the vehicle before PlanImport runs, since the plan's figures are
    // written in its units.
    AimAtVehicle(s.options, kEuro);
    const ImportPlan p = PlanImport(s, ExistingTables{}, 2026);
    // The source's km and litres as they stand; each price gives the source's total to the cent.
    EXPECT_EQ(GasRows(p), "2/15/2024|51200|51200|35.000|1.790|[first: distance unknown]; Esso\n"
                          "3/1/2024|51200|51700|20.000|1.849|[partial]; Shell\n"
                          "3/15/2024|51700|52310|38.450|1.799|Aral; Stra\xC3\x9F"
                          "e\n");
    // Source and vehicle both count in km and litres, so there is no conversion to report.
    EXPECT_TRUE(p.conversions.empty());
}

TEST(VehicleUnitsImport, AFileInOtherUnitsIsConvertedAndSaysSo) {
    ImportSession s = StartImport(kSpritmonitor, "spritmonitor.csv", 2026);
    VehicleUnits uk;
    uk.volume = Volume::ImperialGallons;
    uk.economy = Economy::MpgImperial;
    AimAtVehicle(s.options, uk);
    const ImportPlan p = PlanImport(s, ExistingTables{}, 2026);
    // 51,200 km are 31,814.2 miles; 35 L are 7.699 imperial gallons at 8.137 a gallon (7.699 x 8.137 gives the 62.65 paid).
    EXPECT_EQ(GasRows(p).substr(0, GasRows(p).find('\n')), "2/15/2024|31814.2|31814.2|7.699|8.137|[first: distance unknown]; Esso");
    // One sentence for each kind of quantity, not for each row: the file gives three fill-ups but
    // two notes.
    EXPECT_EQ(p.conversions, (std::vector<std::string>{
                                 "Distances in kilometres are converted to miles, the vehicle's unit.",
                                 "Volumes in litres are converted to imperial gallons, the vehicle's unit."}));
}

TEST(VehicleUnitsExport, HeadingsAndEconomyInTheVehiclesUnitsNumbersWithPoints) {
    // 500 km on 40 L at 1.659: 8.00 L/100 km, 0.133 a km, 66.36 in all.
    const std::vector<TableRow> rows = {{"1/5/25", "41234.5", "41734.5", "40", "1.659", "Shell"}};
    // The cell 1/5/25 is read month first and leaves as 2025-01-05, whatever date order the
    // vehicle uses. The quantity 40 gains a decimal, and lines end in CR LF.
    EXPECT_EQ(ExportTable(rows, Gasoline, {}, 2026, kEuro).bytes,
              "Date,Start km,End km,L,€/L,Notes,km,L/100 km,€/km,Cost\r\n"
              "2025-01-05,41234.5,41734.5,40.0,1.659,Shell,500.0,8.00,0.133,66.36\r\n");
    // A service has no computed columns. Its empty notes still leave the comma after the cost, so
    // the column count holds.
    const std::vector<TableRow> service = {{"3/2/25", "41500", "Oil", "Bosch", "1234.5", ""}};
    EXPECT_EQ(ExportTable(service, Maintenance, {}, 2026, kEuro).bytes,
              "Date,Odometer,Service Performed,Mechanic,Cost,Notes\r\n2025-03-02,41500.0,Oil,Bosch,1234.50,\r\n");
}

} // namespace
} // namespace tukan::transfer
