// Fuelly's services export: one row per service, `price` its whole cost.
#include "platform/Tr.h"
#include "transfer/formats/Formats.h"
#include "transfer/formats/HeaderWords.h"
#include "transfer/formats/Reading.h"

#include "storage/Columns.h"

namespace tukan::transfer::formats {

namespace {

bool Detect(const CsvRows& rows, std::size_t first) {
    const Header h(rows[first].fields);
    return h.Has("car_name") && h.Has("service_date");
}

// The file names no unit: the odometer's is asked unless its header says it.
void Settle(const SourceFile& file, const ColumnMap&, ReadSettings& s) {
    const Header h(file.header);
    UnitsFromColumns(h, h.AllStarting(words::kOdometerStart), {}, s);
}

// "engine_oil,oil_filter" as "Engine oil, oil filter".
std::string Spoken(std::string_view codes) {
    std::string out;
    bool comma = false;
    for (char c : codes) {
        if (c == ',') {
            comma = true;
            continue;
        }
        if (comma) {
            while (!out.empty() && out.back() == ' ') out.pop_back();
            if (!out.empty()) out += ", ";
            comma = false;
            if (c == ' ') continue;
        }
        out += c == '_' ? ' ' : c;
    }
    out = Trim(out);
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

// The table a service type names: a service to Maintenance, a purchase (or
// "bought") to Purchase, an MOT or inspection to DMV; else by the words of its items.
int TableOfType(const std::string& type) {
    const std::string t = Lower(type);
    // "bought": the purchase of the car itself.
    if (Contains(t, "purchase") || Contains(t, "bought")) return Purchase;
    if (Contains(t, "mot") || Contains(t, "inspection")) return DMV;
    if (Contains(t, "service") || Contains(t, "maintenance") || Contains(t, "repair")) return Maintenance;
    return 0;
}

void Read(Reader& rd) {
    Header h(rd.file.header);
    const int car = h.Exact({"car_name"}), odo = h.Exact({"odometer"}), price = h.Exact({"price"});
    const int date = h.Exact({"service_date"}), notes = h.Exact({"notes"}), tags = h.Exact({"tags"});
    const int type = h.Exact({"service_type"}), sub = h.Exact({"sub_service_types"});
    rd.EachRow([&](const CsvRow& row) {
        SourceRecord r = rd.Record(row);
        r.kind = SourceRecord::Kind::Cost;
        r.vehicle = Trim(Get(row, car));
        r.dateText = Get(row, date);
        rd.Number(r, Get(row, odo), r.odometer, "Odometer");
        ZeroIsNoReading(r);
        rd.Number(r, Get(row, price), r.total, "Price");
        const std::string kind = Spoken(Get(row, type));
        const std::string items = Spoken(Get(row, sub));
        r.title = items.empty() ? kind : items;
        r.category = kind.empty() ? r.title : kind;
        r.table = TableOfType(kind);
        r.notes = JoinNotes({Get(row, notes), Get(row, tags)});
        rd.Take(std::move(r));
    });
}

} // namespace

const FormatReader& FuellyServicesFormat() {
    static const FormatReader f{Format::FuellyServices, TR_NOOP("ImportFormats", "Fuelly (services export)"), Detect, Settle, Read};
    return f;
}

} // namespace tukan::transfer::formats
