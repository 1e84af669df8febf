/*
 * Builds the main window's reminder line by reading the current vehicle's file, ranking its
 * reminders with ByUrgency and wording the first one with LeftText. A plate that fails IsSafePlate
 * ends it before a file is read.
 */
#include "reminders/BannerLine.h"

#include "platform/Tr.h"
#include "storage/AppState.h"

#include <algorithm>

namespace tukan::reminders {

std::optional<std::string> BannerText(const AppState& s) {
    const std::string& plate = s.CurrentVehicle.LicensePlate;
    if (!IsSafePlate(plate)) return std::nullopt;
    VehicleReminders v = ReadReminders(s);
    if (v.Damaged) return Fill(Tr("Reminders", "%1 could not be read whole"), {RemindersFileName(plate)});
    if (v.List.empty()) return std::nullopt;
    const std::optional<double> mileage = CurrentMileage(s);
    std::vector<Ranked> ranked = ByUrgency(v.List, s.Today.Today(), mileage, ReadSoonDefaults(s.Files));
    const auto due = [](const Ranked& r) { return r.Where.State == Urgency::Overdue || r.Where.State == Urgency::Soon; };
    const long count = std::count_if(ranked.begin(), ranked.end(), due);
    if (count == 0) return std::nullopt;
    // The first in rank is taken as due because ByUrgency sorts by state before anything else.
    const Reminder& first = v.List[ranked.front().Index];
    const std::string left = LeftText(first, ranked.front().Where, s.CurrentYear(), s.CurrentUnits, true);
    // Three due reminders name the first and give 2 here.
    const int more = int(count - 1);
    if (more > 0) return Fill(TrN("Reminders", "%1 %2 (and %n more)", "%1 %2 (and %n more)", more), {first.Text, left});
    return Fill(Tr("Reminders", "%1 %2"), {first.Text, left});
}

} // namespace tukan::reminders
