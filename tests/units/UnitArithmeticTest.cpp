/*
 * Tests the plain arithmetic behind a vehicle's units: the economy for a distance and a volume,
 * conversions of distances, volumes and prices, the ranking of two economies, the economies a pair
 * of units offers, units guessed from a locale, and the check of a currency symbol. A table runs
 * the economy over six pairs of units, and the tests after it take the edges, with zero, negative
 * and same-unit input. The tests share no state, so they can run in any order.
 */
#include "units/Units.h"
#include "support/EuroVehicle.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>

namespace tukan {
namespace {

// Fixed decimals with a point, whatever the locale.
std::string Fixed(double value, int decimals) {
    // to_chars writes no terminating null, so the string ends at the returned pointer. The 64
    // characters limit this to moderate figures: 62137.1 takes seven, while the largest double in
    // fixed notation needs over 300.
    char text[64];
    auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    return std::string(text, end);
}

// 300 of the vehicle's distance on 30 of its volume, in every economy.
struct EconomyCase {
    // Also the suffix of the generated test name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    Distance distance;
    Volume volume;
    // Expected figures rounded to four decimals, which is why the test allows 5e-5, half a unit of
    // the last one.
    double mpgUs, mpgImperial, kmPerLitre, litresPer100Km;
};

// The case in test listings instead of its bytes.
void PrintTo(const EconomyCase& c, std::ostream* os) { *os << c.name; }

class EconomyOfPair : public ::testing::TestWithParam<EconomyCase> {};

TEST_P(EconomyOfPair, EachEconomyOfThreeHundredOnThirty) {
    const EconomyCase& c = GetParam();
    const std::pair<Economy, double> expected[] = {{Economy::MpgUs, c.mpgUs},
                                                   {Economy::MpgImperial, c.mpgImperial},
                                                   {Economy::KmPerLitre, c.kmPerLitre},
                                                   {Economy::LitresPer100Km, c.litresPer100Km}};
    for (auto [economy, value] : expected) {
        VehicleUnits u;
        u.distance = c.distance;
        u.volume = c.volume;
        u.economy = economy;
        // For miles and litres, 300 miles are 482.8032 km, so km/L is 482.8032 / 30 = 16.0934 and
        // L/100 km is 30 * 100 / 482.8032 = 6.2137.
        auto got = EconomyOf(300, 30, u);
        // Ends the test on an empty result, because the next line dereferences it.
        ASSERT_TRUE(got) << EconomyName(economy);
        EXPECT_NEAR(*got, value, 5e-5) << EconomyName(economy);
    }
}

// A mile is 1.609344 km, a US gallon 3.785411784 L, an imperial gallon 4.54609 L.
INSTANTIATE_TEST_SUITE_P(
    Units, EconomyOfPair,
    ::testing::Values(
        EconomyCase{"MilesUsGallons", Distance::Miles, Volume::UsGallons, 10, 12.0095, 4.2514, 23.5215},
        EconomyCase{"MilesImperialGallons", Distance::Miles, Volume::ImperialGallons, 8.3267, 10, 3.5401, 28.2481},
        EconomyCase{"MilesLitres", Distance::Miles, Volume::Litres, 37.8541, 45.4609, 16.0934, 6.2137},
        EconomyCase{"KmUsGallons", Distance::Kilometres, Volume::UsGallons, 6.2137, 7.4624, 2.6417, 37.8541},
        EconomyCase{"KmImperialGallons", Distance::Kilometres, Volume::ImperialGallons, 5.1740, 6.2137, 2.1997,
                    45.4609},
        EconomyCase{"KmLitres", Distance::Kilometres, Volume::Litres, 23.5215, 28.2481, 10, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Economy, SameUnitsAreTheExactRatio) {
    // No conversion touches a figure whose units are the economy's own.
    VehicleUnits us;
    // EXPECT_EQ wants the same double to the last bit, so even a factor multiplied in and divided
    // out again could fail it.
    EXPECT_EQ(*EconomyOf(317.3, 11.9, us), 317.3 / 11.9);
    const VehicleUnits metric = test::KmEuroUnits();
    EXPECT_EQ(*EconomyOf(612.5, 41.3, metric), 41.3 * 100 / 612.5);
}

TEST(Economy, NoFigureWithoutVolumeOrForLitresPer100WithoutDistance) {
    VehicleUnits mpg;
    VehicleUnits l100;
    l100.distance = Distance::Kilometres;
    l100.volume = Volume::Litres;
    l100.economy = Economy::LitresPer100Km;
    EXPECT_FALSE(EconomyOf(300, 0, mpg));
    EXPECT_FALSE(EconomyOf(300, -2, mpg));
    // No distance on some volume is a real 0 MPG, but in L/100 km the distance is the divisor, so
    // the same input gives no figure.
    EXPECT_EQ(*EconomyOf(0, 10, mpg), 0.0);
    EXPECT_FALSE(EconomyOf(300, 0, l100));
    EXPECT_FALSE(EconomyOf(0, 10, l100));
    EXPECT_FALSE(EconomyOf(-50, 10, l100));
}

TEST(Economy, RangeOfLitresPer100IsTotalVolumeOverTotalDistance) {
    // Two fill-ups: 5 L on 100 km (5.0) and 30 L on 200 km (15.0). The
    // average of the two figures would be 10.0; the range used 35 L on 300 km.
    const VehicleUnits u = test::KmEuroUnits();
    EXPECT_DOUBLE_EQ(*EconomyOf(100, 5, u), 5.0);
    EXPECT_DOUBLE_EQ(*EconomyOf(200, 30, u), 15.0);
    EXPECT_NEAR(*EconomyOf(300, 35, u), 11.6667, 5e-5);
}

TEST(Economy, BestAndWorstFollowTheDirectionOfTheEconomy) {
    struct Case {
        Economy economy;
        double best, worst;
    };
    // With L/100 km the smaller 22.0 is the best figure, with the other three the worst. Both
    // argument orders are tried, so the answer cannot hang on which figure comes first.
    for (Case c : {Case{Economy::MpgUs, 31.5, 22.0}, Case{Economy::MpgImperial, 31.5, 22.0},
                   Case{Economy::KmPerLitre, 31.5, 22.0}, Case{Economy::LitresPer100Km, 22.0, 31.5}}) {
        EXPECT_EQ(BetterOf(22.0, 31.5, c.economy), c.best) << EconomyName(c.economy);
        EXPECT_EQ(BetterOf(31.5, 22.0, c.economy), c.best) << EconomyName(c.economy);
        EXPECT_EQ(WorseOf(22.0, 31.5, c.economy), c.worst) << EconomyName(c.economy);
        EXPECT_EQ(WorseOf(31.5, 22.0, c.economy), c.worst) << EconomyName(c.economy);
        EXPECT_EQ(LowerIsBetter(c.economy), c.economy == Economy::LitresPer100Km);
    }
}

TEST(Economy, OfferedEconomiesShareAUnitNaturalFirst) {
    using E = Economy;
    // An economy is offered when it shares the distance or the volume unit with the vehicle. Miles
    // and US gallons leave out km/L and L/100 km, which share neither. The vectors are compared in
    // order, so the first entry is pinned too.
    EXPECT_EQ(EconomiesFor(Distance::Miles, Volume::UsGallons), (std::vector<E>{E::MpgUs, E::MpgImperial}));
    EXPECT_EQ(EconomiesFor(Distance::Miles, Volume::ImperialGallons), (std::vector<E>{E::MpgImperial, E::MpgUs}));
    EXPECT_EQ(EconomiesFor(Distance::Miles, Volume::Litres),
              (std::vector<E>{E::MpgImperial, E::MpgUs, E::KmPerLitre, E::LitresPer100Km}));
    EXPECT_EQ(EconomiesFor(Distance::Kilometres, Volume::Litres), (std::vector<E>{E::LitresPer100Km, E::KmPerLitre}));
    EXPECT_EQ(EconomiesFor(Distance::Kilometres, Volume::UsGallons),
              (std::vector<E>{E::LitresPer100Km, E::MpgUs, E::KmPerLitre}));
}

TEST(Conversion, DistancesAndVolumesBothWays) {
    // EXPECT_DOUBLE_EQ allows for the rounding of a real conversion; the litres to litres line
    // below uses EXPECT_EQ, as a figure in its own unit must come back unchanged.
    EXPECT_DOUBLE_EQ(ConvertDistance(100, Distance::Miles, Distance::Kilometres), 160.9344);
    EXPECT_DOUBLE_EQ(ConvertDistance(160.9344, Distance::Kilometres, Distance::Miles), 100);
    EXPECT_DOUBLE_EQ(ConvertVolume(10, Volume::UsGallons, Volume::Litres), 37.85411784);
    EXPECT_DOUBLE_EQ(ConvertVolume(10, Volume::ImperialGallons, Volume::Litres), 45.4609);
    EXPECT_DOUBLE_EQ(ConvertVolume(45.4609, Volume::Litres, Volume::ImperialGallons), 10);
    EXPECT_EQ(ConvertVolume(12.3, Volume::Litres, Volume::Litres), 12.3);
}

TEST(Conversion, UnitsWithTheExactConstants) {
    struct Case {
        double in;
        Distance d;
        std::string miles;
    } distances[] = {
        {1.609344, Distance::Kilometres, "1.0"},
        {100000, Distance::Kilometres, "62137.1"},
        {40137.0, Distance::Kilometres, "24940.0"},
        {12345.6, Distance::Miles, "12345.6"},
    };
    for (const auto& c : distances) EXPECT_EQ(Fixed(ConvertDistance(c.in, c.d, Distance::Miles), 1), c.miles) << c.in;

    struct VCase {
        double in;
        Volume v;
        std::string gallons;
    } volumes[] = {
        {3.785411784, Volume::Litres, "1.000"}, {40.0, Volume::Litres, "10.567"},
        {45.2, Volume::Litres, "11.941"},       {10.0, Volume::ImperialGallons, "12.009"},
        {4.54609, Volume::ImperialGallons, "5.460"}, {11.2, Volume::UsGallons, "11.200"},
    };
    // An imperial gallon is 1.20095 US gallons, so 4.54609 of them make 5.4596, shown as 5.460.
    for (const auto& c : volumes) EXPECT_EQ(Fixed(ConvertVolume(c.in, c.v, Volume::UsGallons), 3), c.gallons) << c.in;

    // A price per volume converts the opposite way to a volume: a US gallon holds more than a
    // litre, so it costs more, 1.459 * 3.785411784 = 5.5229.
    EXPECT_EQ(Fixed(ConvertPricePerVolume(1.459, Volume::Litres, Volume::UsGallons), 4), "5.5229");
    EXPECT_EQ(Fixed(ConvertPricePerVolume(6.0, Volume::ImperialGallons, Volume::UsGallons), 4), "4.9960");
    EXPECT_EQ(Fixed(ConvertPricePerVolume(3.299, Volume::UsGallons, Volume::UsGallons), 4), "3.2990");
}

TEST(LocaleGuess, TerritoryMarksCurrencyAndDateOrder) {
    // The unknown or "C" locale, and the United States, give today's vehicle.
    EXPECT_TRUE(GuessUnits({}).IsDefault());
    // The fields are territory, decimal mark, currency symbol, whether the symbol follows the
    // amount, and date order.
    EXPECT_TRUE(GuessUnits({"US", '.', "$", false, DateOrder::MonthDayYear}).IsDefault());

    VehicleUnits de = GuessUnits({"DE", ',', "€", true, DateOrder::DayMonthYear});
    EXPECT_EQ(de, (VehicleUnits{Distance::Kilometres, Volume::Litres, Economy::LitresPer100Km, "€", true,
                                DecimalMark::Comma, DateOrder::DayMonthYear}));
    VehicleUnits gb = GuessUnits({"GB", '.', "£", false, DateOrder::DayMonthYear});
    EXPECT_EQ(gb, (VehicleUnits{Distance::Miles, Volume::Litres, Economy::MpgImperial, "£", false, DecimalMark::Point,
                                DateOrder::DayMonthYear}));
    // A symbol that cannot stand in the file or is too long keeps "$".
    VehicleUnits long_symbol = GuessUnits({"XX", '.', "ABCD", true, DateOrder::YearMonthDay});
    // ABCD has four characters. The position goes back with the symbol, so the true handed in is
    // dropped, while the date order is still taken.
    EXPECT_EQ(long_symbol.currency, "$");
    EXPECT_FALSE(long_symbol.currencyAfter);
    EXPECT_EQ(long_symbol.dates, DateOrder::YearMonthDay);
}

TEST(Currency, SymbolsThatMayStandForMoney) {
    // The result is the message to show; an empty string means the symbol is accepted.
    EXPECT_EQ(CheckCurrency("$"), "");
    EXPECT_EQ(CheckCurrency("€"), "");
    EXPECT_EQ(CheckCurrency("CHF"), "");
    EXPECT_EQ(CheckCurrency("Kč"), "");
    EXPECT_EQ(CheckCurrency(""), "");
    EXPECT_EQ(CheckCurrency("EURO"), "The currency symbol may have at most 3 characters.");
    EXPECT_EQ(CheckCurrency(" kr"), "The currency symbol may not begin or end with a blank.");
    // Only a message of some kind is asked for, so its wording may change without touching this
    // test.
    for (const char* bad : {"R2", "a\"b", "\t"}) {
        EXPECT_NE(CheckCurrency(bad), "") << bad;
    }
}

} // namespace
} // namespace tukan
