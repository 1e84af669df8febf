/*
 * Turns tables and reminders into CSV text and writes them beside each other in a folder.
 * ExportTables drives the run: for each mode TableRows supplies the rows, ExportTable builds the
 * bytes, warnings and attachment names, and the bytes go to the folder before the summary mentions
 * them. Writing holds the choice between the plain and the vehicle's style, and the tables, the
 * reminders and the dialog's sample texts all format through it. Attached files are copied after
 * the tables, because the list of them is gathered while rows are written.
 */
#include "transfer/Export.h"
#include "storage/TableEnergy.h"

#include "attachments/Attachments.h"

#include "platform/Characters.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/Handler.h"
#include "platform/Tr.h"
#include "platform/Values.h"
#include "reminders/RemindersBook.h"
#include "storage/AppState.h"
#include "storage/Table.h"
#include "transfer/Csv.h"
#include "storage/CellValues.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace tukan::transfer {

// Reads From first and stops at the first text that is no date, so refusedBox names one box and To
// goes unread when From is refused. refusedBox stays 0 when both boxes are blank or hold dates.
TypedRange ReadExportRange(std::string_view from, std::string_view to, DateOrder order, int year) {
    TypedRange r;
    int box = 0;
    for (auto [text, date] : {std::pair{from, &r.from}, {to, &r.to}}) {
        ++box;
        const std::string_view t = Trim(text);
        if (t.empty()) continue;
        *date = ReadTypedDate(t, order, year);
        if (!*date) {
            r.refusedBox = box;
            r.refusal = DateRefusal(t, order, year);
            return r;
        }
    }
    return r;
}

std::string ExportFileName(const std::string& plate, int mode) { return plate + " - " + TableName(mode) + ".csv"; }

// The English texts are in force while the name is put together, so the file's name does not
// follow the display language. The dialog's check for existing files and ExportTables both call
// this overload and must get the same name.
std::string ExportFileName(const std::string& plate, int mode, const VehicleUnits& units) {
    const EnglishTexts english;
    return plate + " - " + TableName(mode, units) + ".csv";
}

// Column c lands at index c - 1. ExportTable relies on that order when it names a column in a
// warning, and the fuel tables' Cost comes last because its figure is also pushed last.
std::vector<std::string> ExportHeadings(int mode, const VehicleUnits& units) {
    const EnglishTexts english;
    std::vector<std::string> h;
    for (int c = 1; c <= ColumnCount(mode); ++c) h.push_back(Heading(mode, c, units));
    if (IsFuelMode(mode)) h.push_back("Cost");
    return h;
}

namespace {

bool IsNumberColumn(int mode, int c) { return KindOf(mode, c) == ColumnKind::Number; }

// How the figures and dates of a file are written: plain, or as the vehicle writes them.
struct Writing {
    bool styled;
    DecimalMark mark;
    DateOrder order;
    int year;

    Writing(const ExportOptions& o, const VehicleUnits& u, int currentYear)
        : styled(o.vehicleStyle), mark(u.mark), order(u.dates), year(currentYear) {}

    // A spreadsheet that reads a decimal comma splits its fields at semicolons.
    char Separator() const { return styled && mark == DecimalMark::Comma ? ';' : ','; }
    // A plain number ("1234.5", no grouping) in the file's mark.
    std::string Number(std::string plain) const {
        // Swapping every point is right only because the text carries no grouping: "1234.5"
        // becomes "1234,5".
        if (styled && mark == DecimalMark::Comma) std::replace(plain.begin(), plain.end(), '.', ',');
        return plain;
    }
    // The plain form pads month and day with zeros, so 5 April 2025 gives "2025-04-05". The
    // vehicle's form follows its date order instead.
    std::string DateText(const Date& d) const {
        if (styled) return FormatDateIn(d, "m/d/yyyy", order, year);
        char buf[16];
        std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(d.year()), static_cast<unsigned>(d.month()),
                      static_cast<unsigned>(d.day()));
        return buf;
    }
};

