/*
 * Turns header names, unit words and number texts into the column indexes, units and record fields
 * that the format readers work with. A reader looks its columns up once through Header, then
 * fetches cells by index with Get, where -1 stands for a column that is not there and reads as
 * empty. Settings come first: UnitsFromColumns and GuessMark fill ReadSettings, and Reader::Number
 * later parses with the decimal mark found there. Problems are kept as data, as an error text on
 * the record or an entry in the skipped list, so one bad row does not end the reading.
 */
#include "transfer/formats/Reading.h"
#include "platform/Tr.h"

#include "transfer/formats/HeaderWords.h"

#include <algorithm>

namespace tukan::transfer::formats {

std::string Lower(std::string_view s) { return LowerText(Trim(s)); }

// substr cuts at the end of s, so a text shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool Contains(std::string_view s, std::string_view p) { return s.find(p) != std::string_view::npos; }

// Names keep the order of the fields, so an index found here is also the index of the cell in a
// row. They are trimmed and in lower case, so aliases must be written in lower case to match.
Header::Header(const std::vector<std::string>& fields) {
    for (auto& f : fields) names.push_back(Lower(f));
}

namespace {

// The columns are the outer loop, so the leftmost fitting column wins and the order of the aliases
// does not matter: on the header "a, b", the aliases "b", "a" give 0.
template <class Fits>
int Find(const std::vector<std::string>& names, Words aliases, int from, Fits fits) {
    for (int i = std::max(from, 0); i < static_cast<int>(names.size()); ++i) {
        for (auto a : aliases) {
            if (fits(names[static_cast<std::size_t>(i)], a)) return i;
        }
    }
    return -1;
}

} // namespace

int Header::Exact(Words aliases, int from) const {
    return Find(names, aliases, from, [](const std::string& n, std::string_view a) { return n == a; });
}

int Header::Prefix(Words aliases, int from) const {
    return Find(names, aliases, from, [](const std::string& n, std::string_view a) { return StartsWith(n, a); });
}

int Header::ContainsAny(Words aliases, int from) const {
    return Find(names, aliases, from, [](const std::string& n, std::string_view a) { return Contains(n, a); });
}

// Both words must be in the same name, in either order; they may overlap, as each is searched on
// its own.
int Header::Both(Words a, Words b) const {
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        const std::string& n = names[static_cast<std::size_t>(i)];
        const auto in = [&](std::string_view w) { return Contains(n, w); };
        if (std::any_of(a.begin(), a.end(), in) && std::any_of(b.begin(), b.end(), in)) return i;
    }
    return -1;
}

bool Header::Has(std::string_view name) const { return Exact({name}) >= 0; }

std::vector<int> Header::AllStarting(Words words) const {
    std::vector<int> all;
    // Each search starts one past the last hit, so a name that fits several words is listed once
    // and the indexes come out ascending.
    for (int i = Prefix(words); i >= 0; i = Prefix(words, i + 1)) all.push_back(i);
    return all;
}

std::vector<int> Header::AllContaining(Words words) const {
    std::vector<int> all;
    for (int i = ContainsAny(words); i >= 0; i = ContainsAny(words, i + 1)) all.push_back(i);
    return all;
}

// The static empty string gives a missing column something to refer to after the call. The test
// for i < 0 must come before the cast, which would turn -1 into a huge index.
const std::string& Get(const CsvRow& row, int i) {
    static const std::string empty;
    return i < 0 ? empty : row.At(static_cast<std::size_t>(i));
}

bool IsYes(std::string_view text) {
    const std::string t = Lower(text);
    return std::find(std::begin(words::kYes), std::end(words::kYes), t) != std::end(words::kYes);
}

std::size_t NextFilled(const CsvRows& rows, std::size_t i) {
    while (i < rows.size() && rows.Blank(i)) ++i;
    return i;
}

// Block fields are row indexes. With a title in row 4, its header in row 5 and the next title in
// row 9, begin is 6 and end is 9.
std::vector<Block> SplitBlocks(const CsvRows& rows, const std::function<bool(const CsvRow&)>& isTitle) {
    std::vector<Block> blocks;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!isTitle(rows[i])) continue;
        Block b;
        std::string t = Lower(rows[i].At(0));
        while (!t.empty() && (t.front() == '#' || t.front() == ' ')) t.erase(t.begin());
        b.title = t;
        b.header = NextFilled(rows, i + 1);
        // If nothing filled follows the title, header is rows.size() and begin and end are one
        // more: 10, 11 and 11 for ten rows. Loops over the data then do nothing, but a caller must
        // compare header with rows.size() before it reads the header row.
        b.begin = b.header + 1;
        std::size_t j = b.begin;
        while (j < rows.size() && !isTitle(rows[j])) ++j;
        b.end = j;
        if (b.header < j)
            blocks.push_back(b);
        else
            blocks.push_back({b.title, j, j, j});
        i = j - 1;
    }
    return blocks;
}

