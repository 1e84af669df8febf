#pragma once

#include "platform/Dates.h"
#include "units/Units.h"

#include <set>
#include <string>
#include <vector>

namespace tukan::transfer {

// Source figures into the vehicle's units, noting each source unit that was
// converted; and the figures, units and dates of the preview's texts as the
// vehicle shows them.
class ToVehicleUnits {
public:
    ToVehicleUnits(Distance sourceDistance, Volume sourceVolume, const VehicleUnits& vehicle, int year)
        : sourceDistance_(sourceDistance), sourceVolume_(sourceVolume), vehicle_(vehicle), year_(year) {}

    const VehicleUnits& Vehicle() const { return vehicle_; }
    // The file's units, for rows that name none of their own.
    Distance SourceDistance() const { return sourceDistance_; }
    Volume SourceVolume() const { return sourceVolume_; }

    // A figure already in the vehicle's unit stays exactly as it is.
    double Dist(double distance, Distance from);
    double Vol(double volume, Volume from);
    double PricePerVolume(double price, Volume from) const;
    // "Distances in kilometres are converted to miles, the vehicle's unit.", one for each unit converted.
    std::vector<std::string> Notices() const;

    // A figure rounded to at most `decimals` places in the vehicle's marks: "1.234,5".
    std::string Figure(double value, int decimals) const;
    // A figure with fixed decimals in the vehicle's marks: "10,400".
    std::string FixedFigure(double value, int decimals) const;
    // "340 km", "10.400 Gal."
    std::string DistanceText(double distance) const;
    std::string VolumeText(double volume) const;
    // A date in the vehicle's order: "1/5/2024", "5/1/2024", "2024-01-05".
    std::string DateText(const Date& date) const;

private:
    Distance sourceDistance_;
    Volume sourceVolume_;
    VehicleUnits vehicle_;
    int year_;
    std::set<Distance> distancesConverted_;
    std::set<Volume> volumesConverted_;
};

} // namespace tukan::transfer
