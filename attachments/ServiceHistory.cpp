/*
 * Gathers the maintenance rows of the current vehicle and prints them as one document, each
 * service followed by its attached files. PrintServiceHistory runs the printer dialog, then hands
 * the rows from ServiceRows to a Job, which prints the heading, the rows and their attachments in
 * turn. The rows are copies, so the printing works from them and not from the table. An exception
 * on the way ends in one place, which reports it through the Job's handler and aborts the
 * document.
 */
#include "attachments/ServiceHistory.h"

#include "attachments/Attachments.h"
#include "attachments/Naming.h"
#include "attachments/RowFollow.h"
#include "platform/Handler.h"
#include "platform/Patterns.h"
#include "platform/Tr.h"
#include "storage/AppState.h"
#include "storage/Table.h"
#include "units/Units.h"

#include <algorithm>

namespace tukan::attachments {

namespace {

// Pixels of a printed page of an attachment: enough for a receipt's small print.
constexpr int kPictureWide = 1400;
constexpr int kPictureHigh = 1900;

// A column with no pattern, or of the text kind, comes back as stored; the other columns except
// the date go through the number pattern and the current units.
std::string Shown(const AppState& s, int column, const std::string& text) {
    if (column == MaintenanceColumn::Date) return ShowDate(text, s.CurrentUnits.dates, s.CurrentYear());
    const std::string pattern = ColumnFormat(Maintenance, column);
    if (pattern.empty() || KindOf(Maintenance, column) == ColumnKind::Text) return text;
    return ShowNumber(text, pattern, s.CurrentUnits);
}

class Job {
public:
    Job(AppState& s, Printer& p, PageSource& pages) : s_(s), p_(p), pages_(pages) {}

    // Steps start at 2 because the caller sets step 1 while the rows are gathered. With no rows
    // the heading still prints, with a count of 0.
    void Run(const std::vector<ServiceRow>& rows) {
        h_.Step(2);
        const std::string font = s_.PrinterFontName.empty() ? "Arial" : s_.PrinterFontName;
        if (!p_.SetFontName(font)) p_.SetFontName("Roman");
        const double size = s_.PrinterFontSize > 0 ? s_.PrinterFontSize : 10;
        h_.Step(3);
        // The title is 1.4 times the text size, so 10 gives 14; size and weight are set back
        // before the next line prints.
        p_.SetFontSize(size * 1.4);
        p_.SetBold(true);
        p_.Print(Fill(Tr("Attachments", "Service History of %1"), {s_.CurrentVehicle.Name}), true);
        p_.SetFontSize(size);
        p_.SetBold(false);
        const std::string today =
            FormatDateIn(s_.Today.Today(), "m/d/yyyy", s_.CurrentUnits.dates, s_.CurrentYear());
        p_.Print(Fill(TrN("Attachments", "License plate %1, %n service, printed %2",
                          "License plate %1, %n services, printed %2", static_cast<int>(rows.size())),
                      {s_.CurrentVehicle.LicensePlate, today}),
                 true);
        p_.EndLine();
        h_.Step(4);
        for (const ServiceRow& row : rows) Service(row);
        h_.Step(5);
        // Reached only when every row went through; an exception skips it and leaves the caller to
        // abort.
        p_.EndDocument();
    }

private:
    void Service(const ServiceRow& row) {
        // Columns count from 1 and the array from 0, so column 1 is cells[0].
        const auto cell = [&](int column) { return row.cells[static_cast<std::size_t>(column - 1)]; };
        p_.SetBold(true);
        std::string head = Shown(s_, MaintenanceColumn::Date, cell(MaintenanceColumn::Date));
        // The gap goes in only after a date, so a row without one starts with its service.
        if (!cell(MaintenanceColumn::Service).empty()) head += (head.empty() ? "" : "   ") + cell(MaintenanceColumn::Service);
        p_.Print(head, true);
        p_.SetBold(false);
        std::string line;
        for (int column : {MaintenanceColumn::Mileage, MaintenanceColumn::Mechanic, MaintenanceColumn::Cost}) {
            // An empty cell takes its heading with it, and the separator depends on what is
            // already in the line, so no stray gap is left.
            if (cell(column).empty()) continue;
            line += (line.empty() ? "" : "   ") + Heading(Maintenance, column, s_.CurrentUnits) + ": " +
                    Shown(s_, column, cell(column));
        }
        if (!line.empty()) p_.Print(line, true);
        if (!cell(MaintenanceColumn::Notes).empty())
            p_.Print(Heading(Maintenance, MaintenanceColumn::Notes) + ": " + cell(MaintenanceColumn::Notes), true);
        if (!row.names.empty()) {
            std::string list;
            for (const std::string& n : row.names) list += (list.empty() ? "" : ", ") + n;
            p_.Print(Fill(Tr("Attachments", "Attached: %1"), {list}), true);
            for (const std::string& n : row.names) File(n);
        }
        p_.EndLine();
    }

