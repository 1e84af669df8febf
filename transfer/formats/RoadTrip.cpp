// Road Trip's per-vehicle file: upper-case section titles, each with its header.
#include "platform/Tr.h"
#include "transfer/formats/Formats.h"
#include "transfer/formats/Reading.h"

#include "storage/Columns.h"
#include "units/Energy.h"

#include <array>

#include <cctype>

namespace tukan::transfer::formats {

namespace {

constexpr std::string_view kSignature = "ROAD TRIP CSV";

// A title is a single field of capitals and spaces. Digits or punctuation rule a row out, and so
// does a second field, which keeps header and data rows from cutting a block. The signature is
// refused by name, because without its quoted marks it would pass as a title.
bool Title(const CsvRow& r) {
    if (r.fields.size() != 1) return false;
    const std::string t(Trim(r.fields[0]));
    if (t.empty() || StartsWith(t, kSignature)) return false;
    // The unsigned type matters: std::isupper is undefined for the negative values a plain char
    // can have in UTF-8 text.
    for (unsigned char c : t) {
        if (!std::isupper(c) && c != ' ') return false;
    }
    return true;
}

bool Detect(const CsvRows& rows, std::size_t first) { return StartsWith(Trim(rows[first].At(0)), kSignature); }

// `ROAD TRIP CSV ",."`: the separator and the decimal mark; the units in the headers.
void Settle(const SourceFile& file, const ColumnMap&, ReadSettings& s) {
    const std::size_t first = FirstRow(file.rows);
    if (first >= file.rows.size()) return;
    const std::string sig = file.rows[first].At(0);
    // After the opening quote come the separator and then the decimal mark, so the mark is at q +
    // 2: ",." gives a point and ";," a comma. If the quote closes before that position, or there
    // is none, the mark stays as it was.
    if (auto q = sig.find('"'); q != std::string::npos && q + 2 < sig.size() && sig[q + 2] != '"')
        s.decimalMark = sig[q + 2] == ',' ? ',' : '.';
    for (const auto& b : SplitBlocks(file.rows, Title)) {
        if (b.title != "fuel records" || b.header >= file.rows.size()) continue;
        const Header h(file.rows[b.header].fields);
        // Matched by prefix because the unit follows in the same name, as in "Odometer (km)". The
        // volume list is empty since each fill-up row names its own unit, which Fuel reads.
        UnitsFromColumns(h, {h.Prefix({"odometer"})}, {}, s);
    }
}

// What the VEHICLE section says each tank holds ("Tank 1 Type", "Tank 2
// Type") and the second tank's units ("Tank 2 Units"), by tank number.
struct Tanks {
    // Slots 1 and 2 are the tank numbers as the file writes them; slot 0 stays empty.
    std::array<std::optional<Energy>, 3> energy{};
    std::string secondUnits;
};

// Takes the first data row of the VEHICLE section. A missing section or column leaves the energies
// empty, and a fill-up then gets its energy from its own units or has none.
Tanks TanksOf(const CsvRows& rows) {
    Tanks t;
    for (const auto& b : SplitBlocks(rows, Title)) {
        if (b.title != "vehicle" || b.header >= rows.size() || b.begin >= b.end) continue;
        const Header h(rows[b.header].fields);
        const CsvRow& row = rows[b.begin];
        t.energy[1] = EnergyOfName(Get(row, h.Exact({"tank 1 type"})));
        t.energy[2] = EnergyOfName(Get(row, h.Exact({"tank 2 type"})));
        t.secondUnits = Trim(Get(row, h.Exact({"tank 2 units"})));
        // The units can stand in for a missing or unknown type: a second tank measured in kWh is
        // electric.
        if (!t.energy[2]) t.energy[2] = EnergyOfName(t.secondUnits);
    }
    return t;
}

// A fill-up's energy: kWh and kg in its units say so, else its tank's type.
std::optional<Energy> EnergyOfFill(const std::string& units, const std::optional<Energy>& tank) {
    // The row's own units go before the tank's type: a fill in kg is CNG even if the tank is
    // listed as petrol. Units of volume say nothing about which fuel it is, so there the tank
    // decides.
    const std::string u = Lower(units);
    if (u == "kwh") return Energy::Electricity;
    if (u == "kg") return Energy::Cng;
    return tank;
}

void Fuel(Reader& rd, const Block& b, const Header& h, const Tanks& tanks) {
    const int odo = h.Prefix({"odometer"}), trip = h.Exact({"trip distance"}), date = h.Exact({"date"});
    const int amount = h.Exact({"fill amount"}), units = h.Exact({"fill units"});
    const int price = h.Exact({"price per unit"}), total = h.Exact({"total price"});
    const int partial = h.Exact({"partial fill"}), note = h.Exact({"note"}), location = h.Exact({"location"});
    const int reset = h.Exact({"reset"}), tank = h.Exact({"tank number"});
    for (std::size_t i = b.begin; i < b.end; ++i) {
        const CsvRow& row = rd.rows()[i];
        if (row.Blank()) continue;
        SourceRecord r = rd.Record(row);
        r.dateText = Get(row, date);
        rd.Number(r, Get(row, odo), r.odometer, "Odometer");
        // Has to come before AsSecondTank below, which would otherwise copy a 0 into tankOdometer
        // as if it were a reading.
        ZeroIsNoReading(r);
        rd.Number(r, Get(row, trip), r.trip, "Trip Distance");
        rd.Number(r, Get(row, amount), r.volume, "Fill Amount");
        rd.Number(r, Get(row, price), r.unitPrice, "Price per Unit");
        rd.Number(r, Get(row, total), r.total, "Total Price");
        r.volumeUnit = VolumeWord(Get(row, units));
        // Any text in the column counts as set, here and for the reset; only a blank cell means
        // no.
        r.partial = !Trim(Get(row, partial)).empty();
        r.restart = !Trim(Get(row, reset)).empty();
        r.station = Get(row, location);
        r.notes = Get(row, note);
        // A missing column, a blank cell or any other number counts as the first tank.
        const bool second = Trim(Get(row, tank)) == "2";
        r.energy = EnergyOfFill(Get(row, units), tanks.energy[second ? 2 : 1]);
        if (second) {
            // The vehicle's unit is only a fallback for a row that names none, and only for a fuel
            // sold by volume. A second tank in kWh or kg keeps no volume unit.
            if (r.energy && AmountOf(*r.energy) == Amount::Volume && !r.volumeUnit) r.volumeUnit = VolumeWord(tanks.secondUnits);
            // Comes after the numbers are read, since it builds the title from the volume and
            // moves the odometer. With Fill Units blank and Tank 2 Units "L", the title ends in
            // "L".
            AsSecondTank(r, Trim(Get(row, units)).empty() ? tanks.secondUnits : Trim(Get(row, units)));
        }
        rd.Take(std::move(r));
    }
}

// Services to Maintenance; an expense by its subtype or description.
void Maintenance(Reader& rd, const Block& b, const Header& h) {
    const int desc = h.Exact({"description"}), date = h.Exact({"date"}), odo = h.Prefix({"odometer"});
    const int cost = h.Exact({"cost"}), note = h.Exact({"note"}), location = h.Exact({"location"});
    const int type = h.Exact({"type"}), subtype = h.Exact({"subtype"});
    for (std::size_t i = b.begin; i < b.end; ++i) {
        const CsvRow& row = rd.rows()[i];
        if (row.Blank()) continue;
        SourceRecord r = rd.Record(row);
        r.kind = SourceRecord::Kind::Cost;
        r.dateText = Get(row, date);
        rd.Number(r, Get(row, odo), r.odometer, "Odometer");
        ZeroIsNoReading(r);
        rd.Number(r, Get(row, cost), r.total, "Cost");
        r.title = Get(row, desc);
        r.place = Get(row, location);
        r.notes = Get(row, note);
        // Services share one category. An expense takes its subtype or, when that is blank, its
        // description: "Parking" with no subtype becomes category "Parking". The title must
        // therefore be set before this point.
        if (Lower(Get(row, type)) == "service") {
            r.category = "Service";
        } else {
            r.category = Trim(Get(row, subtype)).empty() ? r.title : Get(row, subtype);
        }
        rd.Take(std::move(r));
    }
}

// The purchase price among the valuations; other valuations are no expense.
void Valuations(Reader& rd, const Block& b, const Header& h) {
    const int type = h.Exact({"type"}), date = h.Exact({"date"}), odo = h.Exact({"odometer"});
    const int price = h.Exact({"price"}), notes = h.Exact({"notes"});
    for (std::size_t i = b.begin; i < b.end; ++i) {
        const CsvRow& row = rd.rows()[i];
        if (row.Blank()) continue;
        // Tested before a record is made, so other valuations go to the skipped list with their
        // line and reason.
        if (Lower(Get(row, type)) != "purchase") {
            rd.Skip(row, Tr("Import", "a valuation, not an expense"));
            continue;
        }
        SourceRecord r = rd.Record(row);
        r.kind = SourceRecord::Kind::Cost;
        r.dateText = Get(row, date);
        rd.Number(r, Get(row, odo), r.odometer, "Odometer");
        rd.Number(r, Get(row, price), r.total, "Price");
        r.category = "Purchase";
        r.title = "Purchase";
        // Names the table outright, in addition to the category.
        r.table = Purchase;
        r.notes = Get(row, notes);
        rd.Take(std::move(r));
    }
}

void Read(Reader& rd) {
    // Gathered in a pass of its own, so a fill-up knows its tank even if the VEHICLE section comes
    // after the fuel records.
    const Tanks tanks = TanksOf(rd.rows());
    for (const auto& b : SplitBlocks(rd.rows(), Title)) {
        // A title with nothing below it has its header index at the end of the rows, and reading
        // that row would go out of range.
        if (b.header >= rd.rows().size()) continue;
        const Header h(rd.rows()[b.header].fields);
        // Titles are compared in lower case because SplitBlocks stores them so. Sections not named
        // here go to SkipBlock, the VEHICLE section among them, although TanksOf has taken the
        // tanks from it.
        if (b.title == "fuel records")
            Fuel(rd, b, h, tanks);
        else if (b.title == "maintenance records")
            Maintenance(rd, b, h);
        else if (b.title == "valuations")
            Valuations(rd, b, h);
        else
            rd.SkipBlock(b, Fill(Tr("Import", "section \"%1\" is not imported"), {Cleaned(rd.rows()[b.header - 1].At(0))}));
    }
}

} // namespace

const FormatReader& RoadTripFormat() {
    static const FormatReader f{Format::RoadTrip, TR_NOOP("ImportFormats", "Road Trip"), Detect, Settle, Read};
    return f;
}

} // namespace tukan::transfer::formats
