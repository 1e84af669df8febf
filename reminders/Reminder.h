#pragma once

#include "platform/Dates.h"
#include "units/Units.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tukan::reminders {

// How a repeating reminder counts its next due: from the day and mileage it
// was done, or on its own fixed schedule (a bill due on a date whatever the
// payment day).
enum class Schedule { FromDone, Fixed };

// One thing a vehicle needs now and then: due at a date, at a mileage, or at
// whichever of the two comes first.
struct Reminder {
    std::string Text;
    int Mode = 2; // the table its service goes to: Maintenance, Insurance, DMV or Other
    std::optional<Date> DueDate;
    std::optional<double> DueMileage;
    int RepeatMonths = 0;  // 0: no repeat by date
    double RepeatMiles = 0; // 0: no repeat by mileage
    Schedule Repeat = Schedule::FromDone;
    // The due-soon window; nothing means the default of the setup.
    std::optional<int> SoonDays;
    std::optional<double> SoonMiles;
    std::optional<Date> LastDoneDate;
    std::optional<double> LastDoneMileage;
    // The first due date of a fixed schedule: its dates keep that day of the
    // month (1/31, 2/28, 3/31 ...).
    std::optional<Date> Anchor;

    bool operator==(const Reminder&) const = default;
};

// The tables a reminder's service may go to.
bool IsReminderMode(int mode);

// The default due-soon window of the setup.
struct SoonDefaults {
    int Days = 30;
    double Miles = 500;
    bool operator==(const SoonDefaults&) const = default;
};

// `months` months after `date`, on the same day or the month's last one.
Date AddMonths(const Date& date, int months);

// Fills in the first due of a new or edited reminder that repeats but names
// no due: `months` from today, `miles` from the current mileage (the vehicle's
// start mileage while it has none). A fixed schedule starts at its due date.
void ScheduleFirst(Reminder& reminder, const Date& today, std::optional<double> currentMileage,
                   double startMileage);

// Done on `date` at `mileage` (nothing when not known): the next due follows
// the schedule; a reminder that does not repeat has nothing due any more.
void MarkDone(Reminder& reminder, const Date& date, std::optional<double> mileage);

enum class Urgency { Overdue, Soon, Later, None };

// Where a reminder stands today.
struct Standing {
    Urgency State = Urgency::None;
    std::optional<long> DaysLeft;    // due date - today
    std::optional<double> MilesLeft; // due mileage - current mileage
    // For sorting within a state: the smaller share of the due-soon window left.
    double Share = 0;
};

Standing StandingOf(const Reminder& reminder, const Date& today, std::optional<double> currentMileage,
                    const SoonDefaults& defaults);

// A date as the vehicle shows it: "6/24/26", "24/6/26", "2026-06-24".
std::string DateText(const Date& date, int currentYear, const VehicleUnits& units);
// A date as the printed report writes it: "06/24/2026", "24/6/2026", "2026-06-24".
std::string PrintedDateText(const Date& date, int currentYear, const VehicleUnits& units);
using DateForm = std::string (*)(const Date& date, int currentYear, const VehicleUnits& units);

// "in 12 days / 340 miles", "overdue by 2 weeks", "due today", "no mileage
// yet", "done 6/24/26", "not scheduled"; distances in the vehicle's units,
// a date in `dates`. `due`: said as "due in ..." where it stands alone, as
// in the banner.
std::string LeftText(const Reminder& reminder, const Standing& standing, int currentYear, const VehicleUnits& units,
                     bool due = false, DateForm dates = &DateText);

// "12 days", "2 weeks", "6 months", "2 years" (whole numbers, rounded).
std::string PeriodText(long days);
// "5,000" ("5.000" with a decimal comma): whole, rounded, without a word.
std::string WholeFigure(double value, const VehicleUnits& units);
// "1 mile", "5,000 miles", "5.000 km": whole, rounded, in the vehicle's
// distance and marks.
std::string DistanceText(double distance, const VehicleUnits& units);

// The reminder's indexes, most urgent first (overdue, due soon, later, not
// scheduled; within each, the least left first; then by text).
struct Ranked {
    std::size_t Index;
    Standing Where;
};
std::vector<Ranked> ByUrgency(const std::vector<Reminder>& list, const Date& today,
                              std::optional<double> currentMileage, const SoonDefaults& defaults);

// "every 5,000 miles or 6 months", "every 12 months"; "" when it does not repeat.
std::string RepeatText(const Reminder& reminder, const VehicleUnits& units);

// The service of a table row names this reminder: the same words, blanks
// around and case aside.
bool ServiceMatches(std::string_view service, std::string_view text);

} // namespace tukan::reminders
