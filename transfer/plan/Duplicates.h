#pragma once

#include "transfer/plan/Inputs.h"

#include <array>
#include <optional>
#include <unordered_map>

namespace tukan::transfer {

// The key an incoming row is a duplicate by: gasoline by date, End Mi. and
// Gal.; maintenance by date, cost and service; the others by date, cost and
// description.
bool SameRow(int mode, const TableRow& a, const TableRow& b, int year);
// A fill-up whose End Mi. was worked out from its trip follows wherever the
// table ends, which an earlier import of it has moved on: it is one the table
// holds when the date, the gallons and the miles driven match.
bool SameTripFillUp(const TableRow& incoming, const TableRow& there, int year);

// The rows the vehicle's tables hold already, by day, so that each incoming
// row meets only its day's rows.
class Duplicates {
public:
    Duplicates(const ExistingTables& existing, int year) : existing_(existing), year_(year) {}
    bool AlreadyThere(const Pending& p) { return Match(p).has_value(); }
    // The row (from 0 in its table's rows) that the incoming row is.
    std::optional<std::size_t> Match(const Pending& p);

private:
    const ExistingTables& existing_;
    int year_;
    std::array<std::unordered_multimap<long, std::size_t>, kModes + 1> byDay_{};
    std::array<bool, kModes + 1> indexed_{};
};

} // namespace tukan::transfer
