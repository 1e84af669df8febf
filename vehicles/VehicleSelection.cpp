/*
 * Runs the logic of the selection window without its widgets, which are reached through hooks.
 * LoadList fills the grid from the shared AppState, and the other handlers then work on its
 * VehicleList and VehicleCount. Select turns the highlighted row into CurrentVehicle, while
 * Remove, AfterAdd and AfterEdit bring the grid and panel in line with a changed list.
 * VehicleListChanged ties them together: the two dialog follow-ups reload only when it is 1, and
 * Select then takes the panel instead of the row.
 */
#include "vehicles/VehicleSelection.h"

#include "attachments/Attachments.h"
#include "attachments/Naming.h"

#include "platform/Tr.h"
#include "platform/Failure.h"
#include "platform/Handler.h"
#include "platform/Prompter.h"
#include "reminders/VehicleColumn.h"
#include "storage/AppState.h"
#include "units/UnitsFile.h"
#include "storage/OutsideChange.h"
#include "storage/LastState.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace tukan {

// The state is kept by reference and must outlive this object. A hook may be left empty, as each
// call tests for it first.
VehicleSelection::VehicleSelection(AppState& state, Hooks hooks) : s_(state), hooks_(std::move(hooks)) {}

void VehicleSelection::Redraw() const {
    if (hooks_.Redraw) hooks_.Redraw();
}

void VehicleSelection::LoadWidths() {
    if (auto w = ReadSelectionWidths(s_.Files)) widths_ = *w;
}

void VehicleSelection::RecordPlateAtOpening() { s_.PlateAtDialogOpen = s_.CurrentVehicle.LicensePlate; }

void VehicleSelection::ShowCurrentVehicle() {
    panel_ = PanelFor(s_.CurrentVehicle, s_.CurrentYear());
    Redraw();
}

void VehicleSelection::LoadList() {
    ListLoad result = LoadVehicleList(s_);
    if (result == ListLoad::Missing) {
        // With no file there are no unread records that a write could drop, so the list may be
        // changed.
        writable_ = true;
        return;
    }
    writable_ = result == ListLoad::Complete;
    // After a complete load VehicleCount includes the blank last entry: three vehicles give a
    // count of 4, so the grid has 4 rows, the last one blank.
    rows_ = std::clamp(s_.VehicleCount, 0, kMaxVehicles);
    currentRow_ = rows_ > 0 ? 1 : 0;
    FindNextReminders();
    Redraw();
}

// Fills two lookups keyed by plate, not by row, so they still match after a removal has moved
// entries up. Each has its own try block: a failure over the units does not keep the reminders
// from being read, and what was found before a failure stays in use.
void VehicleSelection::FindNextReminders() {
    nextReminders_.clear();
    units_.clear();
    try {
        for (int row = 1; row <= rows_; ++row) {
            const std::string& plate = s_.VehicleList[static_cast<std::size_t>(row)].LicensePlate;
            units_[plate] = QuietVehicleUnits(s_.Files, plate);
        }
    } catch (...) {
        // Without them the list shows the stored forms.
    }
    try {
        // One reading of the folder instead of a lookup per vehicle.
        const std::set<std::string> names = reminders::LowerCaseNames(s_.Files);
        const reminders::SoonDefaults defaults = reminders::ReadSoonDefaults(s_.Files);
        for (int row = 1; row <= rows_; ++row) {
            const std::string& plate = s_.VehicleList[static_cast<std::size_t>(row)].LicensePlate;
            if (!reminders::HasRemindersFile(names, plate)) continue;
            nextReminders_[plate] = reminders::NextReminderText(s_.Files, plate, s_.Today.Today(), defaults);
        }
    } catch (...) {
        // The column is a hint: without it the list works as before.
    }
}

// With 4 rows, 9 becomes 4 and -1 becomes 0; with no rows the result is 0, no current row.
void VehicleSelection::SetCurrentRow(int row) { currentRow_ = std::clamp(row, 0, rows_); }

std::string VehicleSelection::CellText(int row, int column) const {
    if (row < 1 || row > kMaxVehicles || column < 1 || column > kSelectionColumns) {
        throw Failure(err::SubscriptOutOfRange);
    }
    const VehicleRecord& v = s_.VehicleList[static_cast<std::size_t>(row)];
    switch (column) {
    case 1: return v.Name;
    case 2: return v.LicensePlate;
    case 3:
    case 4: {
        // In the vehicle's own date order and marks.
        auto it = units_.find(v.LicensePlate);
        if (it == units_.end() || it->second.IsDefault()) return column == 3 ? v.StartDate : v.StartMileage;
        if (column == 3) return ShowDate(v.StartDate, it->second.dates, s_.CurrentYear());
        return ShowNumber(v.StartMileage, "#,###,##0.0", it->second);
    }
    default: {
        auto it = nextReminders_.find(v.LicensePlate);
        return it == nextReminders_.end() ? std::string() : it->second;
    }
    }
}

