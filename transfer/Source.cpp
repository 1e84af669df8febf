/*
 * Turns the bytes of a vehicle log exported as CSV into uniform records for import. ReadSource
 * decodes and parses the text, recognises the layout and guesses columns, units, decimal mark and,
 * for some layouts, date order; ExtractRecords then runs the Reader method for a layout with the
 * settings and column map the caller hands in. The readers find columns by heading or fixed
 * position and collect records, along with skipped lines and the reason for each. A number that
 * can't be read marks its record and leaves the field unset, so one bad cell does not stop the
 * file. Lookups that find no column give -1, which Get turns into an empty cell.
 */
#include "transfer/Source.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>

namespace tukan::transfer {

std::string FormatName(Format f) {
    switch (f) {
    case Format::FuellyWeb: return "Fuelly (web export)";
    case Format::FuellyApp: return "Fuelly (app export)";
    case Format::ACar: return "aCar";
    case Format::Fuelio: return "Fuelio";
    case Format::Drivvo: return "Drivvo";
    case Format::LubeLoggerGas: return "LubeLogger gas records";
    case Format::LubeLoggerService: return "LubeLogger service records";
    case Format::LubeLoggerTax: return "LubeLogger tax records";
    case Format::SimplyAuto: return "Simply Auto";
    case Format::Spritmonitor: return "Spritmonitor fuelings";
    case Format::SpritmonitorCosts: return "Spritmonitor costs";
    case Format::Own: return "Tukan export";
    case Format::Generic: return "Other CSV file";
    }
    return "";
}

// The names stand in the numeric order of Role, which is also the index into a ColumnMap. A role
// added or moved in the enum needs the same change here, and the bare indexes 0, 3 and 5 in
// GuessColumns depend on that order too.
std::string RoleName(Role r) {
    static const char* names[kRoleCount] = {
        "Date",           "Time",           "Vehicle",    "Odometer",        "Trip distance",
        "Volume",         "Price per unit", "Total cost", "Partial fill-up", "Full tank",
        "Missed fill-up", "Station",        "Notes",      "Category"};
    return names[static_cast<int>(r)];
}

namespace {

// Strips spaces and tabs only, and returns a copy that doesn't depend on the lifetime of s.
std::string Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return std::string(s);
}

// Headings and words are compared after this step, so the aliases they are tested against have to
// be written trimmed and in lower case.
std::string Lower(std::string_view s) { return LowerText(Trim(s)); }

// substr clamps its length, so a text shorter than the prefix just compares unequal: "od" against
// "odo" is false.
bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool Contains(std::string_view s, std::string_view p) { return s.find(p) != std::string_view::npos; }

// Column lookup by lower-case names.
struct Header {
    // The position in names equals the column number in the file, so a lookup result can go
    // straight to Get for a data row.
    std::vector<std::string> names;
    explicit Header(const std::vector<std::string>& fields) {
        for (auto& f : fields) names.push_back(Lower(f));
    }
    // Columns are walked first and aliases second, so the leftmost matching column wins whatever
    // the order of the aliases. With the headings "cost, total", Exact({"total", "cost"}) returns
    // 0. Passing the last hit plus one as from continues the search to the right.
    int Exact(std::initializer_list<std::string_view> aliases, int from = 0) const {
        for (int i = from; i < static_cast<int>(names.size()); ++i) {
            for (auto a : aliases) {
                if (names[i] == a) return i;
            }
        }
        return -1;
    }
    // For headings that carry a unit after a fixed start: "fuel (" finds both "fuel (litres)" and
    // "fuel (us gal)".
    int Prefix(std::initializer_list<std::string_view> aliases, int from = 0) const {
        for (int i = from; i < static_cast<int>(names.size()); ++i) {
            for (auto a : aliases) {
                if (StartsWith(names[i], a)) return i;
            }
        }
        return -1;
    }
    // The loosest match: a word found anywhere counts, so "date" also hits "purchase date".
    // GuessColumns turns to it for dates only after Exact has failed.
    int ContainsAny(std::initializer_list<std::string_view> aliases, int from = 0) const {
        for (int i = from; i < static_cast<int>(names.size()); ++i) {
            for (auto a : aliases) {
                if (Contains(names[i], a)) return i;
            }
        }
        return -1;
    }
    // Both a word of the first list and one of the second.
    int Both(std::initializer_list<std::string_view> a, std::initializer_list<std::string_view> b) const {
        // Both words have to sit in the same heading. {"servi"} with {"type"} accepts "type of
        // service", but not a "service" column beside a "type" column.
        for (int i = 0; i < static_cast<int>(names.size()); ++i) {
            bool x = false, y = false;
            for (auto w : a) x = x || Contains(names[i], w);
            for (auto w : b) y = y || Contains(names[i], w);
            if (x && y) return i;
        }
        return -1;
    }
    bool Has(std::string_view name) const { return Exact({name}) >= 0; }
};

// Lets readers ask for a column that a file lacks: -1 from a failed lookup gives an empty text.
// The result is a reference, so the static string gives that case something lasting to refer to.
const std::string& Get(const CsvRow& row, int i) {
    static const std::string empty;
    return i < 0 ? empty : row.At(static_cast<std::size_t>(i));
}

// The whole trimmed, lower-case text has to equal one of the words; nothing is matched in part, so
// "yes, mostly" is a no. Blank text is a no as well, which is what an absent column yields through
// Get.
bool IsYes(std::string_view text) {
    const std::string t = Lower(text);
    for (std::string_view y : {"1", "yes", "y", "true", "sim", "si", "s\xC3\xAD", "ja", "j", "tak", "oui", "x",
                               "\xD0\xB4\xD0\xB0", "full", "-1"}) {
        if (t == y) return true;
    }
    return false;
}

// The first non-blank row at or after i; rows.size() when none.
std::size_t NextFilled(const std::vector<CsvRow>& rows, std::size_t i) {
    while (i < rows.size() && rows[i].Blank()) ++i;
    return i;
}

// Positions are indexes into the row vector, with end exclusive. A title with nothing but blank
// rows after it leaves header at rows.size(), so a reader has to check header before it indexes;
// begin == end means there are no data rows.
struct Block {
    std::string title; // lower case, "#" and blanks removed
    std::size_t header = 0;
    std::size_t begin = 0, end = 0; // data rows
};

// Cuts rows into titled blocks: a title row, a header row, data rows up to the next title.
std::vector<Block> SplitBlocks(const std::vector<CsvRow>& rows, const std::function<bool(const CsvRow&)>& isTitle) {
    std::vector<Block> blocks;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows before the first title belong to no block and are dropped.
        if (!isTitle(rows[i])) continue;
        Block b;
        // "## CostCategories" becomes "costcategories", the form in which readers compare titles.
        std::string t = Lower(rows[i].At(0));
        while (!t.empty() && (t.front() == '#' || t.front() == ' ')) t.erase(t.begin());
        b.title = t;
        // Blank rows between a title and its header are passed over.
        b.header = NextFilled(rows, i + 1);
        b.begin = b.header + 1;
        // begin lies one past rows.size() when no header was found. The size test comes first in
        // the loop, so no row is read in that case.
        std::size_t j = b.begin;
        while (j < rows.size() && !isTitle(rows[j])) ++j;
        b.end = j;
        if (b.header < j)
            blocks.push_back(b);
        else
            blocks.push_back({b.title, j, j, j});
        // The loop's own ++i then lands on the next title row; without the minus one that title
        // would be stepped over.
        i = j - 1;
    }
    return blocks;
}

