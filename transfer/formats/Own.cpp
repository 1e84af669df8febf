// This program's own export: the table's headings in the units of the vehicle
// it came from, cells taken as they are. The plain form has '.' numbers and
// commas between the fields; the form a vehicle writes numbers in has its
// decimal mark, and semicolons where that mark is a comma.
#include "platform/Tr.h"
#include "transfer/formats/Formats.h"
#include "transfer/formats/Reading.h"

#include "storage/Columns.h"
#include "units/Energy.h"

namespace tukan::transfer::formats {

namespace {

// Which table a heading line is, and the units its headings name.
struct OwnHeading {
    int mode = 0; // 0: a three-column table, named only in the file name
    Distance distance = Distance::Miles;
    Volume volume = Volume::UsGallons;
    // A fuel table in kWh or kg: the energy its amount is of.
    std::optional<Energy> charged;
};

std::optional<OwnHeading> HeadingOf(const CsvRow& head) {
    // The export writes its headings in English whatever the interface's language.
    const EnglishTexts english;
    auto at = [&head](std::size_t i) { return Trim(head.At(i)); };
    if (head.fields.size() == 3 && HeaderStarts(head, {"Date", "Description", "Cost"})) return OwnHeading{};
    if (head.fields.size() < 6 || at(0) != "Date" || at(5) != "Notes") return std::nullopt;
    for (Distance d : {Distance::Miles, Distance::Kilometres}) {
        VehicleUnits u;
        u.distance = d;
        if (at(1) == Heading(Maintenance, MaintenanceColumn::Mileage, u) &&
            HeaderStarts(head, {"Date", at(1), "Service Performed", "Mechanic", "Cost", "Notes"}))
            return OwnHeading{Maintenance, d, Volume::UsGallons};
        // Each liquid in one of the volumes, a charge in kWh, CNG in kg.
        const std::pair<Energy, Volume> amounts[] = {{Energy::Gasoline, Volume::UsGallons},
                                                     {Energy::Gasoline, Volume::ImperialGallons},
                                                     {Energy::Gasoline, Volume::Litres},
                                                     {Energy::Electricity, Volume::UsGallons},
                                                     {Energy::Cng, Volume::UsGallons}};
        for (auto [e, v] : amounts) {
            u.energy = e;
            u.volume = v;
            const std::string amount = Heading(Gasoline, GasColumn::Gallons, u);
            // The price's heading is the vehicle's currency over the amount: "$/Gal.", "€/L".
            const std::string_view price = at(4);
            if (at(1) == Heading(Gasoline, GasColumn::StartMiles, u) && at(2) == Heading(Gasoline, GasColumn::EndMiles, u) &&
                at(3) == amount && price.size() > amount.size() + 1 &&
                price.substr(price.size() - amount.size() - 1) == "/" + amount)
                return OwnHeading{Gasoline, d, v, AmountOf(e) == Amount::Volume ? std::nullopt : std::optional(e)};
        }
    }
    return std::nullopt;
}

bool Detect(const CsvRows& rows, std::size_t first) { return HeadingOf(rows[first]).has_value(); }

void Settle(const SourceFile& file, const ColumnMap&, ReadSettings& s) {
    s.unitsStated = true;
    // The export puts semicolons between the fields exactly where its numbers have a decimal comma.
    s.decimalMark = file.separator == ';' ? ',' : '.';
    const std::size_t first = FirstRow(file.rows);
    if (first >= file.rows.size()) return;
    if (const auto h = HeadingOf(file.rows[first])) {
        s.distance = h->distance;
        s.volume = h->volume;
    }
}

// The energy a fuel table's file is of: its name ends in the energy's, as
// the export names it ("ABC123 - Electricity.csv"), else its amount says so.
std::optional<Energy> EnergyOfFile(const std::string& fileName, const OwnHeading& h) {
    const EnglishTexts english;
    const std::string name = Lower(fileName);
    for (Energy e : {Energy::Gasoline, Energy::Diesel, Energy::Lpg, Energy::Cng, Energy::Electricity}) {
        const std::string ending = " - " + Lower(EnergyName(e)) + ".csv";
        const bool fits = h.charged ? e == *h.charged : AmountOf(e) == Amount::Volume;
        if (fits && name.size() >= ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
            return e;
    }
    return h.charged;
}

void Read(Reader& rd) {
    const CsvRow& head = rd.rows()[FirstRow(rd.rows())];
    const OwnHeading heading = HeadingOf(head).value_or(OwnHeading{});
    const int mode = heading.mode;
    const std::optional<Energy> energy = mode == Gasoline ? EnergyOfFile(rd.file.fileName, heading) : std::nullopt;
    std::string category = "Other";
    if (mode == 0) {
        // A three-column table says which one only in its file name.
        const std::string name = Lower(rd.file.fileName);
        for (auto [word, cat] : {std::pair{"insurance", "Insurance"}, {"dmv", "DMV"}, {"purchase", "Purchase"}}) {
            if (Contains(name, word)) category = cat;
        }
    }
    const int layout = mode == 0 ? Other : mode;
    rd.EachRow([&](const CsvRow& row) {
        SourceRecord r = rd.Record(row);
        r.kind = SourceRecord::Kind::Direct;
        r.mode = mode;
        r.energy = energy;
        r.category = category;
        r.dateText = row.At(0);
        const int count = mode == 0 ? 3 : 6;
        r.cells.resize(6);
        for (int c = 1; c < count; ++c) {
            std::string cell = Cleaned(row.At(static_cast<std::size_t>(c)));
            // A figure in the vehicle's decimal comma is stored with a point; a text that
            // is no number was written as it stood and is taken so.
            if (rd.mark() == ',' && KindOf(layout, c + 1) == ColumnKind::Number) {
                if (auto stored = ReadTypedNumber(cell, DecimalMark::Comma)) cell = *stored;
            }
            r.cells[static_cast<std::size_t>(c)] = std::move(cell);
        }
        rd.Take(std::move(r));
    });
}

} // namespace

const FormatReader& OwnFormat() {
    static const FormatReader f{Format::Own, TR_NOOP("ImportFormats", "Tukan export"), Detect, Settle, Read};
    return f;
}

} // namespace tukan::transfer::formats
