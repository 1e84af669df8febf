/*
 * Reads the kept versions of a data file, compares each with the current rows, words the
 * differences and puts a chosen version back. Bytes become rows through RowsOf, rows become
 * differences through CompareRows, and a CellStyle changes only how cells are shown, never how
 * they compare. VersionLines builds the list without reading any version; CompareVersion then
 * fills in one line at a time. Failures while comparing are noted in the line, whereas those while
 * restoring reach the caller.
 */
#include "history/VersionsLogic.h"

#include "platform/Tr.h"
#include "history/RowDiff.h"

#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/Records.h"
#include "storage/AppState.h"
#include "storage/OutsideChange.h"
#include "storage/Table.h"
#include "units/UnitsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <memory>
#include <unordered_map>

namespace tukan {

namespace {

// A row with no cells at all counts as empty too.
bool Empty(const RecordRow& row) {
    return std::all_of(row.begin(), row.end(), [](const std::string& t) { return t.empty(); });
}

std::string ReadWhole(const std::filesystem::path& p) {
    // A version is a file of the history itself: a link put in its place
    // since it was listed is not followed.
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    // ELOOP is how O_NOFOLLOW reports a link; every other failed open is given as a missing file.
    if (fd < 0) throw Failure(errno == ELOOP ? err::PathFileAccess : err::FileNotFound);
    struct stat st {};
    // The check is made on the open descriptor, so the file tested is the file read. O_NONBLOCK
    // above keeps the open from hanging on a pipe, which is then turned away here.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw Failure(err::PathFileAccess);
    }
    std::string data;
    char buf[65536];
    for (ssize_t got; (got = ::read(fd, buf, sizeof buf)) != 0;) {
        if (got < 0) {
            if (errno == EINTR) continue;
            // close may overwrite errno, so it is saved first.
            const int e = errno;
            ::close(fd);
            throw Failure::FromErrno(e);
        }
        data.append(buf, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return data;
}

// Without a style the cells appear as stored. The cells "A", "", "" join to "A |  | ", and the
// loop cuts that back to "A" in two rounds.
std::string Line(const RecordRow& row, const CellStyle& style) {
    std::string s;
    for (std::size_t i = 0; i < row.size(); ++i) s += (i ? " | " : "") + (style ? style(row, i) : row[i]);
    // Trailing empty columns say nothing.
    while (s.size() >= 3 && s.compare(s.size() - 3, 3, " | ") == 0) s.resize(s.size() - 3);
    return s;
}

} // namespace

std::vector<RecordRow> RowsOf(const VersionedFile& file, const std::string& bytes, int year) {
    std::vector<RecordRow> rows;
    if (file.kind == VersionedFile::Kind::Table) {
        // A parse error in read is not raised here, so the rows before the damage can still be
        // compared; RestoreTableVersion is stricter.
        const TableFileRead read = ParseTableFile(bytes, year);
        for (const TableFileRow& r : read.File.Rows) {
            RecordRow row;
            for (const Cell& c : r) row.push_back(c.text);
            if (!Empty(row)) rows.push_back(std::move(row));
        }
        return rows;
    }
    RecordReader in{bytes};
    try {
        while (!in.AtEnd()) {
            RecordRow row;
            // When NextText throws partway through a record, the half-filled row is dropped and
            // the complete ones before it are kept.
            for (int i = 0; i < 4; ++i) row.push_back(in.NextText());
            if (!Empty(row)) rows.push_back(std::move(row));
        }
    } catch (const Failure&) {
    }
    return rows;
}

// Example: version A, B, C against current A, X, C, D. A and C are common; B and X meet in the gap
// between them and become one changed pair, and D after C is added.
RowChanges CompareRows(const std::vector<RecordRow>& a, const std::vector<RecordRow>& b) {
    // Equal rows get equal numbers, so the search compares numbers, not texts.
    std::unordered_map<std::string, int> numbers;
    // Both calls share the numbers map, which is what makes na and nb comparable.
    auto numbered = [&](const std::vector<RecordRow>& rows) {
        std::vector<int> out;
        out.reserve(rows.size());
        std::string key;
        for (const RecordRow& row : rows) {
            key.clear();
            // The separator after each cell keeps "ab", "c" apart from "a", "bc".
            for (const std::string& t : row) (key += t) += '\x1f';
            out.push_back(numbers.try_emplace(key, static_cast<int>(numbers.size())).first->second);
        }
        return out;
    };
    const std::vector<int> na = numbered(a), nb = numbered(b);
    // The longest run of rows both have in the same order; what lies between
    // its rows was removed, added or, paired up, changed.
    const CommonItems common = CommonSubsequence(na, nb);
    RowChanges out;
    // Pointers into a and b, so rows are copied only once flush has sorted them.
    std::vector<const RecordRow*> gone, come;
    auto flush = [&] {
        // Rows of one gap are paired by position, not likeness: three gone and one come give one
        // changed and two removed.
        const std::size_t pairs = std::min(gone.size(), come.size());
        for (std::size_t k = 0; k < pairs; ++k) out.changed.emplace_back(*gone[k], *come[k]);
        for (std::size_t k = pairs; k < gone.size(); ++k) out.removed.push_back(*gone[k]);
        for (std::size_t k = pairs; k < come.size(); ++k) out.added.push_back(*come[k]);
        gone.clear();
        come.clear();
    };
    const std::size_t n = a.size(), m = b.size();
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && !common.inA[i]) {
            gone.push_back(&a[i++]);
        } else if (j < m && !common.inB[j]) {
            come.push_back(&b[j++]);
        } else {
            // A common row on both sides ends the gap. inA and inB mark equally many rows in the
            // same order, so i and j are both in range here.
            flush();
            ++i;
            ++j;
        }
    }
    // The gap after the last common row has nothing else to close it.
    flush();
    return out;
}

