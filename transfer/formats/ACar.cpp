// aCar's export: titled blocks (metadata, vehicles, fill-ups, events, trips).
#include "platform/Tr.h"
#include "transfer/formats/Formats.h"
#include "transfer/formats/Reading.h"

namespace tukan::transfer::formats {

namespace {

const char* const kTitles[] = {"Metadata",     "Vehicles",        "Fill-Up Records", "Event Records",
                               "Trip Records", "Service Records", "Expense Records"};

// A title is a row of exactly one field that equals a known title after trimming, case included. A
// data row that merely begins with "Metadata" has more fields and so does not split a block.
bool Title(const CsvRow& r) {
    if (r.fields.size() != 1) return false;
    const std::string f(Trim(r.fields[0]));
    for (auto t : kTitles) {
        if (f == t) return true;
    }
    return false;
}

// The caller guarantees that `first` is a row of the file. The title alone could belong to another
// program's file, so the next filled row must also start with "Android Version".
bool Detect(const CsvRows& rows, std::size_t first) {
    if (Trim(rows[first].At(0)) != "Metadata") return false;
    std::size_t h = NextFilled(rows, first + 1);
    return h < rows.size() && Trim(rows[h].At(0)) == "Android Version";
}

void Settle(const SourceFile& file, const ColumnMap&, ReadSettings& s) {
    const auto& rows = file.rows;
    for (const auto& b : SplitBlocks(rows, Title)) {
        // Block titles are compared in lower case from here on, unlike in Title(). The range test
        // keeps rows[b.begin] from reading a row outside an empty block.
        if (b.title == "metadata" && b.begin < b.end) {
            Header mh(rows[b.header].fields);
            std::string df = Lower(Get(rows[b.begin], mh.Exact({"date format"})));
            // Only the first letter counts: "dd/MM/yyyy" gives day first and "MM/dd/yyyy" month
            // first, while "yyyy-MM-dd" leaves the order unset.
            if (StartsWith(df, "d"))
                s.dateOrder = DateOrder::DayMonthYear;
            else if (StartsWith(df, "m"))
                s.dateOrder = DateOrder::MonthDayYear;
        }
        if (b.title == "fill-up records" && b.begin < b.end) {
            Header fh(rows[b.header].fields);
            // The first data row speaks for the whole file here; FillUps() still reads each row's
            // own units, so a file that mixes them keeps both.
            if (auto d = DistanceWord(Get(rows[b.begin], fh.Exact({"distance unit"})))) s.distance = *d;
            if (auto v = VolumeWord(Get(rows[b.begin], fh.Exact({"volume unit"})))) s.volume = *v;
            s.unitsStated = true;
        }
    }
}

void FillUps(Reader& rd, const Block& b, const Header& h) {
    // Columns are found by heading once per block, so their order in the file does not matter.
    const int veh = h.Exact({"vehicle"}), date = h.Exact({"date"}), time = h.Exact({"time"});
    const int odo = h.Exact({"odometer reading"}), du = h.Exact({"distance unit"});
    const int vol = h.Exact({"volume"}), vu = h.Exact({"volume unit"});
    const int price = h.Exact({"price per unit"}), total = h.Exact({"total cost"});
    const int partial = h.Exact({"partial fill-up?"}), missed = h.Exact({"previously missed fill-ups?"});
    const int brand = h.Exact({"fuel brand"}), notes = h.Exact({"notes"});
    const int category = h.Exact({"fuel category"});
    for (std::size_t i = b.begin; i < b.end; ++i) {
        const CsvRow& row = rd.rows()[i];
        if (row.Blank()) continue;
        SourceRecord r = rd.Record(row);
        r.vehicle = Trim(Get(row, veh));
        r.dateText = Get(row, date);
        r.timeText = Get(row, time);
        rd.Number(r, Get(row, odo), r.odometer, "Odometer Reading");
        rd.Number(r, Get(row, vol), r.volume, "Volume");
        rd.Number(r, Get(row, price), r.unitPrice, "Price per Unit");
        rd.Number(r, Get(row, total), r.total, "Total Cost");
        r.distanceUnit = DistanceWord(Get(row, du));
        r.volumeUnit = VolumeWord(Get(row, vu));
        // The fuel's category ("Gasoline", "Diesel", "Electricity"), else a unit that names it (kWh, kg).
        r.energy = EnergyOfName(Get(row, category));
        // Reached only when the category named no fuel and the unit is no known volume. A row in
        // litres therefore never has its unit tried as a fuel name, while one in kWh does.
        if (!r.energy && !r.volumeUnit) r.energy = EnergyOfName(Get(row, vu));
        r.partial = IsYes(Get(row, partial));
        r.missed = IsYes(Get(row, missed));
        r.station = Get(row, brand);
        r.notes = Get(row, notes);
        rd.Take(std::move(r));
    }
}

void Costs(Reader& rd, const Block& b, const Header& h) {
    const bool events = b.title == "event records";
    // Event columns are taken by position because their header does not line up with the rows.
    // Service and expense blocks look theirs up by heading, and whichever of "services" or
    // "expenses" is present gives the title.
    const int what = events ? 6 : h.Exact({"services", "expenses"});
    const int total = events ? 7 : h.Exact({"total cost"});
    const int place = events ? 9 : h.Exact({"place name"});
    for (std::size_t i = b.begin; i < b.end; ++i) {
        const CsvRow& row = rd.rows()[i];
        if (row.Blank()) continue;
        SourceRecord r = rd.Record(row);
        r.kind = SourceRecord::Kind::Cost;
        // The first five columns are read by position in all three kinds of block: vehicle, date,
        // time, odometer and distance unit.
        r.vehicle = Trim(row.At(0));
        r.dateText = row.At(1);
        r.timeText = row.At(2);
        rd.Number(r, row.At(3), r.odometer, "Odometer Reading");
        r.distanceUnit = DistanceWord(row.At(4));
        // An event row names its own type in column 5; in the other blocks the title settles it
        // for every row.
        std::string type = events ? Lower(row.At(5)) : b.title == "service records" ? "service" : "expense";
        r.title = Get(row, what);
        // The category later picks the table. A service titled "Oil change" gets the category
        // "Service", whereas an expense titled "Parking" is judged by that word itself.
        r.category = type == "service" ? "Service" : r.title;
        rd.Number(r, Get(row, total), r.total, "Total Cost");
        r.place = Get(row, place);
        // The event header names a column twice and its rows are one short: notes come last.
        r.notes = row.fields.empty() ? "" : row.fields.back();
        // Replaces the last field taken above, which is the notes only in event rows.
        if (!events) r.notes = Get(row, h.Exact({"notes"}));
        rd.Take(std::move(r));
    }
}

void Read(Reader& rd) {
    for (const auto& b : SplitBlocks(rd.rows(), Title)) {
        // A title at the very end of the file has no header row to read.
        if (b.header >= rd.rows().size()) continue;
        Header h(rd.rows()[b.header].fields);
        // Metadata and vehicle blocks match no branch, so they are passed over without a line in
        // the report; trip records leave one.
        if (b.title == "fill-up records")
            FillUps(rd, b, h);
        else if (b.title == "event records" || b.title == "service records" || b.title == "expense records")
            Costs(rd, b, h);
        else if (b.title == "trip records")
            rd.SkipBlock(b, Tr("Import", "trip records are not imported"));
    }
}

} // namespace

const FormatReader& ACarFormat() {
    static const FormatReader f{Format::ACar, TR_NOOP("ImportFormats", "aCar"), Detect, Settle, Read};
    return f;
}

} // namespace tukan::transfer::formats