bool HashTitle(const CsvRow& r) {
    if (r.fields.empty()) return false;
    const std::string f(Trim(r.fields[0]));
    if (f.empty() || f[0] != '#') return false;
    // Empty fields after the title are allowed, as in "#Vehicle,,". A second filled field makes
    // the row something else, such as a header that starts with a hash.
    for (std::size_t i = 1; i < r.fields.size(); ++i) {
        if (!Trim(r.fields[i]).empty()) return false;
    }
    return true;
}

// Compares with case, unlike Header, and from the first column on without gaps. Further columns
// after the given names are accepted.
bool HeaderStarts(const CsvRow& row, std::initializer_list<std::string_view> names) {
    std::size_t i = 0;
    for (auto n : names) {
        if (Trim(row.At(i)) != n) return false;
        ++i;
    }
    return true;
}

std::optional<Distance> DistanceWord(std::string_view text) {
    const std::string t = Lower(text);
    if (t == "km" || t == "kilometers" || t == "kilometres" || t == "kilometer" || t == "kilometre")
        return Distance::Kilometres;
    if (t == "mi" || t == "mile" || t == "miles") return Distance::Miles;
    return std::nullopt;
}

std::optional<Volume> VolumeWord(std::string_view text) {
    const std::string t = Lower(text);
    if (t == "l" || t == "liter" || t == "liters" || t == "litre" || t == "litres" || t == "litros")
        return Volume::Litres;
    // Tested before the US words. A bare "gal" or "gallons" counts as US, so imperial gallons need
    // "imp" or "uk" somewhere in the text.
    if (Contains(t, "imp") || Contains(t, "uk")) return Volume::ImperialGallons;
    if (t == "gal" || t == "gallon" || t == "gallons" || t == "us gal" || t == "us_gallon" || Contains(t, "us"))
        return Volume::UsGallons;
    return std::nullopt;
}

namespace {

// The unit a header name carries: in brackets, after a slash, or the whole name.
std::string UnitToken(std::string_view name) {
    // Brackets go before a slash: "odometer (mi.)" gives "mi." and, without its dot, "mi". "price
    // / l" gives "l". A name with neither is taken whole, so a column called "km" works too. A
    // bracket that is never closed takes the rest of the name.
    std::string_view t = name;
    if (auto open = t.find('('); open != std::string_view::npos) {
        t = t.substr(open + 1);
        t = t.substr(0, t.find(')'));
    } else if (auto slash = t.rfind('/'); slash != std::string_view::npos) {
        t = t.substr(slash + 1);
    }
    std::string u(Trim(t));
    while (!u.empty() && u.back() == '.') u.pop_back();
    return u;
}

} // namespace

void UnitsFromColumns(const Header& h, const std::vector<int>& distance, const std::vector<int>& volume,
                      ReadSettings& s) {
    // Callers pass lookup results directly, so -1 must be allowed. It gives an empty name, which
    // no unit word matches.
    auto name = [&](int i) -> std::string_view {
        return i >= 0 && i < static_cast<int>(h.names.size()) ? std::string_view(h.names[static_cast<std::size_t>(i)])
                                                              : std::string_view();
    };
    // When several columns name a unit, the last one in the list decides.
    for (int i : distance) {
        if (auto d = DistanceWord(UnitToken(name(i)))) {
            s.distance = *d;
            s.unitsStated = true;
        }
    }
    for (int i : volume) {
        if (auto v = VolumeWord(UnitToken(name(i)))) {
            s.volume = *v;
            s.unitsStated = true;
        }
    }
}

namespace {

// '.' or ',' as the decimal mark a number text shows; 0 when it does not tell.
char MarkOf(std::string_view s) {
    // Cuts off whatever stands before the first digit and after the last, such as a currency sign
    // or a minus: "$12,50" becomes "12,50".
    std::size_t b = 0, e = s.size();
    while (b < e && !(s[b] >= '0' && s[b] <= '9')) ++b;
    while (e > b && !(s[e - 1] >= '0' && s[e - 1] <= '9')) --e;
    if (b >= e) return 0;
    std::string_view t = s.substr(b, e - b);
    for (char c : t) {
        if (!(c >= '0' && c <= '9') && c != '.' && c != ',' && c != ' ') return 0;
    }
    std::size_t dot = t.rfind('.'), comma = t.rfind(',');
    // With both marks present the later one is the decimal mark: "1.234,56" gives a comma.
    if (dot != std::string_view::npos && comma != std::string_view::npos) return dot > comma ? '.' : ',';
    // A mark that repeats separates thousands, as in "1.234.567". That would hint at the other
    // mark but does not show it, so the text gives no vote.
    if (std::count(t.begin(), t.end(), '.') > 1 || std::count(t.begin(), t.end(), ',') > 1) return 0;
    std::size_t at = dot != std::string_view::npos ? dot : comma;
    if (at == std::string_view::npos) return 0;
    if (t.size() - at - 1 == 3) return 0; // 1,234 or 1.234: a thousands group, or not
    return t[at];
}

} // namespace

