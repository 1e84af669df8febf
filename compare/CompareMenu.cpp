/*
 * Carries the compare command from start to finish. Unsaved edits are settled first, because the
 * figures come from the saved files. The fleet is then read once and moved into a modal window,
 * and the call returns when that window closes.
 */
#include "compare/CompareMenu.h"

#include "compare/CompareWindow.h"
#include "platform/Handler.h"
#include "platform/Tr.h"
#include "storage/AppState.h"
#include "storage/MainView.h"
#include "storage/UnsavedEdits.h"
#include "vehicles/VehicleList.h"

namespace tukan::compare {

void CompareMenu(AppState& s, MainView& view, QWidget* window) {
    Handler h(s.Prompt, Tr("Compare", "Error with the comparison: "));
    try {
        bool dropped = false;
        if (!GuardUnsavedEdits(s, view, kUnsavedEditsQuestion, Icon::Exclamation, &dropped)) return;
        if (dropped) view.RefreshMainWindow(0);
        h.Step(2);
        std::vector<FleetVehicle> fleet;
        {
            // The busy cursor lasts only for this block, so it has ended before a message or the
            // window appears.
            ScopedBusyCursor busy(s.Prompt);
            s.Prompt.LetEventsRun();
            // The list as the file holds it now, read apart from the vehicle window's.
            AppState list(s.Files, s.Prompt, s.Today);
            if (LoadVehicleList(list) == ListLoad::Missing) list.VehicleCount = 0;
            fleet = ReadFleet(s.Files, ListedVehicles(list), s.CurrentYear());
        }
        if (fleet.empty()) {
            Tell(s.Prompt, Tr("Compare", "There is no vehicle to compare yet: add one with File, Vehicle..., Add...."));
            return;
        }
        h.Step(3);
        CompareWindow w(s, std::move(fleet), window);
        w.exec();
    } catch (...) {
        h.Report();
    }
}

} // namespace tukan::compare
