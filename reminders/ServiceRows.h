#pragma once

#include "reminders/Reminder.h"

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace tukan {
struct AppState;
class MainView;
} // namespace tukan

namespace tukan::reminders {

// The column of a reminder's table that names the service: Service Performed
// in the maintenance table, Description in the others.
int ServiceColumn(int mode);

// "Done...": `openTable` switches the main window to the reminder's table
// (with its unsaved-edit question), and the first row after the table's rows
// gets today's date, the current mileage (maintenance) and the reminder's
// text, the cursor on its cost. The next save of that table marks the
// reminder done. False when the table was not opened or has no free row.
bool StartDone(AppState& state, MainView& view, const Reminder& reminder, const std::function<void(int)>& openTable);

// Around "Save Data": what the table's file held before, so that after the
// save each new row whose service names one of the vehicle's reminders marks
// it done: the row of "Done..." at once, any other after a question.
class SaveWatch {
public:
    explicit SaveWatch(AppState& state);
    // After the table was saved.
    void Saved();

private:
    AppState& s_;
    bool watching_ = false;
    int mode_ = 0;
    std::multiset<std::string> before_;
};

} // namespace tukan::reminders
