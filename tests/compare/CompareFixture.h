#pragma once

#include "compare/Comparison.h"
#include "support/EuroVehicle.h"

#include <initializer_list>
#include <string>

// Vehicles whose figures the comparison tests work out by hand.
namespace tukan::compare::test {

inline constexpr int kYear = 2027;
inline const std::string kDash = "\xE2\x80\x93";

inline TableFileRow Row(std::initializer_list<std::string> cells) {
    TableFileRow row;
    std::size_t i = 0;
    for (const std::string& c : cells) row[i++] = Cell::Text(c);
    return row;
}

// A: two fill-ups (300 mi on 10 gal at $3.00, 300 mi on 12 gal at $3.50),
// an oil change of $120 and $600 of insurance in 2026, kept all year.
inline FleetVehicle CarA() {
    FleetVehicle v;
    v.vehicle = {"Blue Civic", "AAA1", "1/1/20", "0.0"};
    v.Take(Gasoline, {Row({"3/1/26", "1000", "1300", "10", "3.00", ""}),
                          Row({"6/1/26", "1300", "1600", "12", "3.50", ""}),
                          Row({"12/1/25", "700", "1000", "10", "3.00", "before the period"})}, kYear);
    v.Take(Maintenance, {Row({"4/10/26", "1450", "Oil change", "Joe", "120.00", ""})}, kYear);
    v.Take(Insurance, {Row({"1/15/26", "Policy", "600.00"})}, kYear);
    return v;
}

// B: bought on 7/1/26 for $20,000, one fill-up of 400 mi on 16 gal at $4.00.
inline FleetVehicle CarB() {
    FleetVehicle v;
    v.vehicle = {"Red Truck", "BBB2", "7/1/26", "5000.0"};
    v.Take(Gasoline, {Row({"8/1/26", "5000", "5400", "16", "4.00", ""})}, kYear);
    v.Take(Purchase, {Row({"7/1/26", "Bought", "20000.00"})}, kYear);
    return v;
}

// K: km, litres, L/100 km, euros after the amount, decimal comma: 500 km on 40 L at 1.80.
inline FleetVehicle CarK() {
    FleetVehicle v;
    v.vehicle = {"Golf", "KM1", "1/1/20", "0.0"};
    v.units = tukan::test::KmEuroUnits();
    v.Take(Gasoline, {Row({"3/1/26", "10000", "10500", "40", "1.80", ""})}, kYear);
    return v;
}

// C: nothing but $500 of insurance, no fill-up.
inline FleetVehicle CarC() {
    FleetVehicle v;
    v.vehicle = {"Old Van", "CCC3", "1/1/20", "0.0"};
    v.Take(Insurance, {Row({"2/1/26", "Policy", "500.00"})}, kYear);
    return v;
}

} // namespace tukan::compare::test
