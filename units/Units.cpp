/*
 * Converts a vehicle's figures between units and turns numbers, money and dates into the text it
 * shows, and typed text back into the form it stores. Stored text keeps '.' decimals and
 * month/day/year dates, so showing goes from that form outwards (ShowNumber, ShowMoney, ShowDate,
 * EditText) and typing comes back to it (ReadTypedNumber, ReadTypedDate). The functions keep no
 * state: the VehicleUnits or the single setting passed in decides the outcome. The default
 * vehicle, or month/day/year order, takes an early way out in many of them, which leaves its texts
 * untouched by the restyling steps further down.
 */
#include "units/Units.h"
#include "platform/Characters.h"

#include "platform/Tr.h"

#include "units/Energy.h"

#include "platform/Patterns.h"
#include "platform/Values.h"

#include <algorithm>

namespace tukan {

namespace {

// Kilometres are the common base for distances: ConvertDistance multiplies by the factor of one
// unit and divides by that of the other, so a further unit would need just one factor here.
double KmOf(Distance d) { return d == Distance::Miles ? kKmPerMile : 1.0; }

// Litres play the same part for volumes. The default branch is litres themselves, so a new Volume
// without a case here would count as litres without any error.
double LitresOf(Volume v) {
    switch (v) {
    case Volume::UsGallons: return kLitresPerUsGallon;
    case Volume::ImperialGallons: return kLitresPerImperialGallon;
    default: return 1.0;
    }
}

// The units an economy is a ratio of.
struct Ratio {
    Distance distance;
    Volume volume;
};

// Meant for the four liquid economies. The default covers km/L and L/100 km, and a kWh or kg
// economy would land there too, which is why EconomyOf deals with those energies before it asks
// for a ratio.
Ratio RatioOf(Economy e) {
    switch (e) {
    case Economy::MpgUs: return {Distance::Miles, Volume::UsGallons};
    case Economy::MpgImperial: return {Distance::Miles, Volume::ImperialGallons};
    default: return {Distance::Kilometres, Volume::Litres};
    }
}


// Does both exchanges in one pass, since two replacements in a row would turn the new commas back
// into points. Applied twice it gives the first text again, so the same function serves showing
// ("1,234.5" to "1.234,5") and reading.
std::string SwapMarks(std::string_view t) {
    std::string out(t);
    for (char& c : out) {
        if (c == '.') {
            c = ',';
        } else if (c == ',') {
            c = '.';
        }
    }
    return out;
}

// The three parts of a date text split at one separator used twice.
struct DateParts {
    // These are views into the text given to SplitDate, so that text must outlive them; code that
    // keeps a part makes a std::string of it.
    std::string_view a, b, c;
    char separator;
};

// The first separator found settles which one counts, and it must occur exactly twice: "4/15/25"
// splits, while "4/15-25" and "4/15/25/1" are refused. Blanks around the whole text are dropped,
// but each part must be digits and not empty, so "4/ 15/25" fails. The parts are not checked as a
// date; callers do that.
std::optional<DateParts> SplitDate(std::string_view text, std::string_view separators) {
    text = Trim(text);
    auto first = text.find_first_of(separators);
    if (first == std::string_view::npos) return std::nullopt;
    const char sep = text[first];
    auto second = text.find(sep, first + 1);
    if (second == std::string_view::npos || text.find(sep, second + 1) != std::string_view::npos) return std::nullopt;
    DateParts p{text.substr(0, first), text.substr(first + 1, second - first - 1), text.substr(second + 1), sep};
    for (std::string_view part : {p.a, p.b, p.c}) {
        if (part.empty() || !std::all_of(part.begin(), part.end(), IsDigit)) return std::nullopt;
    }
    return p;
}

// Right for 0 to 99, which covers days and months: 4 gives "04" and 15 gives "15".
std::string TwoDigits(unsigned n) { return std::string(1, char('0' + n / 10)) + char('0' + n % 10); }

} // namespace

// Goes through kilometres, so 100 miles become 100 * 1.609344 / 1 = 160.9344 km. Equal units
// return early, because multiplying and dividing by one factor could alter the last bits of the
// value.
double ConvertDistance(double value, Distance from, Distance to) {
    if (from == to) return value;
    return value * KmOf(from) / KmOf(to);
}

double ConvertVolume(double value, Volume from, Volume to) {
    if (from == to) return value;
    return value * LitresOf(from) / LitresOf(to);
}

// A price runs the opposite way to a volume, hence the swapped arguments: it is multiplied by how
// much of `from` fits in one `to`. From US gallons to litres, one litre is about 0.2642 gallons,
// so 3.785411784 a gallon becomes about 1.00 a litre.
double ConvertPricePerVolume(double price, Volume from, Volume to) {
    if (from == to) return price;
    return price * ConvertVolume(1, to, from);
}

// For an energy not measured by volume, `volume` is the amount in kWh or kg, and u.volume plays no
// part.
std::optional<double> EconomyOf(double distance, double volume, const VehicleUnits& u) {
    // Written as a negated comparison so that NaN is refused along with zero and negative amounts.
    // The distance checks below are made the same way.
    if (!(volume > 0)) return std::nullopt;
    if (AmountOf(u.energy) != Amount::Volume) {
        // kWh and kg are never converted, only the distance.
        const double d = ConvertDistance(distance, u.distance, EconomyDistance(u.economy));
        // Distance per amount may be zero: no distance on 60 kWh gives 0 km/kWh. The per-100 form
        // divides by the distance and so has no value there. With 300 km on 60 kWh the two give 5
        // km/kWh and 20 kWh/100 km.
        if (!IsPer100(u.economy)) return d / volume;
        if (!(d > 0)) return std::nullopt;
        return volume * 100 / d;
    }
    // Both figures are brought to the economy's own units before dividing, as a vehicle may count
    // in miles and show L/100 km. 300 miles on 10 US gallons are 30 MPG, or 482.8 km and 37.85 L,
    // which gives 37.85 * 100 / 482.8 = 7.84 L/100 km.
    const Ratio r = RatioOf(u.economy);
    const double d = ConvertDistance(distance, u.distance, r.distance);
    const double v = ConvertVolume(volume, u.volume, r.volume);
    if (u.economy == Economy::LitresPer100Km) {
        if (!(d > 0)) return std::nullopt;
        return v * 100 / d;
    }
    return d / v;
}

bool LowerIsBetter(Economy e) { return IsPer100(e); }

// The listed cases are the economies counted in miles; whatever is not listed counts in
// kilometres. A new economy in miles must be added here, or EconomyOf would convert its distance
// to the wrong unit.
Distance EconomyDistance(Economy e) {
    switch (e) {
    case Economy::MpgUs:
    case Economy::MpgImperial:
    case Economy::MilesPerKwh:
    case Economy::KwhPer100Miles:
    case Economy::MilesPerKg:
    case Economy::KgPer100Miles: return Distance::Miles;
    default: return Distance::Kilometres;
    }
}

// Better means the smaller figure for a per-100 economy and the larger one otherwise: of 6 and 8
// L/100 km it is 6, of 25 and 30 MPG it is 30.
double BetterOf(double a, double b, Economy e) { return LowerIsBetter(e) ? std::min(a, b) : std::max(a, b); }

double WorseOf(double a, double b, Economy e) { return LowerIsBetter(e) ? std::max(a, b) : std::min(a, b); }

// Covers the liquid economies only. The natural one goes in first and is skipped in the loop, so
// it appears once, and the list is never empty, which GuessUnits counts on when it takes front().
// Kilometres and litres give L/100 km, km/L.
std::vector<Economy> EconomiesFor(Distance d, Volume v) {
    Economy natural = Economy::LitresPer100Km;
    // Miles with litres count as imperial: MPG (imperial) comes first, and the loop then adds MPG
    // (US) for its miles and both metric economies for their litres.
    if (d == Distance::Miles) natural = v == Volume::UsGallons ? Economy::MpgUs : Economy::MpgImperial;
    std::vector<Economy> out{natural};
    for (Economy e : {Economy::MpgUs, Economy::MpgImperial, Economy::KmPerLitre, Economy::LitresPer100Km}) {
        const Ratio r = RatioOf(e);
        if (e != natural && (r.distance == d || r.volume == v)) out.push_back(e);
    }
    return out;
}

// These words come back in English. UnitLabel passes the word it picks to Tr itself, so
// translating here as well would look up a text that is already translated.
std::string DistanceShort(Distance d) { return d == Distance::Miles ? "Mi." : "km"; }
std::string DistanceWord(Distance d) { return d == Distance::Miles ? "Miles" : "km"; }
std::string DistanceSingular(Distance d) { return d == Distance::Miles ? "Mile" : "km"; }

// Unit words other texts take as they are written here: Tr("Units", word) translates them.
[[maybe_unused]] constexpr const char* kWordsInText[] = {
    TR_NOOP("Units", "miles"), TR_NOOP("Units", "mile"), TR_NOOP("Units", "Kilometres"), TR_NOOP("Units", "US gallons"),
    TR_NOOP("Units", "Imperial gallons"), TR_NOOP("Units", "month/day/year"), TR_NOOP("Units", "day/month/year"),
    TR_NOOP("Units", "year-month-day"), TR_NOOP("Units", "MPG (US)"), TR_NOOP("Units", "MPG (imperial)")};

// Lower-casing leaves "km" as it is, so `one` makes a difference for miles alone. The result is
// still English, and its lower-case form needs its own entry for translation, as in the list
// above.
std::string DistanceInText(Distance d, bool one) {
    return AsciiLower(one ? DistanceSingular(d) : DistanceWord(d));
}

std::string VolumeInText(Volume v) {
    return AsciiLower(VolumeWord(v));
}

std::string VolumeShort(Volume v) {
    switch (v) {
    case Volume::UsGallons: return "Gal.";
    // TR_NOOP marks the text for the translators and leaves the returned word in English.
    case Volume::ImperialGallons: return TR_NOOP("Units", "Imp. Gal.");
    default: return "L";
    }
}

std::string VolumeWord(Volume v) {
    switch (v) {
    case Volume::UsGallons: return "Gallons";
    case Volume::ImperialGallons: return TR_NOOP("Units", "Imp. Gallons");
    default: return TR_NOOP("Units", "Litres");
    }
}

std::string VolumeSingular(Volume v) {
    switch (v) {
    case Volume::UsGallons: return "Gallon";
    case Volume::ImperialGallons: return TR_NOOP("Units", "Imp. Gallon");
    default: return TR_NOOP("Units", "Litre");
    }
}

// Unlike DistanceWord, this gives a translated name, so it must not go through Tr a second time.
std::string DistanceName(Distance d) {
    return d == Distance::Miles ? Tr("Units", "miles") : Tr("Units", "kilometres");
}

std::string VolumeName(Volume v) {
    switch (v) {
    case Volume::UsGallons: return Tr("Units", "US gallons");
    case Volume::ImperialGallons: return Tr("Units", "imperial gallons");
    default: return Tr("Units", "litres");
    }
}

// The marked words, for the translations.
[[maybe_unused]] constexpr const char* kMarkedWords[] = {
    TR_NOOP("Units", "Miles Per Gallon"), TR_NOOP("Units", "Miles/Gallon"), TR_NOOP("Units", "MPG"),
    TR_NOOP("Units", "M.P.G."),           TR_NOOP("Units", "Gallons"),      TR_NOOP("Units", "Gallon"),
    TR_NOOP("Units", "Gal."),             TR_NOOP("Units", "Gasoline"),     TR_NOOP("Units", "Mileage"),
    TR_NOOP("Units", "Odometer"),         TR_NOOP("Units", "Miles"),        TR_NOOP("Units", "Mile"),
    TR_NOOP("Units", "Mi.")};

namespace {

// The words a label may mark, and the vehicle's word for each.
constexpr std::string_view kUnitWords[] = {"Miles Per Gallon", "Miles/Gallon", "MPG",     "M.P.G.", "Gallons",
                                             "Gallon",           "Gal.",         "Gasoline", "Mileage", "Miles",
                                             "Mile",             "Mi.",          "$"};

// `word` is an index into kUnitWords, so the cases must follow that array's order; a word put in
// the middle there shifts each case after it. The default stands for "$", the last entry. The
// first four marks all become the one economy name, however long the marked word was.
std::string VehicleWord(std::size_t word, const VehicleUnits& u) {
    switch (word) {
    case 0:
    case 1:
    case 2:
    case 3: return EconomyName(u.economy);
    case 4: return AmountWord(u.energy, u.volume);
    case 5: return AmountSingular(u.energy, u.volume);
    case 6: return AmountShort(u.energy, u.volume);
    case 7: return EnergyName(u.energy);
    case 8: return u.distance == Distance::Kilometres ? "Odometer" : "Mileage";
    case 9: return DistanceWord(u.distance);
    case 10: return DistanceSingular(u.distance);
    case 11: return DistanceShort(u.distance);
    default: return u.currency;
    }
}

} // namespace

// Copies the label and replaces each known bracketed word. With kilometres and "€", "Avg.
// [$]/[Mi.]" is copied as "Avg. ", then "€", "/" and "km". The default check compares all the
// settings, so a vehicle that differs just in date order goes through VehicleWord and reads "MPG"
// where the default one keeps "Miles Per Gallon".
std::string UnitLabel(std::string_view label, const VehicleUnits& u) {
    // The default vehicle keeps the words as they are written.
    const bool asWritten = u.IsDefault();
    std::string out;
    for (std::size_t i = 0; i < label.size();) {
        const std::size_t open = label.find('[', i);
        // When there is no opening bracket, `close` takes over npos, so one test below ends the
        // loop both for a label without further marks and for a bracket that is never closed. The
        // rest is then copied unchanged.
        const std::size_t close = open == std::string_view::npos ? open : label.find(']', open + 1);
        if (close == std::string_view::npos) {
            out += label.substr(i);
            break;
        }
        out += label.substr(i, open - i);
        const std::string_view word = label.substr(open + 1, close - open - 1);
        const auto* at = std::find(std::begin(kUnitWords), std::end(kUnitWords), word);
        // The word in the interface's language; a translation keeps the marked English word.
        if (at == std::end(kUnitWords))
            out += label.substr(open, close - open + 1); // no unit's word: kept with its brackets
        else
            out += Tr("Units", (asWritten ? std::string(word)
                                          : VehicleWord(static_cast<std::size_t>(at - std::begin(kUnitWords)), u))
                                   .c_str());
        // Goes on behind the closing bracket of the label, so a word put in is not itself searched
        // for marks.
        i = close + 1;
    }
    return out;
}

// The heading form: it differs from EconomyChoice for the two MPG economies, which are shorter
// here and not translated. The kWh and kg economies share their text with the choice box through
// the default.
std::string EconomyName(Economy e) {
    switch (e) {
    case Economy::MpgUs: return "MPG";
    case Economy::MpgImperial: return "MPG (Imp.)";
    case Economy::KmPerLitre: return "km/L";
    case Economy::LitresPer100Km: return "L/100 km";
    default: return EconomyChoice(e);
    }
}

std::string DistanceChoice(Distance d) {
    return d == Distance::Miles ? Tr("Units", "Miles") : Tr("Units", "Kilometres");
}

std::string VolumeChoice(Volume v) {
    switch (v) {
    case Volume::UsGallons: return Tr("Units", "US gallons");
    case Volume::ImperialGallons: return Tr("Units", "Imperial gallons");
    default: return Tr("Units", "Litres");
    }
}

std::string EconomyChoice(Economy e) {
    switch (e) {
    case Economy::MpgUs: return Tr("Units", "MPG (US)");
    case Economy::MpgImperial: return Tr("Units", "MPG (imperial)");
    case Economy::KmPerLitre: return "km/L";
    case Economy::LitresPer100Km: return "L/100 km";
    case Economy::MilesPerKwh: return "mi/kWh";
    case Economy::KmPerKwh: return "km/kWh";
    case Economy::KwhPer100Miles: return "kWh/100 mi";
    case Economy::KwhPer100Km: return "kWh/100 km";
    case Economy::MilesPerKg: return "mi/kg";
    case Economy::KmPerKg: return "km/kg";
    case Economy::KgPer100Miles: return "kg/100 mi";
    default: return "kg/100 km";
    }
}

std::string DateOrderChoice(DateOrder o) {
    switch (o) {
    case DateOrder::MonthDayYear: return Tr("Units", "month/day/year");
    case DateOrder::DayMonthYear: return Tr("Units", "day/month/year");
    default: return Tr("Units", "year-month-day");
    }
}

// The sample figure shows both marks at once and needs no translation.
std::string DecimalMarkChoice(DecimalMark m) { return m == DecimalMark::Point ? "1,234.5" : "1.234,5"; }

// Expects '.' for decimals and ',' for thousands. Text already in comma style would be turned
// back, so the marks may be swapped only once on the way out.
std::string ShowMarks(std::string_view formatted, DecimalMark mark) {
    return mark == DecimalMark::Point ? std::string(formatted) : SwapMarks(formatted);
}

const std::string& CurrencyOf(const VehicleUnits& u) { return u.currency; }

std::string ShowMoney(std::string_view formatted, const VehicleUnits& u) {
    // The sign is taken off first so that it ends up before the currency: "-12.50" gives "-$12.50"
    // and not "$-12.50".
    const bool negative = !formatted.empty() && formatted.front() == '-';
    if (negative) formatted.remove_prefix(1);
    std::string out = negative ? "-" : "";
    const std::string body = ShowMarks(formatted, u.mark);
    // Without a currency no blank is added either, so the figure stands alone.
    if (u.currency.empty()) return out + body;
    return u.currencyAfter ? out + body + " " + u.currency : out + u.currency + body;
}

// The order of the steps matters: FormatPattern works on the stored '.' form, the zero is put in
// while the decimal mark is still a point, and the marks are swapped last. ".175" thus goes to
// "0.175" and then to "0,175".
std::string ShowNumber(std::string_view text, std::string_view pattern, const VehicleUnits& u) {
    if (u.IsDefault()) return FormatPattern(text, pattern);
    if (!NumberValue(text)) return std::string(text);
    // ".175" is the US habit; everyone else writes the zero (0,175).
    const bool us = u.mark == DecimalMark::Point && u.dates == DateOrder::MonthDayYear;
    auto zeroed = [us](std::string t) {
        if (us) return t;
        // A minus sign moves the place for the zero by one, so "-.5" becomes "-0.5".
        const std::size_t at = !t.empty() && t[0] == '-' ? 1 : 0;
        if (t.size() > at && t[at] == '.') t.insert(at, "0");
        return t;
    };
    const auto dollar = pattern.find('$');
    if (dollar == std::string_view::npos) return ShowMarks(zeroed(FormatPattern(text, pattern)), u.mark);
    // The "$" is cut from the pattern so that FormatPattern gives a bare figure, and ShowMoney
    // then puts the vehicle's own currency on the proper side.
    std::string picture(pattern);
    picture.erase(dollar, 1);
    return ShowMoney(zeroed(FormatPattern(text, picture)), u);
}

// In point style the text is checked as a number and returned as typed. In comma style the scan
// below proves the form before the marks are swapped, because a swap alone would turn a mistyped
// "44.1" into "44,1", with the point read as a thousands mark.
std::optional<std::string> ReadTypedNumber(std::string_view text, DecimalMark mark) {
    if (mark == DecimalMark::Point) {
        if (!NumberValue(text)) return std::nullopt;
        return std::string(text);
    }
    std::string_view t = Trim(text);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool digits = false;
    bool decimal = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (IsDigit(c)) {
            digits = true;
        } else if (c == '.' && digits && !decimal) {
            // A thousands mark: exactly three digits follow before the next mark or the end.
            std::size_t j = i + 1;
            while (j < t.size() && IsDigit(t[j])) ++j;
            // The distance from i to j, less one, is the count of digits after the point.
            // "1.234,5" and "1.234.567" have three and pass; "44.1" has one and "1.2345" four, so
            // both are refused.
            if (j - i - 1 != 3 || (j < t.size() && t[j] != '.' && t[j] != ',')) return std::nullopt;
        } else if (c == ',' && !decimal) {
            // After the decimal comma neither mark is accepted again, so "1,234.5" typed in a
            // comma vehicle is refused, while "1,234" is read as 1.234.
            decimal = true;
        } else {
            return std::nullopt;
        }
    }
    // Refuses an empty text, a lone sign and a lone comma, which get through the loop without a
    // digit.
    if (!digits) return std::nullopt;
    // The scan ran on the trimmed text, but the whole text is swapped, so blanks around the number
    // are kept, as in point style.
    return SwapMarks(text);
}

