// Spritmonitor.de: fuelings and costs, two exports; semicolons, decimal commas, day first.
#include "platform/Tr.h"
#include "transfer/formats/Formats.h"
#include "transfer/formats/HeaderWords.h"
#include "transfer/formats/Reading.h"

namespace tukan::transfer::formats {

namespace {

namespace sm = words::spritmonitor;

// The first four columns, in any language the file may be in.
bool DetectFuelings(const CsvRows& rows, std::size_t first) {
    const Header h(rows[first].fields);
    // Exact gives a column's place, so order counts as well as presence: the same headings with
    // the odometer before the date are not accepted.
    return h.Exact(sm::kDate) == 0 && h.Exact(sm::kOdometer) == 1 && h.Exact(sm::kTrip) == 2 &&
           h.Exact(sm::kQuantity) == 3;
}
bool DetectCosts(const CsvRows& rows, std::size_t first) {
    // The costs export is recognised by these four English headings, not by the word lists that
    // the fuelings use.
    return HeaderStarts(rows[first], {"Date", "Odometer", "Cost type", "Total price"});
}

// Both exports share these fixed settings, so neither the rows nor the column map is looked at.
// Day first matters for a date such as 03.04.2023, which is 3 April and not 4 March.
void Settle(const SourceFile&, const ColumnMap&, ReadSettings& s) {
    s.decimalMark = ',';
    s.distance = Distance::Kilometres;
    s.volume = Volume::Litres;
    s.unitsStated = true;
    s.dateOrder = DateOrder::DayMonthYear;
}

void Read(Reader& rd, bool costs) {
    // The columns are looked up once, for both exports; those that belong to one of them are read
    // only in its branch below.
    Header h(rd.file.header);
    const int date = h.Exact(sm::kDate), odo = h.Exact(sm::kOdometer), trip = h.Exact(sm::kTrip);
    const int qty = h.Exact(sm::kQuantity), total = h.Exact(sm::kTotal), type = h.Exact(sm::kType);
    const int note = h.Exact(sm::kNote), company = h.Exact(sm::kCompany), costType = h.Exact({"cost type"});
    const int fuel = h.Exact(sm::kFuel);
    rd.EachRow([&](const CsvRow& row) {
        SourceRecord r = rd.Record(row);
        r.dateText = Get(row, date);
        rd.Number(r, Get(row, odo), r.odometer, "Odometer");
        rd.Number(r, Get(row, total), r.total, "Total price");
        r.notes = Get(row, note);
        if (costs) {
            r.kind = SourceRecord::Kind::Cost;
            r.category = Get(row, costType);
            // The note serves as the title and is then cleared, in this order. Left in place,
            // CostRow would append it again and write "Oil change - Oil change".
            r.title = r.notes.empty() ? r.category : r.notes;
            r.notes.clear();
            ZeroIsNoReading(r);
        } else {
            const std::string t(Trim(Get(row, type)));
            // The source itself marks this fueling as invalid, so the whole row is dropped before
            // its trip and quantity are read.
            if (t == "0") {
                rd.Skip(row, Tr("Import", "invalid fueling"));
                return;
            }
            rd.Number(r, Get(row, trip), r.trip, "Trip");
            rd.Number(r, Get(row, qty), r.volume, "Quantity");
            // Type "2" is a partial fill-up and "3" starts a new distance chain; any other value
            // except "0" passes as an ordinary full one.
            r.partial = t == "2";
            // The first fueling after a gap in the log.
            r.restart = t == "3";
            r.station = Get(row, company);
            // "Strom" in kWh, "Erdgas" in kg: each energy to its own table.
            r.energy = EnergyOfName(Get(row, fuel));
        }
        rd.Take(std::move(r));
    });
}

} // namespace

const FormatReader& SpritmonitorFormat() {
    // The lambda captures nothing and only fixes the `costs` argument, as the reader's entry takes
    // a Reader alone. The static is built on the first call, and the reference stays valid
    // afterwards.
    static const FormatReader f{Format::Spritmonitor, TR_NOOP("ImportFormats", "Spritmonitor fuelings"), DetectFuelings, Settle,
                                [](Reader& rd) { Read(rd, false); }};
    return f;
}

const FormatReader& SpritmonitorCostsFormat() {
    static const FormatReader f{Format::SpritmonitorCosts, TR_NOOP("ImportFormats", "Spritmonitor costs"), DetectCosts, Settle,
                                [](Reader& rd) { Read(rd, true); }};
    return f;
}

} // namespace tukan::transfer::formats
