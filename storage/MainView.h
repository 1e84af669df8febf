#pragma once

#include <functional>
#include <string>

namespace tukan {

// What the other windows and the handlers need from the main window, without
// knowing its widgets. MainWindow implements it; tests use a recording double.
class MainView {
public:
    virtual ~MainView() = default;

    // Commits the cell being edited, through its validation.
    virtual void EndCellEditing() = 0;
    // Repaints the grid from TableData.
    virtual void RefreshGrid() = 0;
    // Brings the window in line with CurrentVehicle and CurrentMode; 1 keeps
    // TableData as it is, anything else reloads it.
    virtual void RefreshMainWindow(int keepTable) = 0;
    // Copies the shown columns' widths into ColumnWidths[CurrentMode].
    virtual void StoreColumnWidths() = 0;
    virtual void SetGridRows(int rows) = 0;
    // Apply TableFontName/TableFontSize and TableColour to the grid.
    virtual void ApplyTableFont() = 0;
    virtual void ApplyTableColour() = 0;
    // True while the window is neither minimized nor maximized.
    virtual bool IsNormalState() const = 0;

    // The grid's current row (from 1), 0 for none; a view without a grid
    // cursor has none.
    virtual int CurrentGridRow() const { return 0; }
    // Puts the grid's cursor on that cell (both from 1), showing it.
    virtual void MoveGridCursor(int /*row*/, int /*column*/) {}
    // Shows the current row highlighted whole (a delete question is up) or not.
    virtual void HighlightGridRow(bool /*on*/) {}

    // Runs `change` over TableData and RowCount as one step that undo takes
    // back whole; `what` names it ("Paste", "Sort"). A view without an undo
    // history simply runs it.
    virtual void ChangeTable(const std::string& /*what*/, const std::function<void()>& change) { change(); }
    // A line in the window's status line saying what just happened.
    virtual void ShowStatus(const std::string& /*text*/) {}
    // The open table now stands as its file holds it (saved).
    virtual void TableSaved() {}
    // Save Data as its button does it, for a question that offers Save;
    // true once the table is written. A view that cannot save says false.
    virtual bool SaveShownTable() { return false; }
};

} // namespace tukan
