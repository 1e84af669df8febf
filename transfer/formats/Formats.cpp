/*
 * Ties the format readers into one table and runs a file through them. ReadSource() decodes the
 * bytes, splits them into rows, asks each reader in turn whether it knows the file, then guesses
 * columns and settings. Once the user has settled the choices, ExtractRecords() has the chosen
 * reader fill a Reader. The table is generated from the same list as the Format enum, so an enum
 * value is also its index.
 */
#include "platform/Tr.h"
#include "transfer/formats/Formats.h"

#include "transfer/formats/Reading.h"

#include <algorithm>

namespace tukan::transfer {

namespace formats {

#define TUKAN_FORMAT_DECLARE(name) const FormatReader& name##Format();
// Declares FuellyWebFormat() through GenericFormat(); a name added to the list needs a function
// defined to match, or the program does not link.
TUKAN_IMPORT_FORMATS(TUKAN_FORMAT_DECLARE)
#undef TUKAN_FORMAT_DECLARE

const std::vector<const FormatReader*>& AllFormats() {
#define TUKAN_FORMAT_ENTRY(name) &name##Format(),
    static const std::vector<const FormatReader*> all = {TUKAN_IMPORT_FORMATS(TUKAN_FORMAT_ENTRY)};
#undef TUKAN_FORMAT_ENTRY
    return all;
}

const FormatReader& ReaderOf(Format f) {
    const int i = static_cast<int>(f);
    // A value outside the enum's range falls back to the generic reader.
    return i >= 0 && i < kFormatCount ? *AllFormats()[static_cast<std::size_t>(i)] : GenericFormat();
}

} // namespace formats

using namespace formats;

std::string FormatName(Format f) { return Tr("ImportFormats", ReaderOf(f).name); }

std::string RoleName(Role r) {
    // In the order of Role, whose value is the index; a role added in the middle needs its name at
    // the same place.
    static const char* names[kRoleCount] = {
        TR_NOOP("Transfer", "Date"),           TR_NOOP("Transfer", "Time"),
        TR_NOOP("Transfer", "Vehicle"),        TR_NOOP("Transfer", "Odometer"),
        TR_NOOP("Transfer", "Trip distance"),  TR_NOOP("Transfer", "Volume"),
        TR_NOOP("Transfer", "Price per unit"), TR_NOOP("Transfer", "Total cost"),
        TR_NOOP("Transfer", "Partial fill-up"), TR_NOOP("Transfer", "Full tank"),
        TR_NOOP("Transfer", "Missed fill-up"), TR_NOOP("Transfer", "Station"),
        TR_NOOP("Transfer", "Notes"),          TR_NOOP("Transfer", "Category")};
    return Tr("Transfer", names[static_cast<int>(r)]);
}

Format DetectFormat(const CsvRows& rows) {
    const std::size_t first = FirstRow(rows);
    if (first >= rows.size()) return Format::Generic;
    // The first reader to accept the file wins, so a stricter format must stand before a looser
    // one in the list.
    for (const FormatReader* r : AllFormats()) {
        if (r->detect(rows, first)) return r->id;
    }
    return Format::Generic;
}

ReadSettings SettingsFor(const SourceFile& file, Format format, const ColumnMap& columns) {
    ReadSettings s;
    // A reader may have no settle function; the defaults of ReadSettings then stand.
    if (const auto settle = ReaderOf(format).settle) settle(file, columns, s);
    return s;
}

SourceFile ReadSource(std::string bytes, std::string fileName) {
    SourceFile f;
    DecodedText d = DecodeText(std::move(bytes));
    f.encoding = d.encoding;
    // The separator is sniffed before the text is moved into the rows, which are split by it.
    f.separator = SniffSeparator(d.text);
    f.rows = CsvRows(std::move(d.text), f.separator);
    f.fileName = std::move(fileName);
    f.detected = DetectFormat(f.rows);
    const std::size_t first = FirstRow(f.rows);
    if (first < f.rows.size()) f.header = f.rows[first].fields;
    f.guessedColumns = GuessColumns(f.header);
    // Comes last, because settling reads the rows and the guessed columns already stored in `f`.
    f.settings = SettingsFor(f, f.detected, f.guessedColumns);
    return f;
}

Extracted ExtractRecords(const SourceFile& file, Format format, const ReadSettings& settings,
                         const ColumnMap& columns) {
    Reader rd{file, settings, columns, {}, {}};
    if (FirstRow(file.rows) >= file.rows.size()) return {};
    ReaderOf(format).read(rd);
    return std::move(rd.out);
}

Extracted ExtractRecords(const SourceFile& file, Format format, const ReadSettings& settings, const ColumnMap& columns,
                         const std::function<void(SourceRecord&&)>& take) {
    Reader rd{file, settings, columns, {}, take};
    if (FirstRow(file.rows) >= file.rows.size()) return {};
    ReaderOf(format).read(rd);
    return std::move(rd.out);
}

void DateOrderTally::Add(std::string_view t) {
    int e = DateOrderEvidence(t);
    if (e == 1)
        ++dayFirst_;
    else if (e == 2)
        ++monthFirst_;
    else if (t.find('/') != std::string_view::npos ||
             (t.find('-') != std::string_view::npos && t.find('-') <= 2)) {
        // Counts dates that could be read either way, such as "3/4/2021". A separator at index 4,
        // as in "2021/03/04", means the year comes first and leaves nothing open.
        if (t.find('-') != 4 && t.find('/') != 4) ++open_;
    }
}

std::optional<DateOrder> DateOrderTally::Decision() const {
    if (dayFirst_ > monthFirst_) return DateOrder::DayMonthYear;
    if (monthFirst_ > dayFirst_) return DateOrder::MonthDayYear;
    // Both counts are equal here, so testing one for zero covers both. Two against two, or only
    // open dates, gives no decision.
    if (open_ == 0 && dayFirst_ == 0) return DateOrder::MonthDayYear; // no such dates: the order does not matter
    return std::nullopt;
}

} // namespace tukan::transfer
