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

// Drivvo's 30-column layout of a plug-in hybrid: petrol refuels and charges
// in the charging columns (kWh, price per kWh, what the charge cost), newest first.
inline const std::string kDrivvoCharges =
    "\xEF\xBB\xBF##Abastecimento\r\n"
    "\"Od\xC3\xB4metro (km)\",\"Data\",\"Combust\xC3\xADvel\",\"Pre\xC3\xA7o / L\",\"Custo total\",\"Volume\","
    "\"Tanque cheio\",\"Segundo combust\xC3\xADvel\",\"Pre\xC3\xA7o / L\",\"Custo total\",\"Volume\","
    "\"Tanque cheio\" 2,\"Terceiro combust\xC3\xADvel\",\"Pre\xC3\xA7o / L\",\"Custo total\",\"Volume\","
    "\"Tanque cheio\" 3,\"Efici\xC3\xAAncia\",\"Posto de combust\xC3\xADvel\",\"Motivo\",\"Motorista\","
    "\"Forma de pagamento\",\"Carga (kWh)\",\"Pre\xC3\xA7o / kWh\",\"Custo da recarga\",\"Dura\xC3\xA7\xC3\xA3o (min)\","
    "\"Pot\xC3\xAAncia (kW)\",\"Dist\xC3\xA2ncia (km)\",\"Observa\xC3\xA7\xC3\xA3o\",\"Veiculo\"\r\n"
    "\"10900.0\",\"2024-05-20 7:45\",\"El\xC3\xA9trico\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
    "\"\",\"\",\"\",\"Eletroposto\",\"\",\"Ana\",\"Pix\",\"30\",\"0.80\",\"24.00\",\"45\",\"22\",\"300.0\",\"\",\"Prius\"\r\n"
    "\"10600.0\",\"2024-05-12 20:10\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
    "\"\",\"\",\"Ana\",\"\",\"12\",\"0.60\",\"7.20\",\"240\",\"3.7\",\"100.0\",\"em casa\",\"Prius\"\r\n"
    "\"10500.0\",\"2024-05-10 8:00\",\"Gasolina\",\"5.99\",\"239.60\",\"40.0\",\"Sim\",\"\",\"\",\"\",\"\",\"\",\"\","
    "\"\",\"\",\"\",\"\",\"12.5 km/L\",\"Shell\",\"\",\"Ana\",\"Pix\",\"\",\"\",\"\",\"\",\"\",\"300.0\",\"\",\"Prius\"\r\n"
    "\"10200.0\",\"2024-05-03 19:00\",\"El\xC3\xA9trico\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
    "\"\",\"\",\"\",\"\",\"\",\"Ana\",\"\",\"20\",\"0.75\",\"15.00\",\"300\",\"3.7\",\"200.0\",\"\",\"Prius\"\r\n"
    "\"10000.0\",\"2024-05-01 18:00\",\"Gasolina\",\"5.89\",\"235.60\",\"40.0\",\"Sim\",\"\",\"\",\"\",\"\",\"\",\"\","
    "\"\",\"\",\"\",\"\",\"0 km/L\",\"Ipiranga\",\"\",\"Ana\",\"Pix\",\"\",\"\",\"\",\"\",\"\",\"0.0\",\"\",\"Prius\"\r\n";

// Drivvo's 2019 English layout of a bi-fuel car: CNG, petrol as the second
// fuel at the same stop, and a third fuel it does not name an energy of.
inline const std::string kDrivvoBiFuel =
    "##Refuelling\n"
    "\"Odometer (km)\",\"Date\",\"Fuel\",\"Price / L\",\"Total cost\",\"Volume\",\"Filled tank completely\","
    "\"Second fuel\",\"Price / L\",\"Total cost\",\"Volume\",\"Filled tank completely\" 2,\"Third fuel\","
    "\"Price / L\",\"Total cost\",\"Volume\",\"Filled tank completely\" 3,\"Fuel efficiency\",\"Gas station\","
    "\"Reason\",\"Notes\"\n"
    "\"20500.0\",\"2024-03-10 08:15:00\",\"CNG\",\"1.20\",\"14.40\",\"12.0\",\"Yes\",\"Gasoline\",\"1.80\",\"9.00\","
    "\"5.0\",\"No\",\"Ethanol\",\"1.10\",\"5.50\",\"5.0\",\"Yes\",\"\",\"Shell\",\"\",\"\"\n"
    "\"20000.0\",\"2024-02-20 17:40:00\",\"CNG\",\"1.25\",\"12.50\",\"10.0\",\"Yes\",\"\",\"\",\"\",\"\","
    "\"\",\"\",\"\",\"\",\"\",\"\",\"0 km/L\",\"BP\",\"\",\"\"\n";

