// The preview's plan: what each source line becomes, in stages of their own
// (transfer/plan/): records into rows, the distance chain of the fill-ups,
// the reminders, duplicates and the tables' limits, the units throughout.
#include "transfer/Import.h"

#include "platform/Failure.h"
#include "transfer/plan/CostRows.h"
#include "transfer/plan/DistanceChain.h"
#include "transfer/plan/Fates.h"
#include "transfer/plan/Inputs.h"
#include "transfer/plan/SourceReminders.h"
#include "transfer/plan/TableIntake.h"
#include "transfer/plan/ToVehicleUnits.h"

namespace tukan::transfer {

const std::string kWorkedOutBeyond = std::string("a value worked out from this line is ") + kBeyondRange;

int PlanInput::TableOf(const std::string& category) const {
    auto it = options.categoryTable.find(category);
    return it != options.categoryTable.end() ? it->second : TableForCategory(category);
}

namespace {

// The stages over one plan, a record at a time as the file is read.
struct Planner {
    PlanInput in;
    const ExistingTables& existing;
    ImportPlan plan{};
    FateBook fates{plan};
    ToVehicleUnits units;
    DistanceChain chain;
    TableIntake intake;
    bool money = false;

    Planner(const ImportSession& s, const ExistingTables& existing, int year, int rowLimit)
        : in{s.options, s.vehicles.size() > 1, year}, existing(existing),
          units(s.options.distance, s.options.volume, s.options.target, year),
          chain(existing.rows[Gasoline], year, units), intake(existing, rowLimit, year, plan, fates) {}

    // A record of the chosen vehicle with a readable date: a fill-up waits
    // for the chain, the others become rows.
    void TakeRecord(SourceRecord&& r) {
        std::optional<Pending> row;
        try {
            if (in.OtherVehicle(r.vehicle)) {
                fates.Skip(r.line, "another vehicle (" + Cleaned(r.vehicle) + ")");
                return;
            }
            if (!r.error.empty()) {
                fates.Skip(r.line, r.error);
                return;
            }
            auto d = ParseSourceDate(r.dateText, in.options.dateOrder, in.year);
            if (!d) {
                fates.Skip(r.line, r.dateText.find_first_not_of(' ') == std::string::npos
                                       ? "no date"
                                       : "date \"" + Cleaned(r.dateText) + "\" is not a date");
                return;
            }
            const int minutes = d->minutes >= 0 ? d->minutes : ParseTime(r.timeText);
            if (r.total) money = true;
            if (r.kind == SourceRecord::Kind::Fuel) {
                // Noted as converted; the chain works the figure out again.
                if (r.odometer) units.Dist(*r.odometer, r.distanceUnit.value_or(units.SourceDistance()));
                chain.Add(std::move(r), d->date, minutes);
            } else if (r.kind == SourceRecord::Kind::Direct) {
                row = DirectRow(r, d->date, minutes, in);
            } else {
                row = CostRow(r, d->date, minutes, in, units);
                if (!row) fates.Skip(r.line, kNothingToRecord);
            }
        } catch (const Failure&) {
            fates.Skip(r.line, kWorkedOutBeyond);
        }
        if (row) intake.Offer(std::move(*row));
    }
};

} // namespace

ImportPlan PlanImport(const ImportSession& s, const ExistingTables& existing, int year, int rowLimit) {
    Planner p(s, existing, year, rowLimit);
    // A record has one fate at most: room for them all at once, so a long list is never copied as it grows.
    p.plan.fates.reserve(s.file.rows.size());
    // Record by record as the file is read: only the fill-ups wait, small, for the chain.
    Extracted ex = ExtractRecords(s.file, s.options.format, s.options.Reading(), s.options.columns,
                                  [&p](SourceRecord&& r) { p.TakeRecord(std::move(r)); });
    p.plan.notices = ex.notices;
    for (auto& [line, why] : ex.skipped) p.fates.Skip(line, why);
    PlanReminders(ex.reminders, existing.reminderTexts, p.in, p.units, p.fates, p.plan);
    ex = Extracted{};
    p.chain.Link(p.fates, [&p](Pending&& row) { p.intake.Offer(std::move(row)); });
    p.intake.Close();
    p.plan.conversions = p.units.Notices();
    p.fates.SortByLine();
    if (p.money || p.chain.PricedWithoutTotal())
        p.plan.notices.push_back("Amounts are taken as they stand: currencies are not converted.");
    return std::move(p.plan);
}

} // namespace tukan::transfer
