// Spritmonitor.de: fuelings and costs, two exports; semicolons, decimal commas, day first.
#include "transfer/formats/Formats.h"
#include "transfer/formats/Reading.h"

namespace tukan::transfer::formats {

namespace {

bool DetectFuelings(const std::vector<CsvRow>& rows, std::size_t first) {
    return HeaderStarts(rows[first], {"Date", "Odometer", "Trip", "Quantity"});
}
bool DetectCosts(const std::vector<CsvRow>& rows, std::size_t first) {
    return HeaderStarts(rows[first], {"Date", "Odometer", "Cost type", "Total price"});
}

void Settle(const SourceFile&, const ColumnMap&, ReadSettings& s) {
    s.decimalMark = ',';
    s.distance = DistanceUnit::Kilometres;
    s.volume = VolumeUnit::Litres;
    s.unitsStated = true;
    s.dateOrder = DateOrder::DayFirst;
}

void Read(Reader& rd, bool costs) {
    Header h(rd.file.header);
    const int date = h.Exact({"date"}), odo = h.Exact({"odometer"}), trip = h.Exact({"trip"});
    const int qty = h.Exact({"quantity"}), total = h.Exact({"total price"}), type = h.Exact({"type"});
    const int note = h.Exact({"note"}), company = h.Exact({"company"}), costType = h.Exact({"cost type"});
    rd.EachRow([&](const CsvRow& row) {
        SourceRecord r = rd.Record(row);
        r.dateText = Get(row, date);
        rd.Number(r, Get(row, odo), r.odometer, "Odometer");
        rd.Number(r, Get(row, total), r.total, "Total price");
        r.notes = Get(row, note);
        if (costs) {
            r.kind = SourceRecord::Kind::Cost;
            r.category = Get(row, costType);
            r.title = r.notes.empty() ? r.category : r.notes;
            r.notes.clear();
            if (r.odometer && *r.odometer == 0) r.odometer.reset();
        } else {
            const std::string t = Trim(Get(row, type));
            if (t == "0") {
                rd.Skip(row, "marked invalid in the source");
                return;
            }
            rd.Number(r, Get(row, trip), r.trip, "Trip");
            rd.Number(r, Get(row, qty), r.volume, "Quantity");
            r.partial = t == "2";
            r.missed = t == "3";
            r.station = Get(row, company);
        }
        rd.out.records.push_back(std::move(r));
    });
}

} // namespace

const FormatReader& SpritmonitorFormat() {
    static const FormatReader f{Format::Spritmonitor, "Spritmonitor fuelings", DetectFuelings, Settle,
                                [](Reader& rd) { Read(rd, false); }};
    return f;
}

const FormatReader& SpritmonitorCostsFormat() {
    static const FormatReader f{Format::SpritmonitorCosts, "Spritmonitor costs", DetectCosts, Settle,
                                [](Reader& rd) { Read(rd, true); }};
    return f;
}

} // namespace tukan::transfer::formats
