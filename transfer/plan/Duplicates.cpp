/*
 * Decides whether an incoming row is one the table already holds. Match files a table's rows by
 * day the first time that table is asked about, then compares the incoming row with that day's
 * rows alone, through SameTripFillUp when the odometer came from a trip and through SameRow
 * otherwise. The index is not refreshed, so the existing rows must stay as they are after the
 * first call.
 */
#include "transfer/plan/Duplicates.h"
#include "platform/Characters.h"

#include "storage/CellValues.h"
#include "transfer/Convert.h"

#include <cmath>

namespace tukan::transfer {

namespace {

bool SameDate(const std::string& a, const std::string& b, int year) {
    auto x = ParseDate(a, year), y = ParseDate(b, year);
    if (!x || !y) return a == b;
    return *x == *y;
}

// A blank cell equals only another blank, so a missing figure does not pass for a zero.
bool SameNumber(const std::string& a, const std::string& b, double tolerance) {
    auto ea = a.find_first_not_of(' ') == std::string::npos, eb = b.find_first_not_of(' ') == std::string::npos;
    if (ea || eb) return ea == eb;
    return std::fabs(CellValue(a) - CellValue(b)) < tolerance;
}

long DayOf(const Date& d) { return static_cast<long>(std::chrono::sys_days{d}.time_since_epoch().count()); }

} // namespace

bool SameRow(int mode, const TableRow& a, const TableRow& b, int year) {
    if (!SameDate(a[0], b[0], year)) return false;
    if (mode == Gasoline) return SameNumber(a[2], b[2], 0.05) && SameNumber(a[3], b[3], 0.0005);
    if (mode == Maintenance)
        return SameNumber(a[4], b[4], 0.005) && LowerText(Trim(a[2])) == LowerText(Trim(b[2]));
    return SameNumber(a[2], b[2], 0.005) && LowerText(Trim(a[1])) == LowerText(Trim(b[1]));
}

bool SameTripFillUp(const TableRow& a, const TableRow& b, int year) {
    if (!SameDate(a[0], b[0], year) || !SameNumber(a[3], b[3], 0.0005)) return false;
    if (Trim(b[1]).empty() || Trim(b[2]).empty()) return false;
    // Both readings may have shifted, but not their difference: 10,000 to 10,300 matches 9,700 to
    // 10,000, since both are 300.
    return std::fabs((CellValue(a[2]) - CellValue(a[1])) - (CellValue(b[2]) - CellValue(b[1]))) < 0.05;
}

std::optional<std::size_t> Duplicates::Match(const Pending& p) {
    if (!indexed_[p.mode]) {
        indexed_[p.mode] = true;
        const auto& rows = existing_.rows[p.mode];
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // A row whose date cannot be read is left out of the index, so Match never returns it.
            if (auto d = ParseDate(rows[i][0], year_)) byDay_[p.mode].emplace(DayOf(*d), i);
        }
    }
    auto [from, to] = byDay_[p.mode].equal_range(DayOf(p.date));
    for (auto it = from; it != to; ++it) {
        const TableRow& there = existing_.rows[p.mode][it->second];
        if (p.fromTrip ? SameTripFillUp(p.row, there, year_) : SameRow(p.mode, p.row, there, year_)) return it->second;
    }
    return std::nullopt;
}

} // namespace tukan::transfer
