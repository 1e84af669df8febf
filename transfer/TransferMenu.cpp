/*
 * Builds the import and export menu entries and runs what they start. An import goes from the
 * chosen path through a size-limited read to a modal dialog that takes over the bytes; an export
 * first ends the cell edit in the view, then opens its own dialog. Both stop silently when the
 * current vehicle has no licence plate, and a Handler reports whatever is thrown, so no exception
 * escapes into Qt's event loop.
 */
#include "transfer/TransferMenu.h"

#include "platform/qt/Translation.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/Handler.h"
#include "platform/Prompter.h"
#include "storage/AppState.h"
#include "storage/MainView.h"
#include "transfer/ExportDialog.h"
#include "transfer/ImportDialog.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>

namespace tukan::transfer {

namespace {
// 64 × 1,048,576 = 67,108,864 bytes, the limit handed to the read.
constexpr std::size_t kLargestImport = 64u << 20;
} // namespace

std::string ChooseImportFile(QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, TrQ("Transfer", "Import History"), QString(),
                                        TrQ("Transfer", "Logbook files (*.csv *.txt);;All files (*)"))
        .toStdString();
}

void ImportHistoryMenu(AppState& s, MainView& view, QWidget* window, const FileChooser& choose) {
    Handler h(s.Prompt, Tr("Transfer", "Error importing history: "));
    try {
        if (s.CurrentVehicle.LicensePlate.empty()) return;
        const std::string path = choose(window);
        if (path.empty()) return;
        std::string name = path;
        // Qt returns paths with forward slashes on every platform, so "/logs/fuel.csv" becomes
        // "fuel.csv" for the messages and the dialog.
        if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
        h.Step(2);
        FileSystem::OutsideRead read;
        // Only a Failure is caught here, to put the file's name in the message; anything else goes
        // to the outer catch.
        try {
            read = s.Files.ReadAt(path, kLargestImport);
        } catch (const Failure& f) {
            // Which file could not be read, with why.
            Handler(s.Prompt, Fill(Tr("Transfer", "Error importing history from `%1': "), {name}), 2).Report(f);
            return;
        }
        switch (read.refusal) {
        case FileSystem::OutsideRead::Refusal::NotRegular:
            Tell(s.Prompt, Fill(Tr("Transfer", "%1 is not a file that can be imported: only regular files can."), {name}));
            return;
        case FileSystem::OutsideRead::Refusal::TooLarge:
            Tell(s.Prompt, Tr("Transfer", "The file is too large to be a logbook's export."));
            return;
        case FileSystem::OutsideRead::Refusal::None: break;
        }
        h.Step(3);
        ScopedBusyCursor busy(s.Prompt);
        // The bytes are moved into the dialog, so `read` must not be used for them afterwards.
        ImportDialog dialog(s, view, std::move(read.bytes), name, window);
        dialog.SourceFolder = std::filesystem::path(path).parent_path();
        // Ended before exec(), which blocks until the user closes the dialog.
        busy.End();
        h.Step(4);
        dialog.exec();
    } catch (...) {
        h.Report();
    }
}

void ExportCsvMenu(AppState& s, MainView& view, QWidget* window) {
    Handler h(s.Prompt, Tr("Transfer", "Error exporting tables: "));
    try {
        if (s.CurrentVehicle.LicensePlate.empty()) return;
        // The open table is exported as it stands, so the cell being typed counts.
        view.EndCellEditing();
        h.Step(2);
        ExportDialog dialog(s, window);
        dialog.exec();
    } catch (...) {
        h.Report();
    }
}

QAction* AddImportHistoryEntry(QMenu* menu, AppState& s, MainView& view, QWidget* window) {
    QAction* a = menu->addAction(TrQ("Transfer", "&Import History..."));
    a->setObjectName("MImport");
    // The state and view are captured by reference and must outlive the window; as the
    // connection's context, the window ends it when destroyed.
    QObject::connect(a, &QAction::triggered, window, [&s, &view, window] { ImportHistoryMenu(s, view, window); });
    return a;
}

QAction* AddExportEntry(QMenu* menu, AppState& s, MainView& view, QWidget* window) {
    QAction* a = menu->addAction(TrQ("Transfer", "&Export to CSV..."));
    a->setObjectName("MExport");
    QObject::connect(a, &QAction::triggered, window, [&s, &view, window] { ExportCsvMenu(s, view, window); });
    return a;
}

} // namespace tukan::transfer