    void File(const std::string& name) {
        const auto path = FilePath(s_.Files, s_.CurrentVehicle.LicensePlate, name);
        const FileLook look = path ? Look(*path) : FileLook{};
        if (look.kind == FileLook::Kind::Missing) {
            p_.Print(Fill(Tr("Attachments", "%1: missing from the folder %2"),
                          {name, FolderName(s_.CurrentVehicle.LicensePlate)}),
                     true);
            return;
        }
        // Anything but a plain file counts as 0 pages without asking the page source, and so gets
        // the line below.
        const int count = look.kind == FileLook::Kind::File ? pages_.Pages(*path) : 0;
        if (count == 0) {
            p_.Print(Fill(Tr("Attachments", "%1: listed by name, its kind of file is not printed"), {name}), true);
            return;
        }
        for (int page = 0; page < count; ++page) {
            const Picture picture = pages_.Page(*path, page, kPictureWide, kPictureHigh);
            if (picture.Empty()) {
                p_.Print(Fill(Tr("Attachments", "%1, page %2: could not be drawn"), {name, std::to_string(page + 1)}),
                         true);
                // One page that fails is named and passed over; the pages after it still print.
                continue;
            }
            // As wide as the page, or as high as most of it.
            const double pageHigh = p_.PageHeight();
            double wide = p_.PrintableWidth();
            // Full width first, then the height limit, keeping the proportions: 1400 x 1900 pixels
            // at width 700 is 950 high; if the limit is 900, the width becomes 900 * 1400 / 1900,
            // about 663.
            double high = wide * picture.height / picture.width;
            const double most = pageHigh - 2 * p_.LineHeight();
            if (high > most) {
                high = most;
                wide = high * picture.width / picture.height;
            }
            // Caption and picture are measured together, so the name is not left at the foot of
            // one page with its picture on the next.
            if (p_.CurrentY() + p_.LineHeight() + high > pageHigh) p_.NewPage();
            p_.Print(count == 1 ? name
                                : Fill(Tr("Attachments", "%1, page %2 of %3"),
                                       {name, std::to_string(page + 1), std::to_string(count)}),
                     true);
            p_.PrintPicture(picture, wide, high);
            p_.EndLine();
        }
    }

    AppState& s_;
    Printer& p_;
    PageSource& pages_;

public:
    // Public because PrintServiceHistory sets the first step and reports failures from outside the
    // class.
    Handler h_{s_.Prompt, Tr("Attachments", "Error printing the service history: ")};
};

} // namespace

std::vector<ServiceRow> ServiceRows(AppState& s) {
    std::vector<ServiceRow> out;
    auto add = [&](const TableStore& table, const RowLinks& links) {
        for (int r = 1; r <= kTableRows; ++r) {
            // Empty rows are dropped, so a place in the result is not a row number of the table.
            if (table.RowEmpty(r)) continue;
            ServiceRow row;
            for (int c = 1; c <= kStoredColumns; ++c) row.cells[static_cast<std::size_t>(c - 1)] = table.Text(c, r);
            // The links are indexed by the row number itself, unlike the cells. Names waiting for
            // a row that is gone are not in this list and do not print.
            row.names = links.rows[static_cast<std::size_t>(r)];
            out.push_back(std::move(row));
        }
    };
    if (s.CurrentMode == Maintenance) {
        add(s.TableData, s.Attachments);
        return out;
    }
    TableFileRead read = ReadVehicleTable(s.Files, s.CurrentVehicle.LicensePlate, Maintenance, s.CurrentYear());
    TableStore table;
    int r = 1;
    for (const TableFileRow& row : read.File.Rows) {
        for (int c = 1; c <= kStoredColumns; ++c) table.At(c, r) = row[static_cast<std::size_t>(c - 1)];
        ++r;
    }
    // The rows must be in the table before this, since Resolve matches links to rows by content.
    add(table, Resolve(ReadLinks(s.Files, s.CurrentVehicle.LicensePlate).links, Maintenance, table));
    return out;
}

void PrintServiceHistory(AppState& s, Printer& p, PageSource& pages) {
    try {
        if (!p.Setup()) return;
    } catch (...) {
        return;
    }
    ScopedBusyCursor busy(s.Prompt);
    // Made outside the try block so that its handler is still there to report in the catch.
    Job job(s, p, pages);
    try {
        job.h_.Step(1);
        job.Run(ServiceRows(s));
    } catch (...) {
        job.h_.Report();
        // The failure is already reported, so a second one from aborting is swallowed.
        try {
            p.AbortDocument();
        } catch (...) {
        }
    }
}

} // namespace tukan::attachments
