#pragma once

#include "transfer/plan/Duplicates.h"
#include "transfer/plan/Fates.h"
#include "transfer/plan/Inputs.h"

#include <array>
#include <vector>

namespace tukan::transfer {

// Where the rows go as they are made: one a table holds already is not added
// again; once a table would pass its row limit, or when its file cannot be
// read, none of its rows is kept, only counted, and at the end its lines are
// skipped with the reason. The others' rows go in date order (fill-ups in
// chain order).
class TableIntake {
public:
    TableIntake(const ExistingTables& existing, int rowLimit, int year, ImportPlan& plan, FateBook& fates)
        : existing_(existing), rowLimit_(rowLimit), plan_(plan), fates_(fates), duplicates_(existing, year) {}

    void Offer(Pending&& p);
    // The plan's new rows of each table, or its refusal.
    void Close();

private:
    bool Refused(int mode) const;

    const ExistingTables& existing_;
    int rowLimit_;
    ImportPlan& plan_;
    FateBook& fates_;
    Duplicates duplicates_;
    // The rows of each table while it is within its limit, in the order they came.
    std::array<std::vector<Pending>, kModes + 1> kept_{};
};

} // namespace tukan::transfer
