// This program's own export: the table's headings, cells taken as they are.
#include "platform/Tr.h"
#include "transfer/formats/Formats.h"
#include "transfer/formats/Reading.h"

namespace tukan::transfer::formats {

namespace {

bool Detect(const CsvRows& rows, std::size_t first) {
    const CsvRow& head = rows[first];
    return HeaderStarts(head, {"Date", "Start Mi.", "End Mi.", "Gal.", "$/Gal.", "Notes"}) ||
           HeaderStarts(head, {"Date", "Mileage", "Service Performed", "Mechanic", "Cost", "Notes"}) ||
           (head.fields.size() == 3 && HeaderStarts(head, {"Date", "Description", "Cost"}));
}

void Settle(const SourceFile&, const ColumnMap&, ReadSettings& s) { s.unitsStated = true; }

void Read(Reader& rd) {
    const CsvRow& head = rd.rows()[FirstRow(rd.rows())];
    int mode = 0;
    if (Trim(head.At(1)) == "Start Mi.")
        mode = 1;
    else if (Trim(head.At(1)) == "Mileage")
        mode = 2;
    std::string category = "Other";
    if (mode == 0) {
        // A three-column table says which one only in its file name.
        const std::string name = Lower(rd.file.fileName);
        for (auto [word, cat] : {std::pair{"insurance", "Insurance"}, {"dmv", "DMV"}, {"purchase", "Purchase"}}) {
            if (Contains(name, word)) category = cat;
        }
    }
    rd.EachRow([&](const CsvRow& row) {
        SourceRecord r = rd.Record(row);
        r.kind = SourceRecord::Kind::Direct;
        r.mode = mode;
        r.category = category;
        r.dateText = row.At(0);
        const int count = mode == 0 ? 3 : 6;
        r.cells.resize(6);
        for (int c = 1; c < count; ++c)
            r.cells[static_cast<std::size_t>(c)] = Cleaned(row.At(static_cast<std::size_t>(c)));
        rd.Take(std::move(r));
    });
}

} // namespace

const FormatReader& OwnFormat() {
    static const FormatReader f{Format::Own, TR_NOOP("ImportFormats", "Tukan export"), Detect, Settle, Read};
    return f;
}

} // namespace tukan::transfer::formats