// A title is a lone cell starting with '#'. Cells after it may exist if they are blank, as in
// "#Service,,,", while a data row such as "#12,40.00" is not one.
bool HashTitle(const CsvRow& r) {
    if (r.fields.empty()) return false;
    const std::string f = Trim(r.fields[0]);
    if (f.empty() || f[0] != '#') return false;
    for (std::size_t i = 1; i < r.fields.size(); ++i) {
        if (!Trim(r.fields[i]).empty()) return false;
    }
    return true;
}

const char* const kACarTitles[] = {"Metadata",     "Vehicles",        "Fill-Up Records", "Event Records",
                                   "Trip Records", "Service Records", "Expense Records"};

// Demands exactly one field and the exact spelling, so a data row that merely starts with a word
// like "Vehicles" doesn't cut a block in two.
bool ACarTitle(const CsvRow& r) {
    if (r.fields.size() != 1) return false;
    const std::string f = Trim(r.fields[0]);
    for (auto t : kACarTitles) {
        if (f == t) return true;
    }
    return false;
}

// Tests only the start of the heading, so a unit or suffix doesn't matter: "odometer (km)" passes
// through "odo". Accented words are spelled as UTF-8 bytes, and the caller has to lower the text
// first.
bool OdometerWord(const std::string& lower) {
    for (std::string_view w : {"odo", "od\xC3\xB3", "od\xC3\xB4", "hod\xC3\xB4", "kilomet", "km", "quilomet",
                               "\xD0\xBF\xD1\x80\xD0\xBE\xD0\xB1\xD0\xB5\xD0\xB3", "mileage", "licznik"}) {
        if (StartsWith(lower, w)) return true;
    }
    return false;
}

// Unlike Header, this respects case and position. It looks at the leading cells alone, so further
// columns to the right don't prevent a match.
bool HeaderStarts(const CsvRow& row, std::initializer_list<std::string_view> names) {
    std::size_t i = 0;
    for (auto n : names) {
        if (Trim(row.At(i)) != n) return false;
        ++i;
    }
    return true;
}

// Accepts whole words only. An unknown or blank text gives no value, and SettingsFor then keeps
// the unit it already has.
std::optional<DistanceUnit> DistanceWord(std::string_view text) {
    const std::string t = Lower(text);
    if (t == "km" || t == "kilometers" || t == "kilometres" || t == "kilometer" || t == "kilometre")
        return DistanceUnit::Kilometres;
    if (t == "mi" || t == "mile" || t == "miles") return DistanceUnit::Miles;
    return std::nullopt;
}

// "imp" and "uk" count anywhere in the text and are tested before the US forms, so "gallons (uk)"
// is imperial. A bare "gal" or "gallons" is taken as US.
std::optional<VolumeUnit> VolumeWord(std::string_view text) {
    const std::string t = Lower(text);
    if (t == "l" || t == "liter" || t == "liters" || t == "litre" || t == "litres" || t == "litros")
        return VolumeUnit::Litres;
    if (Contains(t, "imp") || Contains(t, "uk")) return VolumeUnit::ImpGallons;
    if (t == "gal" || t == "gallon" || t == "gallons" || t == "us gal" || t == "us_gallon" || Contains(t, "us"))
        return VolumeUnit::UsGallons;
    return std::nullopt;
}

// '.' or ',' as the decimal mark a number text shows; 0 when it does not tell.
char MarkOf(std::string_view s) {
    // Currency signs and units around the digits are cut away, so "$12.50" and "40,5 L" are judged
    // by "12.50" and "40,5".
    std::size_t b = 0, e = s.size();
    while (b < e && !(s[b] >= '0' && s[b] <= '9')) ++b;
    while (e > b && !(s[e - 1] >= '0' && s[e - 1] <= '9')) --e;
    if (b >= e) return 0;
    std::string_view t = s.substr(b, e - b);
    for (char c : t) {
        // Another character between the digits means this is not a plain number. Dates like
        // 2024-01-31 and times like 12:30 end here and don't count for either mark.
        if (!(c >= '0' && c <= '9') && c != '.' && c != ',' && c != ' ') return 0;
    }
    std::size_t dot = t.rfind('.'), comma = t.rfind(',');
    // With both present, the rightmost is the decimal mark: "1,234.50" gives '.', "1.234,50" gives
    // ','.
    if (dot != std::string_view::npos && comma != std::string_view::npos) return dot > comma ? '.' : ',';
    // A mark that repeats is grouping, as in 1.234.567, or part of a dotted date. Neither reveals
    // the decimal mark.
    if (std::count(t.begin(), t.end(), '.') > 1 || std::count(t.begin(), t.end(), ',') > 1) return 0;
    std::size_t at = dot != std::string_view::npos ? dot : comma;
    if (at == std::string_view::npos) return 0;
    if (t.size() - at - 1 == 3) return 0; // 1,234 or 1.234: a thousands group, or not
    // A single mark is left, followed by a digit count other than three, as in 12,5 or 0.89.
    return t[at];
}

// Each cell that shows a mark casts one vote, and the whole file is counted, since a single value
// like 1,234 can't settle it. A tie, or no votes at all, gives '.'.
char GuessMark(const std::vector<CsvRow>& rows, std::size_t from, const std::vector<int>& columns) {
    int dots = 0, commas = 0;
    for (std::size_t i = from; i < rows.size(); ++i) {
        for (int c : columns) {
            if (c < 0) continue;
            char m = MarkOf(rows[i].At(static_cast<std::size_t>(c)));
            if (m == '.') ++dots;
            if (m == ',') ++commas;
        }
    }
    return commas > dots ? ',' : '.';
}

// Reads a number into `out`; an unreadable non-empty text marks the record.
void Number(SourceRecord& r, const std::string& text, char mark, std::optional<double>& out, const char* what) {
    // A blank cell is not an error: out stays unset, which means the value was not given.
    if (Trim(text).empty()) return;
    if (auto v = ParseNumber(text, mark)) {
        // A text can parse and still lie beyond the accepted range; out then stays unset and the
        // record gets an error. Just the first error is kept, so it names the earliest bad cell in
        // the order the reader calls Number.
        if (InRange(*v))
            out = v;
        else if (r.error.empty())
            r.error = std::string(what) + " \"" + Cleaned(text) + "\" is " + kBeyondRange;
    } else if (r.error.empty()) {
        r.error = std::string(what) + " \"" + Cleaned(text) + "\" is not a number";
    }
}

// Parts that are blank after Cleaned leave no separator behind: "a", a blank and "b" give "a; b".
std::string JoinNotes(std::initializer_list<std::string> parts, std::string_view sep = "; ") {
    std::string out;
    for (const auto& p : parts) {
        std::string t = Cleaned(p);
        if (t.empty()) continue;
        if (!out.empty()) out += sep;
        out += t;
    }
    return out;
}

} // namespace

