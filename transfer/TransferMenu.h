#pragma once

#include <functional>
#include <string>

class QAction;
class QMenu;
class QWidget;

namespace tukan {
struct AppState;
class MainView;
} // namespace tukan

namespace tukan::transfer {

// The file to import; empty when the user cancels.
using FileChooser = std::function<std::string(QWidget* parent)>;
// The file dialog.
std::string ChooseImportFile(QWidget* parent);

// "Import History..." and "Export to CSV..." in `menu`, each with its handler.
QAction* AddImportHistoryEntry(QMenu* menu, AppState& state, MainView& view, QWidget* window);
QAction* AddExportEntry(QMenu* menu, AppState& state, MainView& view, QWidget* window);

// What the entries do: pick a file, preview, import, report; the export dialog.
void ImportHistoryMenu(AppState& state, MainView& view, QWidget* window, const FileChooser& choose = ChooseImportFile);
void ExportCsvMenu(AppState& state, MainView& view, QWidget* window);

} // namespace tukan::transfer
