#pragma once

#include "platform/Prompter.h"

#include <string>

namespace tukan {

struct AppState;
class MainView;

inline constexpr const char* kUnsavedEditsQuestion =
    "Data has changed and has not been saved.  Save the changes first?";

// What became of the open table's unsaved edits.
enum class Edits { None, Saved, Discarded, Kept };

// The unsaved-edit question before TableData is replaced, captioned "Tukan
// Caution", with Save, Discard and Cancel. Save writes the table through the
// view (Kept when that fails or is refused), Discard drops the edits
// (DataChanged becomes 0), Cancel keeps them. None without edits.
Edits SettleUnsavedEdits(AppState& state, MainView& view, const std::string& question = kUnsavedEditsQuestion,
                         Icon icon = Icon::Warning);

// The whole guard every window runs before it reloads or replaces the open
// table: ends the cell editing, asks SettleUnsavedEdits with `question` and
// `icon`, and when the edits are kept repaints the grid so that it shows
// them. True when the caller may go on; `discarded` tells whether edits were
// dropped on the way. Failures propagate to the caller's handler.
bool GuardUnsavedEdits(AppState& state, MainView& view, const std::string& question = kUnsavedEditsQuestion,
                       Icon icon = Icon::Warning, bool* discarded = nullptr);

// The same question before the program ends ("Tukan Warning"); true to end.
bool ConfirmExit(AppState& state, MainView& view);

} // namespace tukan
