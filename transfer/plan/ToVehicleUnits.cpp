/*
 * Converts source distances, volumes and prices into the vehicle's units and words figures for the
 * preview. Dist and Vol remember the source units that differ from the vehicle's, and Notices
 * makes a sentence of each, so it must be asked after the last conversion. The text methods expect
 * figures already converted: they add the vehicle's unit without converting again.
 */
#include "transfer/plan/ToVehicleUnits.h"

#include "platform/Tr.h"
#include "transfer/Convert.h"
#include "units/Energy.h"

namespace tukan::transfer {

double ToVehicleUnits::Dist(double d, Distance from) {
    if (from != vehicle_.distance) distancesConverted_.insert(from);
    return ConvertDistance(d, from, vehicle_.distance);
}

double ToVehicleUnits::Vol(double v, Volume from) {
    // kg and kWh are never converted.
    if (AmountOf(vehicle_.energy) != Amount::Volume) return v;
    if (from != vehicle_.volume) volumesConverted_.insert(from);
    return ConvertVolume(v, from, vehicle_.volume);
}

// Notes no unit, unlike Vol: a price alone brings no notice about volumes.
double ToVehicleUnits::PricePerVolume(double p, Volume from) const {
    if (AmountOf(vehicle_.energy) != Amount::Volume) return p;
    return ConvertPricePerVolume(p, from, vehicle_.volume);
}

std::vector<std::string> ToVehicleUnits::Notices() const {
    std::vector<std::string> out;
    for (Distance u : distancesConverted_)
        out.push_back(Fill(Tr("Import", "Distances in %1 are converted to %2, the vehicle's unit."),
                           {DistanceName(u), DistanceName(vehicle_.distance)}));
    // In the order the preview offers them.
    for (Volume u : {Volume::UsGallons, Volume::Litres, Volume::ImperialGallons}) {
        // Going through the list and not the set fixes the order; a unit absent from the list
        // would get no notice.
        if (!volumesConverted_.count(u)) continue;
        out.push_back(Fill(Tr("Import", "Volumes in %1 are converted to %2, the vehicle's unit."),
                           {VolumeName(u), VolumeName(vehicle_.volume)}));
    }
    return out;
}

std::string ToVehicleUnits::Figure(double value, int decimals) const {
    return ShowMarks(Trimmed(value, decimals), vehicle_.mark);
}

std::string ToVehicleUnits::FixedFigure(double value, int decimals) const {
    // Keeps the trailing zeros that Figure drops: at three decimals 10.4 shows as 10.400 here and
    // as 10.4 there.
    return ShowMarks(Fixed(value, decimals), vehicle_.mark);
}

std::string ToVehicleUnits::DistanceText(double distance) const {
    return Figure(distance, 1) + " " + DistanceShort(vehicle_.distance);
}

std::string ToVehicleUnits::VolumeText(double volume) const {
    return FixedFigure(volume, 3) + " " + AmountShort(vehicle_.energy, vehicle_.volume);
}

std::string ToVehicleUnits::DateText(const Date& date) const {
    return FormatDateIn(date, "m/d/yyyy", vehicle_.dates, year_);
}

} // namespace tukan::transfer
