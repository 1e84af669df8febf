/*
 * Converts between a Reminder and the texts of its dialog boxes, in the vehicle's date order and
 * decimal mark. EntryOf goes from reminder to texts. ParseEntry goes back, checking the boxes one
 * after another and stopping at the first that does not fit, with the field and a message. It
 * starts from a copy of the base reminder, so what has no box survives an edit. Its limits match
 * those ParseReminders applies to the file, so that an accepted figure can be read back.
 */
#include "reminders/ReminderEntry.h"

#include "platform/Characters.h"
#include "platform/Tr.h"
#include "platform/Values.h"
#include "storage/Columns.h"

#include <cmath>

namespace tukan::reminders {

// Expects a decimal point; ParseEntry converts other marks first. Zero is accepted, while
// unreadable, infinite and negative entries give nothing.
std::optional<double> TypedNumber(std::string_view text) {
    const std::optional<double> v = ReadNumberEntry(text).value;
    if (!v || !std::isfinite(*v) || *v < 0) return std::nullopt;
    return v;
}

std::string DistanceBoxWord(const VehicleUnits& units) { return DistanceInText(units.distance, false); }

std::string DueDateForm(const VehicleUnits& units) {
    switch (units.dates) {
    case DateOrder::MonthDayYear: return "m/d/yyyy";
    case DateOrder::DayMonthYear: return "d/m/yyyy";
    default: return "yyyy-mm-dd";
    }
}

// A repeat of 0 is shown as an empty box, as both mean no repeat. The due-soon window differs: 0
// is a window of its own and shows as "0", and only an unset one is left empty.
ReminderEntry EntryOf(const Reminder& r, const VehicleUnits& units, int currentYear) {
    auto number = [&](double v) { return EditText(PlainDecimal(v), units.mark); };
    ReminderEntry e;
    e.Text = r.Text;
    e.Mode = r.Mode;
    if (r.DueDate) e.DueDate = FormatDateIn(*r.DueDate, "m/d/yyyy", units.dates, currentYear);
    if (r.DueMileage) e.DueMileage = number(*r.DueMileage);
    if (r.RepeatMonths > 0) e.RepeatMonths = std::to_string(r.RepeatMonths);
    if (r.RepeatMiles > 0) e.RepeatMiles = number(r.RepeatMiles);
    e.Fixed = r.Repeat == Schedule::Fixed;
    if (r.SoonDays) e.SoonDays = std::to_string(*r.SoonDays);
    if (r.SoonMiles) e.SoonMiles = number(*r.SoonMiles);
    return e;
}

std::variant<Reminder, EntryRefusal> ParseEntry(const ReminderEntry& e, const Reminder& base, int year,
                                                const SoonDefaults& defaults, const VehicleUnits& units) {
    const std::string distance = Tr("Units", DistanceBoxWord(units).c_str());
    // Carries over LastDoneDate, LastDoneMileage and Anchor. Every other member is set again
    // below, so an emptied box really clears the old value.
    Reminder r = base;
    r.Text = Trim(e.Text);
    if (r.Text.empty()) return EntryRefusal{EntryField::Text, Tr("Reminders", "Type what is due, as: Oil change")};
    // An unknown table is no reason to refuse; the service goes to Maintenance.
    r.Mode = IsReminderMode(e.Mode) ? e.Mode : Maintenance;

    const std::string due(Trim(e.DueDate));
    r.DueDate.reset();
    if (!due.empty()) {
        r.DueDate = ReadTypedDate(due, units.dates, year);
        if (!r.DueDate || static_cast<int>(r.DueDate->year()) > 9999) {
            // A day above 12 cannot be taken for a month, so the example shows the order plainly.
            const Date example{std::chrono::year{2027}, std::chrono::month{6}, std::chrono::day{22}};
            return EntryRefusal{EntryField::DueDate,
                                Fill(Tr("Reminders", "Type the due date as %1, as %2, or leave it empty."),
                                     {Tr("Units", DateOrderChoice(units.dates).c_str()),
                                      FormatDateIn(example, "m/d/yyyy", units.dates, year)})};
        }
    }
    // Reads any of the number boxes, months and days included. The return value is the refusal, or
    // nothing when the box is fine; the number goes to `out`, which stays empty for an empty box.
    // Callers therefore check the refusal first and then whether there is a number.
    auto miles = [&units](const std::string& text, EntryField field, const std::string& message,
                          std::optional<double>& out) -> std::optional<EntryRefusal> {
        const std::string t(Trim(text));
        out.reset();
        if (t.empty()) return std::nullopt;
        // A decimal comma vehicle's "5.000" is five thousand, its "44,1" 44.1.
        const std::optional<std::string> stored =
            units.mark == DecimalMark::Point ? std::optional<std::string>(t) : ReadTypedNumber(t, units.mark);
        // Text that cannot be read in the vehicle's marks leaves `out` empty from the reset above
        // and so is refused as well.
        if (stored) out = TypedNumber(*stored);
        // The same bound as kMostMiles in RemindersFile.cpp; a larger figure would be saved but
        // then make the file read as damaged.
        if (!out || *out > 100000000) return EntryRefusal{field, message};
        return std::nullopt;
    };
    if (auto refused =
            miles(e.DueMileage, EntryField::DueMileage,
                  Fill(Tr("Reminders", "Type the due mileage as a number of %1, as 25000, or leave it empty."), {distance}), r.DueMileage)) {
        return *refused;
    }
    std::optional<double> months;
    if (auto refused = miles(e.RepeatMonths, EntryField::RepeatMonths,
                             Tr("Reminders", "Type how many months apart as a whole number from 0 to 1200, as 6, or leave it empty."),
                             months)) {
        return *refused;
    }
    // The shared reader lets fractions through, so 2.5 is stopped here: its floor is 2. Checking
    // the range first also keeps the conversion to int within bounds.
    if (months && (*months != std::floor(*months) || *months > 1200)) {
        return EntryRefusal{EntryField::RepeatMonths,
                            Tr("Reminders", "Type how many months apart as a whole number from 0 to 1200, as 6, or leave it empty.")};
    }
    // An empty box and a typed 0 come to the same: no repeat by date.
    r.RepeatMonths = months ? static_cast<int>(*months) : 0;
    std::optional<double> repeatMiles;
    if (auto refused =
            miles(e.RepeatMiles, EntryField::RepeatMiles,
                  Fill(Tr("Reminders", "Type how many %1 apart as a number, as 5000, or leave it empty."), {distance}), repeatMiles)) {
        return *refused;
    }
    r.RepeatMiles = repeatMiles.value_or(0);
    r.Repeat = e.Fixed ? Schedule::Fixed : Schedule::FromDone;

    std::optional<double> days;
    const std::string daysMessage = Fill(Tr("Reminders", "Type the days of the due-soon window as a whole number from 0 to 3660, "
                                                         "as 30, or leave it empty for the setup's %1."),
                                         {std::to_string(defaults.Days)});
    if (auto refused = miles(e.SoonDays, EntryField::SoonDays, daysMessage, days)) return *refused;
    // 3660 is also the most that ParseReminders takes for this field.
    if (days && (*days != std::floor(*days) || *days > 3660)) return EntryRefusal{EntryField::SoonDays, daysMessage};
    // Without the reset an emptied box would keep the base's window instead of going back to the
    // setup's.
    r.SoonDays.reset();
    if (days) r.SoonDays = static_cast<int>(*days);
    if (auto refused = miles(e.SoonMiles, EntryField::SoonMiles,
                             Fill(Tr("Reminders", "Type the %1 of the due-soon window as a number, as 500, or leave it "
                                                  "empty for the setup's %2."),
                                  {distance, WholeFigure(defaults.Miles, units)}),
                             r.SoonMiles)) {
        return *refused;
    }

    // A repeat alone is enough, because RemindersBook runs ScheduleFirst, which works out the
    // first due. A typed repeat of 0 counts as none, and a due-soon window by itself gives nothing
    // to wait for.
    if (!r.DueDate && !r.DueMileage && r.RepeatMonths == 0 && r.RepeatMiles == 0) {
        return EntryRefusal{EntryField::DueDate,
                            Tr("Reminders", "Give a due date, a due mileage or how often it repeats, so that the reminder "
                                            "knows when it is due.")};
    }
    // A new due date is where a fixed schedule counts from.
    if (r.DueDate != base.DueDate || r.Repeat != base.Repeat || r.RepeatMonths != base.RepeatMonths) r.Anchor.reset();
    return r;
}

} // namespace tukan::reminders
