// The preview's plan: what each source line becomes, in stages of their own
// (transfer/plan/): records into rows, the distance chain of the fill-ups,
// the reminders, duplicates and the tables' limits, the units throughout.
#include "transfer/Import.h"

#include "platform/Failure.h"
#include "platform/Tr.h"
#include "platform/Values.h"
#include "storage/CellValues.h"
#include "storage/TableEnergy.h"
#include "transfer/formats/Reading.h"

#include <algorithm>
#include <set>
#include "transfer/plan/CostRows.h"
#include "transfer/plan/DistanceChain.h"
#include "transfer/plan/Fates.h"
#include "transfer/plan/Inputs.h"
#include "transfer/plan/SourceReminders.h"
#include "transfer/plan/TableIntake.h"
#include "transfer/plan/ToVehicleUnits.h"

namespace tukan::transfer {

std::string WorkedOutBeyond() {
    return Tr("Import", "a value worked out from this line is beyond 900000000000000, the largest value a table holds");
}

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
    // A second energy's fill-ups in their own table, in that energy's units.
    ToVehicleUnits secondUnits;
    DistanceChain secondChain;
    // Energies of the file the vehicle does not run on.
    std::set<Energy> lacking;
    TableIntake intake;
    bool money = false;

    Planner(const ImportSession& s, const ExistingTables& existing, int year, int rowLimit)
        : in{s.options, s.vehicles.size() > 1, year}, existing(existing),
          units(s.options.distance, s.options.volume, s.options.target, year),
          chain(existing.rows[Gasoline], year, units, Gasoline, s.options.target.second.has_value()),
          secondUnits(s.options.distance, s.options.volume, TableUnits(s.options.target, SecondFuel), year),
          secondChain(existing.rows[SecondFuel], year, secondUnits, SecondFuel, s.options.target.second.has_value()),
          intake(existing, rowLimit, year, plan, fates) {}

    // The table a fill-up of the source belongs to by its energy: the fuel
    // table, the second energy's, or none when the vehicle does not run on it.
    int FuelTable(const SourceRecord& r) const {
        const VehicleUnits& v = in.options.target;
        if (!r.energy || *r.energy == v.energy) return Gasoline;
        if (v.second && *r.energy == *v.second) return SecondFuel;
        // Petrol and diesel share a table of either: a diesel car left as gasoline still takes its fill-ups.
        auto liquid = [](Energy e) { return e == Energy::Gasoline || e == Energy::Diesel; };
        if (liquid(*r.energy) && liquid(v.energy)) return Gasoline;
        if (liquid(*r.energy) && v.second && liquid(*v.second)) return SecondFuel;
        return NoMode;
    }

    // A fill-up of an energy the vehicle does not run on is kept as a cost, and said so.
    void AsLackingEnergy(SourceRecord& r) {
        const Energy e = *r.energy;
        lacking.insert(e);
        if (r.kind == SourceRecord::Kind::Fuel) {
            const std::string unit = AmountOf(e) == Amount::Volume ? VolumeShort(units.SourceVolume()) : AmountShort(e, Volume::Litres);
            r.kind = SourceRecord::Kind::Cost;
            r.category = "Fuel tank " + std::to_string(r.tank);
            r.title = EnergyName(e) + (r.volume ? ": " + Trimmed(*r.volume, 2) + " " + unit : std::string());
            r.odometer.reset();
        }
        r.warnings.push_back(
            Fill(Tr("Import", "a fill-up of %1, which this vehicle does not run on: kept as a cost"), {EnergyInText(e)}));
    }

