/*
 * Checks how ToVehicleUnits turns figures into a vehicle's units and writes them as text. Dist,
 * Vol and PricePerVolume take the unit of the figure with each call and note each kind of
 * conversion for Notices. The text methods take figures already in the vehicle's units and only
 * style them.
 */
#include "transfer/plan/ToVehicleUnits.h"

#include "transfer/Convert.h"
#include "support/EuroVehicle.h"

#include <gtest/gtest.h>

namespace tukan::transfer {
namespace {

using namespace std::chrono_literals;

TEST(ToVehicleUnits, ConvertsIntoTheVehicleAndSaysOnceForEachUnitItConverted) {
    // A default VehicleUnits means miles and US gallons here, so the kilometre, litre and imperial
    // figures below need converting, and the one in miles does not.
    ToVehicleUnits units(Distance::Kilometres, Volume::Litres, VehicleUnits{}, 2026);
    EXPECT_EQ(Fixed(units.Dist(100000, Distance::Kilometres), 1), "62137.1");
    EXPECT_EQ(Fixed(units.Dist(62137.1, Distance::Miles), 1), "62137.1");
    EXPECT_EQ(Fixed(units.Vol(40, Volume::Litres), 3), "10.567");
    // 10 imperial gallons are 45.4609 L, and divided by 3.785411784 that is 12.009499, so the
    // third decimal rounds down.
    EXPECT_EQ(Fixed(units.Vol(10, Volume::ImperialGallons), 3), "12.009");
    EXPECT_EQ(Fixed(units.Dist(1.609344, Distance::Kilometres), 1), "1.0");
    // A price for a volume goes the other way from the volume: 1.459 a litre times 3.785411784 is
    // 5.5229 a gallon. It adds no notice, since litres were already named by the volume above.
    EXPECT_EQ(Fixed(units.PricePerVolume(1.459, Volume::Litres), 4), "5.5229");
    EXPECT_EQ(units.Notices(), (std::vector<std::string>{
                                   "Distances in kilometres are converted to miles, the vehicle's unit.",
                                   "Volumes in litres are converted to US gallons, the vehicle's unit.",
                                   "Volumes in imperial gallons are converted to US gallons, the vehicle's unit.",
                               }));

    // Figures already in the vehicle's units are not converted, and nothing is said.
    ToVehicleUnits same(Distance::Kilometres, Volume::Litres, tukan::test::KmEuroUnits(), 2026);
    // Compared exactly, without Fixed: a figure in the right unit must come back untouched by any
    // arithmetic.
    EXPECT_EQ(same.Dist(12345.6, Distance::Kilometres), 12345.6);
    EXPECT_EQ(same.Vol(45.2, Volume::Litres), 45.2);
    EXPECT_EQ(same.PricePerVolume(1.459, Volume::Litres), 1.459);
    EXPECT_TRUE(same.Notices().empty());
}

TEST(ToVehicleUnits, TextsInTheVehiclesWordsMarksAndDateOrder) {
    struct Case {
        const char* what;
        VehicleUnits vehicle;
        std::string distance, volume, figure, date;
    };
    VehicleUnits imperial;
    imperial.volume = Volume::ImperialGallons;
    imperial.economy = Economy::MpgImperial;
    imperial.dates = DateOrder::YearMonthDay;
    const Case cases[] = {
        {"the default vehicle", VehicleUnits{}, "1234.5 Mi.", "10.400 Gal.", "0.5", "1/5/2024"},
        {"a km vehicle with a decimal comma", tukan::test::KmEuroUnits(), "1234,5 km", "10,400 L", "0,5", "5/1/2024"},
        {"imperial gallons, year first", imperial, "1234.5 Mi.", "10.400 Imp. Gal.", "0.5", "2024-01-05"},
    };
    for (const Case& c : cases) {
        ToVehicleUnits units(Distance::Miles, Volume::UsGallons, c.vehicle, 2026);
        EXPECT_EQ(units.DistanceText(1234.5), c.distance) << c.what;
        EXPECT_EQ(units.VolumeText(10.4), c.volume) << c.what;
        // The 3 is the most decimals Figure writes, not a fixed count: 0.5 stays "0.5", while
        // VolumeText pads 10.4 to "10.400".
        EXPECT_EQ(units.Figure(0.5, 3), c.figure) << c.what;
        // 5 January tells day first from month first, and shows the zeros that only the year-first
        // form adds.
        EXPECT_EQ(units.DateText(2024y / 1 / 5), c.date) << c.what;
    }
}

} // namespace
} // namespace tukan::transfer
