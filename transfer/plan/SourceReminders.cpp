/*
 * Turns the source's reminders into new reminders of the plan, one at a time in the order given.
 * Each is checked for its vehicle, its date, having something to fall due by, and being there
 * already; the first check that fails settles the line's fate and ends its turn. One that passes
 * gets a fate with its preview text and joins plan.newReminders, which later ones are compared
 * with.
 */
#include "transfer/plan/SourceReminders.h"

#include "platform/Failure.h"
#include "platform/Tr.h"
#include "transfer/Convert.h"

#include <algorithm>
#include <cmath>

namespace tukan::transfer {

namespace {

bool Blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// "a reminder: Oil change, due 3/1/2027 or at 52,000 Mi., every 6 months":
// one whole text for each of what is known, so a translation orders it.
std::string NewReminderText(const std::string& text, const std::string& date, const std::string& mileage,
                            const std::string& repeats) {
    // [due date][due mileage][repeats]
    static const char* const kTexts[2][2][2] = {
        {{TR_NOOP("Import", "a reminder: %1"), TR_NOOP("Import", "a reminder: %1, %4")},
         {TR_NOOP("Import", "a reminder: %1, due at %3"), TR_NOOP("Import", "a reminder: %1, due at %3, %4")}},
        {{TR_NOOP("Import", "a reminder: %1, due %2"), TR_NOOP("Import", "a reminder: %1, due %2, %4")},
         {TR_NOOP("Import", "a reminder: %1, due %2 or at %3"), TR_NOOP("Import", "a reminder: %1, due %2 or at %3, %4")}},
    };
    // Each test gives 0 or 1 as an index: a date and a repeat without a mileage pick [1][0][1],
    // "due %2, %4". The four arguments keep their places whatever the form leaves out.
    const char* form = kTexts[!date.empty()][!mileage.empty()][!repeats.empty()];
    return Fill(Tr("Import", form), {text, date, mileage, repeats});
}

} // namespace

void PlanReminders(const std::vector<SourceReminder>& reminders, const std::vector<std::string>& existingTexts,
                   const PlanInput& in, ToVehicleUnits& units, FateBook& fates, ImportPlan& plan) {
    // The try is inside the loop, so a Failure costs only the reminder it came from.
    for (const SourceReminder& r : reminders) try {
        if (in.OtherVehicle(r.vehicle)) {
            fates.Skip(r.line, Fill(Tr("Import", "another vehicle (%1)"), {Cleaned(r.vehicle)}));
            continue;
        }
        reminders::Reminder m;
        m.Text = Cleaned(r.title);
        const int table = in.TableOf(r.category);
        // A category's table may take no reminders: Purchase then gives way to Other, the rest to
        // Maintenance.
        m.Mode = reminders::IsReminderMode(table) ? table : table == Purchase ? Other : Maintenance;
        if (!Blank(r.dateText)) {
            // An unreadable date refuses the whole reminder, even if it also has an odometer
            // reading or a repeat.
            auto d = ParseSourceDate(r.dateText, in.options.dateOrder, in.year);
            if (!d) {
                fates.Skip(r.line, Fill(Tr("Import", "reminder date \"%1\" is not a date"), {Cleaned(r.dateText)}));
                continue;
            }
            m.DueDate = d->date;
        }
        // Rounded to one decimal after the conversion: 52,000.04 becomes 520,000.4, then 520,000,
        // then 52,000.
        auto distance = [&](double d) { return std::round(units.Dist(d, units.SourceDistance()) * 10) / 10; };
        if (r.odometer) m.DueMileage = distance(*r.odometer);
        if (r.repeatDistance) m.RepeatMiles = distance(*r.repeatDistance);
        // A repeat of -3 becomes 0, which counts as no repeat below, and 5,000 becomes 1,200.
        m.RepeatMonths = std::clamp(r.repeatMonths, 0, 1200);
        if (m.Text.empty() || (!m.DueDate && !m.DueMileage && m.RepeatMonths == 0 && m.RepeatMiles == 0)) {
            fates.Skip(r.line, Tr("Import", "a reminder without a date, an odometer reading or a repeat"));
            continue;
        }
        auto same = [&](const std::string& text) { return reminders::ServiceMatches(text, m.Text); };
        if (std::any_of(existingTexts.begin(), existingTexts.end(), same) ||
            std::any_of(plan.newReminders.begin(), plan.newReminders.end(),
                        [&](const reminders::Reminder& n) { return same(n.Text); })) {
            fates.Fate(r.line, LineFate::Kind::Duplicate, 0,
                       Fill(Tr("Import", "the reminder `%1' is there already"), {m.Text}));
            continue;
        }
        const VehicleUnits& vehicle = units.Vehicle();
        // Mode 0 is no table's here: TableIntake refuses tables from 1 up, so a refusal leaves
        // this fate alone.
        fates.Fate(r.line, LineFate::Kind::New, 0,
                   NewReminderText(m.Text, m.DueDate ? units.DateText(*m.DueDate) : std::string(),
                                   m.DueMileage ? reminders::DistanceText(*m.DueMileage, vehicle) : std::string(),
                                   reminders::RepeatText(m, vehicle)));
        // Moved last, since the preview text above still reads m.
        plan.newReminders.push_back(std::move(m));
    } catch (const Failure&) {
        fates.Skip(r.line, WorkedOutBeyond());
    }
}

} // namespace tukan::transfer