    // A record of the chosen vehicle with a readable date: a fill-up waits
    // for the chain, the others become rows.
    void TakeRecord(SourceRecord&& r) {
        std::optional<Pending> row;
        try {
            if (in.OtherVehicle(r.vehicle)) {
                fates.Skip(r.line, Fill(Tr("Import", "another vehicle (%1)"), {Cleaned(r.vehicle)}));
                return;
            }
            if (!r.error.empty()) {
                fates.Skip(r.line, r.error);
                return;
            }
            auto d = ParseSourceDate(r.dateText, in.options.dateOrder, in.year);
            if (!d) {
                fates.Skip(r.line, r.dateText.find_first_not_of(' ') == std::string::npos
                                       ? Tr("Import", "no date")
                                       : Fill(Tr("Import", "date \"%1\" is not a date"), {Cleaned(r.dateText)}));
                return;
            }
            const int minutes = d->minutes >= 0 ? d->minutes : ParseTime(r.timeText);
            if (r.total) money = true;
            // A second tank's fill-up of one of the vehicle's energies is a fill-up again.
            if (r.kind == SourceRecord::Kind::Cost && r.tank >= 2 && r.energy) {
                if (FuelTable(r) != NoMode) {
                    r.kind = SourceRecord::Kind::Fuel;
                    r.odometer = r.tankOdometer;
                } else {
                    AsLackingEnergy(r);
                }
            } else if (r.kind == SourceRecord::Kind::Cost && r.tank >= 2) {
                r.warnings.push_back(Tr("Import", "a fill-up of another tank, whose energy the file does not name: kept as a cost"));
            } else if (r.kind == SourceRecord::Kind::Fuel && FuelTable(r) == NoMode) {
                AsLackingEnergy(r);
            }
            if (r.kind == SourceRecord::Kind::Fuel && FuelTable(r) == SecondFuel) {
                if (r.odometer) secondUnits.Dist(*r.odometer, r.distanceUnit.value_or(secondUnits.SourceDistance()));
                secondChain.Add(std::move(r), d->date, minutes);
            } else if (r.kind == SourceRecord::Kind::Fuel) {
                // Noted as converted; the chain works the figure out again.
                if (r.odometer) units.Dist(*r.odometer, r.distanceUnit.value_or(units.SourceDistance()));
                chain.Add(std::move(r), d->date, minutes);
            } else if (r.kind == SourceRecord::Kind::Direct) {
                // Our own export of a fuel table names its energy: the table of that energy, if any.
                const bool ofEnergy = r.mode == Gasoline && r.energy;
                const int table = ofEnergy ? FuelTable(r) : r.mode;
                if (ofEnergy && table == NoMode) {
                    r.kind = SourceRecord::Kind::Fuel;
                    if (IsNumber(r.cells[3])) r.volume = CellValue(r.cells[3]);
                    // What the table's row cost, as the four-decimal sums of the tables work it out.
                    if (r.volume && IsNumber(r.cells[4]))
                        r.total = FillUpAmounts("", "", r.cells[3], r.cells[4]).Cost().ToDouble();
                    AsLackingEnergy(r);
                    row = CostRow(r, d->date, minutes, in, units);
                    if (!row) fates.Skip(r.line, kNothingToRecord);
                } else {
                    r.mode = table;
                    row = DirectRow(r, d->date, minutes, in, table == SecondFuel ? secondUnits : units);
                }
            } else {
                row = CostRow(r, d->date, minutes, in, units);
                if (!row) fates.Skip(r.line, Tr("Import", kNothingToRecord));
            }
        } catch (const Failure&) {
            fates.Skip(r.line, WorkedOutBeyond());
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
    p.secondChain.Link(p.fates, [&p](Pending&& row) { p.intake.Offer(std::move(row)); });
    p.intake.Close();
    p.plan.conversions = p.units.Notices();
    for (std::string& n : p.secondUnits.Notices()) {
        if (std::find(p.plan.conversions.begin(), p.plan.conversions.end(), n) == p.plan.conversions.end())
            p.plan.conversions.push_back(std::move(n));
    }
    for (Energy e : p.lacking) {
        p.plan.notices.push_back(
            Fill(Tr("Import", "The file holds fill-ups of %1, which this vehicle does not run on: they are kept as "
                              "costs. Choose what the vehicle runs on with Edit... in the vehicle list and import the "
                              "file again to have them as fill-ups of their own table."),
                 {EnergyInText(e)}));
        p.plan.lackingEnergies.push_back(e);
    }
    p.fates.SortByLine();
    if (p.money || p.chain.PricedWithoutTotal())
        p.plan.notices.push_back(Tr("Import", "Amounts are taken as they stand: currencies are not converted."));
    return std::move(p.plan);
}

} // namespace tukan::transfer
