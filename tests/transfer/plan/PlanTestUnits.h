#pragma once

#include "units/Units.h"

namespace tukan::transfer::test {

// A vehicle in kilometres, litres and L/100 km that writes 1.234,5 and day/month/year.
inline VehicleUnits EuroVehicle() {
    VehicleUnits u;
    u.distance = Distance::Kilometres;
    u.volume = Volume::Litres;
    u.economy = Economy::LitresPer100Km;
    u.currency = "EUR";
    u.currencyAfter = true;
    u.mark = DecimalMark::Comma;
    u.dates = DateOrder::DayMonthYear;
    return u;
}

} // namespace tukan::transfer::test