// Layouts made of titled blocks are tried first, then those with a single header row, and the
// first match wins. A file without a filled row, or one that matches nothing, is Generic and
// depends on guessed columns.
Format DetectFormat(const std::vector<CsvRow>& rows) {
    const std::size_t first = NextFilled(rows, 0);
    if (first >= rows.size()) return Format::Generic;
    // At most three rows are tried, counted from the first filled one with blank rows included.
    for (std::size_t i = first; i < rows.size() && i < first + 3; ++i) {
        if (Trim(rows[i].At(0)) == "## Vehicle") return Format::Fuelio;
    }
    for (std::size_t i = first; i < rows.size(); ++i) {
        // Only the first '#' title is consulted, then the loop ends. The header below it has to
        // begin with an odometer word, because Drivvo() takes column 0 as the odometer without
        // looking it up.
        if (!HashTitle(rows[i])) continue;
        std::size_t h = NextFilled(rows, i + 1);
        if (h < rows.size() && OdometerWord(Lower(rows[h].At(0)))) return Format::Drivvo;
        break;
    }
    // The title word alone is too common to decide, so the first heading below it has to agree as
    // well.
    if (Trim(rows[first].At(0)) == "Metadata") {
        std::size_t h = NextFilled(rows, first + 1);
        if (h < rows.size() && Trim(rows[h].At(0)) == "Android Version") return Format::ACar;
    }
    const CsvRow& head = rows[first];
    // Has compares lower-case names wherever the column stands, while HeaderStarts fixes both case
    // and position.
    Header h(head.fields);
    if (HeaderStarts(head, {"Type", "MPG", "Date", "Time"})) return Format::FuellyApp;
    if (h.Has("car_name") && h.Has("fuelup_date")) return Format::FuellyWeb;
    if (h.Has("row id") && h.Has("record type")) return Format::SimplyAuto;
    if (h.Has("isfilltofull")) return Format::LubeLoggerGas;
    // This list and the next part at the fifth column: "Odometer" here, "Tags" there.
    if (HeaderStarts(head, {"Date", "Description", "Cost", "Notes", "Odometer", "Tags"}))
        return Format::LubeLoggerService;
    if (HeaderStarts(head, {"Date", "Description", "Cost", "Notes", "Tags"})) return Format::LubeLoggerTax;
    if (HeaderStarts(head, {"Date", "Odometer", "Trip", "Quantity"})) return Format::Spritmonitor;
    if (HeaderStarts(head, {"Date", "Odometer", "Cost type", "Total price"})) return Format::SpritmonitorCosts;
    // Own() reads these layouts by position. The last one needs exactly three fields, since Date,
    // Description, Cost also opens longer tables such as the two tested above.
    if (HeaderStarts(head, {"Date", "Start Mi.", "End Mi.", "Gal.", "$/Gal.", "Notes"}) ||
        HeaderStarts(head, {"Date", "Mileage", "Service Performed", "Mechanic", "Cost", "Notes"}) ||
        (head.fields.size() == 3 && HeaderStarts(head, {"Date", "Description", "Cost"})))
        return Format::Own;
    return Format::Generic;
}

// Fills in one column number per Role, with -1 where nothing fits. Exact names come first; date,
// odometer and volume get a second, looser search only when that fails.
ColumnMap GuessColumns(const std::vector<std::string>& fields) {
    ColumnMap m;
    m.fill(-1);
    Header h(fields);
    auto set = [&](Role r, int i) { m[static_cast<int>(r)] = i; };
    set(Role::Date, h.Exact({"date", "fuelup_date", "datum", "fecha", "data", "refueldate", "day", "date/time"}));
    // Index 0 is Role::Date. Headings like "purchase date" are found here. Running this only after
    // Exact failed keeps a plain "date" column from losing to an earlier one that merely contains
    // the word.
    if (m[0] < 0) set(Role::Date, h.ContainsAny({"date", "datum", "fecha"}));
    set(Role::Time, h.Exact({"time", "zeit", "hora"}));
    set(Role::Vehicle, h.Exact({"vehicle", "car", "car_name", "car name", "vehicle id", "vehicle name"}));
    set(Role::Odometer, h.Exact({"odometer", "odo", "odometer reading", "mileage", "kilometerstand", "km", "mi"}));
    // Index 3 is Role::Odometer. The prefix catches a heading with a unit, as in "odometer (km)".
    if (m[3] < 0) set(Role::Odometer, h.Prefix({"odo", "odometer", "kilometerstand"}));
    set(Role::Trip, h.Exact({"trip", "miles", "distance", "trip distance", "distance travelled", "distance traveled",
                             "trip meter", "kilometers", "strecke"}));
    set(Role::Volume, h.Exact({"gallons", "liters", "litres", "volume", "quantity", "qty", "fuelconsumed", "fuel",
                               "fill amount", "amount", "menge", "fuel (litres)", "fuel (gallons)"}));
    // Index 5 is Role::Volume. The bracket in "fuel (" matters: without it "fuel brand" would
    // count as a volume.
    if (m[5] < 0) set(Role::Volume, h.Prefix({"fuel (", "volume", "quantity"}));
    set(Role::UnitPrice, h.Exact({"price", "price per unit", "unit price", "price/gal", "price/l", "cost/gallon",
                                  "price per gallon", "price per litre", "price per liter", "volumeprice", "$/gal."}));
    set(Role::Total,
        h.Exact({"total", "total cost", "totalcost", "total price", "cost", "amount paid", "betrag", "gesamtpreis"}));
    set(Role::Partial,
        h.Exact({"partial", "partial_fuelup", "partial tank", "partial fill", "partial_fill", "partial fill-up?"}));
    set(Role::Full, h.Exact({"full", "filled up", "isfilltofull", "full tank", "full fill"}));
    set(Role::Missed, h.Exact({"missed", "missed_fuelup", "missed fill up", "missedfuelup", "missed_fill"}));
    set(Role::Station, h.Exact({"station", "brand", "gas station", "location", "fuel brand", "filling station"}));
    set(Role::Notes, h.Exact({"notes", "note", "comment", "comments", "remarks", "notiz"}));
    set(Role::Category, h.Exact({"category", "type", "description", "cost type", "expense type", "service"}));
    return m;
}

namespace {

// Roles without a column stay in the list as -1, and GuessMark passes over them.
std::vector<int> NumberColumns(const ColumnMap& c) {
    return {c[static_cast<int>(Role::Odometer)], c[static_cast<int>(Role::Trip)], c[static_cast<int>(Role::Volume)],
            c[static_cast<int>(Role::UnitPrice)], c[static_cast<int>(Role::Total)]};
}

// Units named in a header word: "Odo (km)", "Fuel (litres)", "Price / L".
void UnitsFromHeader(const Header& h, ReadSettings& s) {
    // Headings are read left to right, and a later one overrides an earlier one. Distance and
    // volume are settled apart, so "odo (km)" and "price / l" in one header give kilometres and
    // litres. Plain gallons match nothing here and leave the volume unit as it was. One named unit
    // is enough to set unitsStated.
    for (const auto& n : h.names) {
        if (Contains(n, "(km") || n == "km" || Contains(n, "/ km") || Contains(n, "km)")) {
            s.distance = DistanceUnit::Kilometres;
            s.unitsStated = true;
        }
        if (Contains(n, "(mi") || n == "miles") {
            s.distance = DistanceUnit::Miles;
            s.unitsStated = true;
        }
        if (Contains(n, "litre") || Contains(n, "liter") || Contains(n, "/ l") || Contains(n, "(l)") ||
            Contains(n, "/l")) {
            s.volume = VolumeUnit::Litres;
            s.unitsStated = true;
        }
        // Both parts are needed, since "imp" by itself also occurs in unrelated words.
        if (Contains(n, "imp") && Contains(n, "gal")) {
            s.volume = VolumeUnit::ImpGallons;
            s.unitsStated = true;
        }
    }
}

} // namespace

