/*
 * Ties reminders to the rows of the service tables in two steps. StartDone fills a new row for a
 * reminder and leaves a note in the state's ReminderDone; nothing is saved yet. Around a save, a
 * SaveWatch is built before the table's file is replaced, to remember the old rows, and its
 * Saved() is called afterwards to find the added rows and mark the reminders they name as done.
 * The note lets Saved() skip the question for the reminder that StartDone prepared.
 */
#include "reminders/ServiceRows.h"

#include "platform/Tr.h"
#include "platform/Handler.h"
#include "platform/Values.h"
#include "reminders/RemindersBook.h"
#include "reminders/RemindersFile.h"
#include "storage/AppState.h"
#include "storage/CellValues.h"
#include "storage/MainView.h"
#include "storage/Table.h"

namespace tukan::reminders {

using std::chrono::sys_days;

namespace {

// What makes a row the same service: its date, mileage and words (a cost
// mended later does not make it new).
template <class CellText>
std::string Signature(int mode, CellText text) {
    // The separator keeps neighbouring fields apart: without it "1" and "23" would give the same
    // signature as "12" and "3".
    std::string sig = text(1) + '\x1f' + text(ServiceColumn(mode));
    if (mode == Maintenance) sig += '\x1f' + text(MaintenanceColumn::Mileage);
    return sig;
}

int CostColumn(int mode) { return mode == Maintenance ? int{MaintenanceColumn::Cost} : int{ExpenseColumn::Cost}; }

} // namespace

int ServiceColumn(int mode) {
    return mode == Maintenance ? int{MaintenanceColumn::Service} : int{ExpenseColumn::Description};
}

bool StartDone(AppState& s, MainView& view, const Reminder& r, const std::function<void(int)>& openTable) {
    Handler h(s.Prompt, Tr("Reminders", "Error preparing the reminder's row: "));
    try {
        if (!IsReminderMode(r.Mode)) return false;
        if (s.CurrentMode != r.Mode) openTable(r.Mode);
        // The switch is checked by its result: if openTable left another table open, the row must
        // not be written into that one.
        if (s.CurrentMode != r.Mode) return false;
        h.Step(2);
        view.EndCellEditing();
        const int rows = std::min(s.MaxRows, kTableRows);
        // Searches upwards for the last filled row, so gaps are not used: with rows 1, 2 and 5
        // filled the new row is 6. An empty table gives row 1, and a filled last row gives rows +
        // 1, which is refused below.
        int row = rows;
        while (row > 0 && s.TableData.RowEmpty(row)) --row;
        ++row;
        if (row > rows) {
            Tell(s.Prompt, Fill(Tr("Reminders", "The table has no free row for `%1'."), {r.Text}));
            return false;
        }
        h.Step(3);
        s.TableData.SetText(1, row, CenturyForm(s.Today.Today(), s.CurrentYear()));
        if (r.Mode == Maintenance) {
            if (auto m = CurrentMileage(s)) {
                s.TableData.SetText(MaintenanceColumn::Mileage, row, PlainDecimal(*m));
            }
        }
        s.TableData.SetText(ServiceColumn(r.Mode), row, r.Text);
        s.DataChanged = 1;
        // Plate, mode and text are all kept, because Saved() compares each of them before it
        // treats a row as the answer to this request.
        s.ReminderDone = PendingDone{s.CurrentVehicle.LicensePlate, r.Mode, r.Text};
        h.Step(4);
        view.RefreshGrid();
        view.MoveGridCursor(row, CostColumn(r.Mode));
        return true;
    } catch (...) {
        h.Report();
        return false;
    }
}

// Reads the table's file, not the open table, so it has to run before the save. Without a reminder
// for this mode it stops early and Saved() has nothing to do.
SaveWatch::SaveWatch(AppState& s) : s_(s), mode_(s.CurrentMode) {
    try {
        const std::string& plate = s.CurrentVehicle.LicensePlate;
        if (!IsReminderMode(mode_) || !IsSafePlate(plate)) return;
        VehicleReminders v = ReadReminders(s.Files, plate, s.CurrentYear());
        bool any = false;
        for (const Reminder& r : v.List) any = any || r.Mode == mode_;
        if (!any) return;
        // Set before the table is read, so that a failure in reading it still leaves the watch on.
        watching_ = true;
        const TableFileRead read = ReadVehicleTable(s.Files, plate, mode_, s.CurrentYear());
        for (const TableFileRow& row : read.File.Rows) {
            before_.insert(Signature(mode_, [&](int c) { return row[c - 1].text; }));
        }
    } catch (...) {
        // Without the old rows every matching row counts as new: the question says which.
    }
}

void SaveWatch::Saved() {
    // Taken out before any early return, so a note serves one save at most. Moving from an
    // optional does not empty it, hence the reset.
    std::optional<PendingDone> pending = std::move(s_.ReminderDone);
    s_.ReminderDone.reset();
    if (!watching_ || s_.CurrentMode != mode_) return;
    Handler h(s_.Prompt, Tr("Reminders", "Error marking a reminder done: "));
    try {
        const std::string& plate = s_.CurrentVehicle.LicensePlate;
        const int year = s_.CurrentYear();
        const int column = ServiceColumn(mode_);
        // The rows the file did not hold before, in order.
        std::multiset<std::string> before = before_;
        std::vector<int> added;
        int last = kTableRows;
        while (last > 0 && s_.TableData.RowEmpty(last)) --last;
        for (int row = 1; row <= last; ++row) {
            if (s_.TableData.RowEmpty(row)) continue;
            auto it = before.find(Signature(mode_, [&](int c) { return s_.TableData.Text(c, row); }));
            if (it != before.end()) {
                // One old row cancels one present row: two equal rows in the file and three in the
                // table leave one added. A row whose date or service text was edited no longer
                // matches and counts as added too.
                before.erase(it);
            } else {
                added.push_back(row);
            }
        }
        h.Step(2);
        VehicleReminders v = ReadReminders(s_.Files, plate, year);
        const std::optional<double> mileageNow = CurrentMileage(s_);
        bool changed = false;
        for (Reminder& r : v.List) {
            if (r.Mode != mode_) continue;
            // The latest new row that names it.
            std::optional<Date> date;
            std::optional<double> mileage;
            for (int row : added) {
                if (!ServiceMatches(s_.TableData.Text(column, row), r.Text)) continue;
                // A row without a readable date counts as done today.
                Date d = ParseDate(s_.TableData.Text(1, row), year).value_or(s_.Today.Today());
                // On equal dates the lower row wins: of rows dated 3 May, 1 May and 3 May, the
                // third is taken.
                if (date && sys_days(d) < sys_days(*date)) continue;
                date = d;
                mileage = mode_ == Maintenance ? CellReading(s_.TableData.Text(MaintenanceColumn::Mileage, row))
                                               : std::nullopt;
                if (!mileage) mileage = mileageNow;
            }
            if (!date) continue;
            // An old service entered late must not move the last-done date back; one of the same
            // day still passes.
            if (r.LastDoneDate && sys_days(*date) < sys_days(*r.LastDoneDate)) continue;
            const bool fromDone =
                pending && pending->Plate == plate && pending->Mode == mode_ && ServiceMatches(pending->Text, r.Text);
            if (!fromDone) {
                const std::string when = DateText(*date, year, s_.CurrentUnits);
                const std::string question =
                    mileage ? Fill(Tr("Reminders", "Mark the reminder `%1' done on %2 at %3 %4?"),
                                   {r.Text, when, MileageText(mileage, s_.CurrentUnits),
                                    Tr("Units", DistanceInText(s_.CurrentUnits.distance, false).c_str())})
                            : Fill(Tr("Reminders", "Mark the reminder `%1' done on %2?"), {r.Text, when});
                if (s_.Prompt.Message(question, Tr("Reminders", "Tukan"), Buttons::YesNo, Icon::Question) != Answer::Yes) continue;
            }
            MarkDone(r, *date, mileage);
            changed = true;
        }
        h.Step(3);
        // One write covers all the reminders marked in the loop, and none happens when every
        // question was declined.
        if (changed) WriteReminders(s_, v);
    } catch (...) {
        h.Report();
    }
}

} // namespace tukan::reminders
