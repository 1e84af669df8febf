#pragma once

#include <string>

class QAction;
class QMenu;
class QWidget;

namespace tukan {

struct AppState;
class MainView;

// File > Earlier Versions...: the shown table's versions; Restore puts the
// chosen one into the grid as unsaved edits.
void EarlierVersionsMenu(AppState& state, MainView& view, QWidget* window);
QAction* AddEarlierVersionsEntry(QMenu* menu, AppState& state, MainView& view, QWidget* window);

// The vehicle window's Earlier Versions...: the vehicle list's versions;
// Restore makes the chosen one the list again. True when it did.
bool VehicleListVersions(AppState& state, const std::string& listFile, QWidget* window);

} // namespace tukan
