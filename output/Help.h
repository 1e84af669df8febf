#pragma once

#include <filesystem>
#include <string>

namespace tukan {

struct AppState;

inline constexpr const char* kHelpFileName = "TUKAN1.HLP";

// "Tukan Help" and F1: opens the manual that lies beside the program file in
// the help viewer, maximized; `topic` names a section of the manual to open
// at (empty for its beginning).
void HelpMenu(AppState& state, const std::string& topic = {});

} // namespace tukan
