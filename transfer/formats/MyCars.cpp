// My Cars' export: comment lines, "#entity:" blocks with "##" headers, the
// units in the preferences block.
#include "platform/Tr.h"
#include "transfer/formats/Formats.h"
#include "transfer/formats/Reading.h"

#include <map>

namespace tukan::transfer::formats {

namespace {

// Lower also trims, so neither case nor blanks before the hash hide a title.
bool Title(const CsvRow& r) { return StartsWith(Lower(r.At(0)), "#entity:"); }

bool Detect(const CsvRows& rows, std::size_t first) {
    return StartsWith(Lower(rows[first].At(0)), "// mycar export file");
}

// The block's name ("refuel") and its header with the "##" taken off.
std::string EntityName(const CsvRow& title) { return std::string(Trim(Lower(title.At(0)).substr(8))); }

// Only the first name carries the "##", as it opens the line. The trim comes first because the
// loop looks at the front character alone: " ##car_name" becomes "car_name", which Exact can then
// find.
std::vector<std::string> HeaderNames(const CsvRow& row) {
    std::vector<std::string> names = row.fields;
    if (!names.empty()) {
        std::string& n = names.front();
        n = Trim(n);
        while (!n.empty() && n.front() == '#') n.erase(n.begin());
    }
    return names;
}

// begin and end are row indexes into the rows given to Entities, end not included. They mean
// nothing for another set of rows.
struct Entity {
    std::string name;
    Header header;
    std::size_t begin, end;
};

std::vector<Entity> Entities(const CsvRows& rows) {
    std::vector<Entity> out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!Title(rows[i])) continue;
        const std::size_t h = NextFilled(rows, i + 1);
        std::size_t j = h < rows.size() ? h + 1 : h;
        while (j < rows.size() && !Title(rows[j])) ++j;
        // A block becomes an Entity only if its first filled row starts with "##". With nothing
        // filled below the title, h and j both equal rows.size(), and the test h < j keeps rows[h]
        // from being read past the end.
        if (h < j && StartsWith(Trim(rows[h].At(0)), "##"))
            out.push_back({EntityName(rows[i]), Header(HeaderNames(rows[h])), h + 1, j});
        // The loop's own ++i then lands on row j, the next title or the end of the rows.
        i = j - 1;
    }
    return out;
}

// Keys and values are stored in lower case, so lookups must be written that way. When a key comes
// twice, the later row wins.
std::map<std::string, std::string> Preferences(const CsvRows& rows) {
    std::map<std::string, std::string> prefs;
    for (const Entity& e : Entities(rows)) {
        if (e.name != "preferences") continue;
        for (std::size_t i = e.begin; i < e.end; ++i) prefs[Lower(rows[i].At(0))] = Lower(rows[i].At(1));
    }
    return prefs;
}

// A missing preference or an unknown word leaves the setting as the caller gave it. Only a
// recognised distance sets unitsStated; the volume is set without it. The decimal mark is not
// touched here.
void Settle(const SourceFile& file, const ColumnMap&, ReadSettings& s) {
    const auto prefs = Preferences(file.rows);
    if (auto it = prefs.find("distanceunit"); it != prefs.end()) {
        if (auto d = DistanceWord(it->second)) {
            s.distance = *d;
            s.unitsStated = true;
        }
    }
    if (auto it = prefs.find("fuelquantityunit"); it != prefs.end()) {
        if (auto v = VolumeWord(it->second)) s.volume = *v;
    }
}

// Needed inside blocks too: a block's rows run up to the next title, so comment lines between two
// entities belong to the first one's range.
bool IsComment(const CsvRow& row) { return StartsWith(Trim(row.At(0)), "//"); }

void Refuels(Reader& rd, const Entity& e, bool odometer) {
    const Header& h = e.header;
    const int car = h.Exact({"car_name"}), date = h.Exact({"refueldate"}), qty = h.Exact({"quantity"});
    const int distance = h.Exact({"distance"}), price = h.Exact({"price"}), note = h.Exact({"note"});
    const int station = h.Exact({"fuel_station"}), total = h.Exact({"cost_def_curr"});
    const int qty2 = h.Exact({"quantity_2"}), price2 = h.Exact({"price_2"}), fuel = h.Exact({"fuel_type"});
    for (std::size_t i = e.begin; i < e.end; ++i) {
        const CsvRow& row = rd.rows()[i];
        if (row.Blank() || IsComment(row)) continue;
        SourceRecord r = rd.Record(row);
        // The car is named on each row, so the fill-ups of several cars can stand in one block.
        r.vehicle = Trim(Get(row, car));
        r.dateText = Get(row, date);
        rd.Number(r, Get(row, qty), r.volume, "quantity");
        rd.Number(r, Get(row, price), r.unitPrice, "price");
        rd.Number(r, Get(row, total), r.total, "cost_def_curr");
        // The distance is the odometer, or the trip since the fill-up before, as the preferences say.
        rd.Number(r, Get(row, distance), odometer ? r.odometer : r.trip, "distance");
        r.station = Get(row, station);
        r.notes = Get(row, note);
        r.energy = EnergyOfName(Get(row, fuel));
        // A bi-fuel car's second fuel: what it is and whether the total holds it the file does not say.
        std::optional<double> second;
        // Read into a local, so the amount reaches no field of the record. An unreadable text
        // still marks the record with an error, as any other number does.
        rd.Number(r, Get(row, qty2), second, "quantity_2");
        // An empty or zero quantity_2 is a fill-up with one fuel and gives no warning.
        if (second && *second > 0)
            r.warnings.push_back(Fill(Tr("Import", "its second fuel (%1 at %2) is not imported: the file does not say which "
                                                   "fuel it is or what it cost"),
                                      {Trimmed(*second, 3), Cleaned(Get(row, price2))}));
        rd.Take(std::move(r));
    }
}

void Read(Reader& rd) {
    // Read ahead of the blocks, so the preferences count wherever they stand in the file.
    const auto prefs = Preferences(rd.rows());
    const auto type = prefs.find("refueldistancetype");
    // Without the preference the distance is taken as an odometer reading. Any value other than
    // "odometer" makes it a trip.
    const bool odometer = type == prefs.end() || type->second == "odometer";
    for (const Entity& e : Entities(rd.rows())) {
        if (e.name == "refuel") {
            Refuels(rd, e, odometer);
        } else if (e.name != "preferences") {
            // Rows of an unknown entity are reported one by one, so that the user sees what was
            // left out. The preferences are passed over silently, since they have been used
            // already.
            for (std::size_t i = e.begin; i < e.end; ++i) {
                const CsvRow& row = rd.rows()[i];
                if (!row.Blank() && !IsComment(row)) rd.Skip(row, Fill(Tr("Import", "entity \"%1\" is not imported"), {Cleaned(e.name)}));
            }
        }
    }
}

} // namespace

const FormatReader& MyCarsFormat() {
    static const FormatReader f{Format::MyCars, TR_NOOP("ImportFormats", "My Cars"), Detect, Settle, Read};
    return f;
}

} // namespace tukan::transfer::formats
