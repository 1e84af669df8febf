#pragma once

#include <string>

namespace tukan::transfer::fixtures {

// A Fuelio backup of a CNG car, as such backups are laid out: the vehicle in
// km with its fuel unit 4, the log's volume column headed kg, tank 2 petrol
// in litres (Tank2Type 100, FuelUnitTank2 0); newest first.
inline const std::string kCngAndPetrol =
    "\"## Vehicle\"\n"
    "\"Name\",\"Description\",\"DistUnit\",\"FuelUnit\",\"ConsumptionUnit\",\"ImportCSVDateFormat\",\"VIN\","
    "\"Insurance\",\"Plate\",\"Make\",\"Model\",\"Year\",\"TankCount\",\"Tank1Type\",\"Tank2Type\",\"Active\","
    "\"Tank1Capacity\",\"Tank2Capacity\",\"FuelUnitTank2\",\"FuelConsumptionTank2\"\n"
    "\"Zafira\",\"\",\"0\",\"4\",\"0\",\"yyyy-MM-dd\",\"\",\"\",\"\",\"Opel\",\"Zafira\",\"2012\",\"2\",\"500\","
    "\"100\",\"1\",\"21\",\"14\",\"0\",\"0\"\n"
    "\"## Log\"\n"
    "\"Data\",\"Odo (km)\",\"kg\",\"Full\",\"Price (optional)\",\"l/100km (optional)\",\"latitude (optional)\","
    "\"longitude (optional)\",\"City (optional)\",\"Notes (optional)\",\"Missed\",\"TankNumber\",\"FuelType\","
    "\"VolumePrice\",\"StationID (optional)\",\"ExcludeDistance\",\"UniqueId\",\"TankCalc\"\n"
    "\"2024-03-20 10:00\",\"15600\",\"14.2\",\"1\",\"21.30\",\"0\",\"0\",\"0\",\"Brno\",\"\",\"0\",\"1\",\"501\","
    "\"1.50\",\"0\",\"0\",\"5\",\"0\"\n"
    "\"2024-03-10 10:00\",\"15400\",\"10.0\",\"1\",\"18.90\",\"0\",\"0\",\"0\",\"\",\"\",\"0\",\"2\",\"110\","
    "\"1.89\",\"0\",\"0\",\"4\",\"0\"\n"
    "\"2024-03-01 10:00\",\"15200\",\"13.0\",\"1\",\"19.50\",\"0\",\"0\",\"0\",\"\",\"\",\"0\",\"1\",\"501\","
    "\"1.50\",\"0\",\"0\",\"3\",\"0\"\n"
    "\"2024-02-20 10:00\",\"15000\",\"12.5\",\"1\",\"18.75\",\"0\",\"0\",\"0\",\"\",\"\",\"0\",\"1\",\"501\","
    "\"1.50\",\"0\",\"0\",\"2\",\"0\"\n"
    "\"2024-02-15 10:00\",\"14900\",\"8.0\",\"1\",\"15.20\",\"0\",\"0\",\"0\",\"\",\"\",\"0\",\"2\",\"110\","
    "\"1.90\",\"0\",\"0\",\"1\",\"0\"\n";

} // namespace tukan::transfer::fixtures
