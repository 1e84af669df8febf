#pragma once

#include <string_view>

namespace tukan {

struct AppState;
class FolderLock;
class MainView;

// The files whose replacement is refused when another program changed them
// since they were read: the vehicle list and each vehicle's tables, units
// and reminders.
bool IsGuardedFile(std::string_view name);
// The files whose every rewrite keeps the replaced one in the history: the
// guarded ones and the settings files.
bool IsKeptFile(std::string_view name);

// From now on a save whose replaced file the history could not keep says
// so, where and why, in one warning once the file is written.
void TellHistoryTrouble(AppState& state);

// Opens the data folder for this program: takes its lock, or, when another
// Tukan holds it, asks whether to open it read-only or to quit (false), and
// for another computer's lock also offers to take it over; a folder the lock
// cannot be written into opens read-only as such. Removes the temporary
// files of killed saves when the folder is ours; from then on keeps the
// history of the data files and guards them, and while the lock is held it
// looks at the lock before every write (put back when deleted; taken over by
// another Tukan: read-only from then on).
bool OpenDataFolder(AppState& state, FolderLock& lock);

// Everything between creating the main window and showing it: grid rows, the
// last-saved state, the three settings files, and the first refresh.
void StartUp(AppState& state, MainView& window);

} // namespace tukan
