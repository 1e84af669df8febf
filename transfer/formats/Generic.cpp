// Any other CSV file: columns guessed from the header's names, then mapped by the user.
#include "platform/Tr.h"
#include "transfer/formats/Formats.h"
#include "transfer/formats/HeaderWords.h"
#include "transfer/formats/Reading.h"

#include <algorithm>

namespace tukan::transfer {

// Reads a CSV file of unknown layout through a map from each Role to a column index, where -1
// means no such column. GuessColumns makes the map from header names, with looser matches for
// date, odometer and volume where no whole name fits. Settle draws the units and the decimal mark
// from the mapped columns. Read turns the rows into fill-ups if a volume column is mapped, else
// into costs, and skips them all with a reason if the file has no header.
ColumnMap GuessColumns(const std::vector<std::string>& fields) {
    namespace g = words::generic;
    using formats::Header;
    ColumnMap m;
    // 0 is a valid column, so a role left unset must hold -1 or it would read the first field.
    m.fill(-1);
    Header h(fields);
    auto set = [&](Role r, int i) { m[static_cast<int>(r)] = i; };
    auto at = [&](Role r) { return m[static_cast<int>(r)]; };
    set(Role::Date, h.Exact(g::kDate));
    if (at(Role::Date) < 0) set(Role::Date, h.ContainsAny(g::kDateInside));
    set(Role::Time, h.Exact(words::kTime));
    set(Role::Vehicle, h.Exact(g::kVehicle));
    set(Role::Odometer, h.Exact(g::kOdometer));
    // Catches names with a unit behind them, such as "Odometer (km)", which no whole name matches.
    if (at(Role::Odometer) < 0) set(Role::Odometer, h.Prefix(g::kOdometerStart));
    set(Role::Trip, h.Exact(g::kTrip));
    set(Role::Volume, h.Exact(g::kVolume));
    if (at(Role::Volume) < 0) set(Role::Volume, h.Prefix(g::kVolumeStart));
    set(Role::UnitPrice, h.Exact(g::kUnitPrice));
    set(Role::Total, h.Exact(g::kTotal));
    set(Role::Partial, h.Exact(g::kPartial));
    set(Role::Full, h.Exact(g::kFull));
    set(Role::Missed, h.Exact(g::kMissed));
    set(Role::Station, h.Exact(g::kStation));
    set(Role::Notes, h.Exact(g::kNotes));
    set(Role::Category, h.Exact(g::kCategory));
    return m;
}

namespace formats {

namespace {

bool Detect(const CsvRows&, std::size_t) { return true; }

void Settle(const SourceFile& file, const ColumnMap& c, ReadSettings& s) {
    auto col = [&](Role r) { return c[static_cast<int>(r)]; };
    // The unit price stands beside the volume here, since a header like "price/l" names the
    // volume's unit too.
    UnitsFromColumns(Header(file.header), {col(Role::Odometer), col(Role::Trip)},
                     {col(Role::Volume), col(Role::UnitPrice)}, s);
    // The + 1 steps over the header, so the mark is guessed from the data rows.
    s.decimalMark = GuessMark(file.rows, FirstRow(file.rows) + 1,
                              {col(Role::Odometer), col(Role::Trip), col(Role::Volume), col(Role::UnitPrice),
                               col(Role::Total)});
}

// A first line that names no column and holds figures is a line of data:
// without a header nothing says which field is which.
bool NoHeader(const CsvRows& rows, const ColumnMap& c) {
    // One mapped column is proof enough of a header, even if another of its names starts with a
    // digit.
    if (std::any_of(c.begin(), c.end(), [](int i) { return i >= 0; })) return false;
    const std::size_t first = FirstRow(rows);
    if (first >= rows.size()) return false;
    for (const std::string& f : rows[first].fields) {
        const std::string t(Trim(f));
        // A single field starting with a digit is enough, as in "2024-03-01,45000,38.2".
        if (!t.empty() && t[0] >= '0' && t[0] <= '9') return true;
    }
    return false;
}

void Read(Reader& rd) {
    const ColumnMap& c = rd.columns;
    auto col = [&](Role r) { return c[static_cast<int>(r)]; };
    if (NoHeader(rd.rows(), c)) {
        const std::string why = Tr("Import", "the first line is not a header: one field per line naming each "
                                             "column (Date, Odometer, Gallons, Price ...) must come first");
        for (std::size_t i = FirstRow(rd.rows()); i < rd.rows().size(); ++i) {
            if (!rd.rows().Blank(i)) rd.Skip(rd.rows()[i], why);
        }
        return;
    }
    // Decided once for the whole file: without a volume column every row becomes a cost.
    const bool fuel = col(Role::Volume) >= 0;
    rd.EachRow([&](const CsvRow& row) {
        SourceRecord r = rd.Record(row);
        r.vehicle = Trim(Get(row, col(Role::Vehicle)));
        r.dateText = Get(row, col(Role::Date));
        r.timeText = Get(row, col(Role::Time));
        rd.Number(r, Get(row, col(Role::Odometer)), r.odometer, "Odometer");
        ZeroIsNoReading(r);
        rd.Number(r, Get(row, col(Role::Trip)), r.trip, "Trip distance");
        rd.Number(r, Get(row, col(Role::Total)), r.total, "Total cost");
        r.notes = Get(row, col(Role::Notes));
        if (fuel) {
            rd.Number(r, Get(row, col(Role::Volume)), r.volume, "Volume");
            rd.Number(r, Get(row, col(Role::UnitPrice)), r.unitPrice, "Price per unit");
            if (col(Role::Partial) >= 0) r.partial = IsYes(Get(row, col(Role::Partial)));
            // Runs after Partial, so a mapped Full column has the last word: a yes there gives
            // partial = false, even if the Partial column said yes.
            if (col(Role::Full) >= 0) r.partial = !IsYes(Get(row, col(Role::Full)));
            r.missed = IsYes(Get(row, col(Role::Missed)));
            r.station = Get(row, col(Role::Station));
        } else {
            r.kind = SourceRecord::Kind::Cost;
            r.title = Trim(Get(row, col(Role::Category)));
            r.category = r.title.empty() ? "Other" : r.title;
            r.place = Get(row, col(Role::Station));
        }
        rd.Take(std::move(r));
    });
}

} // namespace

const FormatReader& GenericFormat() {
    static const FormatReader f{Format::Generic, TR_NOOP("ImportFormats", "Other CSV file"), Detect, Settle, Read};
    return f;
}

} // namespace formats

} // namespace tukan::transfer
