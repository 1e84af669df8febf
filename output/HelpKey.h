#pragma once

#include <string>

class QWidget;

namespace tukan {

struct AppState;

// Makes F1 anywhere in `window` open the manual, at `topic` when one is named.
// Every window of the program calls this once, when it is built.
void InstallHelpKey(QWidget* window, AppState& state, const std::string& topic = {});

} // namespace tukan
