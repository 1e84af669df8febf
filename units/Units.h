#pragma once

#include "platform/Dates.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tukan {

enum class Distance { Miles, Kilometres };
enum class Volume { UsGallons, ImperialGallons, Litres };
// Liquid fuels' economies first; then those of a charge in kWh and of CNG
// in kg, each in one distance ("kWh/100 mi" and "kWh/100 km" are two).
enum class Economy {
    MpgUs,
    MpgImperial,
    KmPerLitre,
    LitresPer100Km,
    MilesPerKwh,
    KmPerKwh,
    KwhPer100Miles,
    KwhPer100Km,
    MilesPerKg,
    KmPerKg,
    KgPer100Miles,
    KgPer100Km,
};
// What a vehicle runs on. Gasoline, diesel and LPG are measured in the
// vehicle's volume, CNG in kg, electricity in kWh.
enum class Energy { Gasoline, Diesel, Lpg, Cng, Electricity };
// The decimal mark; the thousands mark is the other one.
enum class DecimalMark { Point, Comma };
enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

inline constexpr std::size_t kCurrencyLength = 3;

// The exact factors between the units.
inline constexpr double kKmPerMile = 1.609344;
inline constexpr double kLitresPerUsGallon = 3.785411784;
inline constexpr double kLitresPerImperialGallon = 4.54609;

// How one vehicle's figures are measured, shown and typed. Its data files
// always hold plain '.' numbers and month/day/year dates, in its own units.
// The default is the vehicle of a folder without units files: miles, US
// gallons, MPG, "$" before the amount, decimal point, month/day/year.
struct VehicleUnits {
    Distance distance = Distance::Miles;
    Volume volume = Volume::UsGallons;
    Economy economy = Economy::MpgUs;
    std::string currency = "$";
    bool currencyAfter = false;
    DecimalMark mark = DecimalMark::Point;
    DateOrder dates = DateOrder::MonthDayYear;
    // The energy of the fuel table, and of a seventh table for a vehicle
    // with two (a plug-in hybrid, a bi-fuel car) with that one's economy.
    Energy energy = Energy::Gasoline;
    std::optional<Energy> second{};
    Economy secondEconomy = Economy::MpgUs;

    bool operator==(const VehicleUnits&) const = default;
    // True for the default vehicle, whose every text is as it always was.
    bool IsDefault() const { return *this == VehicleUnits{}; }
};

// Conversions between units of one kind.
double ConvertDistance(double value, Distance from, Distance to);
double ConvertVolume(double value, Volume from, Volume to);
// A price per `from` as a price per `to`. A figure already in the unit
// asked for stays exactly as it is, as with the two above.
double ConvertPricePerVolume(double price, Volume from, Volume to);

// The economy of driving `distance` on `volume` (both in the vehicle's
// units), in the vehicle's economy; nullopt where it has no value (no
// volume, or for L/100 km no distance). A range's economy is the same
// function of its totals, so L/100 km of a range is total volume x 100 /
// total distance, never an average of fill-up figures.
std::optional<double> EconomyOf(double distance, double volume, const VehicleUnits& units);
// L/100 km, kWh/100 km, kg/100 km: the lower figure is the better one.
bool LowerIsBetter(Economy economy);
// The distance an economy counts in.
Distance EconomyDistance(Economy economy);
// The better and the worse of two figures of one economy.
double BetterOf(double a, double b, Economy economy);
double WorseOf(double a, double b, Economy economy);

// The economies offered for a distance and a volume: those that share one of
// the two units, the natural one first.
std::vector<Economy> EconomiesFor(Distance distance, Volume volume);

// Words for headings and labels.
std::string DistanceShort(Distance d);  // "Mi." / "km"
std::string DistanceWord(Distance d);   // "Miles" / "km"
std::string DistanceSingular(Distance d); // "Mile" / "km"
// The distance after a count in running text: "1 mile", "340 miles", "340 km".
std::string DistanceInText(Distance d, bool one);
// The volume in running text: "gallons", "imp. gallons", "litres".
std::string VolumeInText(Volume v);
std::string VolumeShort(Volume v);      // "Gal." / "Imp. Gal." / "L"
std::string VolumeWord(Volume v);       // "Gallons" / "Imp. Gallons" / "Litres"
std::string EconomyName(Economy e);     // "MPG" / "MPG (Imp.)" / "km/L" / "L/100 km" / "kWh/100 mi" / "km/kg"
std::string VolumeSingular(Volume v);   // "Gallon" / "Imp. Gallon" / "Litre"
// The unit's name in running text: "miles" / "kilometres", "US gallons" /
// "imperial gallons" / "litres".
std::string DistanceName(Distance d);
std::string VolumeName(Volume v);
// A label with the vehicle's words in the places it marks: "[Miles Per
// Gallon]", "[Miles/Gallon]", "[MPG]" and "[M.P.G.]" are its economy,
// "[Gallons]", "[Gallon]" and "[Gal.]" its energy's amount, "[Gasoline]" its
// energy, "[Mileage]" "Odometer" in km, "[Miles]", "[Mile]" and "[Mi.]" its
// distance and "[$]" its currency ("Cost Per [Mile]" gives "Cost Per km",
// "Avg. [$]/[Mi.]" "Avg. €/km"). The default vehicle gets the words as they
// are written ("Cost Per Mile"). A word not marked is never changed, so a
// new label speaks a unit only where it says so.
std::string UnitLabel(std::string_view label, const VehicleUnits& units);
// Names in the choice boxes.
std::string DistanceChoice(Distance d);
std::string VolumeChoice(Volume v);
std::string EconomyChoice(Economy e);
std::string DateOrderChoice(DateOrder o);
std::string DecimalMarkChoice(DecimalMark m);