// Works out how a layout writes numbers, dates and units, starting from the defaults of
// ReadSettings and changing only what the layout or the file tells. file.rows has to be filled
// already; columns matters for Generic alone. Without a filled row the header is simply empty.
ReadSettings SettingsFor(const SourceFile& file, Format format, const ColumnMap& columns) {
    ReadSettings s;
    const auto& rows = file.rows;
    const std::size_t first = NextFilled(rows, 0);
    Header head(first < rows.size() ? rows[first].fields : std::vector<std::string>{});
    switch (format) {
    case Format::FuellyWeb:
        // The headings themselves name the units here, so they count as stated even when the
        // defaults stay. One metric heading switches both distance and volume.
        s.unitsStated = true;
        if (head.Has("km") || head.Has("litres") || head.Has("l/100km")) {
            s.distance = DistanceUnit::Kilometres;
            s.volume = VolumeUnit::Litres;
        }
        break;
    case Format::FuellyApp: break;
    case Format::ACar:
        for (const auto& b : SplitBlocks(rows, ACarTitle)) {
            // begin < end guarantees a data row, and with it a header row, before either is
            // indexed.
            if (b.title == "metadata" && b.begin < b.end) {
                Header mh(rows[b.header].fields);
                std::string df = Lower(Get(rows[b.begin], mh.Exact({"date format"})));
                // Only the first letter counts: "dd/MM/yyyy" is day first, "MM/dd/yyyy" month
                // first. A format that starts otherwise leaves the order alone.
                if (StartsWith(df, "d"))
                    s.dateOrder = DateOrder::DayFirst;
                else if (StartsWith(df, "m"))
                    s.dateOrder = DateOrder::MonthFirst;
            }
            if (b.title == "fill-up records" && b.begin < b.end) {
                Header fh(rows[b.header].fields);
                // The first data row speaks for the whole file here. ACar() also stores each row's
                // own units on its record, so a row that differs keeps its unit.
                if (auto d = DistanceWord(Get(rows[b.begin], fh.Exact({"distance unit"})))) s.distance = *d;
                if (auto v = VolumeWord(Get(rows[b.begin], fh.Exact({"volume unit"})))) s.volume = *v;
                s.unitsStated = true;
            }
        }
        break;
    case Format::Fuelio:
        for (const auto& b : SplitBlocks(rows, [](const CsvRow& r) { return StartsWith(Trim(r.At(0)), "## "); })) {
            if (b.title == "vehicle" && b.begin < b.end) {
                Header vh(rows[b.header].fields);
                std::string du = Trim(Get(rows[b.begin], vh.Exact({"distunit"})));
                std::string fu = Trim(Get(rows[b.begin], vh.Exact({"fuelunit"})));
                // A code other than those tested, or an absent column, falls to kilometres and
                // litres.
                s.distance = du == "1" ? DistanceUnit::Miles : DistanceUnit::Kilometres;
                s.volume = fu == "1" ? VolumeUnit::UsGallons : fu == "2" ? VolumeUnit::ImpGallons : VolumeUnit::Litres;
                s.unitsStated = true;
            }
        }
        break;
    case Format::Drivvo:
        for (const auto& b : SplitBlocks(rows, HashTitle)) {
            // Headers are read block by block, so a unit named in a later section overrides one
            // from an earlier section.
            if (b.header < rows.size()) UnitsFromHeader(Header(rows[b.header].fields), s);
        }
        break;
    case Format::Spritmonitor:
    case Format::SpritmonitorCosts:
        // The mark, units and date order are fixed by the layout here and not guessed from the
        // cells.
        s.decimalMark = ',';
        s.distance = DistanceUnit::Kilometres;
        s.volume = VolumeUnit::Litres;
        s.unitsStated = true;
        s.dateOrder = DateOrder::DayFirst;
        break;
    case Format::Own: s.unitsStated = true; break;
    case Format::LubeLoggerGas:
    case Format::LubeLoggerService:
    case Format::LubeLoggerTax:
    case Format::SimplyAuto: {
        std::vector<int> cols;
        // All columns vote, because no column map is used for these layouts. Dates with dashes or
        // slashes show no mark to MarkOf, so they don't sway the count.
        for (int i = 0; i < static_cast<int>(head.names.size()); ++i) cols.push_back(i);
        s.decimalMark = GuessMark(rows, first + 1, cols);
        break;
    }
    case Format::Generic:
        // Just the columns with a number role vote, which keeps figures inside notes from swaying
        // the mark. The column map therefore has to be ready before this call.
        UnitsFromHeader(head, s);
        s.decimalMark = GuessMark(rows, first + 1, NumberColumns(columns));
        break;
    }
    return s;
}

// The order follows from what each step consumes: the separator needs decoded text, detection
// needs parsed rows, the column guess needs the header, and SettingsFor reads the rows through f
// as well as the guessed columns. Format and settings are proposals, since ExtractRecords takes
// its own as arguments.
SourceFile ReadSource(std::string_view bytes, std::string fileName) {
    SourceFile f;
    DecodedText d = DecodeText(bytes);
    f.encoding = d.encoding;
    f.separator = SniffSeparator(d.text);
    f.rows = ReadCsv(d.text, f.separator);
    f.fileName = std::move(fileName);
    f.detected = DetectFormat(f.rows);
    const std::size_t first = NextFilled(f.rows, 0);
    // In a layout made of blocks this row is a title, not a list of columns. An all-blank file
    // leaves header empty.
    if (first < f.rows.size()) f.header = f.rows[first].fields;
    f.guessedColumns = GuessColumns(f.header);
    f.settings = SettingsFor(f, f.detected, f.guessedColumns);
    return f;
}

// Evidence 1 votes for day first and 2 for month first, and the majority wins, so one stray date
// doesn't block a clear result. No value comes back when the votes tie above zero, or when nobody
// voted and ambiguous dates are present; the caller then has to get the order elsewhere.
std::optional<DateOrder> DecideDateOrder(const std::vector<std::string>& texts) {
    int dayFirst = 0, monthFirst = 0, open = 0;
    for (const auto& t : texts) {
        int e = DateOrderEvidence(t);
        if (e == 1)
            ++dayFirst;
        else if (e == 2)
            ++monthFirst;
        else if (t.find('/') != std::string::npos || (t.find('-') != std::string::npos && t.find('-') <= 2)) {
            // A separator at index 4 follows a four-digit year, as in 2024/01/02, and such a date
            // needs no order. 01/02/2024 has its first slash at 2 and counts as open.
            if (t.find('-') != 4 && t.find('/') != 4) ++open;
        }
    }
    if (dayFirst > monthFirst) return DateOrder::DayFirst;
    if (monthFirst > dayFirst) return DateOrder::MonthFirst;
    // Reached only on a tie, so dayFirst == 0 means that monthFirst is 0 too.
    if (open == 0 && dayFirst == 0) return DateOrder::MonthFirst; // no such dates: the order does not matter
    return std::nullopt;
}

namespace {

using Rows = std::vector<CsvRow>;

// Walks the rows of one file for one layout and gathers the results in out. It merely refers to
// the file and settings, so both have to outlive it. The methods for single-header layouts index
// the first filled row without a check and count on ExtractRecords to have made sure of one.
// Fill-ups leave kind at its default; costs and direct rows set it.
struct Reader {
    const SourceFile& file;
    const ReadSettings& s;
    Extracted out;

    const Rows& rows() const { return file.rows; }
    char mark() const { return s.decimalMark; }

    // The source line number goes along with the reason, so a line that yields no record can still
    // be accounted for.
    void Skip(const CsvRow& r, std::string why) { out.skipped.emplace_back(r.line, std::move(why)); }
    // Blank rows are not reported, so the list holds just lines with content.
    void SkipBlock(const Block& b, const std::string& why) {
        for (std::size_t i = b.begin; i < b.end; ++i) {
            if (!rows()[i].Blank()) Skip(rows()[i], why);
        }
    }

