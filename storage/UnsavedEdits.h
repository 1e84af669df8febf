#pragma once

#include "platform/Prompter.h"

#include <string>

namespace tukan {

struct AppState;
class MainView;

inline constexpr const char* kUnsavedEditsQuestion = "Data has changed and has not been saved.  Continue anyway?";

// The unsaved-edit question before TableData is replaced: true when the user
// may go on (no edits, or "Yes", which drops them: DataChanged becomes 0).
// The box is captioned "Tukan Caution", with Yes and No.
bool ConfirmDropEdits(AppState& state, const std::string& question = kUnsavedEditsQuestion,
                      Icon icon = Icon::Warning);

// The whole guard every window runs before it reloads or replaces the open
// table: ends the cell editing, asks ConfirmDropEdits with `question` and
// `icon`, and on No repaints the grid so that it shows the edits kept.
// True when the caller may go on. Failures propagate to the caller's handler.
bool GuardUnsavedEdits(AppState& state, MainView& view, const std::string& question = kUnsavedEditsQuestion,
                       Icon icon = Icon::Warning);

// The same question before the program ends ("Tukan Warning"); true to end.
bool ConfirmExit(AppState& state);

} // namespace tukan
