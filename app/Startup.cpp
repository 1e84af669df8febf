/*
 * Opens the data folder under its lock, then brings the saved state and settings into the program.
 * OpenDataFolder must come first: it decides between writing, read-only and giving up, and
 * installs the callbacks that s.Files uses for lock checks, history and warnings. Those callbacks
 * hold references to the state and the lock, so both must outlive their use. StartUp needs a main
 * window already built, since it applies each group of settings to it as it goes.
 */
#include "app/Startup.h"

#include "app/DataFiles.h"

#include "storage/MainView.h"
#include "platform/Handler.h"
#include "platform/qt/Twips.h"
#include "settings/SettingsFiles.h"
#include "storage/AppState.h"
#include "storage/LastState.h"
#include "storage/OutsideChange.h"
#include "output/Graphs.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/History.h"
#include "platform/Tr.h"
#include "platform/qt/FolderLock.h"
#include "reminders/RemindersFile.h"
#include "vehicles/VehicleList.h"

#include <algorithm>
#include <filesystem>

namespace tukan {

// The merged flag also decides guarding, so a new kind registered with merged set is guarded
// without a change here. Names of no known kind are not guarded.
bool IsGuardedFile(std::string_view name) {
    const DataFileKind* kind = KindOfFile(name);
    return kind && kind->merged;
}

// Differs from IsGuardedFile for settings files that are not merged but still have kept set.
bool IsKeptFile(std::string_view name) {
    const DataFileKind* kind = KindOfFile(name);
    return kind && kind->kept;
}

void TellHistoryTrouble(AppState& s) {
    s.Files.OnHistoryTrouble([&s](const std::vector<FileSystem::HistoryTrouble>& troubles) {
        // The list must not be empty, as front() needs an element. The first failure is the reason
        // given for all the files named.
        const FileSystem::HistoryTrouble& first = troubles.front();
        std::vector<std::string> names;
        for (const FileSystem::HistoryTrouble& t : troubles) {
            // A file may appear more than once: two troubles with one file leave one name and give
            // the single-file message, while two different files give the message that lists them.
            if (std::find(names.begin(), names.end(), t.fileName) == names.end()) names.push_back(t.fileName);
        }
        // Each file has its own folder in the history: several are named by the history's.
        const std::string text = names.size() == 1
                                     ? HistoryTroubleMessage(first.fileName, first.folder, first.failure)
                                     : HistoryTroubleMessage(names, first.folder.parent_path(), first.failure);
        s.Prompt.Message(text, Tr("Startup", "Tukan Warning"), Buttons::OK, Icon::Warning);
    });
}

namespace {

std::string FolderShown(const AppState& s) {
    std::string folder = ShownFolder(s.Files.Folder());
    // The length test keeps the root folder "/" from becoming an empty text.
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back(); // "/data/." gives "/data/"
    return folder;
}

// The folder lock looks at itself before every write: a lock a sync tool
// deleted is put back, and one another Tukan took over ends this one's saving.
void WatchLock(AppState& s, FolderLock& lock) {
    s.Files.CheckBeforeWrites([&s, &lock] {
        switch (lock.BeforeWrite()) {
        case FolderLock::Check::Restored:
            // Only a notice: the check then returns normally and the write goes on.
            Tell(s.Prompt, Fill(Tr("SharedFolder",
                                   "The lock file %1 had been deleted from this data folder while Tukan was using it "
                                   "(a sync tool may have done so). Tukan has put it back, so that a Tukan started "
                                   "here finds the folder in use."),
                                {kFolderLockFile}));
            break;
        case FolderLock::Check::TakenOver: {
            const std::string reason = TakenOverReason(lock.Holder());
            // Read-only is set before the throw: the exception stops the write in hand, and the
            // setting stays for those that follow.
            s.Files.SetReadOnly(reason, {kExchangeFileName});
            throw Failure(err::PermissionDenied, reason);
        }
        default: break;
        }
    });
}

} // namespace

// The branches go from the lock acquired, through a lock file that could not be written and a lock
// held on another computer, to any other holder. Each return of false comes before the callbacks
// are installed, so a refused folder leaves none behind.
bool OpenDataFolder(AppState& s, FolderLock& lock) {
    if (lock.Acquire()) {
        // Done only when Acquire succeeded: without the lock, a temporary file could belong to a
        // save still under way.
        RemoveStaleSaveFiles(s.Files.Folder());
    } else if (lock.WriteError() != 0) {
        const int c = s.Prompt.Choose(
            Fill(Tr("SharedFolder", "This data folder is read-only: Tukan may not write there (%1):\r%2\r\r"
                                    "Open it read-only (nothing can be saved), or quit?"),
                 {Failure::FromErrno(lock.WriteError()).Text(), FolderShown(s)}),
            "Tukan", {Tr("SharedFolder", "Open Read-Only"), Tr("SharedFolder", "Quit")}, Icon::Warning);
        // Choose gives the index of the choice: 0 opens read-only, anything else quits. Quit
        // stands last in each of these questions, and ConsolePrompter, which answers with the last
        // choice, depends on that order.
        if (c != 0) return false;
        s.Files.SetReadOnly(kReadOnlyFolderReason, {kExchangeFileName});
    } else if (lock.HeldElsewhere()) {
        const std::string holder = lock.Holder();
        const int c = s.Prompt.Choose(
            Fill(Tr("SharedFolder",
                    "Another Tukan (%1) is using this data folder:\r%2\r\rIts lock was written %3 ago on another "
                    "computer, so this one cannot tell whether that Tukan still runs. Open the folder read-only "
                    "(nothing can be saved), take it over, or quit?\r\rTake over only when that Tukan has ended: "
                    "two Tukans saving into one folder replace each other's changes. A lock not written for a day "
                    "is taken over without asking."),
                 {holder, FolderShown(s), AgeText(lock.HolderAge())}),
            "Tukan", {Tr("SharedFolder", "Open Read-Only"), Tr("SharedFolder", "Take Over"), Tr("SharedFolder", "Quit")},
            Icon::Warning);
        // If TakeOver fails, c is still 1, so the read-only branch does not match either and the
        // function returns false, just as for Quit.
        if (c == 1 && lock.TakeOver()) {
            // A save of the other computer's may still arrive: its temporary files stay.
        } else if (c == 0) {
            s.Files.SetReadOnly(kReadOnlyReason, {kExchangeFileName});
        } else {
            return false;
        }
    } else {
        const std::string holder = lock.Holder();
        // An unknown holder gets its own wording, so that the question shows no empty brackets.
        const std::string question =
            holder.empty() ? Fill(Tr("SharedFolder", "Another Tukan is using this data folder:\r%1\r\rOpen it read-only "
                                                     "(nothing can be saved), or quit?"),
                                  {FolderShown(s)})
                           : Fill(Tr("SharedFolder", "Another Tukan (%1) is using this data folder:\r%2\r\rOpen it "
                                                     "read-only (nothing can be saved), or quit?"),
                                  {holder, FolderShown(s)});
        const int c = s.Prompt.Choose(question, "Tukan", {Tr("SharedFolder", "Open Read-Only"), Tr("SharedFolder", "Quit")},
                                      Icon::Warning);
        if (c != 0) return false;
        // The graphing program's hand-off is no data of the folder's.
        s.Files.SetReadOnly(kReadOnlyReason, {kExchangeFileName});
    }
    // Folders opened read-only without the lock skip this; there is no lock of ours to put back or
    // lose.
    if (lock.Held()) WatchLock(s, lock);
    // The two predicates are passed in this order: first which files go into the history, then
    // which are guarded against outside changes.
    s.Files.KeepHistory(IsKeptFile, IsGuardedFile);
    TellHistoryTrouble(s);
    return true;
}

void StartUp(AppState& s, MainView& w) {
    // Two handlers, each with its own heading and step numbers: the load steps run nested in step
    // 3 of start, so trouble with a settings file is told apart from trouble with starting.
    Handler start(s.Prompt, Tr("Startup", "Error starting Tukan: "));
    Handler load(s.Prompt, Tr("Startup", "Error loading default settings: "));

    // Step 1, resetting a per-column display attribute, has nothing to do
    // here: the columns always follow the grid's font.
    start.Run(2, [&] {
        // Gives the grid a row count before any settings are read, so it has one even if they
        // cannot be loaded.
        s.MaxRows = kTableRows;
        w.SetGridRows(s.MaxRows);
    });
    start.Run(3, [&] {
        load.Run(1, [&] { LoadLastState(s); });
        load.Run(2, [&] {
            LoadDefaultSetup(s, ScreenSize{ScreenWidthTwips(), ScreenHeightTwips()});
            w.ApplyTableColour();
        });
        // The grid gets its rows a second time, from MaxRows as it stands after this load; the
        // font follows for the same reason.
        load.Run(3, [&] {
            LoadAdvancedSetup(s);
            w.SetGridRows(s.MaxRows);
            w.ApplyTableFont();
        });
        load.Run(4, [&] { LoadColumnWidths(s); });
    });
    // Comes last so that the first refresh draws with the state and settings loaded above.
    start.Run(4, [&] { w.RefreshMainWindow(0); });
}

} // namespace tukan
