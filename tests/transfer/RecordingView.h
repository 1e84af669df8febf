/*
 * A MainView that does no work and instead appends the name of each requested action to a list, so
 * a test can compare both the calls and their order.
 */
#pragma once

#include "storage/MainView.h"

#include <string>
#include <vector>

namespace tukan::test {

// Records what is asked of the main window.
struct RecordingView : MainView {
    std::vector<std::string> calls;
    void EndCellEditing() override { calls.push_back("EndCellEditing"); }
    void RefreshGrid() override { calls.push_back("RefreshGrid"); }
    // The argument becomes part of the entry: a call with 0 is recorded as "RefreshMainWindow 0".
    void RefreshMainWindow(int keep) override { calls.push_back("RefreshMainWindow " + std::to_string(keep)); }
    void StoreColumnWidths() override { calls.push_back("StoreColumnWidths"); }
    void SetGridRows(int rows) override { calls.push_back("SetGridRows " + std::to_string(rows)); }
    void ApplyTableFont() override { calls.push_back("ApplyTableFont"); }
    void ApplyTableColour() override { calls.push_back("ApplyTableColour"); }
    // A fixed answer that leaves no entry in calls.
    bool IsNormalState() const override { return true; }
};

} // namespace tukan::test
