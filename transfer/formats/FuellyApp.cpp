// Fuelly's phone app export, read by position: its names vary between versions.
#include "platform/Tr.h"
#include "transfer/formats/Formats.h"
#include "transfer/formats/Reading.h"

namespace tukan::transfer::formats {

namespace {

// Turns the rows of the Fuelly phone app's export into fill-ups and costs, taking fields by column
// index. Detect checks just the first four header names, and Read then relies on the other columns
// standing in fixed places. The type in column 0 decides whether a row is fuel, a service or
// skipped.
bool Detect(const CsvRows& rows, std::size_t first) {
    return HeaderStarts(rows[first], {"Type", "MPG", "Date", "Time"});
}

void Read(Reader& rd) {
    rd.EachRow([&](const CsvRow& row) {
        SourceRecord r = rd.Record(row);
        const std::string type = Lower(row.At(0));
        r.dateText = row.At(2);
        r.timeText = row.At(3);
        r.vehicle = Trim(row.At(4));
        rd.Number(r, row.At(5), r.odometer, "Odometer");
        rd.Number(r, row.At(9), r.total, "Total Cost");
        r.notes = row.At(16);
        if (type == "gas") {
            const std::string filled = Lower(row.At(6));
            // Column 6 holds one word for both flags: "partial" sets partial, "reset" sets missed,
            // and any other word leaves both false.
            r.partial = filled == "partial";
            r.missed = filled == "reset";
            rd.Number(r, row.At(7), r.unitPrice, "Cost/Gallon");
            rd.Number(r, row.At(8), r.volume, "Gallons");
            r.station = JoinNotes({row.At(11), row.At(12)}, ", ");
        } else if (type == "service") {
            r.kind = SourceRecord::Kind::Cost;
            r.category = "Service";
            r.title = row.At(17).empty() ? "Service" : row.At(17);
            r.place = row.At(12);
        } else {
            rd.Skip(row, Fill(Tr("Import", "record type \"%1\" is not a fill-up or a service"), {Cleaned(row.At(0))}));
            // Leaves the lambda for this row only; the half-filled record is dropped and never
            // reaches Take.
            return;
        }
        rd.Take(std::move(r));
    });
}

} // namespace

const FormatReader& FuellyAppFormat() {
    static const FormatReader f{Format::FuellyApp, TR_NOOP("ImportFormats", "Fuelly (app export)"), Detect, nullptr, Read};
    return f;
}

} // namespace tukan::transfer::formats
