#pragma once

#include "storage/Table.h"

#include <optional>
#include <string>
#include <string_view>

namespace tukan {

struct AppState;
class MainView;

// The unsaved edits of a program ended by a logout or a shutdown, kept in
// the data folder until a later start restores or discards them:
// "TUKAN1RC.DAT", and while that one waits "TUKAN1RC2.DAT" ... up to 9.
inline constexpr const char* kRecoveryFile = "TUKAN1RC.DAT";
inline constexpr int kRecoveryFiles = 9;
std::string RecoveryFileName(int n);

// What the recovery file holds: the vehicle's plate and the table's mode,
// then the table as its data file would hold it.
struct RecoveredEdits {
    std::string Plate;
    int Mode = 0;
    TableFile Table;
};

// The recovery file's bytes for the open table: a record of the plate and
// the mode, then the heading and rows as a save would write them.
std::string RecoveryBytes(const AppState& state);
// Reads those bytes; nullopt when they are no recovery file (a plate that
// cannot name a file, a mode that is no table, a damaged table).
std::optional<RecoveredEdits> ParseRecovery(std::string_view bytes, int currentYear);

// When the open table has unsaved edits, writes them to the first free
// recovery file (never in a folder open read-only); true when they are kept
// there. Shows no message: nobody may be there to answer.
bool KeepUnsavedEdits(AppState& state);

// At start: for each recovery file there, asks whether to restore its edits
// into their table (opened as unsaved changes, one step of undo; the others
// then wait for the next start), discard them, or ask again at the next start.
void OfferRecovery(AppState& state, MainView& view);

} // namespace tukan