// Road Trip's file of a plug-in hybrid: tank 2 holds electricity (the
// vehicle says so, and one of its rows' units is kWh, the other has none).
inline const std::string kRoadTripHybrid =
    "ROAD TRIP CSV \",.\"\n"
    "Version,Language\n"
    "1500,en\n"
    "\n"
    "\n"
    "FUEL RECORDS\n"
    "Odometer (km),Trip Distance,Date,Fill Amount,Fill Units,Price per Unit,Total Price,Partial Fill,MPG,Note,Octane,"
    "Location,Payment,Conditions,Reset,Categories,Flags,Currency Code,Currency Rate,Latitude,Longitude,ID,"
    "Trip Comp Fuel Economy,Trip Comp Avg. Speed,Trip Comp Temperature,Trip Comp Drive Time,Tank Number\n"
    "5000,,2024-1-5,40.0,L,1.80,72.00,,,,,Aral,,,,,,EUR,1,,,1,,,,,1\n"
    "5300,,2024-1-8,20.0,kWh,0.30,6.00,,,home,,,,,,,,EUR,1,,,2,,,,,2\n"
    "5900,,2024-1-20,25.0,,0.40,10.00,,,,,Ionity,,,,,,EUR,1,,,3,,,,,2\n"
    "6400,,2024-1-25,35.0,L,1.85,64.75,,,,,Aral,,,,,,EUR,1,,,4,,,,,1\n"
    "\n"
    "\n"
    "VEHICLE\n"
    "Name,Odometer,Units,Notes,Tank Capacity,Tank Units,Home Currency,Flags,IconID,FuelUnits,TripComp Units,"
    "TripComp Speed,TripComp Temperature,TripComp Time Enabled,Odometer Shift,Tank 1 Type,Tank 2 Type,Tank 2 Units\n"
    "Prius,6400,km,,43,L,EUR,,,,,,,,,Gasoline,Electric,kWh\n";

// Spritmonitor's fuelings of a plug-in hybrid: "Strom" in kWh beside "Super E10".
inline const std::string kSpritmonitorHybrid =
    "Date;Odometer;Trip;Quantity;Total price;Currency;Type;Tires;Roads;Driving style;Fuel;Note;Consumption;"
    "BC-Consumption;BC-Quantity;BC-Speed;Company;Country;Area;Location;Latitude;Longitude\n"
    "\"20.01.2024\";\"12.600\";\"\";\"30,00\";\"9,00\";\"EUR\";\"1\";\"1\";\"1\";\"2\";\"Strom\";\"\";\"\";\"\";\"\";"
    "\"\";\"\";\"DE\";\"\";\"\";\"\";\"\"\n"
    "\"10.01.2024\";\"12.000\";\"\";\"40,00\";\"72,00\";\"EUR\";\"1\";\"1\";\"1\";\"2\";\"Super E10\";\"\";\"\";\"\";"
    "\"\";\"\";\"Aral\";\"DE\";\"\";\"\";\"\";\"\"\n"
    "\"05.01.2024\";\"11.800\";\"\";\"20,00\";\"6,00\";\"EUR\";\"1\";\"1\";\"1\";\"2\";\"Strom\";\"\";\"\";\"\";\"\";"
    "\"\";\"\";\"DE\";\"\";\"\";\"\";\"\"\n";

// My Cars' refuel of a bi-fuel car with a second quantity and its price.
inline const std::string kMyCarsSecondFuel =
    "// mycar export file\n"
    "// export version: 2\n"
    "#entity: preferences\n"
    "##key,value\n"
    "\"distanceUnit\",\"kilometers\"\n"
    "\"fuelQuantityUnit\",\"liters\"\n"
    "\"refuelDistanceType\",\"odometer\"\n"
    "#entity: refuel\n"
    "##car_name,refuelDate,quantity,quantity_2,quantity_extra_info,distance,price,price_2,note,refuel_type,"
    "fuel_station,fuel_subtype,fuel_type,drive_type,road_type,use_ac,use_trailer,avg_speed,"
    "computer_fuel_efficiency,pos_curr,pos_curr_rate,cost_def_curr,cost_pos_curr,payment_method,pictures\n"
    "\"Dacia\",\"2024-3-2 9:15\",\"35.5\",\"20.0\",\"\",\"48000\",\"1.799\",\"0.899\",\"\",\"0\",\"Total\",\"\",\"\","
    "\"\",\"\",\"\",\"\",\"\",\"\",\"EUR\",\"1\",\"63.8645\",\"63.8645\",\"\",\"\"\n";

} // namespace tukan::transfer::fixtures
