#pragma once

#include <cstddef>
#include <cstdint>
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
// The same, keeping the bytes themselves when they are UTF-8 already: a long
// file is not held twice.
DecodedText DecodeText(std::string&& bytes);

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

// The records of a CSV text read as ReadCsv reads them, holding the text
// once and only where each record lies in it: a record's fields are read
// again when it is asked for. A long file costs little beyond its text.
class CsvRows {
public:
    CsvRows() = default;
    CsvRows(std::string text, char separator);

    std::size_t size() const { return spans_.size(); }
    bool empty() const { return spans_.empty(); }
    // The record with its fields, read anew: bind it to a value or a
    // const reference, never keep a reference into a field of a temporary.
    // Past the last record, a record without fields.
    CsvRow operator[](std::size_t i) const;
    int Line(std::size_t i) const { return spans_[i].line; }
    bool Blank(std::size_t i) const { return spans_[i].blank != 0; }

private:
    // Where a record begins (it ends where the next one begins), its first
    // line and how many fields it has.
    struct Span {
        std::uint64_t begin : 62;
        std::uint64_t unclosedBefore : 1; // a quote failed to close in an earlier record
        std::uint64_t blank : 1;
        std::int32_t line;
        std::uint32_t fields;
    };
    std::string text_;
    char separator_ = ',';
    std::vector<Span> spans_;
};

// Writes one CSV record ended by CR LF; a field is quoted when it holds the
// separator, a quote, a line break or blanks at its ends.
void AppendCsvRecord(std::string& out, const std::vector<std::string>& fields, char separator = ',');

} // namespace tukan::transfer
