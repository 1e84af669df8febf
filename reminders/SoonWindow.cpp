/*
 * Turns the texts of the two due-soon boxes into a SoonDefaults value or a message for the user,
 * and writes such a value to disk, reporting a failure instead of throwing it.
 */
#include "reminders/SoonWindow.h"

#include "platform/Characters.h"
#include "platform/Handler.h"
#include "platform/Tr.h"
#include "reminders/ReminderEntry.h"
#include "storage/AppState.h"

#include <cmath>

namespace tukan::reminders {

std::variant<SoonDefaults, std::string> ParseSoonDefaults(const std::string& daysText, const std::string& milesText) {
    SoonDefaults d;
    // A box holding nothing but blanks counts as empty and leaves its member as SoonDefaults
    // initialises it.
    const std::string days(Trim(daysText)), miles(Trim(milesText));
    if (!days.empty()) {
        auto v = TypedNumber(days);
        // 30.5 differs from its floor and is refused, so the cast to int below drops no fraction.
        if (!v || *v != std::floor(*v) || *v > 3660) {
            return Tr("Reminders", "Type the days of the due-soon window as a whole number from 0 to 3660, as 30.");
        }
        d.Days = static_cast<int>(*v);
    }
    if (!miles.empty()) {
        auto v = TypedNumber(miles);
        if (!v || *v > 100000000) return Tr("Reminders", "Type the miles of the due-soon window as a number, as 500.");
        d.Miles = *v;
    }
    return d;
}

bool SaveSoonDefaults(AppState& s, const SoonDefaults& d) {
    Handler h(s.Prompt, Tr("Reminders", "Error saving reminder defaults to disk: "));
    try {
        WriteSoonDefaults(s.Files, d);
        return true;
    } catch (...) {
        h.Report();
        return false;
    }
}

} // namespace tukan::reminders
