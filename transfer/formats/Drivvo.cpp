// Drivvo: sections marked by a '#' line, headers in the phone's language.
#include "platform/Tr.h"
#include "transfer/formats/Formats.h"
#include "transfer/formats/HeaderWords.h"
#include "transfer/formats/Reading.h"

namespace tukan::transfer::formats {

namespace {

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
        std::vector<int> distance = h.AllStarting(words::kOdometerStart);
        for (int i : h.AllContaining(words::kDistance)) distance.push_back(i);
        std::vector<int> volume = h.AllContaining(words::kVolume);
        for (int i : h.AllContaining(words::kPrice)) volume.push_back(i);
        UnitsFromColumns(h, distance, volume, s);
    }
}

enum class Section { None, Fuel, Service, Expense };

struct Columns {
    int date, vehicle, total, notes, volume, service, expense;
    explicit Columns(const Header& h)
        : date(h.Exact(words::kDate)), vehicle(h.Prefix(words::kVehicleStart)), total(h.ContainsAny(words::kTotal)),
          notes(h.ContainsAny(words::kNotes)), volume(h.ContainsAny(words::kVolume)),
          service(h.Both(words::kService, words::kTypeOf)), expense(h.Both(words::kExpense, words::kTypeOf)) {}
    Section Kind() const {
        if (volume >= 0) return Section::Fuel;
        if (service >= 0) return Section::Service;
        if (expense >= 0) return Section::Expense;
        return Section::None;
    }
};

constexpr std::string_view kAnyWord[] = {""};

void FillUp(Reader& rd, const Header& h, const Columns& c, const CsvRow& row, SourceRecord& r) {
    const int price = h.Both(words::kPrice, words::kPer);
    const int full = h.ContainsAny(words::kFullTank);
    const int station = h.ContainsAny(words::kStation);
    const int reason = h.ContainsAny(words::kReason);
    rd.Number(r, Get(row, c.volume), r.volume, "Volume");
    rd.Number(r, Get(row, price), r.unitPrice, "Price");
    r.partial = !IsYes(Get(row, full));
    r.station = Get(row, station);
    r.notes = JoinNotes({Get(row, reason), Get(row, c.notes)});
    // A second fuel's columns repeat the first's names further right.
    for (int v = h.ContainsAny(words::kVolume, c.volume + 1); v >= 0; v = h.ContainsAny(words::kVolume, v + 1)) {
        std::optional<double> other;
        rd.Number(r, Get(row, v), other, "Volume");
        if (other && *other > 0) {
            r.warnings.push_back(Tr("Import", "a second or third fuel of this fill-up is not imported"));
            break;
        }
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
            rd.Number(r, Get(row, c.total), r.total, "Total cost");
            r.notes = Get(row, c.notes);
            if (kind == Section::Fuel) {
                FillUp(rd, h, c, row, r);
            } else if (kind == Section::Service) {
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
