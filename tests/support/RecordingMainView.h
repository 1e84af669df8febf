#pragma once

#include "storage/AppState.h"
#include "storage/MainView.h"
#include "platform/Failure.h"

#include <functional>
#include <string>
#include <vector>

namespace tukan::test {

// Records what is asked of the main window, with the settings it would apply.
class RecordingMainView : public MainView {
public:
    explicit RecordingMainView(const AppState& state) : s_(state) {}

    void EndCellEditing() override { calls.push_back("EndCellEditing"); }
    void RefreshGrid() override { calls.push_back("RefreshGrid"); }
    void RefreshMainWindow(int keepTable) override { calls.push_back("RefreshMainWindow " + std::to_string(keepTable)); }
    void StoreColumnWidths() override { calls.push_back("StoreColumnWidths"); }
    void SetGridRows(int rows) override {
        calls.push_back("SetGridRows " + std::to_string(rows));
        if (refuseRows) throw Failure(refuseRows);
        gridRows = rows;
    }
    void ApplyTableFont() override { calls.push_back("ApplyTableFont " + s_.TableFontName); }
    void ApplyTableColour() override { calls.push_back("ApplyTableColour " + std::to_string(s_.TableColour)); }
    bool IsNormalState() const override { return normal; }
    int CurrentGridRow() const override { return currentRow; }
    void HighlightGridRow(bool on) override { calls.push_back(std::string("HighlightGridRow ") + (on ? "on" : "off")); }
    bool SaveShownTable() override {
        calls.push_back("SaveShownTable");
        return onSave ? onSave() : false;
    }

    void ShowStatus(const std::string& text) override { statuses.push_back(text); }

    std::vector<std::string> calls;
    std::vector<std::string> statuses; // what the status line said, in order
    // What Save does when a question offers it; without it the save fails.
    std::function<bool()> onSave;
    int gridRows = 2000;
    // An error number the grid refuses new rows with; 0 for none.
    int refuseRows = 0;
    bool normal = true;
    int currentRow = 0;

private:
    const AppState& s_;
};

} // namespace tukan::test
