// Files of other logbooks: any bytes go through the decoding, the CSV reader,
// the format detection, every format's reader and the preview model without
// a fault. What the reader gives back, written as CSV and read again, is the
// same, and so is each record read on its own; every row the preview would
// write is one the data file can hold (no double quote, no line break) with a
// date the program reads.

#include "FuzzSupport.h"

#include "platform/Dates.h"
#include "transfer/Csv.h"
#include "transfer/Import.h"

using namespace tukan;
using namespace tukan::transfer;

namespace {

void CheckRows(const ImportPlan& plan) {
    for (int m = 1; m <= kModes; ++m) {
        for (const TableRow& row : plan.newRows[m]) {
            FUZZ_CHECK(ParseDate(row[0], 2026).has_value());
            for (const std::string& cell : row) FUZZ_CHECK(cell.find_first_of("\"\r\n") == std::string::npos);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 16) return 0;
    const std::string_view bytes = fuzz::Bytes(data, size);

    DecodedText text = DecodeText(bytes);
    // What comes out is UTF-8 whatever went in.
    const std::string again = DecodeText(text.text).encoding;
    FUZZ_CHECK(again == "UTF-8" || again == "UTF-8 with BOM");

    const char sep = SniffSeparator(text.text);
    const std::vector<CsvRow> rows = ReadCsv(text.text, sep);
    for (const CsvRow& row : rows) {
        if (row.fields.empty()) continue;
        std::string written;
        AppendCsvRecord(written, row.fields, sep);
        const std::vector<CsvRow> back = ReadCsv(written, sep);
        FUZZ_CHECK(back.size() == 1);
        FUZZ_CHECK(back[0].fields == row.fields || (row.fields.size() == 1 && row.fields[0].empty()));
    }

    // Each record read on its own, the last first, is the one read from the start.
    const CsvRows compact(text.text, sep);
    FUZZ_CHECK(compact.size() == rows.size());
    for (std::size_t i = compact.size(); i-- > 0;) {
        const CsvRow row = compact[i];
        FUZZ_CHECK(row.line == rows[i].line && compact.Line(i) == rows[i].line);
        FUZZ_CHECK(row.fields == rows[i].fields);
        FUZZ_CHECK(compact.Blank(i) == rows[i].Blank());
    }

    ImportSession s = StartImport(std::string(bytes), "fuzz.csv", 2026);
    const ExistingTables none;
    CheckRows(PlanImport(s, none, 2026));
    // Every format over the same rows, whatever the detection said.
    for (int f = 0; f < kFormatCount; ++f) {
        ApplyFormat(s, static_cast<Format>(f), 2026);
        CheckRows(PlanImport(s, none, 2026));
    }
    return 0;
}