// The way back from ReadTypedNumber: a stored "1,234.5" is edited as "1.234,5" and read again as
// "1,234.5". The number check keeps the points and commas of ordinary words in place.
std::string EditText(std::string_view stored, DecimalMark mark) {
    if (mark == DecimalMark::Point || !NumberValue(stored)) return std::string(stored);
    return SwapMarks(stored);
}

// Needs both readings of the text: ParseDate for the true day, month and year, and SplitDate for
// the year digits as stored. So "04/05/25" in day/month order shows as "5/4/25", without leading
// zeros but with its two-digit year. If either reading fails, the text comes back unchanged.
std::string ShowDate(std::string_view stored, DateOrder order, int currentYear) {
    if (order == DateOrder::MonthDayYear) return std::string(stored);
    auto date = ParseDate(stored, currentYear);
    auto parts = SplitDate(stored, "/-");
    if (!date || !parts) return std::string(stored);
    if (order == DateOrder::DayMonthYear) {
        return std::to_string(unsigned(date->day())) + "/" + std::to_string(unsigned(date->month())) + "/" +
               std::string(parts->c);
    }
    return std::to_string(int(date->year())) + "-" + TwoDigits(unsigned(date->month())) + "-" +
           TwoDigits(unsigned(date->day()));
}

// Other orders ignore `pattern`. The date is written with a four-digit year first, because
// ShowDate copies the year digits it is given.
std::string FormatDateIn(const Date& date, std::string_view pattern, DateOrder order, int currentYear) {
    if (order == DateOrder::MonthDayYear) return FormatDate(date, pattern);
    return ShowDate(FormatDate(date, "m/d/yyyy"), order, currentYear);
}

