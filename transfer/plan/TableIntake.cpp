/*
 * Sorts incoming rows into duplicates, rows to add and rows of a refused table. Offer settles one
 * row at a time and gives it a fate straight away; Close, called once after the last Offer, either
 * moves the kept rows into the plan or has RefuseTable turn their fates into skips. Both rely on
 * the count in plan_.offered.
 */
#include "transfer/plan/TableIntake.h"

#include "platform/Tr.h"

#include <algorithm>

namespace tukan::transfer {

void TableIntake::Offer(Pending&& p) {
    if (p.mode < 1 || p.mode > kModes) p.mode = Other;
    const int m = p.mode;
    if (const auto held = duplicates_.Match(p)) {
        plan_.heldLines[m].push_back({p.line, existing_.rows[m][*held]});
        fates_.Fate(p.line, LineFate::Kind::Duplicate, m, Fill(Tr("Import", "already in %1"), {ShownTableName(m)}));
        return;
    }
    std::string warnings;
    for (const std::string& w : p.warnings) warnings += (warnings.empty() ? "" : "; ") + w;
    fates_.Fate(p.line, p.warnings.empty() ? LineFate::Kind::New : LineFate::Kind::Warning, m, std::move(warnings));
    // Counted even once the table is refused, so that Close can name the full total. Duplicates
    // have returned above and add nothing.
    ++plan_.offered[m];
    if (Refused(m)) {
        // Swapping with an empty vector gives the memory back, which clear() need not do.
        std::vector<Pending>().swap(kept_[m]);
        return;
    }
    kept_[m].push_back(std::move(p));
}

bool TableIntake::Refused(int m) const {
    // With 998 rows held and a limit of 1,000, the second offer still fits and the third refuses
    // the table. The count only grows, so a refusal stands.
    return existing_.unreadable[m] ||
           existing_.rows[m].size() + static_cast<std::size_t>(plan_.offered[m]) > static_cast<std::size_t>(rowLimit_);
}

void TableIntake::Close() {
    for (int m = 1; m <= kModes; ++m) {
        if (plan_.offered[m] == 0) continue;
        const std::size_t total = existing_.rows[m].size() + static_cast<std::size_t>(plan_.offered[m]);
        if (existing_.unreadable[m]) {
            plan_.refused[m] = true;
            plan_.refusal[m] = Fill(Tr("Import", "the %1 table's file could not be read (%2)"),
                                    {ShownTableName(m), existing_.problem[m]});
        } else if (Refused(m)) {
            plan_.refused[m] = true;
            plan_.refusal[m] = Fill(Tr("Import", "the %1 table would have %2 rows, more than %3"),
                                    {ShownTableName(m), std::to_string(total), std::to_string(rowLimit_)});
        }
        if (plan_.refused[m]) {
            fates_.RefuseTable(m, plan_.refusal[m]);
            continue;
        }
        std::vector<Pending>& rows = kept_[m];
        if (m != Gasoline) {
            // Stable, so rows of one date stay in the order they were offered.
            std::stable_sort(rows.begin(), rows.end(), [](const Pending& a, const Pending& b) { return a.date < b.date; });
        }
        for (Pending& p : rows) {
            plan_.newRows[m].push_back(std::move(p.row));
            plan_.newLines[m].push_back(p.line);
        }
        std::vector<Pending>().swap(rows);
    }
}

} // namespace tukan::transfer