std::string VehicleSelection::Heading(int column) {
    switch (column) {
    case 1: return Tr("Vehicles", "Vehicle Name");
    case 2: return Tr("Vehicles", "License Plate");
    case 5: return Tr("Vehicles", "Next Reminder");
    default: return "";
    }
}

bool VehicleSelection::Select() {
    Handler h(s_.Prompt, Tr("Vehicles", "Error selecting vehicle: "));
    try {
        // A false result is ignored: widths that cannot be saved do not stop the selection.
        WriteSelectionWidths(s_.Files, widths_);
        h.Step(2);
        // At 0 the choice comes from the grid. Otherwise panel_ already holds what is to become
        // current, as when Remove has emptied it, and the flag is cleared so that the next Select
        // reads the row again.
        if (s_.VehicleListChanged == 0) {
            // An empty grid has no row to take a vehicle from.
            if (currentRow_ < 1) return false;
            panel_ = {CellText(currentRow_, 1), CellText(currentRow_, 2), CellText(currentRow_, 3),
                      CellText(currentRow_, 4)};
        } else {
            s_.VehicleListChanged = 0;
        }
        h.Step(3);
        VehicleRecord& v = s_.CurrentVehicle;
        v.LicensePlate = panel_.Plate;
        v.Name = panel_.Name;
        v.StartDate = panel_.StartDate;
        v.StartMileage = panel_.StartMiles;
        Redraw();
        h.Step(4);
        if (hooks_.SetMainCaption) hooks_.SetMainCaption(MainCaptionFor(v.Name));
        h.Step(5);
        SaveLastState(s_);
        return true;
    } catch (...) {
        h.Report();
        return false;
    }
}

// VehicleCount alone does not decide, since it can count the blank last entry: with three vehicles
// row 4 passes the range test, and only its empty name and plate show that it holds none. Either
// text is enough to make a vehicle.
bool VehicleSelection::RowHoldsVehicle(int row) const {
    if (row < 1 || row > s_.VehicleCount || row > kMaxVehicles) return false;
    const VehicleRecord& v = s_.VehicleList[static_cast<std::size_t>(row)];
    return !v.Name.empty() || !v.LicensePlate.empty();
}

