#pragma once

#include "storage/MainView.h"

#include <QMainWindow>

#include <array>
#include <functional>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace tukan {

struct AppState;
class ExpenseGrid;
class ExpenseModel;
class GridCommands;
class PressablePanel;
class StartPanel;
class TableHistory;
namespace reminders {
class ReminderBanner;
}
namespace attachments {
class RowAttachments;
}

// The main window "Tukan": mode buttons, the expense grid, the bottom
// buttons and the menus that open every other window.
class MainWindow : public QMainWindow, public MainView {
    Q_OBJECT
public:
    explicit MainWindow(AppState& state, QWidget* parent = nullptr);

    // Brings the window in line with CurrentVehicle and CurrentMode; 1 keeps
    // TableData as it is, anything else reloads it.
    void RefreshMainWindow(int keepTable) override;
    void SetupGridColumns();
    // The fuel tables' buttons and menu entries name the vehicle's energies.
    void ShowEnergies();
    void StoreColumnWidths() override;
    void SwitchMode(int mode);

    // Applies the remembered placement and state to a window not yet shown, and shows it.
    void ShowWithPlacement();
    void SetGridRows(int rows) override;
    void ApplyTableFont() override;
    void ApplyTableColour() override;
    void EndCellEditing() override;
    void RefreshGrid() override;
    bool IsNormalState() const override;
    int CurrentGridRow() const override;
    void HighlightGridRow(bool on) override;
    void MoveGridCursor(int row, int column) override;
    void ChangeTable(const std::string& what, const std::function<void()>& change) override;
    void ShowStatus(const std::string& text) override;
    void TableSaved() override;
    bool SaveShownTable() override;

    ExpenseGrid* Grid() const { return table1_; }
    TableHistory* History() const { return history_; }
    GridCommands* Commands() const { return commands_; }
    attachments::RowAttachments* Attachments() const { return attachments_; }

    // What "Table Filler" opens in modes 3 to 6.
    std::function<void()> OpenTableFiller;

    // Menu and button handlers: each calls its subsystem (mainwindow/MainHandlers.h for the window's own).
    void OnVehicleMenu();
    // "Add your first vehicle" of the start panel.
    void OnAddFirstVehicle();
    void OnSetupMenu();
    void OnExitMenu();
    void OnAboutMenu();
    void OnSaveData();
    void OnRecalculate();
    void OnDeleteRow();
    void OnRemindersMenu();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EnableMenus(bool vehicle, bool table);
    void BuildMenus();
    void BuildControls();
    void LayoutOnResize();

    AppState& s_;
    ExpenseModel* model_ = nullptr;
    ExpenseGrid* table1_ = nullptr;
    TableHistory* history_ = nullptr;
    GridCommands* commands_ = nullptr;
    attachments::RowAttachments* attachments_ = nullptr;
    QFrame* topButtonHolder_ = nullptr;
    QFrame* buttonHolder_ = nullptr;
    std::array<QPushButton*, 8> modeButtons_{};
    std::array<QAction*, 8> tableActions_{};
    QPushButton* saveDataButton_ = nullptr;
    QPushButton* reCalcButton_ = nullptr;
    QPushButton* deleteRowButton_ = nullptr;
    PressablePanel* noTableMessage_ = nullptr;
    StartPanel* startPanel_ = nullptr;
    reminders::ReminderBanner* banner_ = nullptr;
    QMenu* mFile_ = nullptr;
    QMenu* mAnalysis_ = nullptr;
    QMenu* mHelp_ = nullptr;
    QAction* mEarlierVersions_ = nullptr;
    QAction* mPrint_ = nullptr;
    QAction* mServiceHistory_ = nullptr;
    QAction* mSaveData_ = nullptr;
    QMenu* mEdit_ = nullptr;
    QMenu* mTable_ = nullptr;
    QAction* mImport_ = nullptr;
    QAction* mExport_ = nullptr;
    bool restoringPlacement_ = false;
    bool placementApplied_ = false;
};

} // namespace tukan
