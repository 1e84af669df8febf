/*
 * Holds whole export files of other logbook programs as string constants, which tests pass to the
 * import as if they had been read from disk. They are inline, so every source file that includes
 * this header shares one object per name. Bytes outside ASCII are hex escapes; a literal is closed
 * after such an escape when the next letter could be read as a further hex digit, as in "\xDF"
 * followed by "e". Tests compare line numbers, row counts and converted figures with these texts,
 * so an inserted line or changed value means updating their expectations.
 */
#pragma once

#include <string>

// Small files in the layouts other logbooks write; the rows are invented.
namespace tukan::transfer::fixtures {

// Fuelly's web export: newest first, two cars, a partial and a missed fill-up.
inline const std::string kFuellyWeb =
    "car_name,model,mpg,odometer,miles,gallons,price,city_percentage,fuelup_date,date_added,tags,notes,"
    "missed_fuelup,partial_fuelup,latitude,longitude,brand\n"
    "\"Civic\",\"Civic EX\",\"30.1\",\"12620.0\",\"301.0\",\"10.000\",\"3.459\",\"50\",\"2024-03-01\","
    "\"2024-03-01 18:00:00\",\"\",\"road \"\"trip\"\"\",\"0\",\"0\",\"\",\"\",\"Shell\"\n"
    "\"Jeep\",\"Wrangler\",\"18.0\",\"50300.0\",\"300.0\",\"16.500\",\"3.399\",\"50\",\"2024-02-20\","
    "\"2024-02-20 18:00:00\",\"\",\"\",\"0\",\"0\",\"\",\"\",\"BP\"\n"
    "\"Civic\",\"Civic EX\",\"28.0\",\"12319.0\",\"280.0\",\"10.000\",\"3.299\",\"50\",\"2024-02-15\","
    "\"2024-02-15 18:00:00\",\"\",\"\",\"1\",\"0\",\"\",\"\",\"Exxon\"\n"
    "\"Civic\",\"Civic EX\",\"0\",\"12039.0\",\"39.0\",\"4.500\",\"3.199\",\"50\",\"2024-02-01\","
    "\"2024-02-01 18:00:00\",\"\",\"top up\",\"0\",\"1\",\"\",\"\",\"Shell\"\n"
    "\"Civic\",\"Civic EX\",\"0\",\"12000.0\",\"0\",\"11.200\",\"3.100\",\"50\",\"2024-01-20\","
    "\"2024-01-20 18:00:00\",\"\",\"\",\"0\",\"0\",\"\",\"\",\"Shell\"\n";

// The metric web export, a blank after every comma, written by Excel with a BOM.
inline const std::string kFuellyMetric =
    "\xEF\xBB\xBF"
    "car_name, model, l/100km, odometer, km, litres, price, city_percentage, fuelup_date, date_added, "
    "tags, notes, missed_fuelup, partial_fuelup, latitude, longitude, brand\r\n"
    "\"Golf\", \"Golf\", \"6.1\", \"100500.0\", \"500.0\", \"45.200\", \"1.799\", \"50\", \"2024-05-02\", "
    "\"2024-05-02 10:00:00\", \"\", \"\", \"0\", \"0\", \"\", \"\", \"Aral\"\r\n"
    "\"Golf\", \"Golf\", \"0\", \"0\", \"400.0\", \"30.000\", \"1.859\", \"50\", \"2024-04-10\", "
    "\"2024-04-10 10:00:00\", \"\", \"\", \"0\", \"0\", \"\", \"\", \"Esso\"\r\n"
    "\"Golf\", \"Golf\", \"6.0\", \"100000.0\", \"0\", \"40.000\", \"1.759\", \"50\", \"2024-04-01\", "
    "\"2024-04-01 10:00:00\", \"\", \"\", \"0\", \"0\", \"\", \"\", \"Aral\"\r\n";

// Fuelly's app export, read by position: a service row, dollar signs, thousands commas.
inline const std::string kFuellyApp =
    "Type,MPG,Date,Time,Car Name,Odometer,Filled Up,Cost/Gallon,Gallons,Total Cost,Octane,Gas Brand,Location,Tags,"
    "Payment Type,Tire Pressure,Notes,Services\n"
    "Gas,25.0,2024-06-10,3:04 PM,Truck,\"10,250\",Full,$3.499,12.000,$41.99,87,Chevron,Main St,,Visa,,,\n"
    "Service,,2024-06-05,09:00,Truck,\"10,100\",,,,\"$1,249.00\",,,Joe's Garage,,Visa,,new clutch,Clutch\n"
    "Gas,0,2024-06-01,15:04,Truck,\"10,000\",Partial,$3.599,6.000,$21.59,87,Shell,Oak Rd,,Cash,,,\n";

// aCar "Export Version 11": blocks, an event row one field short of its header.
inline const std::string kACar =
    "Metadata\n"
    "\"Android Version\",\"aCar Version\",\"aCar Build Date\",\"aCar Database Version\",\"Export Date/Time\","
    "\"Export Version\",\"Minimum Supported aCar Version\",\"Date Format\",\"Time Format\"\n"
    "\"13\",\"5.1\",\"2023-01-01\",\"30\",\"2024-07-01 10:00\",\"11\",\"4.0\",\"d/M/yyyy\",\"HH:mm\"\n"
    "\n"
    "Vehicles\n"
    "\"Name\",\"Type\",\"Year\",\"Make\",\"Model\",\"SubModel\",\"Engine\",\"Transmission\",\"Drive Type\","
    "\"Body Type\",\"Bed Type\",\"Active\",\"License Plate\",\"VIN\",\"Insurance Policy\",\"Color\","
    "\"Fuel Tank Capacity\",\"Volume Unit\",\"Distance Unit\",\"Country\",\"Region\",\"City\",\"Notes\"\n"
    "\"Van\",\"Car\",\"2015\",\"Ford\",\"Transit\",\"\",\"\",\"\",\"\",\"\",\"\",\"Yes\",\"\",\"\",\"\",\"\","
    "\"20\",\"US_GALLON\",\"MILE\",\"\",\"\",\"\",\"\"\n"
    "\n"
    "Fill-Up Records\n"
    "\"Vehicle\",\"Date\",\"Time\",\"Odometer Reading\",\"Distance Unit\",\"Volume\",\"Volume Unit\","
    "\"Price per Unit\",\"Total Cost\",\"Payment\",\"Partial Fill-Up?\",\"Previously Missed Fill-Ups?\","
    "\"Fuel Efficiency\",\"Fuel Efficiency Unit\",\"Fuel Category\",\"Fuel Type\",\"Has Fuel Additive?\","
    "\"Fuel Additive Name\",\"Fuel Brand\",\"Fueling Station Address\",\"Place Street\",\"Place City\","
    "\"Place State\",\"Place Country\",\"Place Postal Code\",\"Place Latitude\",\"Place Longitude\","
    "\"Device Latitude\",\"Device Longitude\",\"Driving Mode\",\"City Driving Percentage\","
    "\"Highway Driving Percentage\",\"Average Speed\",\"Tags\",\"Notes\"\n"
    "\"Van\",\"13/6/2024\",\"08:30\",\"106,421\",\"mi\",\"20.1\",\"gal\",\"$3.969\",\"$79.78\",\"Cash\",\"No\","
    "\"Yes\",\"\",\"\",\"\",\"\",\"No\",\"\",\"Sunoco\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
    "\"\",\"\",\"\",\"\"\n"
    "\n"
    "Event Records\n"
    "\"Vehicle\",\"Date\",\"Time\",\"Odometer Reading\",\"Distance Unit\",\"Type\",\"Sub Types\",\"Total Cost\","
    "\"Payment\",\"Place Name\",\"Place Address\",\"Place Street\",\"Place City\",\"Place State\",\"Place City\","
    "\"Place Country\",\"Place Postal Code\",\"Place Latitude\",\"Place Longitude\",\"Device Latitude\","
    "\"Device Longitude\",\"Tags\",\"Notes\"\n"
    "\"Van\",\"2/6/2024\",\"10:00\",\"106,100\",\"mi\",\"Service\",\"Engine Oil, Oil Filter\",\"$89.50\",\"Card\","
    "\"Quick Lube\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"full synthetic\"\n"
    "\"Van\",\"3/6/2024\",\"11:00\",\"106,150\",\"mi\",\"Expense\",\"Registration\",\"$120.00\",\"Card\","
    "\"DMV\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\n"
    "\n"
    "Trip Records\n"
    "\"Vehicle\",\"Start Date\",\"Start Time\"\n"
    "\"Van\",\"1/6/2024\",\"08:00\"\n";

// Fuelio: kilometres and litres, a city, a second tank, categories, two kinds of reminder and an income.
inline const std::string kFuelio =
    "\"## Vehicle\"\n"
    "\"Name\",\"Description\",\"DistUnit\",\"FuelUnit\",\"ConsumptionUnit\",\"ImportCSVDateFormat\",\"VIN\","
    "\"Insurance\",\"Plate\",\"Make\",\"Model\",\"Year\",\"TankCount\",\"Tank1Type\",\"Tank2Type\",\"Active\","
    "\"Tank1Capacity\",\"Tank2Capacity\"\n"
    "\"Skoda\",\"\",\"0\",\"0\",\"0\",\"yyyy-MM-dd\",\"\",\"\",\"\",\"Skoda\",\"Octavia\",\"2018\",\"2\",\"100\","
    "\"400\",\"1\",\"50\",\"40\"\n"
    "\"## Log\"\n"
    "\"Data\",\"Odo (km)\",\"Fuel (litres)\",\"Full\",\"Price (optional)\",\"l/100km (optional)\","
    "\"latitude (optional)\",\"longitude (optional)\",\"City (optional)\",\"Notes (optional)\",\"Missed\","
    "\"TankNumber\",\"FuelType\",\"VolumePrice\",\"StationID (optional)\",\"ExcludeDistance\",\"UniqueId\","
    "\"TankCalc\"\n"
    "\"2024-02-10 12:00\",\"20800\",\"30.1\",\"1\",\"21.07\",\"0\",\"0\",\"0\",\"\",\"\",\"0\",\"2\",\"401\","
    "\"0.70\",\"0\",\"0\",\"3\",\"0\"\n"
    "\"2024-02-10 11:00\",\"20800\",\"38.5\",\"1\",\"61.60\",\"6.2\",\"0\",\"0\",\"Brno\",\"after trip\",\"0\",\"1\","
    "\"110\",\"1.60\",\"0\",\"0\",\"2\",\"0\"\n"
    "\"2024-01-15 09:30\",\"20180\",\"40.0\",\"1\",\"63.96\",\"0\",\"0\",\"0\",\"\",\"\",\"0\",\"1\",\"110\","
    "\"1.599\",\"0\",\"0\",\"1\",\"0\"\n"
    "\"## CostCategories\"\n"
    "\"CostTypeID\",\"Name\",\"priority\",\"color\"\n"
    "\"1\",\"Service\",\"0\",\"#ff0000\"\n"
    "\"2\",\"Insurance\",\"0\",\"#00ff00\"\n"
    "\"3\",\"Parking\",\"0\",\"#0000ff\"\n"
    "\"## Costs\"\n"
    "\"CostTitle\",\"Date\",\"Odo\",\"CostTypeID\",\"Notes\",\"Cost\",\"flag\",\"idR\",\"read\",\"RemindOdo\","
    "\"RemindDate\",\"isTemplate\",\"RepeatOdo\",\"RepeatMonths\",\"isIncome\",\"UniqueId\"\n"
    "\"Annual service\",\"2024-01-20\",\"20300\",\"1\",\"brakes too\",\"250.00\",\"0\",\"0\",\"1\",\"0\","
    "\"2011-01-01\",\"0\",\"0\",\"0\",\"0\",\"1\"\n"
    "\"Liability\",\"2024-01-02\",\"0\",\"2\",\"\",\"480.00\",\"0\",\"0\",\"1\",\"0\",\"2011-01-01\",\"0\",\"0\","
    "\"12\",\"0\",\"2\"\n"
    "\"Next service\",\"2025-01-20\",\"0\",\"1\",\"\",\"0\",\"0\",\"0\",\"0\",\"0\",\"2025-01-20\",\"1\",\"0\","
    "\"0\",\"0\",\"3\"\n"
    "\"Tyre change\",\"2024-10-01\",\"0\",\"1\",\"\",\"0\",\"0\",\"0\",\"0\",\"0\",\"2024-10-01\",\"0\",\"0\","
    "\"0\",\"0\",\"5\"\n"
    "\"Sold bike rack\",\"2024-02-01\",\"0\",\"3\",\"\",\"40.00\",\"0\",\"0\",\"1\",\"0\",\"2011-01-01\",\"0\","
    "\"0\",\"0\",\"1\",\"4\"\n"
    "\"## FavStations\"\n"
    "\"NameBrand\",\"Latitude\",\"Longitude\",\"StationID\",\"Description\",\"CountryCode\"\n";

// Drivvo's 2019 English export: text after a closing quote, newest first.
inline const std::string kDrivvo =
    "##Refuelling\n"
    "\"Odometer (km)\",\"Date\",\"Fuel\",\"Price / L\",\"Total cost\",\"Volume\",\"Filled tank completely\","
    "\"Second fuel\",\"Price / L\",\"Total cost\",\"Volume\",\"Filled tank completely\" 2,\"Third fuel\","
    "\"Price / L\",\"Total cost\",\"Volume\",\"Filled tank completely\" 3,\"Fuel efficiency\",\"Gas station\","
    "\"Reason\",\"Notes\"\n"
    "\"40500.0\",\"2024-03-10 08:15:00\",\"Gasoline\",\"1.459\",\"58.36\",\"40.0\",\"Yes\",\"\",\"\",\"\",\"\","
    "\"\",\"\",\"\",\"\",\"\",\"\",\"12.5 km/L\",\"Shell\",\"\",\"full tank\"\n"
    "\"40000.0\",\"2024-02-20 17:40:00\",\"Gasoline\",\"1.499\",\"29.98\",\"20.0\",\"No\",\"\",\"\",\"\",\"\","
    "\"\",\"\",\"\",\"\",\"\",\"\",\"0 km/L\",\"BP\",\"Trip\",\"\"\n"
    "\n"
    "##Service\n"
    "\"Odometer (km)\",\"Date\",\"Total cost\",\"Type of service\",\"Local service\",\"Notes\"\n"
    "\"40200\",\"2024-03-01 10:00:00\",\"45.50\",\"Oil change\",\"Joe's Garage\",\"synthetic\"\n"
    "\"40200\",\"2024-03-01 10:00:00\",\"12.00\",\"Oil filter\",\"Joe's Garage\",\"\"\n"
    "\n"
    "##Expense\n"
    "\"Odometer (km)\",\"Date\",\"Total cost\",\"Type of expense\",\"Local expense\",\"Reason\",\"Notes\"\n"
    "\"40300\",\"2024-03-05 12:00:00\",\"350.00\",\"Insurance\",\"Acme\",\"\",\"\"\n"
    "\"40310\",\"2024-03-06 12:00:00\",\"8.00\",\"Parking\",\"Downtown\",\"\",\"\"\n";

// A Portuguese Drivvo file: translated sections and headers, a BOM, CR LF, "Sim"/"Não".
inline const std::string kDrivvoPortuguese =
    "\xEF\xBB\xBF#Abastecimento\r\n"
    "\"Od\xC3\xB4metro (km)\",\"Data\",\"Combust\xC3\xADvel\",\"Pre\xC3\xA7o / L\",\"Custo total\",\"Volume\","
    "\"Tanque cheio\",\"Posto de combust\xC3\xADvel\",\"Motivo\",\"Observa\xC3\xA7\xC3\xA3o\",\"Veiculo\"\r\n"
    "\"15100\",\"2024-04-20 9:05\",\"Gasolina\",\"5.89\",\"235.60\",\"40.0\",\"N\xC3\xA3o\",\"Ipiranga\",\"\",\"\","
    "\"Gol\"\r\n"
    "\"14600\",\"2024-04-05 18:30\",\"Gasolina\",\"5.79\",\"231.60\",\"40.0\",\"Sim\",\"Shell\",\"\",\"\","
    "\"Gol\"\r\n"
    "\r\n"
    "#Servi\xC3\xA7o\r\n"
    "\"Od\xC3\xB4metro (km)\",\"Data\",\"Custo total\",\"Tipo de servi\xC3\xA7o\",\"Local do servi\xC3\xA7o\","
    "\"Observa\xC3\xA7\xC3\xA3o\",\"Veiculo\"\r\n"
    "\"14900\",\"2024-04-12 10:00\",\"180.00\",\"Troca de \xC3\xB3leo\",\"Oficina\",\"\",\"Gol\"\r\n";

// LubeLogger as a French server writes it: day first, decimal commas in quotes.
inline const std::string kLubeLoggerGas =
    "Date,Odometer,FuelConsumed,Cost,FuelEconomy,IsFillToFull,MissedFuelUp,Notes,Tags\n"
    "06/01/2024,1200,\"41,37\",\"71,16\",\"0\",True,False,,\n"
    "20/01/2024,1650,\"38,20\",\"65,70\",\"8,5\",True,False,\"premier plein\",ville\n"
    "02/02/2024,2100,\"20,00\",\"34,40\",\"8,5\",False,True,,\n";

// The first date could be January 6 or 1 June; 2/14/2024 settles it, because 14 cannot be a month,
// so the file is month first. That is the reverse of kLubeLoggerGas, where 20/01/2024 forces day
// first. The first cost is quoted because of its thousands comma, while $49.95 stands bare, so the
// dollar sign has to be handled in both forms. Each row ends in a comma for its empty Tags field,
// and the second row also has no notes.
inline const std::string kLubeLoggerService = "Date,Description,Cost,Notes,Odometer,Tags\n"
                                              "1/6/2024,Brake pads,\"$1,249.00\",front and rear,15000,\n"
                                              "2/14/2024,Wiper blades,$49.95,,15400,\n";

// The columns are those of kLubeLoggerService without Odometer, so that missing heading is what
// tells the two layouts apart. Its single date, 3/15/2024, fits month first and nothing else,
// which means the order can be found from one row.
inline const std::string kLubeLoggerTax = "Date,Description,Cost,Notes,Tags\n"
                                          "3/15/2024,Vehicle registration,$85.00,two years,\n";

// Simply Auto's Fuel_Log.csv: every kind of record in one file, dates split up.
inline const std::string kSimplyAuto =
    "Row ID,Vehicle ID,Odometer,Qty,Partial Tank,Missed Fill Up,Total Cost,Distance Travelled,Eff,Octane,"
    "Fuel Brand,Filling Station,Notes,Day,Month,Year,Receipt Path,Latitude,Longitude,Record Type,Record Desc\n"
    "1,Corolla,5000,10.5,0,0,36.75,0,0,87,Costco,Costco Main,,3,1,2024,,,,0,Fuel Record\n"
    "2,Corolla,5300,9.8,1,0,34.30,300,30.6,87,Costco,Costco Main,,20,1,2024,,,,0,Fuel Record\n"
    "3,Corolla,5350,0,0,0,59.99,0,0,,,Jiffy,,22,1,2024,,,,1,\"Tire Rotation, Oil Change\"\n"
    "4,Corolla,5360,0,0,0,15.00,0,0,,,,,23,1,2024,,,,2,Car Wash\n"
    "5,Corolla,5400,0,0,0,0,0,0,,,,,24,1,2024,,,,4,Odometer\n";

// Spritmonitor: semicolons, decimal commas, day.month.year, Windows-1252 text.
inline const std::string kSpritmonitor =
    "Date;Odometer;Trip;Quantity;Total price;Currency;Type;Tires;Roads;Driving style;Fuel;Note;Consumption;"
    "BC-Consumption;BC-Quantity;BC-Speed;Company;Country;Area;Location;Latitude;Longitude\n"
    "\"15.03.2024\";\"52.310\";\"610,5\";\"38,45\";\"69,17\";\"EUR\";\"1\";\"1\";\"1\";\"2\";\"Super\";"
    "\"Stra\xDF"
    "e\";\"6,30\";\"\";\"\";\"\";\"Aral\";\"DE\";\"\";\"\";\"\";\"\"\n"
    "\"01.03.2024\";\"51.700\";\"500\";\"20,00\";\"36,98\";\"EUR\";\"2\";\"1\";\"1\";\"2\";\"Super\";\"\";\"\";"
    "\"\";\"\";\"\";\"Shell\";\"DE\";\"\";\"\";\"\";\"\"\n"
    "\"15.02.2024\";\"51.200\";\"\";\"35,00\";\"62,65\";\"EUR\";\"3\";\"1\";\"1\";\"2\";\"Super\";\"\";\"\";"
    "\"\";\"\";\"\";\"Esso\";\"DE\";\"\";\"\";\"\";\"\"\n";

// Drivvo's 30-column Portuguese layout: a second and third fuel, charging
// columns with a duration in minutes, a distance and the vehicle last.
inline const std::string kDrivvoPortuguese30 =
    "\xEF\xBB\xBF##Abastecimento\r\n"
    "\"Od\xC3\xB4metro (km)\",\"Data\",\"Combust\xC3\xADvel\",\"Pre\xC3\xA7o / L\",\"Custo total\",\"Volume\","
    "\"Tanque cheio\",\"Segundo combust\xC3\xADvel\",\"Pre\xC3\xA7o / L\",\"Custo total\",\"Volume\","
    "\"Tanque cheio\" 2,\"Terceiro combust\xC3\xADvel\",\"Pre\xC3\xA7o / L\",\"Custo total\",\"Volume\","
    "\"Tanque cheio\" 3,\"Efici\xC3\xAAncia\",\"Posto de combust\xC3\xADvel\",\"Motivo\",\"Motorista\","
    "\"Forma de pagamento\",\"Carga (kWh)\",\"Pre\xC3\xA7o / kWh\",\"Custo da recarga\",\"Dura\xC3\xA7\xC3\xA3o (min)\","
    "\"Pot\xC3\xAAncia (kW)\",\"Dist\xC3\xA2ncia (km)\",\"Observa\xC3\xA7\xC3\xA3o\",\"Veiculo\"\r\n"
    "\"16100.0\",\"2024-05-20 7:45\",\"Gasolina\",\"5.99\",\"239.60\",\"40.0\",\"Sim\",\"\",\"\",\"\",\"\",\"\","
    "\"\",\"\",\"\",\"\",\"\",\"12.5 km/L\",\"Shell\",\"\",\"Ana\",\"Pix\",\"\",\"\",\"\",\"35\",\"\",\"500.0\","
    "\"viagem\",\"Gol\"\r\n"
    "\"15600.0\",\"2024-05-02 18:10\",\"Gasolina\",\"5.89\",\"235.60\",\"40.0\",\"Sim\",\"\",\"\",\"\",\"\",\"\","
    "\"\",\"\",\"\",\"\",\"\",\"0 km/L\",\"Ipiranga\",\"\",\"Ana\",\"Pix\",\"\",\"\",\"\",\"20\",\"\",\"0.0\",\"\","
    "\"Gol\"\r\n";

// Road Trip's per-vehicle file: fuel, maintenance, trips, the vehicle, tires, valuations.
inline const std::string kRoadTrip =
    "ROAD TRIP CSV \",.\"\n"
    "Version,Language\n"
    "1500,en\n"
    "\n"
    "\n"
    "FUEL RECORDS\n"
    "Odometer (mi),Trip Distance,Date,Fill Amount,Fill Units,Price per Unit,Total Price,Partial Fill,MPG,Note,Octane,"
    "Location,Payment,Conditions,Reset,Categories,Flags,Currency Code,Currency Rate,Latitude,Longitude,ID,"
    "Trip Comp Fuel Economy,Trip Comp Avg. Speed,Trip Comp Temperature,Trip Comp Drive Time,Tank Number\n"
    "30000,,2023-2-3 18:39,12.5,Gal,3.299,41.24,,0,,87,Costco,Visa,,Reset,,,USD,1,,,1,,,,,1\n"
    "30310,310,2023-2-17 8:05,10.1,Gal,3.359,33.93,Partial,30.7,\"two\nlines\",87,Shell,Visa,,,,,USD,1,,,2,,,,,1\n"
    "30600,290,2023-3-1,11.0,Gal,3.199,35.19,,28.7,,87,Costco,Visa,,,,,USD,1,,,3,,,,,1\n"
    "\n"
    "\n"
    "MAINTENANCE RECORDS\n"
    "Description,Date,Odometer (mi.),Cost,Note,Location,Type,Subtype,Payment,Categories,Reminder Interval,"
    "Reminder Distance,Flags,Currency Code,Currency Rate,Latitude,Longitude,ID,Notification Interval,"
    "Notification Distance\n"
    "Oil change,2023-2-20,30400,49.95,synthetic,Jiffy Lube,Service,Maintenance,Visa,,,,,USD,1,,,1,,\n"
    "Registration,2023-7-31,,85.00,,DMV,Expense,Registration,Visa,,,,,USD,1,,,2,,\n"
    "Car wash,2023-8-1,,,,,Expense,Other,,,,,,USD,1,,,3,,\n"
    "\n"
    "\n"
    "ROAD TRIPS\n"
    "Name,Start Date,Start Odometer (mi.),End Date,End Odometer,Note,Distance,ID,Type,Categories,Flags\n"
    "Coast,2023-4-1,30700,2023-4-3,31100,,400,1,,,\n"
    "\n"
    "\n"
    "VEHICLE\n"
    "Name,Odometer,Units,Notes,Tank Capacity,Tank Units,Home Currency,Flags,IconID,FuelUnits,TripComp Units,"
    "TripComp Speed,TripComp Temperature,TripComp Time Enabled,Odometer Shift,Tank 1 Type,Tank 2 Type,Tank 2 Units\n"
    "Civic,31100,mi,,13,Gal,USD\n"
    "\n"
    "\n"
    "TIRE LOG\n"
    "Name,Start Date,Start Odometer (mi.),Size,Size Correction,Distance,Age,Note,Flags,ID,ParentID\n"
    "\n"
    "\n"
    "VALUATIONS\n"
    "Type,Date,Odometer,Price,Notes,Flags\n"
    "Purchase,2022-12-1,29500,18500.00,used,\n"
    "Sale,2024-1-1,35000,12000.00,,\n";

// My Cars: comment lines, the preferences block's units, refuels and another entity.
inline const std::string kMyCars =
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
    "\"Clio\",\"2024-3-2 9:15\",\"35.5\",\"0\",\"\",\"48000\",\"1.799\",\"0\",\"\",\"0\",\"Total\",\"\",\"\",\"\","
    "\"\",\"\",\"\",\"\",\"\",\"EUR\",\"1\",\"63.8645\",\"63.8645\",\"\",\"\"\n"
    "\"Clio\",\"2024-3-20 17:40\",\"30.1\",\"0\",\"\",\"48600\",\"1.859\",\"0\",\"autoroute\",\"0\",\"Esso\",\"\","
    "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"EUR\",\"1\",\"55.955899999999997\",\"55.9559\",\"\",\"\"\n"
    "#entity: car\n"
    "##name,plate\n"
    "\"Clio\",\"AB-123-CD\"\n";

// Spritmonitor as its German-speaking users get it: German headers,
// Windows-1252, an invalid fueling, a gap the trip column shows, a restart.
inline const std::string kSpritmonitorGerman =
    "Datum;Km-Stand;Teil-Km;Spritmenge;Kosten;W\xE4hrung;Tankart;Reifen;Strecken;Fahrweise;Kraftstoff;"
    "Bemerkung;Verbrauch\n"
    "\"10.06.2024\";\"24.000\";\"\";\"40,00\";\"70,00\";\"EUR\";\"3\";\"1\";\"1\";\"2\";\"Super\";\"neu\";\"\"\n"
    "\"01.06.2024\";\"23.400\";\"379\";\"30,00\";\"52,20\";\"EUR\";\"1\";\"1\";\"1\";\"2\";\"Super\";\"\";\"7,92\"\n"
    "\"20.05.2024\";\"23.000\";\"\";\"0\";\"0\";\"EUR\";\"0\";\"1\";\"1\";\"2\";\"Super\";\"\";\"\"\n"
    "\"15.05.2024\";\"20.873\";\"500\";\"35,00\";\"61,25\";\"EUR\";\"1\";\"1\";\"1\";\"2\";\"Super\";"
    "\"Stra\xDF" "e\";\"7,00\"\n"
    "\"01.05.2024\";\"20.373\";\"\";\"38,00\";\"66,12\";\"EUR\";\"1\";\"1\";\"1\";\"2\";\"Super\";\"\";\"\"\n";

// Fuelly's services export: `price` is the cost of each service.
inline const std::string kFuellyServices =
    "car_name,model,odometer,price,service_date,date_added,tags,service_type,sub_service_types,notes\n"
    "\"Civic\",\"Civic EX\",\"12500\",\"1208.50\",\"2024-03-05\",\"2024-03-05 10:00:00\",\"\",\"purchase\","
    "\"\",\"roof rack\"\n"
    "\"Civic\",\"Civic EX\",\"12400\",\"30.00\",\"2024-03-01\",\"2024-03-01 10:00:00\",\"\",\"mot\",\"\",\"\"\n"
    "\"Civic\",\"Civic EX\",\"12300\",\"8.00\",\"2024-02-20\",\"2024-02-20 10:00:00\",\"\",\"other\",\"car_wash\",\"\"\n"
    "\"Civic\",\"Civic EX\",\"12100\",\"12.00\",\"2024-02-01\",\"2024-02-01 10:00:00\",\"diy\",\"service\","
    "\"engine_oil,oil_filter\",\"5W-30\"\n";

// LubeLogger's import templates for service and tax records.
inline const std::string kLubeLoggerServiceTemplate = "Date,Odometer,Description,Notes,Cost\n"
                                                      "1/16/2024,15000,Brake pads,front,210.00\n";
// Notes stands before Cost here, while kLubeLoggerTax has Cost before Notes and a Tags column at
// the end. Reading by position with that layout would take annual as the cost and 120.00 as the
// note, so the columns have to be found by their headings. The service template above differs from
// this one by its Odometer column.
inline const std::string kLubeLoggerTaxTemplate = "Date,Description,Notes,Cost\n"
                                                  "3/15/2024,Road tax,annual,120.00\n";

} // namespace tukan::transfer::fixtures
