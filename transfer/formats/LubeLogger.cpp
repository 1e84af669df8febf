// LubeLogger's exports: one file per record type (gas, service, tax).
#include "platform/Tr.h"
#include "transfer/formats/Formats.h"
#include "transfer/formats/Reading.h"

#include <algorithm>

namespace tukan::transfer::formats {

namespace {

// One column name is enough here: DetectService and DetectTax both refuse a header with
// isfilltofull, since NamesAre knows no such name for them.
bool DetectGas(const CsvRows& rows, std::size_t first) {
    return Header(rows[first].fields).Has("isfilltofull");
}
// The names of a header, except the optional tags and extra fields, are exactly these in any order.
bool NamesAre(const CsvRow& row, std::initializer_list<std::string_view> names) {
    // The count makes a missing name fail as well as a foreign one. A tax header holds only names
    // from the service list but matches 4 of its 5, so DetectService refuses it. A service header
    // fails DetectTax at odometer, which is not in that list.
    std::size_t matched = 0;
    for (const auto& f : row.fields) {
        const std::string n = Lower(f);
        if (n == "tags" || StartsWith(n, "extrafield_")) continue;
        if (std::find(names.begin(), names.end(), n) == names.end()) return false;
        ++matched;
    }
    return matched == names.size();
}

// The export (Date,Description,Cost,Notes,Odometer,Tags) and the import template (Date,Odometer,Description,Notes,Cost).
bool DetectService(const CsvRows& rows, std::size_t first) {
    return NamesAre(rows[first], {"date", "description", "cost", "notes", "odometer"});
}
// The export (Date,Description,Cost,Notes,Tags) and the import template (Date,Description,Notes,Cost).
bool DetectTax(const CsvRows& rows, std::size_t first) {
    return NamesAre(rows[first], {"date", "description", "cost", "notes"});
}

// The server's locale sets the decimal mark: the file shows which.
void Settle(const SourceFile& file, const ColumnMap&, ReadSettings& s) {
    // Every column can vote, text columns included, because GuessMark takes no vote from a text
    // that does not look like one number. A date such as 2024-01-05 is passed over for its
    // hyphens.
    std::vector<int> cols;
    for (int i = 0; i < static_cast<int>(file.header.size()); ++i) cols.push_back(i);
    s.decimalMark = GuessMark(file.rows, FirstRow(file.rows) + 1, cols);
}

// Serves all three record types with one set of lookups. A column the file does not have gives -1,
// Get turns that into an empty text, and Number leaves the field unset without an error.
void Read(Reader& rd, Format f) {
    Header h(rd.file.header);
    const int date = h.Exact({"date"}), odo = h.Exact({"odometer"}), cost = h.Exact({"cost"});
    const int notes = h.Exact({"notes"}), tags = h.Exact({"tags"}), fuel = h.Exact({"fuelconsumed"});
    const int full = h.Exact({"isfilltofull"}), missed = h.Exact({"missedfuelup"}), desc = h.Exact({"description"});
    rd.EachRow([&](const CsvRow& row) {
        SourceRecord r = rd.Record(row);
        r.dateText = Get(row, date);
        rd.Number(r, Get(row, odo), r.odometer, "Odometer");
        rd.Number(r, Get(row, cost), r.total, "Cost");
        r.notes = JoinNotes({Get(row, notes), Get(row, tags)});
        if (f == Format::LubeLoggerGas) {
            rd.Number(r, Get(row, fuel), r.volume, "FuelConsumed");
            // The column says full and the record says partial, hence the negation. Any text IsYes
            // does not recognise makes the fill-up partial.
            r.partial = !IsYes(Get(row, full));
            r.missed = IsYes(Get(row, missed));
        } else {
            r.kind = SourceRecord::Kind::Cost;
            r.title = Get(row, desc);
            r.category = f == Format::LubeLoggerService ? "Service" : "Tax";
            // Must follow the reading of the odometer. Gas records do not pass here and keep a 0
            // as it was read.
            ZeroIsNoReading(r);
        }
        rd.Take(std::move(r));
    });
}

} // namespace

const FormatReader& LubeLoggerGasFormat() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The lambda binds the format, because Read needs it to choose between fill-up and
    // cost.
    static const FormatReader f{Format::LubeLoggerGas, TR_NOOP("ImportFormats", "LubeLogger gas records"), DetectGas, Settle,
                                [](Reader& rd) { Read(rd, Format::LubeLoggerGas); }};
    return f;
}

const FormatReader& LubeLoggerServiceFormat() {
    static const FormatReader f{Format::LubeLoggerService, TR_NOOP("ImportFormats", "LubeLogger service records"), DetectService, Settle,
                                [](Reader& rd) { Read(rd, Format::LubeLoggerService); }};
    return f;
}

const FormatReader& LubeLoggerTaxFormat() {
    static const FormatReader f{Format::LubeLoggerTax, TR_NOOP("ImportFormats", "LubeLogger tax records"), DetectTax, Settle,
                                [](Reader& rd) { Read(rd, Format::LubeLoggerTax); }};
    return f;
}

} // namespace tukan::transfer::formats
