#pragma once

// The vehicle list's column of each vehicle's most urgent reminder.
#include "reminders/RemindersFile.h"

#include <set>
#include <string>
#include <string_view>

namespace tukan {
struct AppState;
}

namespace tukan::reminders {

// The vehicle list's column: "Oil change: overdue by 120 miles" for the
// vehicle's most urgent reminder, in that vehicle's units; "" when it has none.
std::string NextReminderText(const FileSystem& files, std::string_view plate, const Date& today,
                             const SoonDefaults& defaults);

// The names of the folder's files in lower case, to look up many vehicles'
// reminder files with one reading of the folder.
std::set<std::string> LowerCaseNames(const FileSystem& files);
bool HasRemindersFile(const std::set<std::string>& lowerCaseNames, std::string_view plate);

} // namespace tukan::reminders