    void FuellyWeb() {
        const std::size_t first = NextFilled(rows(), 0);
        Header h(rows()[first].fields);
        // The distance and volume headings change with the units, so each spelling leads to the
        // same field. SettingsFor takes the unit from the same headings.
        const int car = h.Exact({"car_name"}), odo = h.Exact({"odometer"}), trip = h.Exact({"miles", "km"});
        const int vol = h.Exact({"gallons", "litres", "liters"}), price = h.Exact({"price"});
        const int date = h.Exact({"fuelup_date"}), notes = h.Exact({"notes"}), tags = h.Exact({"tags"});
        const int missed = h.Exact({"missed_fuelup"}), partial = h.Exact({"partial_fuelup"}),
                  brand = h.Exact({"brand"});
        for (std::size_t i = first + 1; i < rows().size(); ++i) {
            const CsvRow& row = rows()[i];
            if (row.Blank()) continue;
            SourceRecord r;
            r.line = row.line;
            r.vehicle = Trim(Get(row, car));
            r.dateText = Get(row, date);
            Number(r, Get(row, odo), mark(), r.odometer, "Odometer");
            // A zero is treated as no reading, not as a real position of the odometer.
            if (r.odometer && *r.odometer == 0) r.odometer.reset();
            Number(r, Get(row, trip), mark(), r.trip, "Distance");
            Number(r, Get(row, vol), mark(), r.volume, "Volume");
            // The price is per unit, and total stays unset in this layout.
            Number(r, Get(row, price), mark(), r.unitPrice, "Price");
            r.partial = IsYes(Get(row, partial));
            r.missed = IsYes(Get(row, missed));
            r.station = Get(row, brand);
            r.notes = JoinNotes({Get(row, notes), Get(row, tags)});
            out.records.push_back(std::move(r));
        }
    }

    // Columns are taken by position, from the layout that DetectFormat recognises by its first
    // four headings. A column added in the middle would shift each later field.
    void FuellyApp() {
        const std::size_t first = NextFilled(rows(), 0);
        for (std::size_t i = first + 1; i < rows().size(); ++i) {
            const CsvRow& row = rows()[i];
            if (row.Blank()) continue;
            SourceRecord r;
            r.line = row.line;
            const std::string type = Lower(row.At(0));
            r.dateText = row.At(2);
            r.timeText = row.At(3);
            r.vehicle = Trim(row.At(4));
            // Read before the type is examined, because fill-ups and services share these columns.
            Number(r, row.At(5), mark(), r.odometer, "Odometer");
            Number(r, row.At(9), mark(), r.total, "Total Cost");
            r.notes = row.At(16);
            if (type == "gas") {
                const std::string filled = Lower(row.At(6));
                // One cell carries both flags, so a record can't be partial and missed at once.
                // Another word sets neither.
                r.partial = filled == "partial";
                r.missed = filled == "reset";
                Number(r, row.At(7), mark(), r.unitPrice, "Cost/Gallon");
                Number(r, row.At(8), mark(), r.volume, "Gallons");
                r.station = JoinNotes({row.At(11), row.At(12)}, ", ");
            } else if (type == "service") {
                r.kind = SourceRecord::Kind::Cost;
                r.category = "Service";
                r.title = row.At(17).empty() ? "Service" : row.At(17);
                r.place = row.At(12);
            } else {
                // The half-filled r is dropped together with an error it may hold; the line shows
                // up in skipped alone.
                Skip(row, "record type \"" + Cleaned(row.At(0)) + "\" is not a fill-up or a service");
                continue;
            }
            out.records.push_back(std::move(r));
        }
    }

    // Each titled block has its own header, so columns are looked up anew per block. Blocks whose
    // title is not tested here, such as metadata and vehicles, leave no trace in out.
    void ACar() {
        for (const auto& b : SplitBlocks(rows(), ACarTitle)) {
            if (b.header >= rows().size()) continue;
            Header h(rows()[b.header].fields);
            if (b.title == "fill-up records") {
                const int veh = h.Exact({"vehicle"}), date = h.Exact({"date"}), time = h.Exact({"time"});
                const int odo = h.Exact({"odometer reading"}), du = h.Exact({"distance unit"});
                const int vol = h.Exact({"volume"}), vu = h.Exact({"volume unit"});
                const int price = h.Exact({"price per unit"}), total = h.Exact({"total cost"});
                const int partial = h.Exact({"partial fill-up?"}), missed = h.Exact({"previously missed fill-ups?"});
                const int brand = h.Exact({"fuel brand"}), notes = h.Exact({"notes"});
                for (std::size_t i = b.begin; i < b.end; ++i) {
                    const CsvRow& row = rows()[i];
                    if (row.Blank()) continue;
                    SourceRecord r;
                    r.line = row.line;
                    r.vehicle = Trim(Get(row, veh));
                    r.dateText = Get(row, date);
                    r.timeText = Get(row, time);
                    Number(r, Get(row, odo), mark(), r.odometer, "Odometer Reading");
                    Number(r, Get(row, vol), mark(), r.volume, "Volume");
                    Number(r, Get(row, price), mark(), r.unitPrice, "Price per Unit");
                    Number(r, Get(row, total), mark(), r.total, "Total Cost");
                    // Units are kept per row, and stay without a value when the word isn't known.
                    r.distanceUnit = DistanceWord(Get(row, du));
                    r.volumeUnit = VolumeWord(Get(row, vu));
                    r.partial = IsYes(Get(row, partial));
                    r.missed = IsYes(Get(row, missed));
                    r.station = Get(row, brand);
                    r.notes = Get(row, notes);
                    out.records.push_back(std::move(r));
                }
            } else if (b.title == "event records" || b.title == "service records" || b.title == "expense records") {
                const bool events = b.title == "event records";
                // Event rows are read by position. The other two blocks are looked up by heading,
                // where "services" and "expenses" play the same part and one search covers both.
                const int what = events ? 6 : h.Exact({"services", "expenses"});
                const int total = events ? 7 : h.Exact({"total cost"});
                const int place = events ? 9 : h.Exact({"place name"});
                for (std::size_t i = b.begin; i < b.end; ++i) {
                    const CsvRow& row = rows()[i];
                    if (row.Blank()) continue;
                    SourceRecord r;
                    r.kind = SourceRecord::Kind::Cost;
                    r.line = row.line;
                    // Columns 0 to 4 are read by position in all three kinds of block.
                    r.vehicle = Trim(row.At(0));
                    r.dateText = row.At(1);
                    r.timeText = row.At(2);
                    Number(r, row.At(3), mark(), r.odometer, "Odometer Reading");
                    r.distanceUnit = DistanceWord(row.At(4));
                    // Only event rows carry a type of their own; for the others the block title
                    // supplies it.
                    std::string type = events ? Lower(row.At(5)) : b.title == "service records" ? "service" : "expense";
                    r.title = Get(row, what);
                    // Whatever is not a service is filed under its own title.
                    r.category = type == "service" ? "Service" : r.title;
                    Number(r, Get(row, total), mark(), r.total, "Total Cost");
                    r.place = Get(row, place);
                    // The event header names a column twice and its rows are one short: notes come last.
                    r.notes = row.fields.empty() ? "" : row.fields.back();
                    // Service and expense rows replace that value with the cell under their notes
                    // heading.
                    if (!events) r.notes = Get(row, h.Exact({"notes"}));
                    out.records.push_back(std::move(r));
                }
            } else if (b.title == "trip records") {
                SkipBlock(b, "trip records are not imported");
            }
        }
    }

