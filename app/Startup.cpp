#include "app/Startup.h"

#include "storage/MainView.h"
#include "platform/Handler.h"
#include "platform/qt/Twips.h"
#include "settings/SettingsFiles.h"
#include "storage/AppState.h"
#include "storage/LastState.h"

namespace tukan {

void StartUp(AppState& s, MainView& w) {
    Handler start(s.Prompt, "Error starting Tukan: ");
    Handler load(s.Prompt, "Error loading default settings: ");

    // Step 1, resetting a per-column display attribute, has nothing to do
    // here: the columns always follow the grid's font.
    start.Run(2, [&] {
        s.MaxRows = kTableRows;
        w.SetGridRows(s.MaxRows);
    });
    start.Run(3, [&] {
        load.Run(1, [&] { LoadLastState(s); });
        load.Run(2, [&] {
            LoadDefaultSetup(s, ScreenSize{ScreenWidthTwips(), ScreenHeightTwips()});
            w.ApplyTableColour();
        });
        load.Run(3, [&] {
            LoadAdvancedSetup(s);
            w.SetGridRows(s.MaxRows);
            w.ApplyTableFont();
        });
        load.Run(4, [&] { LoadColumnWidths(s); });
    });
    start.Run(4, [&] { w.RefreshMainWindow(0); });
}

} // namespace tukan