// Counts the digits straight after the first point and stops at anything else, so it serves both
// for a cell's text and for a grid format. "12.50" gives 2; "12" and "12." give 0.
int DecimalsOf(std::string_view text) {
    const auto point = text.find('.');
    if (point == std::string_view::npos) return 0;
    int n = 0;
    for (std::size_t i = point + 1; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++n;
    return n;
}

// The one form of each number column: the decimals the grid shows it with,
// or more where a cell holds more, so that no digit typed is lost.
std::array<int, kStoredColumns + 1> ColumnDecimals(const std::vector<TableRow>& rows, int mode) {
    // Indexed by column number from 1, so slot 0 is unused and slot 1, the date column, stays 0,
    // as do columns that hold text.
    std::array<int, kStoredColumns + 1> d{};
    for (int c = 2; c <= kStoredColumns; ++c) {
        if (!IsNumberColumn(mode, c)) continue;
        // The grid's format is the minimum and a longer cell widens the whole column. With two
        // decimals in the format and one cell "3.4567", the column gets four, and a cell "3.5" is
        // then written with four as well.
        d[static_cast<std::size_t>(c)] = DecimalsOf(ColumnFormat(mode, c));
        for (const auto& row : rows) {
            const std::string& t = row[static_cast<std::size_t>(c - 1)];
            if (IsNumber(t)) d[static_cast<std::size_t>(c)] = std::max(d[static_cast<std::size_t>(c)], DecimalsOf(t));
        }
        // Nine is the ceiling however long a cell's fraction is; a cell with twelve decimals does
        // not widen the column past it.
        d[static_cast<std::size_t>(c)] = std::min(d[static_cast<std::size_t>(c)], 9);
    }
    return d;
}

} // namespace

// The sample figure and date pass through the same Writing that the export uses, so the dialog
// shows what the file will hold. The words about semicolons follow Separator(), which means a
// vehicle with a decimal point is promised commas in its own style too.
std::string ExportFormChoice(bool vehicleStyle, const VehicleUnits& units) {
    ExportOptions o;
    o.vehicleStyle = vehicleStyle;
    const Writing w(o, units, 0);
    const std::string number = w.Number("1234.5"), date = w.DateText(std::chrono::year{2025} / 4 / 15);
    if (!vehicleStyle)
        return Fill(Tr("Transfer", "Plain numbers, as any program reads them back: %1 and %2, commas between the fields"),
                    {number, date});
    return Fill(w.Separator() == ';'
                    ? Tr("Transfer", "As this vehicle writes numbers, for a spreadsheet: %1 and %2, semicolons between the fields")
                    : Tr("Transfer", "As this vehicle writes numbers, for a spreadsheet: %1 and %2, commas between the fields"),
                {number, date});
}

