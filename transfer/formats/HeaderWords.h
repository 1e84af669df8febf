#pragma once

#include <string_view>

// The words other logbooks write in their headers, in every language their
// files were seen in, each meaning listed once. Lower case, UTF-8; a reader
// matches them as whole names, as a name's start or inside a name, as its
// format needs.
namespace tukan::transfer::words {

using List = std::string_view[];

// Dates and times.
inline constexpr List kDate = {"date", "data", "fecha", "dato", "datum", "date/time"};
inline constexpr List kTime = {"time", "zeit", "hora"};
// A name that starts with one of these is an odometer column.
inline constexpr List kOdometerStart = {
    "odo", "od\xC3\xB3", "od\xC3\xB4", "hod\xC3\xB4", "kilomet", "km", "quilomet",
    "\xD0\xBF\xD1\x80\xD0\xBE\xD0\xB1\xD0\xB5\xD0\xB3", "mileage", "licznik"};
// A distance driven (inside a name).
inline constexpr List kDistance = {"distance", "dist\xC3\xA2ncia", "distancia", "afstand", "strecke", "trip"};
// The vehicle a line belongs to (name starts).
inline constexpr List kVehicleStart = {"vehicle", "veiculo", "ve\xC3\xAD" "culo", "veh\xC3\xAD" "culo",
                                       "k\xC3\xB8ret\xC3\xB8j"};
// Inside a name.
inline constexpr List kTotal = {"total", "custo total", "costo total", "samlet", "gesamt"};
inline constexpr List kNotes = {"note", "nota", "observa", "bem\xC3\xA6rk", "notiz"};
inline constexpr List kVolume = {"volume", "volumen", "liter", "litros", "menge", "m\xC3\xA6ngde"};
inline constexpr List kPrice = {"price", "pre\xC3\xA7o", "precio", "pris", "preis"};
inline constexpr List kPer = {"/", "per", "por"};
inline constexpr List kFullTank = {"filled", "tanque", "fuld", "full", "voll", "cheio", "lleno"};
inline constexpr List kStation = {"station", "posto", "gasolinera", "tankstation", "tankstelle", "estaci"};
inline constexpr List kReason = {"reason", "motivo", "raz\xC3\xA3o", "\xC3\xA5rsag", "grund"};
inline constexpr List kPlace = {"local", "location", "place", "lugar", "sted", "ort"};
inline constexpr List kService = {"servi", "v\xC3\xA6rksted"};
inline constexpr List kExpense = {"expense", "despesa", "gasto", "udgift", "ausgabe"};
inline constexpr List kTypeOf = {"type", "tipo", "typ", "art"};

// A fuel's name in a cell (inside it), energy by energy, in the languages
// the formats' files were seen in; ethanol, a grade or a brand names none.
namespace energy {
inline constexpr List kElectricity = {"electric", "el\xC3\xA9tric", "el\xC3\xA9\x63tric", "elektr", "strom", "kwh",
                                      "recarga", "charging"};
inline constexpr List kCng = {"cng", "gnv", "gnc", "erdgas", "metano", "methane", "natural gas", "g\xC3\xA1s natural"};
inline constexpr List kLpg = {"lpg", "glp", "gpl", "autogas", "propane", "propano", "fl\xC3\xBCssiggas"};
inline constexpr List kDiesel = {"diesel", "d\xC3\xAD" "esel", "gas\xC3\xB3leo", "gasoleo"};
inline constexpr List kGasoline = {"gasoline", "gasolina", "petrol", "benzin", "essence", "super", "unleaded",
                                   "regular", "premium"};
} // namespace energy

// Drivvo's refuelling columns of a fuel's name ("Fuel", "Second fuel") and
// of a charge: its kWh, their price and what the charge cost (inside a name).
inline constexpr List kFuelName = {"fuel", "combust", "br\xC3\xA6ndstof", "kraftstoff", "carburant"};
inline constexpr List kKwh = {"kwh"};
inline constexpr List kCharge = {"recarga", "charg", "carreg", "lade", "oplad"};
inline constexpr List kCost = {"cost", "custo", "coste", "costo", "kost", "total"};

// Spritmonitor's fuelings export, in the languages its files were seen in
// (English, German), column by column.
namespace spritmonitor {
inline constexpr List kDate = {"date", "datum"};
inline constexpr List kOdometer = {"odometer", "km-stand"};
inline constexpr List kTrip = {"trip", "teil-km"};
inline constexpr List kQuantity = {"quantity", "spritmenge"};
inline constexpr List kTotal = {"total price", "kosten"};
inline constexpr List kType = {"type", "tankart"};
inline constexpr List kNote = {"note", "bemerkung"};
inline constexpr List kCompany = {"company"};
inline constexpr List kFuel = {"fuel", "kraftstoff"};
} // namespace spritmonitor

// A yes in a flag column.
inline constexpr List kYes = {"1",   "yes", "y", "true", "sim", "si", "s\xC3\xAD", "ja", "j", "tak", "oui", "x",
                              "\xD0\xB4\xD0\xB0", "full", "-1"};

// Whole names of a generic file's columns, by what they hold.
namespace generic {
inline constexpr List kDate = {"date", "fuelup_date", "datum", "fecha", "data", "refueldate", "day", "date/time"};
inline constexpr List kDateInside = {"date", "datum", "fecha"};
inline constexpr List kVehicle = {"vehicle", "car", "car_name", "car name", "vehicle id", "vehicle name"};
inline constexpr List kOdometer = {"odometer", "odo", "odometer reading", "mileage", "kilometerstand", "km", "mi"};
inline constexpr List kOdometerStart = {"odo", "odometer", "kilometerstand"};
inline constexpr List kTrip = {"trip",         "miles",      "distance", "trip distance", "distance travelled",
                               "distance traveled", "trip meter", "kilometers", "strecke"};
inline constexpr List kVolume = {"gallons", "liters", "litres",      "volume", "quantity",       "qty",
                                 "fuelconsumed", "fuel", "fill amount", "amount", "menge", "fuel (litres)",
                                 "fuel (gallons)"};
inline constexpr List kVolumeStart = {"fuel (", "volume", "quantity"};
inline constexpr List kUnitPrice = {"price",           "price per unit",  "unit price",      "price/gal",
                                    "price/l",         "cost/gallon",     "price per gallon", "price per litre",
                                    "price per liter", "volumeprice",     "$/gal."};
// Fuelio's log heads the total paid "Price (optional)", beside its "VolumePrice".
inline constexpr List kTotal = {"total",  "total cost",  "totalcost", "total price",
                                "cost",   "amount paid", "betrag",    "gesamtpreis", "price (optional)"};
inline constexpr List kPartial = {"partial",      "partial_fuelup", "partial tank",
                                  "partial fill", "partial_fill",   "partial fill-up?"};
inline constexpr List kFull = {"full", "filled up", "isfilltofull", "full tank", "full fill"};
inline constexpr List kMissed = {"missed", "missed_fuelup", "missed fill up", "missedfuelup", "missed_fill"};
inline constexpr List kStation = {"station", "brand", "gas station", "location", "fuel brand", "filling station"};
inline constexpr List kNotes = {"notes", "note", "comment", "comments", "remarks", "notiz"};
inline constexpr List kCategory = {"category", "type", "description", "cost type", "expense type", "service"};
} // namespace generic

} // namespace tukan::transfer::words
