#pragma once

#include "platform/Failure.h"
#include "reminders/Reminder.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tukan {
struct AppState;
class FileSystem;
} // namespace tukan

namespace tukan::reminders {

// "ABC123.RMD" for plate ABC123.
std::string RemindersFileName(std::string_view plate);

// The setup's default due-soon window.
inline constexpr const char* kSoonDefaultsFile = "TUKAN1RM.DAT";

// A read of a reminders file: the reminders before the first fault, and the fault.
struct RemindersRead {
    std::vector<Reminder> List;
    std::optional<Failure> Error;
    int Record = 0; // the record at fault, from 1 (0: the heading)
};

// The heading record ("Tukan Reminders", 1), then one record of twelve
// fields per reminder. Shows no message.
RemindersRead ParseReminders(std::string_view bytes, int currentYear);
std::string RemindersText(const std::vector<Reminder>& list);

// A vehicle's reminders as its file holds them.
struct VehicleReminders {
    std::string Plate;
    std::vector<Reminder> List;
    // The file did not read whole: before it is replaced, its bytes are kept
    // under a free backup name.
    bool Damaged = false;
    std::optional<Failure> Error;
    int ErrorRecord = 0; // the record at fault (1: the heading), 0 when the file could not be read
};

// Reads the vehicle's file (none: no reminders). A plate that cannot name a
// file has none. Shows no message.
VehicleReminders ReadReminders(const FileSystem& files, std::string_view plate, int currentYear);
// The current vehicle's.
VehicleReminders ReadReminders(const AppState& state);

// "ABC123.RMD could not be read whole (Type mismatch in record 3): the
// reminders before it are shown, and a change keeps the old file as a backup."
std::string DamageNote(const VehicleReminders& reminders);

// Replaces the vehicle's file whole (a damaged one is kept as a backup first,
// and a line says so). On a failure the message is shown, the old file stays
// and false is returned.
bool WriteReminders(AppState& state, VehicleReminders& reminders);

// Deletes the vehicle's file, if any; false after the message when that fails.
bool RemoveReminders(AppState& state, std::string_view plate);

// The highest End Mi. of the gasoline table, Mileage of the maintenance
// table and End Mi. of a second energy's table, as their files hold them;
// nothing while there is none.
std::optional<double> CurrentMileage(const FileSystem& files, std::string_view plate, int currentYear);
// The same for the current vehicle, taking the open table as it is in memory
// while it holds what its file holds (no unsaved edits), without reading it again.
std::optional<double> CurrentMileage(const AppState& state);

// The setup's due-soon window: 30 days and 500 miles when the file is missing or unreadable.
SoonDefaults ReadSoonDefaults(const FileSystem& files);
// Throws Failure.
void WriteSoonDefaults(FileSystem& files, const SoonDefaults& defaults);

} // namespace tukan::reminders
