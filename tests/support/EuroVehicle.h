#pragma once

#include "units/Units.h"

namespace tukan::test {

// The vehicle every test of a style other than the default's uses: kilometres,
// litres and L/100 km, euros written after the amount ("12,50 €"), a decimal
// comma (1.234,5) and day/month/year.
inline VehicleUnits KmEuroUnits() {
    VehicleUnits u;
    u.distance = Distance::Kilometres;
    u.volume = Volume::Litres;
    u.economy = Economy::LitresPer100Km;
    u.currency = "\xE2\x82\xAC";
    u.currencyAfter = true;
    u.mark = DecimalMark::Comma;
    u.dates = DateOrder::DayMonthYear;
    return u;
}

} // namespace tukan::test
