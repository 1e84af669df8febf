/*
 * Builds the text of a backup in memory, so that the import benches need no sample file. The bytes
 * depend on the count alone, which keeps runs comparable.
 */
#pragma once

// A Fuelio backup of `fillUps` fill-ups, newest first as Fuelio writes it:
// one every four days from 2010.
#include <chrono>
#include <cstdio>
#include <string>

namespace tukan {

// The count sets only the number of log rows; with 0 the result is the vehicle block and the log's
// heading.
inline std::string FuelioFile(int fillUps) {
    std::string f =
        "\"## Vehicle\"\n"
        "\"Name\",\"Description\",\"DistUnit\",\"FuelUnit\",\"ConsumptionUnit\",\"ImportCSVDateFormat\",\"VIN\","
        "\"Insurance\",\"Plate\",\"Make\",\"Model\",\"Year\",\"TankCount\",\"Tank1Type\",\"Tank2Type\",\"Active\","
        "\"Tank1Capacity\",\"Tank2Capacity\"\n"
        "\"Bench\",\"\",\"0\",\"0\",\"0\",\"yyyy-MM-dd\",\"\",\"\",\"\",\"Skoda\",\"Octavia\",\"2018\",\"1\",\"100\","
        "\"0\",\"1\",\"50\",\"0\"\n"
        "\"## Log\"\n"
        "\"Data\",\"Odo (km)\",\"Fuel (litres)\",\"Full\",\"Price (optional)\",\"l/100km (optional)\","
        "\"latitude (optional)\",\"longitude (optional)\",\"City (optional)\",\"Notes (optional)\",\"Missed\","
        "\"TankNumber\",\"FuelType\",\"VolumePrice\",\"StationID (optional)\",\"ExcludeDistance\",\"UniqueId\","
        "\"TankCalc\"\n";
    // Newest first, as Fuelio writes it: one fill-up every four days from 2010.
    char line[400];
    // Counting down puts the newest row first, while date, odometer and id all grow with i.
    for (int i = fillUps - 1; i >= 0; --i) {
        const auto day = std::chrono::sys_days{std::chrono::year{2010} / 1 / 1} + std::chrono::days{i * 4};
        const std::chrono::year_month_day d{day};
        // For i = 7 the row reads 2010-01-29, odometer 13850, fuel 42.7, Full 0, price 63.07,
        // "note 7" and id 8. Full is 0 whenever i divides by 7, so the import meets partial
        // fill-ups too. The arguments must keep the order of the log's heading.
        std::snprintf(line, sizeof line,
                      "\"%04d-%02u-%02u 12:00\",\"%d\",\"%d.%d\",\"%d\",\"%d.%02d\",\"6.1\",\"50.1\",\"19.9\",\"\","
                      "\"note %d\",\"0\",\"1\",\"110\",\"1.599\",\"0\",\"0\",\"%d\",\"0\"\n",
                      static_cast<int>(d.year()), static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()),
                      10000 + i * 550, 35 + i % 10, i % 10, i % 7 == 0 ? 0 : 1, 56 + i % 9, i % 100, i, i + 1);
        f += line;
    }
    return f;
}

} // namespace tukan
