#pragma once

#include "platform/Help.h"
#include "storage/AppState.h"

#include <string>

namespace tukan {

// "Tukan Help" and F1: the manual in the help viewer, at `topic` when one is
// named (empty for its beginning).
inline void HelpMenu(AppState& s, const std::string& topic = {}) {
    OpenHelp(s.Prompt, s.Programs, s.ProgramDirectory, s.PackageProgramDirectory, s.Files, topic);
}

} // namespace tukan
