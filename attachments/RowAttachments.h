#pragma once

#include <QIcon>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <filesystem>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QTableView;
class QWidget;

namespace tukan {
struct AppState;
class MainView;
} // namespace tukan

namespace tukan::attachments {

// The grid's mark of a row with attachments.
QIcon PaperclipIcon();

// The grid's attachments: "Attach Receipt..." and "Attachments..." in the
// Edit menu and the grid's context menu, files dropped from the file manager
// onto a row, and a click on a row's paperclip opening its list. Every change
// of a row's files is a step of the table's undo history.
class RowAttachments : public QObject {
    Q_OBJECT
public:
    RowAttachments(AppState& state, MainView& view, QTableView* grid, QWidget* window);

    // Adds the two entries to the Edit menu.
    void AddEditEntries(QMenu* edit);

    // Attaches files from outside to row `row` (from 1), as one undo step.
    void AttachToRow(int row, const std::vector<std::filesystem::path>& files);
    // "Attach Receipt...": files chosen for the current row.
    void ChooseAndAttach();
    // The list of row `row`'s files (modal).
    void OpenList(int row);

    // Seams a test replaces: the file chooser (empty: cancelled), the
    // desktop's opening of a file and the save-as chooser.
    std::function<QStringList(QWidget*, const QString& caption)> ChooseFiles;
    std::function<QString(QWidget*, const QString& caption, const QString& suggested)> ChooseSaveName;
    std::function<bool(const QUrl&)> OpenUrl;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int CurrentRow() const;

    AppState& s_;
    MainView& view_;
    QTableView* grid_;
    // The two viewports watched, kept apart from the grid: their events still
    // come while the grid is being taken down, when it may not be asked.
    QObject* gridViewport_ = nullptr;
    QObject* headerViewport_ = nullptr;
    QWidget* window_;
    QAction* attach_ = nullptr;
    QAction* list_ = nullptr;
};

} // namespace tukan::attachments
