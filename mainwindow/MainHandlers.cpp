/*
 * Carries out the main window's commands on AppState and MainView: switching tables, choosing or
 * adding vehicles, saving, deleting a row and leaving. Dialogs come in as callbacks, so the order
 * of steps around them is fixed here. Where a command may leave or save the table, open cell
 * editing or unsaved edits are dealt with first, and the view is refreshed once the state has its
 * new values. Failures are reported through a Handler, apart from those met while leaving.
 */
#include "mainwindow/MainHandlers.h"

#include "attachments/Attachments.h"

#include "platform/Tr.h"

#include "mainwindow/GridLogic.h"
#include "platform/Handler.h"
#include "reminders/ServiceRows.h"
#include "storage/AppState.h"
#include "storage/LastState.h"
#include "storage/MainView.h"
#include "storage/Table.h"
#include "storage/TableEnergy.h"
#include "storage/UnsavedEdits.h"
#include "vehicles/NewVehicleLogic.h"

#include <cstdio>

namespace tukan {

void SwitchMode(AppState& s, MainView& view, int m) {
    if (s.CurrentMode == m) return;
    Handler h(s.Prompt, ModeSwitchErrorPrefix(m));
    // An open editor is closed before the unsaved edits are settled, so that its text can count
    // among them.
    h.Run(2, [&] { view.EndCellEditing(); });
    bool goOn = true;
    h.Run(3, [&] { goOn = SettleUnsavedEdits(s, view) != Edits::Kept; });
    // Edits::Kept is the one answer that stops the switch; CurrentMode still names the old table,
    // which is simply drawn again.
    if (!goOn) {
        view.RefreshGrid();
        return;
    }
    // Has to run while CurrentMode is still the table being left, or its widths would be taken for
    // those of the new one.
    h.Run(4, [&] { view.StoreColumnWidths(); });
    h.Run(5, [&] {
        s.CurrentMode = m;
        view.RefreshMainWindow(0);
    });
}

void VehicleMenu(AppState& s, MainView& view, const std::function<void()>& runSelection) {
    Handler h(s.Prompt, Tr("MainWindow", "Error loading Choose Vehicle form: "));
    try {
        s.Prompt.LetEventsRun();
        h.Step(2);
        if (!GuardUnsavedEdits(s, view)) return;
        h.Step(3);
        runSelection();
        h.Step(4);
        // The refresh gets 1 when the dialog ended with the same vehicle it opened with, else 0.
        // PlateAtDialogOpen is needed for this comparison and can be cleared only afterwards.
        view.RefreshMainWindow(s.CurrentVehicle.LicensePlate == s.PlateAtDialogOpen ? 1 : 0);
        h.Step(5);
        s.PlateAtDialogOpen.clear();
    } catch (...) {
        h.Report();
    }
}

void AddFirstVehicle(AppState& s, MainView& view, const std::function<void()>& runNewVehicle) {
    Handler h(s.Prompt, Tr("MainWindow", "Error adding new vehicle: "));
    try {
        runNewVehicle();
        // A dialog that added nothing leaves the flag unset, and the window stays as it is.
        // Otherwise the flag is taken back at once, so that the same change is not handled twice.
        if (s.VehicleListChanged != 1) return;
        s.VehicleListChanged = 0;
        h.Step(2);
        // The first vehicle is the one to work on: straight to its fill-ups.
        if (SelectAddedVehicle(s)) {
            // Set before SaveLastState, so that the saved state already names the gasoline table.
            s.CurrentMode = Gasoline;
            SaveLastState(s);
        }
        view.RefreshMainWindow(0);
    } catch (...) {
        h.Report();
    }
}

void SetupMenu(AppState& s, MainView& view, const std::function<void()>& openSetup) {
    Handler h(s.Prompt, Tr("MainWindow", "Error with setup form: "));
    try {
        view.StoreColumnWidths();
        openSetup();
    } catch (...) {
        h.Report();
    }
}

bool MayEnd(AppState& s, MainView& view) {
    try {
        view.EndCellEditing();
        return ConfirmExit(s, view);
    } catch (...) {
        // If the checks themselves fail, leaving is allowed; otherwise the error would keep the
        // program from ever being closed.
        return true;
    }
}

void ExitMenu(AppState& s, MainView& view) {
    if (MayEnd(s, view)) s.Prompt.EndProgram();
}

// Returns true only when both the table and its attachment links were written; the view's
// TableSaved and the watch's Saved depend on the same result. The cursor is put back in a step of
// its own, apart from the saving.
bool SaveData(AppState& s, MainView& view) {
    // One save for the user: a broken history is told once for all its files.
    FileSystem::SaveGroup oneSave(s.Files);
    Handler h(s.Prompt, Tr("MainWindow", "Error while saving data: "));
    h.Run(1, [&] { s.Prompt.BusyCursor(); });
    h.Run(2, [&] {
        view.EndCellEditing();
        SaveLastState(s);
    });
    // A new row naming a reminder marks it done once the table is saved.
    reminders::SaveWatch watch(s);
    bool saved = false;
    h.Run(3, [&] {
        saved = SaveTable(s, &view);
        // The rows' attached files are written beside the table; when they
        // cannot be, the table stays unsaved so that Save Data can try again.
        if (saved && !attachments::SaveTableLinks(s)) {
            s.DataChanged = 1;
            saved = false;
        } else if (saved) {
            view.TableSaved();
            view.ShowStatus(s.SaveNote.empty() ? SavedStatus(s) : SavedStatus(s) + ", " + s.SaveNote);
        }
    });
    h.Run(4, [&] { s.Prompt.NormalCursor(); });
    if (saved) watch.Saved();
    return saved;
}

std::string SavedStatus(const AppState& s) {
    int rows = 0;
    // Goes through the whole table instead of stopping at the first gap, so blank rows between
    // filled ones are left out of the count and the rows after them are not.
    for (int r = 1; r <= kTableRows; ++r) {
        if (!s.TableData.RowEmpty(r)) ++rows;
    }
    const int minute = s.Today.MinuteOfDay();
    char time[8];
    // Minute 787 of the day gives 13 and 7, shown as "13:07"; the longest result has five
    // characters and fits the buffer.
    std::snprintf(time, sizeof time, "%d:%02d", (minute / 60) % 24, minute % 60);
    std::string text;
    // Modes that IsTableMode turns down become 0 and take the default sentence, which names no
    // table.
    switch (IsTableMode(s.CurrentMode) ? s.CurrentMode : 0) {
    case Gasoline:
        text = TrN("MainWindow", "Saved %n row of %1's gasoline table at %2", "Saved %n rows of %1's gasoline table at %2", rows);
        break;
    case Maintenance:
        text = TrN("MainWindow", "Saved %n row of %1's maintenance table at %2",
                   "Saved %n rows of %1's maintenance table at %2", rows);
        break;
    case Insurance:
        text = TrN("MainWindow", "Saved %n row of %1's insurance table at %2",
                   "Saved %n rows of %1's insurance table at %2", rows);
        break;
    case DMV:
        text = TrN("MainWindow", "Saved %n row of %1's DMV table at %2", "Saved %n rows of %1's DMV table at %2", rows);
        break;
    case Purchase:
        text = TrN("MainWindow", "Saved %n row of %1's purchase table at %2", "Saved %n rows of %1's purchase table at %2",
                   rows);
        break;
    case Other:
        text = TrN("MainWindow", "Saved %n row of %1's other expenses table at %2",
                   "Saved %n rows of %1's other expenses table at %2", rows);
        break;
    default:
        text = TrN("MainWindow", "Saved %n row of %1's  table at %2", "Saved %n rows of %1's  table at %2", rows);
        break;
    }
    // A fuel table of another energy says which: "electricity", "CNG".
    if (IsFuelMode(s.CurrentMode) && EnergyOfTable(s.CurrentUnits, s.CurrentMode) != Energy::Gasoline) {
        text = TrN("MainWindow", "Saved %n row of %1's %3 table at %2", "Saved %n rows of %1's %3 table at %2", rows);
        return Fill(text, {s.CurrentVehicle.Name, time, EnergyInText(EnergyOfTable(s.CurrentUnits, s.CurrentMode))});
    }
    return Fill(text, {s.CurrentVehicle.Name, time});
}

void Recalculate(AppState& s, MainView& view, const std::function<void()>& openTableFiller) {
    Handler h(s.Prompt, Tr("MainWindow", "Tukan on-screen button error: "));
    try {
        // A fuel table needs only a redraw, because CellRequest works out its figures afresh. The
        // modes from Insurance to Other open the table filler if one was given, and any other mode
        // does nothing.
        if (IsFuelMode(s.CurrentMode)) {
            view.RefreshGrid();
        } else if (s.CurrentMode >= Insurance && s.CurrentMode <= Other) {
            h.Step(2);
            view.EndCellEditing();
            if (openTableFiller) openTableFiller();
        }
    } catch (...) {
        h.Report();
    }
}

void DeleteRow(AppState& s, MainView& view) {
    Handler h(s.Prompt, Tr("MainWindow", "Error deleting row: "));
    try {
        view.EndCellEditing();
        // Read after editing has ended and kept for the deletion, so the row confirmed is the row
        // removed. 0 means that there is no current row.
        const int row = view.CurrentGridRow();
        if (row == 0) return;
        h.Step(2);
        view.HighlightGridRow(true);
        // Lets the highlight be painted before the question appears, as its text refers to the
        // highlighted row.
        s.Prompt.LetEventsRun();
        h.Step(3);
        Answer a = s.Prompt.Message(Tr("MainWindow", "Delete the highlighted row?"), Tr("MainWindow", "Tukan Warning"), Buttons::YesNo, Icon::Warning);
        h.Step(4);
        // Taken off before the answer is looked at, so that neither Yes nor No leaves the row
        // highlighted.
        view.HighlightGridRow(false);
        if (a != Answer::Yes) return;
        h.Step(6);
        ScopedBusyCursor busy(s.Prompt);
        h.Step(7);
        // ChangeTable gets the caption and the change together. DeleteTableRow sets DataChanged
        // itself, so nothing more is needed here.
        view.ChangeTable(Tr("MainWindow", "Delete Row"), [&] { DeleteTableRow(s, row); });
        h.Step(9);
        view.RefreshGrid();
    } catch (...) {
        h.Report();
    }
}

void RecordPlacement(AppState& s, bool maximized, const TwipsRect& normal) {
    // Only the state is recorded for a maximized window; the position and size from its last
    // normal placement stay, ready for when it is restored.
    if (maximized) {
        s.MainWindowState = 2;
        return;
    }
    s.MainWindowLeft = normal.Left;
    s.MainWindowTop = normal.Top;
    s.MainWindowWidth = normal.Width;
    s.MainWindowHeight = normal.Height;
    s.MainWindowState = 0;
}

} // namespace tukan
