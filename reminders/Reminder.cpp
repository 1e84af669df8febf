/*
 * Works out when reminders fall due, how urgent they are and how that reads. ScheduleFirst fills
 * in the first due date and mileage, and MarkDone moves them on. StandingOf measures what is left
 * against today and the current mileage; ByUrgency sorts by that Standing, and LeftText puts it
 * into words. A reminder may be due by date, by mileage or by both, and a missing side is simply
 * left out of the reckoning.
 */
#include "reminders/Reminder.h"
#include "platform/Characters.h"

#include "platform/Tr.h"
#include "platform/Patterns.h"

#include <algorithm>
#include <cmath>

namespace tukan::reminders {

using namespace std::chrono;

namespace {

// Dates past this year cannot be written in four digits.
constexpr int kLastYear = 9999;

// A date too late to write becomes no due date at all.
std::optional<Date> Writable(const Date& d) {
    if (static_cast<int>(d.year()) > kLastYear) return std::nullopt;
    return d;
}

// The first date of the schedule from `anchor` every `months` months that is later than `after`.
Date NextOnSchedule(const Date& anchor, int months, const Date& after) {
    // Counts calendar months without looking at the day, so the first guess can fall on or before
    // `after`; the loop then steps on. Anchor 31 January 2025, monthly, after 28 February: apart
    // is 1, giving 28 February, so k becomes 2 and the result is 31 March. Each date is counted
    // from the anchor, or the 31st would be lost after February. `months` must be above zero, for
    // the division and for the loop to end.
    int apart = (static_cast<int>(after.year()) - static_cast<int>(anchor.year())) * 12 +
                (static_cast<int>(static_cast<unsigned>(after.month())) -
                 static_cast<int>(static_cast<unsigned>(anchor.month())));
    int k = std::max(0, apart / months);
    Date next = AddMonths(anchor, k * months);
    while (sys_days{next} <= sys_days{after}) next = AddMonths(anchor, ++k * months);
    return next;
}

} // namespace

bool IsReminderMode(int mode) { return mode == 2 || mode == 3 || mode == 4 || mode == 6; }

// Keeps the day where the month has it and otherwise takes the month's last: 31 January 2025 plus
// one month is 28 February.
Date AddMonths(const Date& date, int months) {
    year_month ym = year_month{date.year(), date.month()} + std::chrono::months{months};
    year_month_day_last last{ym.year(), month_day_last{ym.month()}};
    return Date{ym.year(), ym.month(), std::min(date.day(), last.day())};
}

// Fills in only what is not set yet, so dues entered by hand stay. Without a current mileage it
// counts from startMileage: 12,000 and a repeat of 5,000 give 17,000. The anchor comes last
// because it copies the due date found above.
void ScheduleFirst(Reminder& r, const Date& today, std::optional<double> currentMileage, double startMileage) {
    if (!r.DueDate && r.RepeatMonths > 0) r.DueDate = Writable(AddMonths(today, r.RepeatMonths));
    if (!r.DueMileage && r.RepeatMiles > 0) r.DueMileage = currentMileage.value_or(startMileage) + r.RepeatMiles;
    if (r.Repeat == Schedule::Fixed && !r.Anchor) r.Anchor = r.DueDate;
}

// A fixed schedule counts on from the old due, any other from the day and mileage it was done. Due
// 1 March, repeated every 3 months and done 10 March, it is next due 1 June if fixed, else 10
// June. Due at 10,000 miles, every 5,000, and done at 10,400, it gives 15,000 or 15,400. A side
// that does not repeat loses its due.
void MarkDone(Reminder& r, const Date& date, std::optional<double> mileage) {
    r.LastDoneDate = date;
    r.LastDoneMileage = mileage;
    const bool fixed = r.Repeat == Schedule::Fixed;

    if (r.RepeatMonths <= 0) {
        r.DueDate.reset();
    } else if (fixed && r.DueDate) {
        // The next date is the first after the old due, not the first after `date`.
        r.DueDate = Writable(NextOnSchedule(r.Anchor.value_or(*r.DueDate), r.RepeatMonths, *r.DueDate));
    } else {
        r.DueDate = Writable(AddMonths(date, r.RepeatMonths));
        // A fixed schedule that had no due date starts afresh from this one.
        if (fixed) r.Anchor = r.DueDate;
    }

    if (r.RepeatMiles <= 0) {
        r.DueMileage.reset();
    } else if (fixed && r.DueMileage) {
        *r.DueMileage += r.RepeatMiles;
    } else if (mileage) {
        r.DueMileage = *mileage + r.RepeatMiles;
    } else if (r.DueMileage) {
        // Done without a mileage: the old due is the best base there is.
        *r.DueMileage += r.RepeatMiles;
    }
}

// Days and miles are made comparable as shares of their "soon" window, and the smaller share
// counts. With 15 days left of 30 and 100 miles left of 500, the shares are 0.5 and 0.2, so Share
// is 0.2. If neither side can be measured, the Standing is returned as it was created.
Standing StandingOf(const Reminder& r, const Date& today, std::optional<double> currentMileage,
                    const SoonDefaults& defaults) {
    Standing st;
    if (r.DueDate) st.DaysLeft = DayCount(today, *r.DueDate);
    if (r.DueMileage && currentMileage) st.MilesLeft = *r.DueMileage - *currentMileage;
    if (!st.DaysLeft && !st.MilesLeft) return st;

    const double soonDays = r.SoonDays.value_or(defaults.Days);
    const double soonMiles = r.SoonMiles.value_or(defaults.Miles);
    bool overdue = false, soon = false;
    double share = 1e300;
    if (st.DaysLeft) {
        overdue = overdue || *st.DaysLeft < 0;
        soon = soon || *st.DaysLeft <= soonDays;
        // The floor of 1 keeps a window of zero days from dividing by zero.
        share = std::min(share, static_cast<double>(*st.DaysLeft) / std::max(soonDays, 1.0));
    }
    if (st.MilesLeft) {
        overdue = overdue || *st.MilesLeft < 0;
        soon = soon || *st.MilesLeft <= soonMiles;
        share = std::min(share, *st.MilesLeft / std::max(soonMiles, 1.0));
    }
    // Overdue is asked first, because a negative figure normally lies within the "soon" limit as
    // well.
    st.State = overdue ? Urgency::Overdue : soon ? Urgency::Soon : Urgency::Later;
    st.Share = share;
    return st;
}

// Each unit starts where the rounded count is already 2: 13 stays "13 days", 14 gives 2 weeks, 56
// gives 2 months and 730 gives 2 years. LeftText turns overdue days positive before calling.
std::string PeriodText(long days) {
    // Counts as plain ints, outside the calls, where lupdate reads them.
    const int d = int(days), weeks = int(std::lround(days / 7.0)), months = int(std::lround(days / 30.4375)),
              years = int(std::lround(days / 365.25));
    if (days < 14) return TrN("Reminders", "%n day", "%n days", d);
    if (days < 56) return TrN("Reminders", "%n week", "%n weeks", weeks);
    if (days < 730) return TrN("Reminders", "%n month", "%n months", months);
    return TrN("Reminders", "%n year", "%n years", years);
}

std::string WholeFigure(double value, const VehicleUnits& units) {
    return ShowMarks(FormatPattern(std::to_string(std::llround(value)), "#,###,###,###,##0"), units.mark);
}

// The plural is chosen from the rounded distance, so 0.6 reads as 1 mile. The count is clamped to
// fit an int; the figure shown is not.
std::string DistanceText(double distance, const VehicleUnits& units) {
    const long long n = std::llround(distance);
    const std::string figure = WholeFigure(distance, units);
    if (units.distance == Distance::Kilometres) return Fill(Tr("Reminders", "%1 km"), {figure});
    // The count picks the form; the figure is written in the vehicle's marks.
    const int count = static_cast<int>(std::clamp<long long>(n, -1000000000, 1000000000));
    return Fill(TrN("Reminders", "%1 mile", "%1 miles", count), {figure});
}

std::string DateText(const Date& date, int currentYear, const VehicleUnits& units) {
    return ShowDate(CenturyForm(date, currentYear), units.dates, currentYear);
}

std::string PrintedDateText(const Date& date, int currentYear, const VehicleUnits& units) {
    return PrintedDate(date, units.dates, currentYear);
}

// `due` chooses between "due in" and plain "in", and `dates` is the function that writes the date
// last done.
std::string LeftText(const Reminder& r, const Standing& st, int currentYear, const VehicleUnits& units, bool due,
                     DateForm dates) {
    if (st.State == Urgency::None) {
        if (r.DueMileage && !r.DueDate) return Tr("Reminders", "no mileage yet");
        if (r.LastDoneDate) return Fill(Tr("Reminders", "done %1"), {dates(*r.LastDoneDate, currentYear, units)});
        return Tr("Reminders", "not scheduled");
    }
    std::vector<std::string> parts;
    if (st.State == Urgency::Overdue) {
        if (st.DaysLeft && *st.DaysLeft < 0) parts.push_back(PeriodText(-*st.DaysLeft));
        // Less than half a mile over rounds to nothing and is left out; if no days are overdue
        // either, the text is "due now".
        if (st.MilesLeft && std::llround(*st.MilesLeft) < 0) parts.push_back(DistanceText(-*st.MilesLeft, units));
        if (parts.empty()) return Tr("Reminders", "due now");
        if (parts.size() > 1) return Fill(Tr("Reminders", "overdue by %1 / %2"), {parts[0], parts[1]});
        return Fill(Tr("Reminders", "overdue by %1"), {parts[0]});
    }
    // A side that has reached zero speaks alone, even if the other has some way to go.
    if (st.DaysLeft && *st.DaysLeft == 0) return Tr("Reminders", "due today");
    if (st.MilesLeft && std::llround(*st.MilesLeft) == 0) return Tr("Reminders", "due now");
    if (st.DaysLeft) parts.push_back(PeriodText(*st.DaysLeft));
    if (st.MilesLeft) parts.push_back(DistanceText(*st.MilesLeft, units));
    if (due) {
        if (parts.size() > 1) return Fill(Tr("Reminders", "due in %1 / %2"), {parts[0], parts[1]});
        return Fill(Tr("Reminders", "due in %1"), {parts[0]});
    }
    if (parts.size() > 1) return Fill(Tr("Reminders", "in %1 / %2"), {parts[0], parts[1]});
    return Fill(Tr("Reminders", "in %1"), {parts[0]});
}

// Sorts by state, then share, then text; full ties keep the order of the list. The entries hold
// indexes into `list`, so they fit only that list in that order.
std::vector<Ranked> ByUrgency(const std::vector<Reminder>& list, const Date& today,
                              std::optional<double> currentMileage, const SoonDefaults& defaults) {
    std::vector<Ranked> ranked;
    ranked.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) ranked.push_back({i, StandingOf(list[i], today, currentMileage, defaults)});
    std::stable_sort(ranked.begin(), ranked.end(), [&](const Ranked& a, const Ranked& b) {
        if (a.Where.State != b.Where.State) return a.Where.State < b.Where.State;
        if (a.Where.Share != b.Where.Share) return a.Where.Share < b.Where.Share;
        return list[a.Index].Text < list[b.Index].Text;
    });
    return ranked;
}

std::string RepeatText(const Reminder& r, const VehicleUnits& units) {
    std::vector<std::string> parts;
    if (r.RepeatMiles > 0) parts.push_back(DistanceText(r.RepeatMiles, units));
    if (r.RepeatMonths > 0) parts.push_back(TrN("Reminders", "%n month", "%n months", r.RepeatMonths));
    if (parts.empty()) return "";
    if (parts.size() > 1) return Fill(Tr("Reminders", "every %1 or %2"), {parts[0], parts[1]});
    return Fill(Tr("Reminders", "every %1"), {parts[0]});
}

// A blank text matches nothing, not even a blank service.
bool ServiceMatches(std::string_view service, std::string_view text) {
    const std::string t = AsciiLower(Trim(text));
    return !t.empty() && AsciiLower(Trim(service)) == t;
}

} // namespace tukan::reminders