std::string PrintedDate(const Date& date, DateOrder order, int currentYear) {
    return FormatDateIn(date, "mm/dd/yyyy", order, currentYear);
}

// Rearranges the parts to month/day/year and leaves it to ParseDate whether the day exists and
// which century a short year means. "15.4.25" becomes "4/15/25" and "2025-04-15" becomes
// "04/15/2025". A month/day/year text goes to ParseDate directly, without SplitDate's rules.
std::optional<Date> ReadTypedDate(std::string_view text, DateOrder order, int currentYear) {
    if (order == DateOrder::MonthDayYear) return ParseDate(text, currentYear);
    auto p = SplitDate(text, order == DateOrder::DayMonthYear ? "/-." : "/-");
    if (!p) return std::nullopt;
    std::string mdy = order == DateOrder::DayMonthYear
                          ? std::string(p->b) + "/" + std::string(p->a) + "/" + std::string(p->c)
                          : std::string(p->b) + "/" + std::string(p->c) + "/" + std::string(p->a);
    return ParseDate(mdy, currentYear);
}

std::string MissingDayMessage(std::string_view text, DateOrder order, int currentYear) {
    auto p = SplitDate(text, order == DateOrder::DayMonthYear ? "/-." : "/-");
    // SplitDate has made sure of digits, and at most four of them keep std::stoi within range, so
    // the conversions below can't throw.
    if (!p || p->a.size() > 4 || p->b.size() > 4 || p->c.size() > 4) return "";
    auto number = [](std::string_view t) { return std::stoi(std::string(t)); };
    const std::string_view m = order == DateOrder::MonthDayYear ? p->a : p->b;
    const std::string_view d = order == DateOrder::MonthDayYear ? p->b : order == DateOrder::DayMonthYear ? p->a : p->c;
    const std::string_view y = order == DateOrder::YearMonthDay ? p->a : p->c;
    const int month = number(m), day = number(d);
    // Every month has 28 days and none has more than 31, so just the days 29 to 31 can be missing
    // from one month and not another. The month check also guards the index into kMonths.
    if (month < 1 || month > 12 || day < 29 || day > 31) return "";
    // The year as a date of its first of January reads it, two digits included.
    const auto january = ParseDate("1/1/" + std::string(y), currentYear);
    if (!january) return "";
    // The last day comes from the calendar, leap years included: for 2/29/25 it is 28 and a
    // message follows, for 2/29/24 it is 29 and the result is empty.
    const std::chrono::year_month_day_last last{january->year() / std::chrono::month(unsigned(month)) /
                                                std::chrono::last};
    const int days = static_cast<int>(unsigned(last.day()));
    if (day <= days) return "";
    static const char* const kMonths[] = {
        TR_NOOP("Units", "January"), TR_NOOP("Units", "February"), TR_NOOP("Units", "March"),
        TR_NOOP("Units", "April"),   TR_NOOP("Units", "May"),      TR_NOOP("Units", "June"),
        TR_NOOP("Units", "July"),    TR_NOOP("Units", "August"),   TR_NOOP("Units", "September"),
        TR_NOOP("Units", "October"), TR_NOOP("Units", "November"), TR_NOOP("Units", "December")};
    const std::string name = Tr("Units", kMonths[month - 1]);
    // February names the year because its length depends on it; the other months are the same each
    // year.
    if (month == 2)
        return Fill(Tr("Units", "February %1 has %2 days."), {std::to_string(int(january->year())), std::to_string(days)});
    return Fill(Tr("Units", "%1 has %2 days."), {name, std::to_string(days)});
}

