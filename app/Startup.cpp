#include "app/Startup.h"

#include "mainwindow/MainWindow.h"
#include "platform/Failure.h"
#include "platform/qt/Twips.h"
#include "settings/SettingsFiles.h"
#include "storage/AppState.h"
#include "storage/LastState.h"

namespace tukan {

void StartUp(AppState& s, MainWindow& w) {
    auto startStep = [&](int step, auto&& fn) {
        try {
            fn();
        } catch (...) {
            s.Prompt.Message(ErrorMessage("Error starting Tukan: ", CurrentFailure(), {step}), "Tukan", Buttons::OK,
                             Icon::None);
        }
    };
    auto loadStep = [&](int step, auto&& fn) {
        try {
            fn();
        } catch (...) {
            s.Prompt.Message(ErrorMessage("Error loading default settings: ", CurrentFailure(), {step}), "Tukan",
                             Buttons::OK, Icon::None);
        }
    };

    // Step 1, resetting a per-column display attribute, has nothing to do
    // here: the columns always follow the grid's font.
    startStep(2, [&] {
        s.MaxRows = kTableRows;
        w.SetGridRows(s.MaxRows);
    });
    startStep(3, [&] {
        loadStep(1, [&] { LoadLastState(s); });
        loadStep(2, [&] {
            LoadDefaultSetup(s, ScreenSize{ScreenWidthTwips(), ScreenHeightTwips()});
            w.ApplyTableColour();
        });
        loadStep(3, [&] {
            LoadAdvancedSetup(s);
            w.SetGridRows(s.MaxRows);
            w.ApplyTableFont();
        });
        loadStep(4, [&] { LoadColumnWidths(s); });
    });
    startStep(4, [&] { w.RefreshMainWindow(0); });
}

} // namespace tukan