// A figure through a display pattern (platform/Patterns.h) in the vehicle's
// style: its marks, and its currency where the pattern has "$". A text that
// is not a number comes back unchanged. The default vehicle gets exactly
// FormatPattern's text.
std::string ShowNumber(std::string_view text, std::string_view pattern, const VehicleUnits& units);
// An amount already formatted with '.' and ',' (and no "$"), in the vehicle's
// marks with its currency: "-12.50" -> "-12,50 €".
std::string ShowMoney(std::string_view formatted, const VehicleUnits& units);
// A formatted figure in the vehicle's marks: "1,234.5" -> "1.234,5".
std::string ShowMarks(std::string_view formatted, DecimalMark mark);
// The currency symbol for a heading: "$", "€".
const std::string& CurrencyOf(const VehicleUnits& units);

// One fill-up as the vehicle shows it, for choosing units: "A fill-up shows
// as: 4/15/2025,  41,234.5 Mi.,  45.3 Gal. at $1.659,  economy in MPG".
std::string FillUpExample(const VehicleUnits& units);

// A typed number in the vehicle's style, as it is stored: its marks turned
// into '.' for decimals and ',' for thousands ("1.234,5" -> "1,234.5").
// With a decimal comma, a point is a thousands mark only before exactly
// three digits; any other point is refused. nullopt when refused.
std::optional<std::string> ReadTypedNumber(std::string_view text, DecimalMark mark);
// The refusal's message for a comma vehicle's misplaced point.
inline constexpr const char* kUseCommaMessage = "Use a comma for decimals: 44,1";
// A stored number as it is edited in the vehicle's style (its marks
// swapped for a decimal comma); any other text unchanged.
std::string EditText(std::string_view stored, DecimalMark mark);

// A stored date (month/day/year) as shown in the vehicle's order: day/month
// keeps the stored year digits, year-month-day is "yyyy-mm-dd". A text that
// is no date comes back unchanged.
std::string ShowDate(std::string_view stored, DateOrder order, int currentYear);
// A date through a month/day/year pattern ("mm-dd-yyyy") for the default
// order, else in the vehicle's order as ShowDate writes it.
std::string FormatDateIn(const Date& date, std::string_view pattern, DateOrder order, int currentYear);
// A date as a printed report writes every date it holds: all four digits of
// the year, in the vehicle's order ("01/04/2027", "4/1/2027", "2027-01-04").
std::string PrintedDate(const Date& date, DateOrder order, int currentYear);
// A typed date in the vehicle's order: "/" or "-" between the parts (and
// "." for day/month/year); two-digit years as ParseDate reads them.
std::optional<Date> ReadTypedDate(std::string_view text, DateOrder order, int currentYear);
// "month/day/year, for example 4/15/25" and its twins.
std::string DateFormHint(DateOrder order);
// For a typed date in the vehicle's order whose day the month lacks
// ("11/31/24"): "November has 30 days.", "February 2025 has 28 days."; ""
// for any other text.
std::string MissingDayMessage(std::string_view text, DateOrder order, int currentYear);
// What a box or cell says of a text that is no date in the vehicle's order:
// the month's days for a day it lacks, else the form to type.
std::string DateRefusal(std::string_view text, DateOrder order, int currentYear);

// What the system's locale says, for guessing a new vehicle's units.
struct LocaleFacts {
    std::string territory; // ISO 3166 code: "US", "DE", "GB"; "" when unknown
    char decimalPoint = '.';
    std::string currencySymbol;
    bool currencyAfter = false;
    DateOrder dateOrder = DateOrder::MonthDayYear;
};
// A first choice for a new vehicle, shown for the user to confirm. An
// unknown territory gives the default vehicle.
VehicleUnits GuessUnits(const LocaleFacts& facts);

// Empty when the symbol may stand for money (at most three characters, no
// digit, blank at either end, double quote or control character); otherwise
// the message saying so.
std::string CheckCurrency(std::string_view symbol);

} // namespace tukan