// The more exact message goes first, and the general form is the answer when the month's length is
// not what is wrong.
std::string DateRefusal(std::string_view text, DateOrder order, int currentYear) {
    const std::string missing = MissingDayMessage(text, order, currentYear);
    if (!missing.empty()) return missing;
    if (order == DateOrder::MonthDayYear) return Tr("Units", kDateFormMessage);
    return Fill(Tr("MainWindow", "Type the date as %1."), {DateFormHint(order)});
}

std::string DateFormHint(DateOrder order) {
    switch (order) {
    case DateOrder::MonthDayYear: return Tr("Units", "month/day/year, for example 4/15/25");
    case DateOrder::DayMonthYear: return Tr("Units", "day/month/year, for example 15/4/25");
    default: return Tr("Units", "year-month-day, for example 2025-04-15");
    }
}

// Starts from the default vehicle and overwrites what the locale tells. An empty territory returns
// before the other facts are looked at, so a locale with a currency but no territory still gives
// "$". The energy stays gasoline, which the liquid economy chosen below relies on.
VehicleUnits GuessUnits(const LocaleFacts& f) {
    VehicleUnits u;
    if (f.territory.empty()) return u;
    if (f.territory == "US" || f.territory == "LR" || f.territory == "MM") {
        u.distance = Distance::Miles;
        u.volume = Volume::UsGallons;
    } else if (f.territory == "GB") {
        u.distance = Distance::Miles;
        u.volume = Volume::Litres;
    } else {
        u.distance = Distance::Kilometres;
        u.volume = Volume::Litres;
    }
    // Must follow the choice of distance and volume. Miles and litres for "GB" give MPG (imperial)
    // here.
    u.economy = EconomiesFor(u.distance, u.volume).front();
    // The symbol and its side are taken together or not at all, so a refused symbol leaves "$"
    // before the amount and not "$" with another currency's placement.
    if (!f.currencySymbol.empty() && CheckCurrency(f.currencySymbol).empty()) {
        u.currency = f.currencySymbol;
        u.currencyAfter = f.currencyAfter;
    }
    u.mark = f.decimalPoint == ',' ? DecimalMark::Comma : DecimalMark::Point;
    u.dates = f.dateOrder;
    return u;
}