std::string ChangesSummary(const RowChanges& c) {
    if (c.None()) return Tr("History", "the same as now");
    std::vector<std::string> parts;
    const int added = int(c.added.size()), removed = int(c.removed.size()), changed = int(c.changed.size());
    if (added) parts.push_back(TrN("History", "%n added", "%n added", added));
    if (removed) parts.push_back(TrN("History", "%n removed", "%n removed", removed));
    if (changed) parts.push_back(TrN("History", "%n changed", "%n changed", changed));
    switch (parts.size()) {
    case 1: return Fill(Tr("History", "%1 since"), {parts[0]});
    case 2: return Fill(Tr("History", "%1, %2 since"), {parts[0], parts[1]});
    // None() was handled above, so parts is never empty and this case means all three.
    default: return Fill(Tr("History", "%1, %2, %3 since"), {parts[0], parts[1], parts[2]});
    }
}

CellStyle RowStyle(const AppState& s, const VersionedFile& file) {
    const int year = s.CurrentYear();
    if (file.kind == VersionedFile::Kind::Table) {
        // An empty style makes Line show the stored text, which needs no conversion under default
        // units.
        if (!IsAnyTableMode(file.mode) || s.CurrentUnits.IsDefault()) return {};
        const int mode = file.mode;
        const VehicleUnits units = s.CurrentUnits;
        // Captures copies, so a later change of the current vehicle does not alter a style already
        // made. The list style below instead points at s.Files, so the state must outlive it.
        return [mode, units, year](const RecordRow& row, std::size_t c) {
            return StoredCellShown(mode, static_cast<int>(c) + 1, row[c], units, year);
        };
    }
    // Name, plate, start date, start mileage: each vehicle's units read once, when first shown.
    auto known = std::make_shared<std::map<std::string, VehicleUnits>>();
    const FileSystem* files = &s.Files;
    return [known, files, year](const RecordRow& row, std::size_t c) -> std::string {
        // Only the date and mileage columns are converted, and that needs the plate in row[1]; a
        // short row is shown as stored.
        if ((c != 2 && c != 3) || row.size() < 4) return row[c];
        auto it = known->find(row[1]);
        // The map is behind a shared_ptr because std::function copies its target: all copies of
        // the style use one cache.
        if (it == known->end()) it = known->emplace(row[1], QuietVehicleUnits(*files, row[1])).first;
        return c == 2 ? ShowDate(row[c], it->second.dates, year) : EditText(row[c], it->second.mark);
    };
}