// Builds the whole file in memory and writes nothing to disk. Cells that do not fit their column
// are kept and reported in warnings; only empty rows and rows outside the date range are dropped.
ExportedTable ExportTable(const std::vector<TableRow>& rows, int mode, const ExportOptions& o, int year,
                          const VehicleUnits& units) {
    ExportedTable out;
    // The mark has to be the first bytes of the file, so it is set before the heading record is
    // appended.
    if (o.byteOrderMark) out.bytes = "\xEF\xBB\xBF";
    auto headings = ExportHeadings(mode, units);
    // Takes a row's position from 1 and gives null when no names were passed or the list is
    // shorter than the rows, so callers must test the result.
    const auto namesOf = [&](int index) -> const std::vector<std::string>* {
        if (!o.attachments || index < 1 || index > static_cast<int>(o.attachments->size())) return nullptr;
        return &(*o.attachments)[static_cast<std::size_t>(index - 1)];
    };
    bool attachments = false;
    // Decided before the heading line is written, since the headings and every record must have
    // the same number of fields. Rows the date range later drops count here too, so the column can
    // appear with nothing in it.
    for (int i = 1; i <= static_cast<int>(rows.size()); ++i) attachments = attachments || (namesOf(i) && !namesOf(i)->empty());
    if (attachments) headings.push_back("Attachments");
    const Writing w(o, units, year);
    AppendCsvRecord(out.bytes, headings, w.Separator());
    // Fuel and maintenance tables store six columns, the others three; cells past that count are
    // not written.
    const int stored = IsFuelMode(mode) || mode == Maintenance ? 6 : 3;
    const auto decimals = ColumnDecimals(rows, mode);
    int outside = 0;
    int index = 0;
    for (const auto& row : rows) {
        // Counted before any row is skipped, so warnings and attachment names refer to the
        // position in rows and not to the record's place in the file.
        ++index;
        bool empty = true;
        for (int c = 0; c < 6; ++c) empty = empty && BlankCell(row[static_cast<std::size_t>(c)]);
        if (empty) continue;
        std::vector<std::string> fields;
        auto date = ParseDate(row[0], year);
        // Both ends are inclusive: with From at 2025-04-15 a row of that day stays. Once either
        // end is set, a row whose date cannot be read counts as outside; with no range it is kept
        // and its text is written as it stands.
        if (o.from || o.to) {
            if (!date || (o.from && *date < *o.from) || (o.to && *date > *o.to)) {
                ++outside;
                continue;
            }
        }
        if (date) {
            fields.push_back(w.DateText(*date));
        } else {
            fields.push_back(BlankCell(row[0]) ? "" : row[0]);
        }
        for (int c = 2; c <= stored; ++c) {
            std::string t = row[static_cast<std::size_t>(c - 1)];
            if (IsNumberColumn(mode, c) && !BlankCell(t)) {
                const double value = CellValue(t);
                // Three cases: a number in range takes the column's decimals, so "1234.5" at two
                // decimals becomes "1234.50", or "1234,50" with a decimal comma; a number out of
                // range keeps its own digits; anything else stays as text with a warning.
                if (IsNumber(t) && InRange(value)) {
                    t = w.Number(Fixed(value, decimals[static_cast<std::size_t>(c)]));
                } else if (IsNumber(t)) {
                    // Grouping has to go before Number() swaps the mark. Otherwise "1,234.5" would
                    // turn into "1,234,5" in a file with a decimal comma.
                    std::string plain;
                    for (char ch : t) {
                        if (ch != ',' && ch != ' ' && ch != '\t') plain += ch;
                    }
                    t = w.Number(plain);
                } else {
                    out.warnings.push_back(Fill(Tr("Export", "Row %1, %2: \"%3\" is not a number and is written as text"),
                                                {std::to_string(index), headings[static_cast<std::size_t>(c - 1)], t}));
                }
            }
            fields.push_back(t);
        }
        if (IsFuelMode(mode)) {
            // Looks up fill-ups in rows, not among the records written, so a span can still draw
            // on a fill-up that the date range left out.
            auto at = [&rows](int i) {
                const TableRow& r = rows[static_cast<std::size_t>(i)];
                return FillUpFigures(r[1], r[2], r[3], r[4], r[5]);
            };
            const auto f = at(index - 1);
            // Economy and cost per mile as the grid shows them, over the fill-up's span.
            const auto span = SpanEndingAt<double>(index - 1, 0, at);
            // A figure the column's form cannot hold goes out as the grid shows it.
            auto derived = [&](std::optional<double> value, int decimals, int column) -> std::string {
                // A missing figure becomes an empty field rather than no field, which keeps the
                // later columns in place.
                if (!value) return "";
                if (InRange(*value)) return w.Number(Fixed(*value, decimals));
                out.warnings.push_back(
                    Fill(Tr("Export", "Row %1, %2: too large for the column's form and written as the grid shows it"),
                         {std::to_string(index), headings[static_cast<std::size_t>(column)]}));
                return w.Number(PlainDecimal(*value));
            };
            // The last argument is the heading's index from 0, used only in the warning: the six
            // stored columns take 0 to 5, so Miles is 6 and Cost is 9.
            fields.push_back(derived(f.ShownMiles(), 1, 6));
            const auto mpg = span ? span->Mpg() : std::nullopt;
            // mpg has a value only when span has one, so span is not dereferenced empty. Units
            // other than the default work the economy out again from the span's miles and gallons.
            const auto economy = units.IsDefault() || !mpg ? mpg : EconomyOf(span->miles, span->gallons, units);
            fields.push_back(derived(economy, 2, 7));
            fields.push_back(derived(span ? span->CostPerMile() : std::nullopt, 3, 8));
            fields.push_back(derived(f.ShownCost(), 2, 9));
        }
        if (attachments) {
            // A row without names still gets its field. Names are collected for copying only here,
            // past the date filter, so files of rows left out are not copied.
            const auto* names = namesOf(index);
            fields.push_back(names ? AttachmentsCell(*names) : "");
            if (names) out.attached.insert(out.attached.end(), names->begin(), names->end());
        }
        AppendCsvRecord(out.bytes, fields, w.Separator());
        ++out.rows;
    }
    if (outside > 0)
        out.warnings.push_back(
            TrN("Export", "%n row outside the date range left out", "%n rows outside the date range left out", outside));
    return out;
}

