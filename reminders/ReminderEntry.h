#pragma once

// The reminder dialog's boxes: what they show of a reminder, and the
// reminder they describe or why they do not.
#include "reminders/RemindersFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tukan {
struct AppState;
}

namespace tukan::reminders {

// The texts of the reminder dialog's boxes.
struct ReminderEntry {
    std::string Text;
    int Mode = 2;
    std::string DueDate;
    std::string DueMileage;
    std::string RepeatMonths;
    std::string RepeatMiles;
    bool Fixed = false;
    std::string SoonDays;
    std::string SoonMiles;
    bool operator==(const ReminderEntry&) const = default;
};

// What a box holds as a number, through the one rule for typed numbers ("44,1"
// is never 441); nothing for a negative one: reminders count nothing below zero.
std::optional<double> TypedNumber(std::string_view text);

// The boxes' words for the vehicle's distance: "miles", "km".
std::string DistanceBoxWord(const VehicleUnits& units);

// How the due date box wants its date: "m/d/yyyy", "d/m/yyyy", "yyyy-mm-dd".
std::string DueDateForm(const VehicleUnits& units);

// The boxes a reminder fills in ("" for nothing), in the vehicle's date
// order and marks: a date as 6/22/2027, 22/6/2027 or 2027-06-22.
ReminderEntry EntryOf(const Reminder& reminder, const VehicleUnits& units, int currentYear);

// Which box a refusal is about.
enum class EntryField { Text, DueDate, DueMileage, RepeatMonths, RepeatMiles, SoonDays, SoonMiles };
struct EntryRefusal {
    EntryField Field;
    std::string Message;
};

// The reminder the boxes describe, read in the vehicle's date order and marks,
// over `base` (which keeps what the boxes
// do not show: when it was last done, its schedule's first date), or the
// refusal that says what the box should hold (in the vehicle's distance). A
// changed due date restarts a fixed schedule there.
std::variant<Reminder, EntryRefusal> ParseEntry(const ReminderEntry& entry, const Reminder& base, int currentYear,
                                                const SoonDefaults& defaults, const VehicleUnits& units);

} // namespace tukan::reminders
