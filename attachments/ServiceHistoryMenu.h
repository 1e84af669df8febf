#pragma once

#include "attachments/ServiceHistory.h"

class QAction;
class QMenu;
class QWidget;

namespace tukan {
struct AppState;
class MainView;
} // namespace tukan

namespace tukan::attachments {

// Attached files drawn by Qt: images through the image plugins, PDF pages
// through Qt PDF where the build has it.
class QtPageSource : public PageSource {
public:
    int Pages(const std::filesystem::path& file) override;
    Picture Page(const std::filesystem::path& file, int page, int wide, int high) override;
};

// "Print Service History..." at the end of the menu.
QAction* AddServiceHistoryEntry(QMenu* file, AppState& state, MainView& view, QWidget* window);

} // namespace tukan::attachments