std::string AttachmentsExportName(const std::string& plate) { return plate + " - Attachments"; }

std::string AttachmentsCell(const std::vector<std::string>& names) {
    std::string cell;
    for (const std::string& n : names) cell += (cell.empty() ? "" : " | ") + n;
    return cell;
}

// Splits at each bar and trims, dropping empty pieces. For "a | b" the pieces are "a " and " b";
// the start then moves to 6, past the size of 5, and the loop ends. An empty cell gives no names.
std::vector<std::string> AttachmentsOfCell(std::string_view cell) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= cell.size()) {
        std::size_t bar = cell.find('|', start);
        if (bar == std::string_view::npos) bar = cell.size();
        const std::string_view n = Trim(cell.substr(start, bar - start));
        if (!n.empty()) names.emplace_back(n);
        start = bar + 1;
    }
    return names;
}

std::string RemindersExportName(const std::string& plate) { return plate + " - Reminders.csv"; }

std::optional<ExportedTable> ExportReminders(AppState& state, const ExportOptions& o) {
    // The file's words (headings, tables, what is left) in its one form.
    EnglishTexts english;
    reminders::RemindersBook book(state);
    if (book.Rows().empty()) return std::nullopt;
    ExportedTable out;
    if (o.byteOrderMark) out.bytes = "\xEF\xBB\xBF";
    std::vector<std::string> headings;
    for (const char* h : {"Reminder", "Table", "Due Date", "Due [Mileage]", "Repeat Months", "Repeat [Miles]", "Schedule",
                          "Due Soon Days", "Due Soon [Miles]", "Last Done", "Last Done [Mileage]", "Left"})
        headings.push_back(UnitLabel(h, state.CurrentUnits));
    const Writing w(o, state.CurrentUnits, state.CurrentYear());
    AppendCsvRecord(out.bytes, headings, w.Separator());
    auto date = [&w](const std::optional<Date>& d) { return d ? w.DateText(*d) : std::string(); };
    auto number = [&w](const std::optional<double>& v) { return v ? w.Number(PlainDecimal(*v)) : std::string(); };
    for (const reminders::RemindersBook::Row& row : book.Rows()) {
        const reminders::Reminder& r = book.At(row.Index);
        // The fields must keep the order of the headings above. Repeats of zero or less are left
        // blank, while SoonDays is optional, so a set value of 0 is written as "0".
        AppendCsvRecord(out.bytes,
                        {r.Text, row.Table, date(r.DueDate), number(r.DueMileage),
                         r.RepeatMonths > 0 ? std::to_string(r.RepeatMonths) : "",
                         r.RepeatMiles > 0 ? w.Number(PlainDecimal(r.RepeatMiles)) : "",
                         r.Repeat == reminders::Schedule::Fixed ? "fixed" : "from done",
                         r.SoonDays ? std::to_string(*r.SoonDays) : "", number(r.SoonMiles), date(r.LastDoneDate),
                         number(r.LastDoneMileage), row.Left},
                        w.Separator());
        ++out.rows;
    }
    // Ended only after the last record, so the headings and fields are all in the file's language
    // and the note fetched next is not bound to it.
    english.End();
    if (!book.Note().empty()) out.warnings.push_back(book.Note());
    return out;
}