    void Fuelio() {
        // The blocks are walked twice. Cost rows hold just a category id, so the table from id to
        // name has to be complete first, wherever its block stands in the file.
        std::map<std::string, std::string> categories;
        auto blocks = SplitBlocks(rows(), [](const CsvRow& r) { return StartsWith(Trim(r.At(0)), "## "); });
        for (const auto& b : blocks) {
            if (b.title != "costcategories" || b.header >= rows().size()) continue;
            Header h(rows()[b.header].fields);
            const int id = h.Exact({"costtypeid"}), name = h.Exact({"name"});
            for (std::size_t i = b.begin; i < b.end; ++i) categories[Trim(Get(rows()[i], id))] = Get(rows()[i], name);
        }
        for (const auto& b : blocks) {
            if (b.header >= rows().size()) continue;
            Header h(rows()[b.header].fields);
            if (b.title == "log") {
                // Prefix serves headings that carry a unit, such as "odo (km)" or "fuel (litres)".
                // "price" finds the total and leaves "volumeprice" alone, since that doesn't start
                // with it.
                const int date = h.Exact({"data", "date"}), odo = h.Prefix({"odo"}), vol = h.Prefix({"fuel ("});
                const int full = h.Exact({"full"}), total = h.Prefix({"price"}), notes = h.Prefix({"notes"});
                const int missed = h.Exact({"missed"}), tank = h.Exact({"tanknumber"}),
                          price = h.Exact({"volumeprice"});
                for (std::size_t i = b.begin; i < b.end; ++i) {
                    const CsvRow& row = rows()[i];
                    if (row.Blank()) continue;
                    SourceRecord r;
                    r.line = row.line;
                    r.dateText = Get(row, date);
                    Number(r, Get(row, odo), mark(), r.odometer, "Odo");
                    Number(r, Get(row, vol), mark(), r.volume, "Fuel");
                    Number(r, Get(row, total), mark(), r.total, "Price");
                    Number(r, Get(row, price), mark(), r.unitPrice, "VolumePrice");
                    // Only an explicit 0 marks a partial fill; a blank or absent cell counts as
                    // full.
                    r.partial = Trim(Get(row, full)) == "0";
                    r.missed = IsYes(Get(row, missed));
                    r.notes = Get(row, notes);
                    if (Trim(Get(row, tank)) == "2") {
                        // A second tank (LPG, CNG, electric) would corrupt the miles per gallon.
                        r.kind = SourceRecord::Kind::Cost;
                        r.tank = 2;
                        r.category = "Fuel tank 2";
                        std::string unit = s.volume == VolumeUnit::Litres ? " L" : " gal";
                        // The unit comes from the settings and not from the row. When the volume
                        // is blank or unreadable, the title stays without an amount.
                        r.title = "Fuel tank 2" + (r.volume ? ": " + Trimmed(*r.volume, 2) + unit : std::string());
                        r.odometer.reset();
                    }
                    out.records.push_back(std::move(r));
                }
            } else if (b.title == "costs") {
                const int title = h.Exact({"costtitle"}), date = h.Exact({"date"}), odo = h.Exact({"odo"});
                const int type = h.Exact({"costtypeid"}), notes = h.Exact({"notes"}), cost = h.Exact({"cost"});
                const int tmpl = h.Exact({"istemplate"}), income = h.Exact({"isincome"});
                for (std::size_t i = b.begin; i < b.end; ++i) {
                    const CsvRow& row = rows()[i];
                    if (row.Blank()) continue;
                    // Income is tested first, so a row with both flags is reported as income. Both
                    // tests come before a record is built.
                    if (Trim(Get(row, income)) == "1") {
                        Skip(row, "income is not an expense");
                        continue;
                    }
                    if (Trim(Get(row, tmpl)) == "1") {
                        Skip(row, "a reminder, not an expense");
                        continue;
                    }
                    SourceRecord r;
                    r.kind = SourceRecord::Kind::Cost;
                    r.line = row.line;
                    r.dateText = Get(row, date);
                    Number(r, Get(row, odo), mark(), r.odometer, "Odo");
                    if (r.odometer && *r.odometer == 0) r.odometer.reset();
                    Number(r, Get(row, cost), mark(), r.total, "Cost");
                    // An id that is not in the table turns into "Other" and doesn't reject the
                    // row.
                    auto c = categories.find(Trim(Get(row, type)));
                    r.category = c != categories.end() ? c->second : "Other";
                    // The category has to be set before this line, as it fills in for a blank
                    // title.
                    r.title = Get(row, title).empty() ? r.category : Get(row, title);
                    r.notes = Get(row, notes);
                    out.records.push_back(std::move(r));
                }
            }
        }
    }

