// Fuelly's web export: one file for every car of the account, newest first.
#include "platform/Tr.h"
#include "transfer/formats/Formats.h"
#include "transfer/formats/Reading.h"

namespace tukan::transfer::formats {

namespace {

// Reads a CSV export of fill-ups in which each row names its car. Two header names are enough to
// recognise it. Settle takes the units from the header alone, and Read finds the columns once by
// name and then makes one record of each row.
bool Detect(const CsvRows& rows, std::size_t first) {
    Header h(rows[first].fields);
    return h.Has("car_name") && h.Has("fuelup_date");
}

void Settle(const SourceFile& file, const ColumnMap&, ReadSettings& s) {
    Header head(file.header);
    s.unitsStated = true;
    // One of these names is enough to switch both units; with none of them the starting miles and
    // US gallons stay. unitsStated is set either way.
    if (head.Has("km") || head.Has("litres") || head.Has("l/100km")) {
        s.distance = Distance::Kilometres;
        s.volume = Volume::Litres;
    }
}

void Read(Reader& rd) {
    Header h(rd.file.header);
    const int car = h.Exact({"car_name"}), odo = h.Exact({"odometer"}), trip = h.Exact({"miles", "km"});
    const int vol = h.Exact({"gallons", "litres", "liters"}), price = h.Exact({"price"});
    const int date = h.Exact({"fuelup_date"}), notes = h.Exact({"notes"}), tags = h.Exact({"tags"});
    const int missed = h.Exact({"missed_fuelup"}), partial = h.Exact({"partial_fuelup"}), brand = h.Exact({"brand"});
    rd.EachRow([&](const CsvRow& row) {
        SourceRecord r = rd.Record(row);
        r.vehicle = Trim(Get(row, car));
        r.dateText = Get(row, date);
        rd.Number(r, Get(row, odo), r.odometer, "Odometer");
        ZeroIsNoReading(r);
        rd.Number(r, Get(row, trip), r.trip, "Distance");
        rd.Number(r, Get(row, vol), r.volume, "Volume");
        // The price is per gallon or litre, not the sum paid, so it goes to unitPrice and no total
        // is set here.
        rd.Number(r, Get(row, price), r.unitPrice, "Price");
        r.partial = IsYes(Get(row, partial));
        r.missed = IsYes(Get(row, missed));
        r.station = Get(row, brand);
        r.notes = JoinNotes({Get(row, notes), Get(row, tags)});
        rd.Take(std::move(r));
    });
}

} // namespace

const FormatReader& FuellyWebFormat() {
    static const FormatReader f{Format::FuellyWeb, TR_NOOP("ImportFormats", "Fuelly (web export)"), Detect, Settle, Read};
    return f;
}

} // namespace tukan::transfer::formats