// Each cell has one vote. A tie, no votes at all or a start past the last row gives a point.
char GuessMark(const CsvRows& rows, std::size_t from, const std::vector<int>& columns) {
    int dots = 0, commas = 0;
    for (std::size_t i = from; i < rows.size(); ++i) {
        const CsvRow row = rows[i];
        for (int c : columns) {
            if (c < 0) continue;
            char m = MarkOf(row.At(static_cast<std::size_t>(c)));
            if (m == '.') ++dots;
            if (m == ',') ++commas;
        }
    }
    return commas > dots ? ',' : '.';
}

// Empty parts are dropped before the separator is added, so there is none at the start, at the end
// or doubled.
std::string JoinNotes(std::initializer_list<std::string> parts, std::string_view sep) {
    std::string out;
    for (const auto& p : parts) {
        std::string t = Cleaned(p);
        if (t.empty()) continue;
        if (!out.empty()) out += sep;
        out += t;
    }
    return out;
}

std::optional<Energy> EnergyOfName(std::string_view name) {
    const std::string n = Lower(name);
    if (n.empty()) return std::nullopt;
    auto any = [&n](Words list) {
        return std::any_of(list.begin(), list.end(), [&n](std::string_view w) { return Contains(n, w); });
    };
    // Electricity and the gases first: "GNV" and "GPL" cars also burn petrol, named after them.
    if (any(words::energy::kElectricity)) return Energy::Electricity;
    // "kg" must be the whole name, so the same two letters inside a longer word do not make it
    // CNG.
    if (any(words::energy::kCng) || n == "kg") return Energy::Cng;
    if (any(words::energy::kLpg)) return Energy::Lpg;
    if (any(words::energy::kDiesel)) return Energy::Diesel;
    if (any(words::energy::kGasoline)) return Energy::Gasoline;
    return std::nullopt;
}

// The order counts: the title is built from the category, the category from the tank number, and
// the odometer is copied to tankOdometer before it is cleared. A tank number above 2 is kept,
// anything lower becomes 2. Without a volume the title is just "Fuel tank 2".
void AsSecondTank(SourceRecord& r, std::string_view unit) {
    r.kind = SourceRecord::Kind::Cost;
    r.tank = std::max(r.tank, 2);
    r.category = "Fuel tank " + std::to_string(r.tank);
    r.title = r.category + (r.volume ? ": " + Trimmed(*r.volume, 2) + " " + std::string(unit) : std::string());
    r.tankOdometer = r.odometer;
    r.odometer.reset();
}

SourceRecord Reader::Record(const CsvRow& row) const {
    SourceRecord r;
    r.line = row.line;
    return r;
}

// Leaves value as it was unless the text is a number in range. An empty text is no error, so
// optional columns need no check by the caller. Only the first problem of a record is kept: with a
// bad odometer and then a bad cost, the error names the odometer.
void Reader::Number(SourceRecord& r, const std::string& text, std::optional<double>& value, const char* what) const {
    if (Trim(text).empty()) return;
    if (auto v = ParseNumber(text, mark())) {
        if (InRange(*v))
            value = v;
        else if (r.error.empty())
            r.error = Fill(Tr("Import", "%1 \"%2\" is beyond 900000000000000, the largest value a table holds"),
                           {what, Cleaned(text)});
    } else if (r.error.empty()) {
        r.error = Fill(Tr("Import", "%1 \"%2\" is not a number"), {what, Cleaned(text)});
    }
}

void Reader::Skip(const CsvRow& r, std::string why) { out.skipped.emplace_back(r.line, std::move(why)); }

// Adds one entry for each filled data row; the title and header rows are not reported.
void Reader::SkipBlock(const Block& b, const std::string& why) {
    for (std::size_t i = b.begin; i < b.end; ++i) {
        if (!rows().Blank(i)) Skip(rows()[i], why);
    }
}

// In a file without a filled row FirstRow gives rows().size(), so the loop starts past the end and
// f is not called.
void Reader::EachRow(const std::function<void(const CsvRow&)>& f) const {
    for (std::size_t i = FirstRow(rows()) + 1; i < rows().size(); ++i) {
        if (!rows().Blank(i)) f(rows()[i]);
    }
}

} // namespace tukan::transfer::formats