    // What a section holds is told from its headings, which may be in one of several languages,
    // and not from its title. The word lists hold the spellings of one term each, with accents as
    // UTF-8 bytes.
    void Drivvo() {
        for (const auto& b : SplitBlocks(rows(), HashTitle)) {
            if (b.header >= rows().size()) continue;
            Header h(rows()[b.header].fields);
            // DetectFormat looked for an odometer word at the start of the header, so column 0 is
            // used without a lookup.
            const int odo = 0;
            const int date = h.Exact({"date", "data", "fecha", "dato", "datum", "date/time"});
            // The literals are split before "culo" because 'c' is a hex digit: written together,
            // it would be swallowed by the escape in front of it.
            const int vehicle = h.Prefix({"vehicle", "veiculo",
                                          "ve\xC3\xAD"
                                          "culo",
                                          "veh\xC3\xAD"
                                          "culo",
                                          "k\xC3\xB8ret\xC3\xB8j"});
            const int total = h.ContainsAny({"total", "custo total", "costo total", "samlet", "gesamt"});
            const int notes = h.ContainsAny({"note", "nota", "observa", "bem\xC3\xA6rk", "notiz"});
            const int volume = h.ContainsAny({"volume", "volumen", "liter", "litros", "menge", "m\xC3\xA6ngde"});
            // A word for service is not enough; the same heading has to contain a word for type as
            // well, which leaves out columns that merely mention a service.
            const int service = h.Both({"servi", "v\xC3\xA6rksted"}, {"type", "tipo", "typ", "art"});
            const int expense =
                h.Both({"expense", "despesa", "gasto", "udgift", "ausgabe", "udgift"}, {"type", "tipo", "typ", "art"});
            // The order decides when several of these columns are present: a volume makes the
            // section fuel whatever else it has, and service comes before expense. An empty kind
            // means that none of the three was found.
            std::string kind;
            if (volume >= 0)
                kind = "fuel";
            else if (service >= 0)
                kind = "service";
            else if (expense >= 0)
                kind = "expense";
            if (kind.empty()) {
                // Each filled row is listed as skipped, so the section doesn't vanish unnoticed.
                SkipBlock(b,
                          "section \"" + Cleaned(rows()[b.header > 0 ? b.header - 1 : 0].At(0)) + "\" is not imported");
                continue;
            }
            for (std::size_t i = b.begin; i < b.end; ++i) {
                const CsvRow& row = rows()[i];
                if (row.Blank()) continue;
                SourceRecord r;
                r.line = row.line;
                r.vehicle = Trim(Get(row, vehicle));
                r.dateText = Get(row, date);
                Number(r, Get(row, odo), mark(), r.odometer, "Odometer");
                Number(r, Get(row, total), mark(), r.total, "Total cost");
                r.notes = Get(row, notes);
                if (kind == "fuel") {
                    // Needs a price word together with a per-unit sign, so "price / l" matches and
                    // "total price" doesn't.
                    const int price = h.Both({"price", "pre\xC3\xA7o", "precio", "pris", "preis"}, {"/", "per", "por"});
                    const int full = h.ContainsAny({"filled", "tanque", "fuld", "full", "voll", "cheio", "lleno"});
                    const int station =
                        h.ContainsAny({"station", "posto", "gasolinera", "tankstation", "tankstelle", "estaci"});
                    const int reason = h.ContainsAny({"reason", "motivo", "raz\xC3\xA3o", "\xC3\xA5rsag", "grund"});
                    Number(r, Get(row, volume), mark(), r.volume, "Volume");
                    Number(r, Get(row, price), mark(), r.unitPrice, "Price");
                    // Whatever is not a yes makes the fill-up partial, a blank cell included.
                    r.partial = !IsYes(Get(row, full));
                    r.station = Get(row, station);
                    // Replaces the notes set above, so that the reason stands in front of them.
                    r.notes = JoinNotes({Get(row, reason), Get(row, notes)});
                    // A second fuel's columns repeat the first's names further right.
                    if (volume >= 0) {
                        // Starts one past the first volume column and moves on from each hit. With
                        // volumes in columns 3 and 9, the search begins at 4, finds 9 and would go
                        // on from 10. other is local, so the first fuel's volume stays as it is,
                        // and the break limits a fill-up to one warning.
                        for (int v = h.ContainsAny({"volume", "volumen", "liter", "litros", "menge"}, volume + 1);
                             v >= 0; v = h.ContainsAny({"volume", "volumen", "liter", "litros", "menge"}, v + 1)) {
                            std::optional<double> other;
                            Number(r, Get(row, v), mark(), other, "Volume");
                            if (other && *other > 0) {
                                r.warnings.push_back("a second or third fuel of this fill-up is not imported");
                                break;
                            }
                        }
                    }
                } else if (kind == "service") {
                    const int place = h.Both({"local", "location", "place", "lugar", "sted", "ort"}, {""});
                    r.kind = SourceRecord::Kind::Cost;
                    r.category = "Service";
                    r.title = Get(row, service);
                    r.place = Get(row, place);
                } else {
                    const int place = h.Both({"local", "location", "place", "lugar", "sted", "ort"}, {""});
                    const int reason = h.ContainsAny({"reason", "motivo", "raz\xC3\xA3o", "\xC3\xA5rsag", "grund"});
                    r.kind = SourceRecord::Kind::Cost;
                    r.title = Get(row, expense);
                    // An expense has no category apart from its type, so the same text serves as
                    // both.
                    r.category = r.title;
                    r.place = Get(row, place);
                    r.notes = JoinNotes({Get(row, reason), Get(row, notes)});
                }
                out.records.push_back(std::move(r));
            }
        }
    }

    // A heading that a layout lacks gives -1 and so an empty cell, which lets three layouts share
    // one set of lookups. f decides whether the rows are fill-ups, services or taxes.
    void LubeLogger(Format f) {
        const std::size_t first = NextFilled(rows(), 0);
        Header h(rows()[first].fields);
        const int date = h.Exact({"date"}), odo = h.Exact({"odometer"}), cost = h.Exact({"cost"});
        const int notes = h.Exact({"notes"}), tags = h.Exact({"tags"}), fuel = h.Exact({"fuelconsumed"});
        const int full = h.Exact({"isfilltofull"}), missed = h.Exact({"missedfuelup"}), desc = h.Exact({"description"});
        for (std::size_t i = first + 1; i < rows().size(); ++i) {
            const CsvRow& row = rows()[i];
            if (row.Blank()) continue;
            SourceRecord r;
            r.line = row.line;
            r.dateText = Get(row, date);
            Number(r, Get(row, odo), mark(), r.odometer, "Odometer");
            Number(r, Get(row, cost), mark(), r.total, "Cost");
            r.notes = JoinNotes({Get(row, notes), Get(row, tags)});
            if (f == Format::LubeLoggerGas) {
                Number(r, Get(row, fuel), mark(), r.volume, "FuelConsumed");
                // The column says full and the record says partial, hence the negation; a blank
                // cell therefore reads as partial.
                r.partial = !IsYes(Get(row, full));
                r.missed = IsYes(Get(row, missed));
            } else {
                r.kind = SourceRecord::Kind::Cost;
                r.title = Get(row, desc);
                r.category = f == Format::LubeLoggerService ? "Service" : "Tax";
                // On a service or tax a zero is taken as no reading. Fill-ups keep the value as
                // read.
                if (r.odometer && *r.odometer == 0) r.odometer.reset();
            }
            out.records.push_back(std::move(r));
        }
    }

    void SimplyAuto() {
        const std::size_t first = NextFilled(rows(), 0);
        Header h(rows()[first].fields);
        const int veh = h.Exact({"vehicle id"}), odo = h.Exact({"odometer"}), qty = h.Exact({"qty"});
        const int partial = h.Exact({"partial tank"}), missed = h.Exact({"missed fill up"}),
                  total = h.Exact({"total cost"});
        const int brand = h.Exact({"fuel brand"}), station = h.Exact({"filling station"}), notes = h.Exact({"notes"});
        const int day = h.Exact({"day"}), month = h.Exact({"month"}), year = h.Exact({"year"});
        const int type = h.Exact({"record type"}), desc = h.Exact({"record desc"});
        for (std::size_t i = first + 1; i < rows().size(); ++i) {
            const CsvRow& row = rows()[i];
            if (row.Blank()) continue;
            SourceRecord r;
            r.line = row.line;
            r.vehicle = Trim(Get(row, veh));
            // The parts stand in three columns and are joined year first without padding, as in
            // 2024-3-5, which leaves no doubt between day and month.
            r.dateText = Trim(Get(row, year)) + "-" + Trim(Get(row, month)) + "-" + Trim(Get(row, day));
            Number(r, Get(row, odo), mark(), r.odometer, "Odometer");
            Number(r, Get(row, total), mark(), r.total, "Total Cost");
            r.notes = Get(row, notes);
            const std::string t = Trim(Get(row, type));
            // Only type 0 is a fill-up. The codes are compared as text, so an odd form such as
            // "00" ends in the last branch as unknown.
            if (t == "0") {
                Number(r, Get(row, qty), mark(), r.volume, "Qty");
                r.partial = IsYes(Get(row, partial));
                r.missed = IsYes(Get(row, missed));
                r.station = JoinNotes({Get(row, brand), Get(row, station)}, ", ");
            } else if (t == "1" || t == "2" || t == "4") {
                // An unreadable cost leaves total unset, so such a row is skipped here just like
                // one with a blank or zero cost.
                if (t == "4" && (!r.total || *r.total == 0)) {
                    Skip(row, "an odometer reading without a cost");
                    continue;
                }
                r.kind = SourceRecord::Kind::Cost;
                r.title = Get(row, desc);
                r.category = t == "1" ? "Service" : r.title;
                r.place = Get(row, station);
                if (r.odometer && *r.odometer == 0) r.odometer.reset();
            } else {
                Skip(row, "record type \"" + Cleaned(t) + "\" is not known");
                continue;
            }
            out.records.push_back(std::move(r));
        }
    }

