#pragma once

#include "vehicles/VehicleList.h"

#include <functional>
#include "units/Units.h"

#include <map>
#include <string>
#include <vector>

namespace tukan {

struct AppState;

// What the selection window does, without its widgets: the grid's row count,
// current row and column widths, the current-vehicle panel, and the
// handlers of its buttons. The window hands in what only it can do.
// The grid's columns: name, plate, start date, start mileage, and the
// vehicle's most urgent reminder.
inline constexpr int kSelectionColumns = 5;

class VehicleSelection {
public:
    struct Hooks {
        std::function<void(bool)> HighlightRow;                 // whole-row highlight on or off
        std::function<void()> Redraw;                           // show the grid and panel again
        std::function<void(const std::string&)> SetMainCaption; // the main window's title
    };

    VehicleSelection(AppState& state, Hooks hooks);

    // Opening, in its order (the window places itself and colours the panel
    // in between). Failures propagate to the opening handler.
    void LoadWidths();
    void RecordPlateAtOpening();
    void ShowCurrentVehicle();
    // Loads the list and resets the grid to it (row count VehicleCount,
    // current row 1); a missing file leaves the grid as it was.
    void LoadList();

    // The handlers; each reports its own failures. Select is true when the
    // highlighted row (or the emptied panel) became the current vehicle.
    bool Select();
    void Remove();
    // After the new-vehicle dialog has closed.
    void AfterAdd();
    // After the edit dialog has closed over entry `row`: the list is loaded
    // again with that row current, and when it is the current vehicle, the
    // panel, the main caption and the last-saved file follow the change.
    void AfterEdit(int row);
    // The current row when it holds a vehicle the list may change, else 0.
    int EditableRow() const;

    // The grid, rows and columns counted from 1; row 0 means no current row.
    int Rows() const { return rows_; }
    int CurrentRow() const { return currentRow_; }
    void SetCurrentRow(int row);
    // Field `column` of entry `row`; Failure 9 outside the list.
    std::string CellText(int row, int column) const;
    static std::string Heading(int column);

    double Width(int column) const { return widths_.at(static_cast<std::size_t>(column)); }
    void SetWidth(int column, double chars) { widths_.at(static_cast<std::size_t>(column)) = chars; }

    const VehiclePanel& Panel() const { return panel_; }
    // False after a load that did not read the whole file: writing the list
    // back would drop the vehicles it could not read.
    bool ListWritable() const { return writable_; }

private:
    void Redraw() const;
    // The reminder column's texts for the vehicles of the list, by plate.
    void FindNextReminders();
    // True when entry `row` is one of the list's vehicles, not a blank entry.
    bool RowHoldsVehicle(int row) const;
    void PutBack(std::vector<VehicleRecord> list, int count, const VehicleRecord& current, const VehiclePanel& panel,
                 bool wasCurrent);

    AppState& s_;
    Hooks hooks_;
    int rows_ = 0;
    int currentRow_ = 0;
    SelectionWidths widths_ = kInitialSelectionWidths;
    VehiclePanel panel_;
    bool writable_ = true;
    std::map<std::string, std::string> nextReminders_;
    // Each listed vehicle's units, for its start date and mileage.
    std::map<std::string, VehicleUnits> units_;
};

} // namespace tukan
