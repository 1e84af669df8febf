// Drivvo: sections marked by a '#' line, headers in the phone's language.
#include "platform/Tr.h"
#include "transfer/formats/Formats.h"
#include "transfer/formats/HeaderWords.h"
#include "transfer/formats/Reading.h"

#include "units/Energy.h"

#include <algorithm>

namespace tukan::transfer::formats {

namespace {

// The first '#' section decides alone: its header must have the odometer as its leftmost column,
// and later sections are not tried. Read depends on this when it takes column 0 as the odometer.
bool Detect(const CsvRows& rows, std::size_t first) {
    for (std::size_t i = first; i < rows.size(); ++i) {
        if (!HashTitle(rows[i])) continue;
        std::size_t h = NextFilled(rows, i + 1);
        return h < rows.size() && Header(rows[h].fields).Prefix(words::kOdometerStart) == 0;
    }
    return false;
}

// Units from the odometer, distance, volume and price-per-volume headers of each section.
void Settle(const SourceFile& file, const ColumnMap&, ReadSettings& s) {
    for (const auto& b : SplitBlocks(file.rows, HashTitle)) {
        if (b.header >= file.rows.size()) continue;
        const Header h(file.rows[b.header].fields);
        // Column indexes are gathered in two groups: odometer and distance headers speak for the
        // distance unit, volume and price headers for the volume unit. All sections write into the
        // same settings.
        std::vector<int> distance = h.AllStarting(words::kOdometerStart);
        for (int i : h.AllContaining(words::kDistance)) distance.push_back(i);
        std::vector<int> volume = h.AllContaining(words::kVolume);
        for (int i : h.AllContaining(words::kPrice)) volume.push_back(i);
        UnitsFromColumns(h, distance, volume, s);
    }
}

enum class Section { None, Fuel, Service, Expense };

// Column positions of one section, found by word lists because the header's language varies. A
// negative index means that the section has no such column.
struct Columns {
    int date, vehicle, total, notes, volume, service, expense;
    explicit Columns(const Header& h)
        : date(h.Exact(words::kDate)), vehicle(h.Prefix(words::kVehicleStart)), total(h.ContainsAny(words::kTotal)),
          notes(h.ContainsAny(words::kNotes)), volume(h.ContainsAny(words::kVolume)),
          service(h.Both(words::kService, words::kTypeOf)), expense(h.Both(words::kExpense, words::kTypeOf)) {}
    // Tells the section by which columns it has, as its title may be in any language. The volume
    // is tested first, so a section with a volume column counts as fuel even if a service or
    // expense header matches too.
    Section Kind() const {
        if (volume >= 0) return Section::Fuel;
        if (service >= 0) return Section::Service;
        if (expense >= 0) return Section::Expense;
        return Section::None;
    }
};

constexpr std::string_view kAnyWord[] = {""};

// One fuel's columns of a refuelling section: its name, price, total, volume
// and full-tank flag. A second and a third fuel repeat them further right.
struct FuelGroup {
    int name = -1, price = -1, total = -1, volume = -1, full = -1;
};

bool Holds(const std::string& name, Words words) {
    return std::any_of(words.begin(), words.end(), [&name](std::string_view w) { return Contains(name, w); });
}

// Each fuel's columns around its volume column: the nearest fitting name
// before it in its group, else the nearest after it.
std::vector<FuelGroup> FuelGroups(const Header& h) {
    const std::vector<int> volumes = h.AllContaining(words::kVolume);
    std::vector<FuelGroup> groups;
    int from = 0;
    for (std::size_t g = 0; g < volumes.size(); ++g) {
        const int v = volumes[g];
        const int to = g + 1 < volumes.size() ? volumes[g + 1] : static_cast<int>(h.names.size());
        auto near = [&](auto fits) {
            for (int i = v - 1; i >= from; --i)
                if (fits(h.names[static_cast<std::size_t>(i)])) return i;
            for (int i = v + 1; i < to; ++i) {
                const std::string& n = h.names[static_cast<std::size_t>(i)];
                if (Holds(n, words::kFuelName) && !Holds(n, words::kPrice)) break; // the next fuel's name
                if (fits(n)) return i;
            }
            return -1;
        };
        FuelGroup f;
        f.volume = v;
        f.name = near([](const std::string& n) {
            return Holds(n, words::kFuelName) && !Holds(n, words::kStation) && !Holds(n, words::kPrice) &&
                   !Holds(n, words::kTotal);
        });
        f.price = near([](const std::string& n) { return Holds(n, words::kPrice) && Holds(n, words::kPer); });
        f.total = near([](const std::string& n) { return Holds(n, words::kTotal); });
        f.full = -1;
        for (int i = v + 1; i < to && f.full < 0; ++i)
            if (Holds(h.names[static_cast<std::size_t>(i)], words::kFullTank)) f.full = i;
        groups.push_back(f);
        from = (f.full >= 0 ? f.full : v) + 1;
    }
    return groups;
}

// A charge's columns: its kWh, their price and what it cost; -1 where the
// section has none.
struct ChargeColumns {
    int kwh = -1, price = -1, total = -1;
    explicit ChargeColumns(const Header& h) {
        for (int i = 0; i < static_cast<int>(h.names.size()); ++i) {
            const std::string& n = h.names[static_cast<std::size_t>(i)];
            const bool pricePer = Holds(n, words::kPrice) && Holds(n, words::kPer);
            if (Holds(n, words::kKwh) && pricePer && price < 0) price = i;
            else if (Holds(n, words::kKwh) && !pricePer && kwh < 0) kwh = i;
            else if (Holds(n, words::kCharge) && Holds(n, words::kCost) && !Holds(n, words::kKwh) && total < 0) total = i;
        }
    }
};

// The fuel of one group of a row; the first fuel's fill-up goes to the
// vehicle's fuel table, another named fuel to the table of its energy.
void FuelOf(Reader& rd, const CsvRow& row, const FuelGroup& g, SourceRecord& r) {
    rd.Number(r, Get(row, g.volume), r.volume, "Volume");
    rd.Number(r, Get(row, g.price), r.unitPrice, "Price");
    rd.Number(r, Get(row, g.total), r.total, "Total cost");
    r.partial = !IsYes(Get(row, g.full));
    r.energy = EnergyOfName(Get(row, g.name));
}

bool Filled(const std::optional<double>& v) { return v && *v > 0; }

void FillUps(Reader& rd, const Header& h, const Columns& c, const CsvRow& row, SourceRecord r) {
    const std::vector<FuelGroup> groups = FuelGroups(h);
    const ChargeColumns charge(h);
    const int station = h.ContainsAny(words::kStation);
    const int reason = h.ContainsAny(words::kReason);
    r.station = Get(row, station);
    r.notes = JoinNotes({Get(row, reason), Get(row, c.notes)});
    if (!r.error.empty()) return rd.Take(std::move(r));
    // A charge of an electric car or a plug-in hybrid, in its own columns.
    SourceRecord kwh = r;
    rd.Number(kwh, Get(row, charge.kwh), kwh.volume, "kWh");
    rd.Number(kwh, Get(row, charge.price), kwh.unitPrice, "Price / kWh");
    rd.Number(kwh, Get(row, charge.total), kwh.total, "Charging cost");
    kwh.energy = Energy::Electricity;
    const bool charged = Filled(kwh.volume) || Filled(kwh.total);

    SourceRecord first = r;
    if (!groups.empty()) FuelOf(rd, row, groups[0], first);
    // A row of a charge alone has no fill-up beside it.
    if (!charged || Filled(first.volume) || !first.error.empty()) rd.Take(std::move(first));
    if (charged) rd.Take(std::move(kwh));
    for (std::size_t g = 1; g < groups.size(); ++g) {
        SourceRecord more = r;
        more.total.reset();
        FuelOf(rd, row, groups[g], more);
        if (!Filled(more.volume) && more.error.empty()) continue;
        more.tank = static_cast<int>(g) + 1;
        // A fuel the file does not name stays a cost: which table it belongs to is unknown.
        if (!more.energy) AsSecondTank(more, VolumeShort(rd.s.volume));
        rd.Take(std::move(more));
    }
}

void Read(Reader& rd) {
    const auto& rows = rd.rows();
    for (const auto& b : SplitBlocks(rows, HashTitle)) {
        if (b.header >= rows.size()) continue;
        Header h(rows[b.header].fields);
        const Columns c(h);
        const Section kind = c.Kind();
        if (kind == Section::None) {
            rd.SkipBlock(b, Fill(Tr("Import", "section \"%1\" is not imported"),
                                 {Cleaned(rows[b.header > 0 ? b.header - 1 : 0].At(0))}));
            continue;
        }
        for (std::size_t i = b.begin; i < b.end; ++i) {
            const CsvRow& row = rows[i];
            if (row.Blank()) continue;
            SourceRecord r = rd.Record(row);
            r.vehicle = Trim(Get(row, c.vehicle));
            r.dateText = Get(row, c.date);
            rd.Number(r, Get(row, 0), r.odometer, "Odometer");
            if (kind == Section::Fuel) {
                FillUps(rd, h, c, row, std::move(r));
                continue;
            }
            rd.Number(r, Get(row, c.total), r.total, "Total cost");
            r.notes = Get(row, c.notes);
            if (kind == Section::Service) {
                r.kind = SourceRecord::Kind::Cost;
                r.category = "Service";
                r.title = Get(row, c.service);
                r.place = Get(row, h.Both(words::kPlace, kAnyWord));
            } else {
                r.kind = SourceRecord::Kind::Cost;
                r.title = Get(row, c.expense);
                r.category = r.title;
                r.place = Get(row, h.Both(words::kPlace, kAnyWord));
                r.notes = JoinNotes({Get(row, h.ContainsAny(words::kReason)), Get(row, c.notes)});
            }
            rd.Take(std::move(r));
        }
    }
}

} // namespace

const FormatReader& DrivvoFormat() {
    static const FormatReader f{Format::Drivvo, TR_NOOP("ImportFormats", "Drivvo"), Detect, Settle, Read};
    return f;
}

} // namespace tukan::transfer::formats