    // Serves two layouts, with costs choosing the branch. Columns that the header at hand lacks
    // come out as -1 and read as blank.
    void Spritmonitor(bool costs) {
        const std::size_t first = NextFilled(rows(), 0);
        Header h(rows()[first].fields);
        const int date = h.Exact({"date"}), odo = h.Exact({"odometer"}), trip = h.Exact({"trip"});
        const int qty = h.Exact({"quantity"}), total = h.Exact({"total price"}), type = h.Exact({"type"});
        const int note = h.Exact({"note"}), company = h.Exact({"company"}), costType = h.Exact({"cost type"});
        for (std::size_t i = first + 1; i < rows().size(); ++i) {
            const CsvRow& row = rows()[i];
            if (row.Blank()) continue;
            SourceRecord r;
            r.line = row.line;
            r.dateText = Get(row, date);
            Number(r, Get(row, odo), mark(), r.odometer, "Odometer");
            Number(r, Get(row, total), mark(), r.total, "Total price");
            r.notes = Get(row, note);
            if (costs) {
                r.kind = SourceRecord::Kind::Cost;
                r.category = Get(row, costType);
                // A note becomes the title and is then cleared, so the same text isn't stored
                // twice. Without a note the cost type is the title.
                r.title = r.notes.empty() ? r.category : r.notes;
                r.notes.clear();
                if (r.odometer && *r.odometer == 0) r.odometer.reset();
            } else {
                const std::string t = Trim(Get(row, type));
                // The type cell carries the state of a fill-up: 0 drops the row, 2 marks it
                // partial, 3 marks it missed, and another text sets neither flag.
                if (t == "0") {
                    Skip(row, "marked invalid in the source");
                    continue;
                }
                Number(r, Get(row, trip), mark(), r.trip, "Trip");
                Number(r, Get(row, qty), mark(), r.volume, "Quantity");
                r.partial = t == "2";
                r.missed = t == "3";
                r.station = Get(row, company);
            }
            out.records.push_back(std::move(r));
        }
    }

    // Takes the cells over as cleaned text without parsing them, so Number and the decimal mark
    // play no part. Kind Direct tells these records from those that still need converting, and
    // mode says which set of columns the cells follow.
    void Own() {
        const std::size_t first = NextFilled(rows(), 0);
        const CsvRow& head = rows()[first];
        // The second heading tells the layouts apart: mode 0 has three columns, modes 1 and 2 have
        // six.
        int mode = 0;
        if (Trim(head.At(1)) == "Start Mi.")
            mode = 1;
        else if (Trim(head.At(1)) == "Mileage")
            mode = 2;
        std::string category = "Other";
        if (mode == 0) {
            // A three-column table says which one only in its file name.
            const std::string name = Lower(file.fileName);
            // The loop doesn't stop at a hit, so the last matching word wins:
            // "insurance-purchase.csv" gives "Purchase". A name with none of the words stays
            // "Other".
            for (auto [word, cat] : {std::pair{"insurance", "Insurance"}, {"dmv", "DMV"}, {"purchase", "Purchase"}}) {
                if (Contains(name, word)) category = cat;
            }
        }
        for (std::size_t i = first + 1; i < rows().size(); ++i) {
            const CsvRow& row = rows()[i];
            if (row.Blank()) continue;
            SourceRecord r;
            r.kind = SourceRecord::Kind::Direct;
            r.line = row.line;
            r.mode = mode;
            r.category = category;
            r.dateText = row.At(0);
            // Column 0 is the date and already sits in dateText, so cells[0] is left alone and
            // cells 1 to 2, or 1 to 5, are filled.
            const int count = mode == 0 ? 3 : 6;
            for (int c = 1; c < count; ++c)
                r.cells[static_cast<std::size_t>(c)] = Cleaned(row.At(static_cast<std::size_t>(c)));
            out.records.push_back(std::move(r));
        }
    }

    // Depends wholly on the column map passed in, which need not be the one guessed for the file.
    // A role at -1 reads as blank.
    void Generic(const ColumnMap& c) {
        const std::size_t first = NextFilled(rows(), 0);
        auto col = [&](Role r) { return c[static_cast<int>(r)]; };
        // One decision for the whole file: with a volume column each row is a fill-up, without one
        // each row is a cost.
        const bool fuel = col(Role::Volume) >= 0;
        for (std::size_t i = first + 1; i < rows().size(); ++i) {
            const CsvRow& row = rows()[i];
            if (row.Blank()) continue;
            SourceRecord r;
            r.line = row.line;
            r.vehicle = Trim(Get(row, col(Role::Vehicle)));
            r.dateText = Get(row, col(Role::Date));
            r.timeText = Get(row, col(Role::Time));
            Number(r, Get(row, col(Role::Odometer)), mark(), r.odometer, "Odometer");
            if (r.odometer && *r.odometer == 0) r.odometer.reset();
            Number(r, Get(row, col(Role::Trip)), mark(), r.trip, "Trip distance");
            Number(r, Get(row, col(Role::Total)), mark(), r.total, "Total cost");
            r.notes = Get(row, col(Role::Notes));
            if (fuel) {
                Number(r, Get(row, col(Role::Volume)), mark(), r.volume, "Volume");
                Number(r, Get(row, col(Role::UnitPrice)), mark(), r.unitPrice, "Price per unit");
                // A role without a column leaves partial at its default instead of forcing an
                // answer. When both are mapped, the full-tank column is applied last and decides.
                if (col(Role::Partial) >= 0) r.partial = IsYes(Get(row, col(Role::Partial)));
                if (col(Role::Full) >= 0) r.partial = !IsYes(Get(row, col(Role::Full)));
                r.missed = IsYes(Get(row, col(Role::Missed)));
                r.station = Get(row, col(Role::Station));
            } else {
                r.kind = SourceRecord::Kind::Cost;
                r.title = Trim(Get(row, col(Role::Category)));
                // A blank category leaves the title empty but still files the cost under "Other".
                r.category = r.title.empty() ? "Other" : r.title;
                r.place = Get(row, col(Role::Station));
            }
            out.records.push_back(std::move(r));
        }
    }
};

} // namespace

// Runs the one reader that fits format. The caller may pass a format, settings or columns other
// than those ReadSource proposed, for instance after a user corrected them; columns is used for
// Generic alone.
Extracted ExtractRecords(const SourceFile& file, Format format, const ReadSettings& settings,
                         const ColumnMap& columns) {
    Reader rd{file, settings, {}};
    // Several readers index the first filled row straight away, so a file without one has to stop
    // here.
    if (NextFilled(file.rows, 0) >= file.rows.size()) return {};
    switch (format) {
    case Format::FuellyWeb: rd.FuellyWeb(); break;
    case Format::FuellyApp: rd.FuellyApp(); break;
    case Format::ACar: rd.ACar(); break;
    case Format::Fuelio: rd.Fuelio(); break;
    case Format::Drivvo: rd.Drivvo(); break;
    case Format::LubeLoggerGas:
    case Format::LubeLoggerService:
    case Format::LubeLoggerTax: rd.LubeLogger(format); break;
    case Format::SimplyAuto: rd.SimplyAuto(); break;
    case Format::Spritmonitor: rd.Spritmonitor(false); break;
    case Format::SpritmonitorCosts: rd.Spritmonitor(true); break;
    case Format::Own: rd.Own(); break;
    case Format::Generic: rd.Generic(columns); break;
    }
    // out is a member and not a local variable, so without the move it would be copied.
    return std::move(rd.out);
}

} // namespace tukan::transfer
