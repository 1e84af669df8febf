#pragma once

#include "storage/AppState.h"

#include <ostream>
#include <string>

namespace tukan::test {

// One record of the vehicle list file as the program writes it.
inline std::string VehicleLine(const std::string& name, const std::string& plate, const std::string& date,
                               const std::string& miles) {
    return "\"" + name + "\",\"" + plate + "\",\"" + date + "\",\"" + miles + "\"\r\n";
}

inline const std::string kBlankLine = "\"\",\"\",\"\",\"\"\r\n";

// n complete records: "Car 1", plate "P1", ... .
inline std::string NumberedVehicles(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) {
        s += VehicleLine("Car " + std::to_string(i), "P" + std::to_string(i), "1/2/1993", "10.0");
    }
    return s;
}

} // namespace tukan::test

namespace tukan {
// Readable records in failed expectations.
inline void PrintTo(const VehicleRecord& v, std::ostream* os) {
    *os << "{" << v.Name << "|" << v.LicensePlate << "|" << v.StartDate << "|" << v.StartMileage << "}";
}
} // namespace tukan
