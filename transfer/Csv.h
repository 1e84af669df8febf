#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tukan::transfer {

// A file's bytes as UTF-8 text, and how they were read.
struct DecodedText {
    std::string text;
    std::string encoding; // "UTF-8", "UTF-8 with BOM", "UTF-16LE", "UTF-16BE", "Windows-1252"
};

// Strips a UTF-8 or UTF-16 byte-order mark; without one, strict UTF-8, else
// Windows-1252.
DecodedText DecodeText(std::string_view bytes);

// One record of a CSV file: its fields and the line it starts on (from 1).
struct CsvRow {
    int line = 0;
    std::vector<std::string> fields;

    bool Blank() const;
    // The field, or "" past the end of a short row.
    const std::string& At(std::size_t i) const;
};

// ',' ';' or '\t': whichever occurs most, outside quotes, in the first line
// that holds any of them; ',' when none does.
char SniffSeparator(std::string_view text);

// Reads CSV leniently: doubled quotes inside quoted fields, line breaks inside
// quotes, text after a closing quote kept, CR LF, LF or CR line ends. A quote
// that never closes is taken as a plain character. Blank lines are kept as
// rows without fields, so that sections can be found.
std::vector<CsvRow> ReadCsv(std::string_view text, char separator);

// Writes one CSV record ended by CR LF; a field is quoted when it holds the
// separator, a quote, a line break or blanks at its ends.
void AppendCsvRecord(std::string& out, const std::vector<std::string>& fields, char separator = ',');

} // namespace tukan::transfer
