/*
 * Runs the reminders window for the current vehicle and, once it is gone, passes the reminder
 * chosen with its Done button to StartDone.
 */
#include "reminders/RemindersMenu.h"

#include "platform/Tr.h"
#include "platform/Handler.h"
#include "reminders/RemindersWindow.h"
#include "reminders/ServiceRows.h"
#include "storage/AppState.h"

namespace tukan::reminders {

void RemindersMenu(AppState& s, MainView& view, QWidget* window, const std::function<void(int)>& openTable) {
    Handler h(s.Prompt, Tr("Reminders", "Error with reminders form: "));
    try {
        if (!IsSafePlate(s.CurrentVehicle.LicensePlate)) return;
        // Lives outside the block because DoneRequest returns a reference into the window, so the
        // copy must outlast it.
        std::optional<Reminder> done;
        {
            RemindersWindow w(s, window);
            w.exec();
            done = w.DoneRequest();
        }
        h.Step(2);
        if (done) StartDone(s, view, *done, openTable);
    } catch (...) {
        h.Report();
    }
}

} // namespace tukan::reminders