// An empty symbol passes and means that amounts show no currency. The length counts characters and
// not bytes, so "€", three bytes in UTF-8, counts as one.
std::string CheckCurrency(std::string_view symbol) {
    if (Utf8Length(symbol) > kCurrencyLength) return Tr("Units", "The currency symbol may have at most 3 characters.");
    if (!symbol.empty() && (IsBlank(symbol.front()) || IsBlank(symbol.back())))
        return Tr("Units", "The currency symbol may not begin or end with a blank.");
    for (char c : symbol) {
        // Where char is signed, the bytes of a symbol such as "€" are negative and would pass for
        // control characters below 32; the unsigned value prevents that.
        const auto b = static_cast<unsigned char>(c);
        if (IsDigit(c) || c == '"' || b < 32 || b == 127)
            return Tr("Units", "The currency symbol may not hold a digit, a double quote or a control character.");
    }
    return "";
}

// The sample figures are shown as they stand in the vehicle's own units, not converted: 45.3 is
// 45.3 Gal. for one vehicle and 45.3 L for another. They go through the same Show functions as
// real figures, so the example follows any change to those.
std::string FillUpExample(const VehicleUnits& u) {
    // 15 April 2025, 41,234.5 on the odometer, 45.3 of fuel at 1.659 a unit.
    auto one = [](const VehicleUnits& t, bool named) {
        const bool charge = AmountOf(t.energy) == Amount::KilowattHours;
        const std::string date = ShowDate("4/15/2025", t.dates, 0),
                          distance = ShowNumber("41234.5", "###,##0.0", t) + " " + DistanceShort(t.distance),
                          amount = ShowNumber("45.3", "###,##0.0", t) + " " + AmountShort(t.energy, t.volume),
                          price = ShowNumber("1.659", "$##0.000", t), economy = EconomyName(t.economy);
        // A charge has a sentence of its own, which wins even when the energy is to be named. The
        // first five arguments have the same order in all three texts, and the energy's name comes
        // sixth.
        if (charge)
            return Fill(Tr("Units", "A charge shows as: %1,  %2,  %3 at %4,  economy in %5"),
                        {date, distance, amount, price, economy});
        if (named)
            return Fill(Tr("Units", "A fill-up of %6 shows as: %1,  %2,  %3 at %4,  economy in %5"),
                        {date, distance, amount, price, economy, EnergyInText(t.energy)});
        return Fill(Tr("Units", "A fill-up shows as: %1,  %2,  %3 at %4,  economy in %5"),
                    {date, distance, amount, price, economy});
    };
    // A vehicle with two energies gets one sentence for each, made from a copy of its units
    // narrowed to that energy, and there a fill-up is named so that the two can be told apart.
    if (!u.second) return one(u, false);
    return Fill(Tr("Units", "%1;  %2"), {one(OneEnergy(u, false), true), one(OneEnergy(u, true), true)});
}

} // namespace tukan