std::string ChangesText(const RowChanges& c, const CellStyle& style) {
    if (c.None()) return Tr("History", "This version holds the same rows as now.");
    std::string s;
    for (const auto& r : c.added) s += "+ " + Line(r, style) + "\n";
    for (const auto& r : c.removed) s += "- " + Line(r, style) + "\n";
    for (const auto& [was, now] : c.changed)
        s += Fill(Tr("History", "~ %1\n  now %2\n"), {Line(was, style), Line(now, style)});
    return s;
}

std::string WhenText(VersionTime when, DateOrder order) {
    using namespace std::chrono;
    const local_days day = floor<days>(when);
    const year_month_day ymd{day};
    // What is left after whole days is the time of day: 50589 seconds gives 14:03:09.
    const hh_mm_ss<seconds> t{when - day};
    const auto y = static_cast<int>(ymd.year());
    const auto m = static_cast<unsigned>(ymd.month()), d = static_cast<unsigned>(ymd.day());
    char date[24];
    switch (order) {
    case DateOrder::DayMonthYear: std::snprintf(date, sizeof date, "%u/%u/%04d", d, m, y); break;
    case DateOrder::YearMonthDay: std::snprintf(date, sizeof date, "%04d-%02u-%02u", y, m, d); break;
    default: std::snprintf(date, sizeof date, "%u/%u/%04d", m, d, y); break;
    }
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s %02d:%02d:%02d", date, static_cast<int>(t.hours().count()),
                  static_cast<int>(t.minutes().count()), static_cast<int>(t.seconds().count()));
    return buf;
}

std::vector<VersionLine> VersionLines(const AppState& s, const VersionedFile& file) {
    std::vector<VersionLine> lines;
    for (const Version& v : ListVersions(s.Files.Folder(), file.fileName))
        lines.push_back({v, WhenText(v.when, s.CurrentUnits.dates)});
    return lines;
}

RowChanges CompareVersion(const AppState& s, const VersionedFile& file, VersionLine& line,
                          const std::vector<RecordRow>& current) {
    // Set before the read, so a version that cannot be read counts as compared too.
    line.compared = true;
    try {
        const std::vector<RecordRow> rows = RowsOf(file, ReadWhole(line.version.path), s.CurrentYear());
        RowChanges changes = CompareRows(rows, current);
        line.rows = static_cast<int>(rows.size());
        line.summary = ChangesSummary(changes);
        return changes;
    } catch (const Failure&) {
        line.rows = -1; // removed meanwhile
        line.summary = Tr("History", "cannot be read");
        return {};
    }
}

// Rows and columns of TableData count from 1. Empty rows are skipped as in RowsOf, or blank lines
// would show up as differences.
std::vector<RecordRow> OpenTableRows(const AppState& s) {
    std::vector<RecordRow> rows;
    for (int r = 1; r <= kTableRows; ++r) {
        if (s.TableData.RowEmpty(r)) continue;
        RecordRow row;
        for (int c = 1; c <= kStoredColumns; ++c) row.push_back(s.TableData.Text(c, r));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<RecordRow> FileRows(AppState& s, const VersionedFile& file) {
    // With no file there are no current rows, so every row of a version counts as removed.
    if (!s.Files.Exists(file.fileName)) return {};
    return RowsOf(file, s.Files.Read(file.fileName), s.CurrentYear());
}

std::string VersionBytes(const Version& v) { return ReadWhole(v.path); }

bool RestoreVehicleListVersion(AppState& s, const std::string& listFile, const std::string& bytes) {
    if (RefusedReadOnly(s)) return false;
    switch (AskAboutOutsideChange(s, listFile, Tr("History", "the vehicle list"), Tr("History", "show the list as it is now"))) {
    case OutsideChange::Cancel:
    // Reload ends like Cancel: nothing is written and the caller gets false.
    case OutsideChange::Reload: return false;
    default: break;
    }
    s.Files.Write(listFile, bytes);
    return true;
}

void RestoreTableVersion(AppState& s, const std::string& bytes) {
    TableFileRead read = ParseTableFile(bytes, s.CurrentYear());
    // Thrown before Clear, so a damaged version leaves the open table untouched.
    if (read.Error) throw *read.Error;
    s.TableData.Clear();
    PutTableRows(s, read.File.Rows);
    s.DataChanged = 1;
}

} // namespace tukan
