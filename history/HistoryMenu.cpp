/*
 * Opens the earlier versions window for the open table or for a vehicle list, and supplies the
 * callback that carries out a restore. A table version goes into the grid as one undoable change
 * and stays unsaved, while a list version is written straight to its file. Both entry points run
 * the dialog modally, so the callbacks can hold references to their callers' locals, and
 * exceptions are caught here and go to the Handler.
 */
#include "history/HistoryMenu.h"

#include "platform/qt/Translation.h"
#include "history/EarlierVersions.h"
#include "platform/Handler.h"
#include "platform/Prompter.h"
#include "storage/AppState.h"
#include "storage/MainView.h"
#include "storage/Table.h"
#include "storage/UnsavedEdits.h"

#include <QAction>
#include <QMenu>

namespace tukan {

void EarlierVersionsMenu(AppState& s, MainView& view, QWidget* window) {
    Handler h(s.Prompt, Tr("History", "Error showing earlier versions: "));
    try {
        const std::string& plate = s.CurrentVehicle.LicensePlate;
        if (!IsSafePlate(plate) || !IsAnyTableMode(s.CurrentMode)) return;
        // Comes before OpenTableRows, which reads TableData and not the cell editor.
        view.EndCellEditing();
        const VersionedFile file{DataFileName(plate, s.CurrentMode), VersionedFile::Kind::Table, s.CurrentMode};
        EarlierVersions dialog(
            s, file, OpenTableRows(s),
            [&](const std::string& bytes) {
                // Unsaved edits are settled before the grid is touched: on Kept the callback
                // returns false and the table stays as it was.
                if (SettleUnsavedEdits(s, view,
                                       Tr("History", "The table has unsaved edits, which the earlier version replaces.\r"
                                                     "Save them first?"),
                                       Icon::Warning) == Edits::Kept)
                    return false;
                // One step of the undo history, so Undo brings back the table the version replaced.
                view.ChangeTable(Tr("History", "Restore Earlier Version"), [&] { RestoreTableVersion(s, bytes); });
                view.RefreshGrid();
                return true;
            },
            window);
        h.Step(2);
        if (dialog.exec() == QDialog::Accepted) {
            Tell(s.Prompt, Tr("History", "The earlier version is in the grid now. Save Data writes it; the table it replaces "
                           "stays among the earlier versions."));
        }
    } catch (...) {
        h.Report();
    }
}

QAction* AddEarlierVersionsEntry(QMenu* menu, AppState& s, MainView& view, QWidget* window) {
    QAction* a = menu->addAction(TrQ("History", "Ea&rlier Versions..."));
    a->setObjectName("MEarlierVersions");
    // With window as the context object, Qt drops the connection when window is destroyed; s and
    // view are held by reference and must last as long.
    QObject::connect(a, &QAction::triggered, window, [&s, &view, window] { EarlierVersionsMenu(s, view, window); });
    return a;
}

bool VehicleListVersions(AppState& s, const std::string& listFile, QWidget* window) {
    Handler h(s.Prompt, Tr("History", "Error showing earlier versions: "));
    try {
        const VersionedFile file{listFile, VersionedFile::Kind::VehicleList};
        EarlierVersions dialog(
            s, file, FileRows(s, file),
            [&](const std::string& bytes) { return RestoreVehicleListVersion(s, listFile, bytes); }, window);
        return dialog.exec() == QDialog::Accepted;
    } catch (...) {
        h.Report();
        // A reported failure reads to the caller like a closed window: false.
        return false;
    }
}

} // namespace tukan
