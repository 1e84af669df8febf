// Simply Auto's Fuel_Log.csv: fill-ups, services and expenses in one file.
#include "platform/Tr.h"
#include "transfer/formats/Formats.h"
#include "transfer/formats/Reading.h"

namespace tukan::transfer::formats {

namespace {

// Both headings are required, so a log that has just one of them is not taken for this format.
bool Detect(const CsvRows& rows, std::size_t first) {
    Header h(rows[first].fields);
    return h.Has("row id") && h.Has("record type");
}

// Only the decimal mark is settled here. No column map is used, so every column of the header is
// offered to GuessMark, with the rows from one past FirstRow.
void Settle(const SourceFile& file, const ColumnMap&, ReadSettings& s) {
    std::vector<int> cols;
    for (int i = 0; i < static_cast<int>(file.header.size()); ++i) cols.push_back(i);
    s.decimalMark = GuessMark(file.rows, FirstRow(file.rows) + 1, cols);
}

void Read(Reader& rd) {
    Header h(rd.file.header);
    const int veh = h.Exact({"vehicle id"}), odo = h.Exact({"odometer"}), qty = h.Exact({"qty"});
    const int partial = h.Exact({"partial tank"}), missed = h.Exact({"missed fill up"}), total = h.Exact({"total cost"});
    const int brand = h.Exact({"fuel brand"}), station = h.Exact({"filling station"}), notes = h.Exact({"notes"});
    const int day = h.Exact({"day"}), month = h.Exact({"month"}), year = h.Exact({"year"});
    const int type = h.Exact({"record type"}), desc = h.Exact({"record desc"});
    rd.EachRow([&](const CsvRow& row) {
        SourceRecord r = rd.Record(row);
        r.vehicle = Trim(Get(row, veh));
        // The date comes in three columns and is put together year first, without padding: 2023, 4
        // and 7 give "2023-4-7".
        r.dateText = std::string(Trim(Get(row, year))) + "-" + std::string(Trim(Get(row, month))) + "-" +
                     std::string(Trim(Get(row, day)));
        rd.Number(r, Get(row, odo), r.odometer, "Odometer");
        rd.Number(r, Get(row, total), r.total, "Total Cost");
        r.notes = Get(row, notes);
        const std::string t(Trim(Get(row, type)));
        // Type "0" is a fill-up and keeps the kind that rd.Record gave it; only the expense types
        // below change it.
        if (t == "0") {
            rd.Number(r, Get(row, qty), r.volume, "Qty");
            r.partial = IsYes(Get(row, partial));
            r.missed = IsYes(Get(row, missed));
            r.station = JoinNotes({Get(row, brand), Get(row, station)}, ", ");
        } else if (t == "1" || t == "2" || t == "4") {
            // Only type "4" needs a cost other than zero. Types "1" and "2" go on without one, and
            // CostRow later warns or drops them.
            if (t == "4" && (!r.total || *r.total == 0)) {
                rd.Skip(row, Tr("Import", "an odometer reading without a cost"));
                return;
            }
            r.kind = SourceRecord::Kind::Cost;
            r.title = Get(row, desc);
            // The category picks the table in CostRow. Type "1" has a fixed one, while the others
            // use their description as both title and category.
            r.category = t == "1" ? "Service" : r.title;
            r.place = Get(row, station);
            ZeroIsNoReading(r);
        } else {
            rd.Skip(row, Fill(Tr("Import", "record type \"%1\" is not known"), {Cleaned(t)}));
            return;
        }
        // The record is moved away here, so this stays the last step. The skipping branches return
        // before it, so no row is both skipped and taken.
        rd.Take(std::move(r));
    });
}

} // namespace

const FormatReader& SimplyAutoFormat() {
    static const FormatReader f{Format::SimplyAuto, TR_NOOP("ImportFormats", "Simply Auto"), Detect, Settle, Read};
    return f;
}

} // namespace tukan::transfer::formats
