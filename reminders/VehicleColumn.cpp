/*
 * Produces the text of a vehicle's most urgent reminder, and tells from one listing of the folder
 * which vehicles have a reminders file at all.
 */
#include "reminders/VehicleColumn.h"

#include "platform/Files.h"
#include "platform/Tr.h"
#include "units/UnitsFile.h"

namespace tukan::reminders {

std::string NextReminderText(const FileSystem& files, std::string_view plate, const Date& today,
                             const SoonDefaults& defaults) {
    const int year = static_cast<int>(today.year());
    VehicleReminders v = ReadReminders(files, plate, year);
    // front() below needs at least one ranked reminder, so an empty list leaves here.
    if (v.List.empty()) return v.Damaged ? Tr("Reminders", "(reminders damaged)") : "";
    const std::optional<double> mileage = CurrentMileage(files, plate, year);
    const Ranked first = ByUrgency(v.List, today, mileage, defaults).front();
    const Reminder& r = v.List[first.Index];
    return Fill(Tr("Reminders", "%1: %2"), {r.Text, LeftText(r, first.Where, year, QuietVehicleUnits(files, plate))});
}

std::set<std::string> LowerCaseNames(const FileSystem& files) {
    std::set<std::string> names;
    // Stored names and looked-up names must both pass through NameKey, or the lookup would miss.
    for (const std::string& name : files.FileNames()) names.insert(NameKey(name));
    return names;
}

bool HasRemindersFile(const std::set<std::string>& names, std::string_view plate) {
    return IsSafePlate(plate) && names.count(NameKey(RemindersFileName(plate))) > 0;
}

} // namespace tukan::reminders