void VehicleSelection::Remove() {
    // One save for the user: a broken history is told once for all its files.
    FileSystem::SaveGroup oneSave(s_.Files);
    Handler h(s_.Prompt, Tr("Vehicles", "Error removing vehicle from list: "));
    int counter = 0;
    // What a failed rewrite of the list puts back, so that the list stays as
    // the file has it and no later write drops the vehicle after all.
    struct Before {
        std::vector<VehicleRecord> list;
        int count;
        VehicleRecord current;
        VehiclePanel panel;
    };
    std::optional<Before> before;
    bool wasCurrent = false;
    try {
        // A blank row holds no vehicle: removing it would drop the real last one.
        if (currentRow_ < 1 || !writable_ || !RowHoldsVehicle(currentRow_)) return;
        h.Step(2);
        if (hooks_.HighlightRow) hooks_.HighlightRow(true);
        s_.Prompt.LetEventsRun();
        std::string question = Tr("Vehicles", "Delete the highlighted vehicle?");
        // Its receipts stay, as its data files do; the question says how many there are.
        const std::string highlighted = CellText(currentRow_, 2);
        if (const int files = attachments::CountFiles(s_.Files, highlighted); files > 0)
            question += "\r" + Fill(TrN("Vehicles", "Its %n attached file stays in the folder %1.",
                                         "Its %n attached files stay in the folder %1.", files),
                                     {attachments::FolderName(highlighted)});
        Answer a = s_.Prompt.Message(question, Tr("Vehicles", "Tukan Warning"), Buttons::YesNo, Icon::Exclamation);
        // Turned off before the answer is looked at, so that a No does not leave the row
        // highlighted.
        if (hooks_.HighlightRow) hooks_.HighlightRow(false);
        if (a != Answer::Yes) return;
        if (RefusedReadOnly(s_)) return;
        // Another program's changes to other vehicles are merged as the list is
        // written; only a change to this one asks first.
        if (VehicleChangedElsewhere(s_, highlighted)) {
            switch (AskAboutOutsideChange(s_, kVehicleListFile, Tr("Vehicles", "the vehicle list"),
                                          Tr("Vehicles", "show the list as it is now, to choose the vehicle again"))) {
            case OutsideChange::Cancel: return;
            // Loading the list puts the current row back to 1, so the removal ends here instead of
            // going on with a row the user did not pick.
            case OutsideChange::Reload: LoadList(); return;
            default: break;
            }
        }
        h.Step(3);
        ScopedBusyCursor busy(s_.Prompt);
        const int k = currentRow_;
        h.Step(4);
        const std::string plate = CellText(k, 2);
        wasCurrent = plate == panel_.Plate;
        h.Step(5);
        // Copied before the first change. Until then the optional is empty, and the catch block
        // has nothing to put back.
        before = Before{s_.VehicleList, s_.VehicleCount, s_.CurrentVehicle, panel_};
        // From A, B, C and a blank entry, removing row 2 leaves A, C and a count of 3, while rows_
        // stays 4; RowHoldsVehicle then turns away the blank rows at the end.
        ShiftOutVehicle(s_, k, rows_);
        h.Step(6);
        Redraw();
        busy.End();
        h.Step(7);
        if (wasCurrent) {
            // With the flag at 1, Select copies this empty panel into CurrentVehicle. At 0 it
            // would pick the vehicle that has just moved up into row k.
            panel_ = VehiclePanel{};
            s_.VehicleListChanged = 1;
            Select();
        }
        h.Step(8);
        WriteVehicleList(s_, counter);
        // Reached only once the list has been written, so a failed write leaves the reminders in
        // place.
        h.Step(11);
        // The vehicle's reminders go with it; its data files stay.
        reminders::RemoveReminders(s_, plate);
        nextReminders_.erase(plate);
        h.Step(9);
        Tell(s_.Prompt, Tr("Vehicles", "Note:  To completely remove the vehicle's files from your hard disk, the data files will "
                        "also have to be deleted."));
        h.Step(10);
        Redraw();
    } catch (...) {
        const Failure f = CurrentFailure();
        if (before) PutBack(before->list, before->count, before->current, before->panel, wasCurrent);
        h.Report(f, {counter});
    }
}

void VehicleSelection::PutBack(std::vector<VehicleRecord> list, int count, const VehicleRecord& current,
                               const VehiclePanel& panel, bool wasCurrent) {
    try {
        s_.VehicleList = std::move(list);
        s_.VehicleCount = count;
        if (wasCurrent && s_.CurrentVehicle != current) {
            s_.CurrentVehicle = current;
            panel_ = panel;
            // A 1 left behind would make the next Select take the panel instead of the highlighted
            // row.
            s_.VehicleListChanged = 0;
            if (hooks_.SetMainCaption) hooks_.SetMainCaption(MainCaptionFor(current.Name));
            // The last-saved file was emptied for the removal; it names the vehicle again.
            SaveLastState(s_);
        }
        Redraw();
    } catch (...) {
        // Reported by the removal's own message.
    }
}

void VehicleSelection::AfterAdd() {
    if (s_.VehicleListChanged != 1) return;
    s_.VehicleListChanged = 0;
    LoadList();
}

int VehicleSelection::EditableRow() const { return writable_ && RowHoldsVehicle(currentRow_) ? currentRow_ : 0; }

void VehicleSelection::AfterEdit(int row) {
    if (s_.VehicleListChanged != 1) return;
    s_.VehicleListChanged = 0;
    LoadList();
    // Has to follow LoadList, which sets the current row to 1. The row is also limited to the size
    // of the reloaded grid.
    SetCurrentRow(row);
    if (!RowHoldsVehicle(row)) {
        Redraw();
        return;
    }
    const VehicleRecord& edited = s_.VehicleList[static_cast<std::size_t>(row)];
    // After a removal CurrentVehicle can have an empty plate, which would match an edited entry
    // that has only a name; the first test rules that out.
    if (!edited.LicensePlate.empty() && edited.LicensePlate == s_.CurrentVehicle.LicensePlate) {
        s_.CurrentVehicle = edited;
        panel_ = {edited.Name, edited.LicensePlate, edited.StartDate, edited.StartMileage};
        if (hooks_.SetMainCaption) hooks_.SetMainCaption(MainCaptionFor(edited.Name));
        SaveLastState(s_);
    }
    Redraw();
}

} // namespace tukan