// The open table comes from memory, so the export holds what the grid holds now; the others are
// read from their files. Both ways yield cells counted from 0, though the store counts columns
// from 1.
std::vector<TableRow> TableRows(AppState& state, int mode) {
    std::vector<TableRow> rows;
    auto take = [&](const TableStore& t) {
        for (int r = 1; r <= kTableRows; ++r) {
            if (t.RowEmpty(r)) continue;
            TableRow row;
            for (int c = 1; c <= 6; ++c) row[static_cast<std::size_t>(c - 1)] = t.Text(c, r);
            rows.push_back(row);
        }
    };
    if (mode == state.CurrentMode) {
        take(state.TableData);
        return rows;
    }
    TableFileRead read = ReadVehicleTable(state.Files, state.CurrentVehicle.LicensePlate, mode, state.CurrentYear());
    // A table that cannot be read is never written out as an empty one.
    if (read.Error) throw *read.Error;
    for (const TableFileRow& row : read.File.Rows) {
        TableRow texts;
        bool empty = true;
        for (int c = 0; c < kStoredColumns; ++c) {
            texts[static_cast<std::size_t>(c)] = row[static_cast<std::size_t>(c)].text;
            empty = empty && row[static_cast<std::size_t>(c)].IsEmpty();
        }
        if (!empty) rows.push_back(std::move(texts));
    }
    return rows;
}

ExportSummary ExportTables(AppState& state, FileSystem& folder, const std::vector<int>& modes, const ExportOptions& o) {
    ExportSummary sum;
    const std::string& plate = state.CurrentVehicle.LicensePlate;
    // Checked before anything is written, because the plate begins the name of every file and of
    // the attachments folder.
    if (!IsSafePlate(plate)) {
        sum.failed = true;
        sum.text = Tr("Export", "The vehicle's license plate cannot name a file.");
        return sum;
    }
    ScopedBusyCursor busy(state.Prompt);
    std::vector<std::string> attached;
    for (int m : modes) {
        const std::string name = ExportFileName(plate, m, state.CurrentUnits);
        // Each table has its own try, so one that fails is noted in the summary and the rest are
        // still exported.
        try {
            // withNames keeps only a pointer to this list, so the list must live until ExportTable
            // returns.
            const std::vector<std::vector<std::string>> names = attachments::NamesByRow(state, m);
            ExportOptions withNames = o;
            withNames.attachments = &names;
            ExportedTable t =
                ExportTable(TableRows(state, m), m, withNames, state.CurrentYear(), TableUnits(state.CurrentUnits, m));
            // Comes before the lists and the summary are extended: if the write throws, the table
            // is not listed as exported and its attachments are not queued for copying.
            folder.Write(name, t.bytes);
            attached.insert(attached.end(), t.attached.begin(), t.attached.end());
            sum.files.push_back(name);
            sum.text += Fill(TrN("Export", "%1: %n row", "%1: %n rows", t.rows), {name}) + "\r\n";
            for (const auto& w : t.warnings) sum.text += "  " + w + "\r\n";
        } catch (...) {
            sum.failed = true;
            sum.text += ErrorMessage(Fill(Tr("Export", "Error exporting %1: "), {name}), CurrentFailure()) + "\r\n";
        }
    }
    if (o.attachmentFiles && !attached.empty()) {
        const std::string name = AttachmentsExportName(plate);
        const attachments::CopiedOut copied =
            attachments::CopyOut(state, attached, folder.Folder() / name);
        sum.text += Fill(TrN("Export", "%1: %n file", "%1: %n files", copied.copied), {name}) + "\r\n";
        // A missing attachment is only reported; the export counts as failed only when the copying
        // itself does.
        for (const auto& w : copied.missing) sum.text += "  " + Fill(Tr("Export", "%1: missing, not copied"), {w}) + "\r\n";
        if (copied.failed) {
            sum.failed = true;
            sum.text += copied.failure + "\r\n";
        }
    }
    if (o.reminders) {
        const std::string name = RemindersExportName(plate);
        try {
            // A vehicle without reminders gets no file and no line in the summary.
            if (auto t = ExportReminders(state, o)) {
                folder.Write(name, t->bytes);
                sum.files.push_back(name);
                sum.text += Fill(TrN("Export", "%1: %n reminder", "%1: %n reminders", t->rows), {name}) + "\r\n";
                for (const auto& w : t->warnings) sum.text += "  " + w + "\r\n";
            }
        } catch (...) {
            sum.failed = true;
            sum.text += ErrorMessage(Fill(Tr("Export", "Error exporting %1: "), {name}), CurrentFailure()) + "\r\n";
        }
    }
    return sum;
}

} // namespace tukan::transfer
