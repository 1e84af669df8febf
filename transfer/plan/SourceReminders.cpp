#include "transfer/plan/SourceReminders.h"

#include "platform/Failure.h"
#include "transfer/Convert.h"

#include <algorithm>
#include <cmath>

namespace tukan::transfer {

namespace {

bool Blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

} // namespace

void PlanReminders(const std::vector<SourceReminder>& reminders, const std::vector<std::string>& existingTexts,
                   const PlanInput& in, ToVehicleUnits& units, FateBook& fates, ImportPlan& plan) {
    for (const SourceReminder& r : reminders) try {
        if (in.OtherVehicle(r.vehicle)) {
            fates.Skip(r.line, "another vehicle (" + Cleaned(r.vehicle) + ")");
            continue;
        }
        reminders::Reminder m;
        m.Text = Cleaned(r.title);
        const int table = in.TableOf(r.category);
        m.Mode = reminders::IsReminderMode(table) ? table : table == Purchase ? Other : Maintenance;
        if (!Blank(r.dateText)) {
            auto d = ParseSourceDate(r.dateText, in.options.dateOrder, in.year);
            if (!d) {
                fates.Skip(r.line, "reminder date \"" + Cleaned(r.dateText) + "\" is not a date");
                continue;
            }
            m.DueDate = d->date;
        }
        auto distance = [&](double d) { return std::round(units.Dist(d, units.SourceDistance()) * 10) / 10; };
        if (r.odometer) m.DueMileage = distance(*r.odometer);
        if (r.repeatDistance) m.RepeatMiles = distance(*r.repeatDistance);
        m.RepeatMonths = std::clamp(r.repeatMonths, 0, 1200);
        if (m.Text.empty() || (!m.DueDate && !m.DueMileage && m.RepeatMonths == 0 && m.RepeatMiles == 0)) {
            fates.Skip(r.line, "a reminder without a date, an odometer reading or a repeat");
            continue;
        }
        auto same = [&](const std::string& text) { return reminders::ServiceMatches(text, m.Text); };
        if (std::any_of(existingTexts.begin(), existingTexts.end(), same) ||
            std::any_of(plan.newReminders.begin(), plan.newReminders.end(),
                        [&](const reminders::Reminder& n) { return same(n.Text); })) {
            fates.Fate(r.line, LineFate::Kind::Duplicate, 0, "the reminder `" + m.Text + "' is there already");
            continue;
        }
        const VehicleUnits& vehicle = units.Vehicle();
        std::string when;
        if (m.DueDate) when = ", due " + units.DateText(*m.DueDate);
        if (m.DueMileage)
            when += (m.DueDate ? " or at " : ", due at ") + reminders::DistanceText(*m.DueMileage, vehicle);
        const std::string repeats = reminders::RepeatText(m, vehicle);
        fates.Fate(r.line, LineFate::Kind::New, 0, "a reminder: " + m.Text + when + (repeats.empty() ? "" : ", " + repeats));
        plan.newReminders.push_back(std::move(m));
    } catch (const Failure&) {
        fates.Skip(r.line, kWorkedOutBeyond);
    }
}

} // namespace tukan::transfer
