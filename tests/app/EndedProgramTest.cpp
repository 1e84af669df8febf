// A program ended from outside (a logout's TERM or HUP, a file-size limit)
// loses neither its unsaved edits nor its folder, and the next start offers
// the edits back.

#include "app/Startup.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/TableHistory.h"
#include "platform/Files.h"
#include "platform/ProcessSignals.h"
#include "platform/qt/EndSignals.h"
#include "platform/qt/FolderLock.h"
#include "storage/Recovery.h"
#include "storage/Table.h"
#include "support/ChildProcess.h"
#include "support/MainWindowFixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <thread>

namespace tukan::test {
namespace {

namespace fs = std::filesystem;

// A table heading holds the vehicle's name, date and miles but not its plate, which is why
// kRecovery needs a first record of its own. The strings below are built from this one, so it has
// to stay above them.
const std::string kHead = "\"My Car\",\"1/15/95\",\"850.0\"\r\n";
const std::string kSaved = kHead + "\"1/5/25\",210,530.5,10.2,1.159,\"saved\"\r\n";
// The first record names the plate and the table mode, and the whole table follows, saved rows
// included. Numbers loaded from the file stay unquoted, while cells set through SetText come out
// in quotes; the tests compare bytes, so this difference counts.
const std::string kRecovery = "\"ABC123\",1\r\n" + kHead + "\"1/5/25\",210,530.5,10.2,1.159,\"saved\"\r\n" +
                              "\"2/5/25\",\"530.5\",\"800\",\"9\",\"1.2\",\"typed\"\r\n";

struct EndedProgram : MainWindowFixture {
    // Leaves one row on disk and two in memory: the saved row comes in through LoadTable, the
    // second is put in cell by cell. DataChanged is set by hand at the end, since the tests need
    // the table to count as unsaved.
    void TypeSecondRow() {
        UseVehicle();
        Write("ABC123.1DT", kSaved);
        LoadTable(state, 1);
        // Only the first pair spells out its type and the others take theirs from it, so a pair
        // put in front must be spelled out too. SetText takes the column first, then the row, both
        // counted from one.
        for (auto [c, t] : {std::pair{1, "2/5/25"}, {2, "530.5"}, {3, "800"}, {4, "9"}, {5, "1.2"}, {6, "typed"}})
            state.TableData.SetText(c, 2, t);
        state.DataChanged = 1;
    }
};

TEST_F(EndedProgram, UnsavedEditsAreKeptAsideInTheRecoveryFile) {
    EXPECT_FALSE(KeepUnsavedEdits(state)) << "no table, no edits";
    TypeSecondRow();
    // The typed row is still in the table; with the flag down it no longer counts as unsaved, so
    // the flag decides and not the cells.
    state.DataChanged = 0;
    EXPECT_FALSE(KeepUnsavedEdits(state)) << "nothing unsaved";
    // Neither refused call may leave a file behind, not even an empty one.
    EXPECT_EQ(Listing(), "ABC123.1DT;");
    state.DataChanged = 1;
    EXPECT_TRUE(KeepUnsavedEdits(state));
    EXPECT_EQ(Read("TUKAN1RC.DAT"), kRecovery);
    // One not yet settled stays; the next end takes the next name.
    EXPECT_TRUE(KeepUnsavedEdits(state));
    // The number goes before the extension: TUKAN1RC.DAT is taken, so the second copy becomes
    // TUKAN1RC2.DAT and the first is not overwritten.
    EXPECT_EQ(Read("TUKAN1RC2.DAT"), kRecovery);
    EXPECT_EQ(Read("ABC123.1DT"), kSaved) << "the table file is left as saved";
    // DataChanged is still 1 here, so the refusal comes from the read-only state alone, and the
    // listing shows that no third file was begun.
    files.SetReadOnly("read-only");
    EXPECT_FALSE(KeepUnsavedEdits(state));
    EXPECT_EQ(Listing(), "ABC123.1DT;TUKAN1RC.DAT;TUKAN1RC2.DAT;");
    // Five calls, kept or refused, and not one box: a question would hold up a program that is
    // being ended.
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(EndedProgram, ARecoveryFileReadsBackOrNotAtAll) {
    const auto read = ParseRecovery(kRecovery, 2026);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Plate, "ABC123");
    EXPECT_EQ(read->Mode, 1);
    EXPECT_EQ(read->Table.Name, "My Car");
    ASSERT_EQ(read->Table.Rows.size(), 2u);
    // Rows and cells count from zero here, so [1][5] is the cell that TableData knows as column 6,
    // row 2.
    EXPECT_EQ(read->Table.Rows[1][5].text, "typed");
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each case spoils the plate and mode record, the heading or a row, and the whole file must
    // then be refused. A half-read result would put a table with missing rows in front of the user
    // as if it were complete.
    for (const Case& c : std::initializer_list<Case>{
             {"nothing", ""},
             {"no line end", "\"ABC123\",1"},
             {"a plate that names no file", "\"../x\",1\r\n" + kHead},
             {"no table mode", "\"ABC123\",0\r\n" + kHead},
             {"a mode as text", "\"ABC123\",\"1\"\r\n" + kHead},
             {"a mode with decimals", "\"ABC123\",1.5\r\n" + kHead},
             {"more in the first record", "\"ABC123\",1,2\r\n" + kHead},
             {"no heading", "\"ABC123\",1\r\n"},
             {"a row cut short", "\"ABC123\",1\r\n" + kHead + "\"1/5/25\",210\r\n"},
         }) {
        EXPECT_FALSE(ParseRecovery(c.bytes, 2026).has_value()) << c.what;
    }
}

TEST_F(EndedProgram, TheNextStartOffersTheEditsBackAsOneStepOfUndo) {
    // Another vehicle is open at the start, so restoring has to switch the vehicle and the mode as
    // well as fill the table.
    UseVehicle("OTHER1");
    Write("ABC123.1DT", kSaved);
    Write("TUKAN1RC.DAT", kRecovery);
    ShowMainWindow();
    // The answer is an index into the box's own buttons: 0 Restore, 1 Discard, 2 Later.
    prompter.chosen = {0};
    OfferRecovery(state, *window);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    // The "2 rows" are the whole kept table, the saved row and the typed one, not just the changed
    // rows.
    EXPECT_EQ(prompter.boxes[0],
              (ScriptedPrompter::Box{"Tukan was ended (by a logout or a shutdown) before the changes to the table "
                                     "ABC123.1DT of My Car were saved; they were kept aside (2 rows).\r\r"
                                     "Restore them into the table now (Save Data then keeps them), discard them, or "
                                     "decide at the next start?",
                                     "Tukan", Buttons::OK, Icon::Question, {"Restore", "Discard", "Later"}}));
    EXPECT_EQ(state.CurrentVehicle.LicensePlate, "ABC123");
    EXPECT_EQ(state.CurrentMode, 1);
    EXPECT_EQ(state.DataChanged, 1);
    EXPECT_EQ(state.TableData.Text(6, 2), "typed");
    // The same cell as Text(6, 2), but the model takes the row first and counts from zero.
    EXPECT_EQ(Grid()->model()->index(1, 5).data().toString(), "typed");
    EXPECT_EQ(window->statusBar()->currentMessage(),
              "The unsaved changes to ABC123.1DT are back in the table; Save Data keeps them.");
    // The kept file goes as soon as its rows are in the table, before anything is saved.
    EXPECT_FALSE(folder.Has("TUKAN1RC.DAT"));
    EXPECT_EQ(Read("ABC123.1DT"), kSaved) << "nothing saved until Save Data";
    EXPECT_EQ(window->History()->Stack()->undoText(), "Restore Unsaved Changes");
    // One undo must lead back to the table as it is on disk: the typed row gone, the saved row
    // still there and nothing left to save.
    window->History()->Stack()->undo();
    EXPECT_EQ(state.DataChanged, 0);
    EXPECT_EQ(state.TableData.Text(6, 2), "");
    EXPECT_EQ(state.TableData.Text(6, 1), "saved");
}

TEST_F(EndedProgram, DiscardRemovesTheEditsAndLaterKeepsThemForTheNextStart) {
    UseVehicle();
    Write("ABC123.1DT", kSaved);
    Write("TUKAN1RC.DAT", kRecovery);
    Write("TUKAN1RC2.DAT", "damaged");
    ShowMainWindow();
    // With Later the good file stays untouched. The damaged one brings a message instead of a
    // question, so one answer is enough for two boxes.
    prompter.chosen = {2};
    OfferRecovery(state, *window);
    EXPECT_EQ(Read("TUKAN1RC.DAT"), kRecovery);
    ASSERT_EQ(prompter.boxes.size(), 2u);
    EXPECT_EQ(prompter.boxes[1].text, "TUKAN1RC2.DAT should hold the unsaved changes of an earlier Tukan, but it "
                                      "cannot be read as such. It stays in the data folder as it is.");
    EXPECT_EQ(state.DataChanged, 0);
    // A second call stands in for the next start. Discard removes only the file it asked about;
    // the damaged one stays.
    prompter.chosen = {1};
    OfferRecovery(state, *window);
    EXPECT_FALSE(folder.Has("TUKAN1RC.DAT"));
    EXPECT_EQ(Read("TUKAN1RC2.DAT"), "damaged");
    EXPECT_EQ(state.DataChanged, 0);
    EXPECT_EQ(Read("ABC123.1DT"), kSaved);

    // A read-only program leaves them to the one that holds the folder.
    Write("TUKAN1RC.DAT", kRecovery);
    prompter.Clear();
    files.SetReadOnly("read-only");
    OfferRecovery(state, *window);
    EXPECT_TRUE(prompter.boxes.empty());
}

// TERM and HUP in a child: its event loop wakes, the edits go aside, the
// loop ends and the program lets go of its folder.
TEST_F(EndedProgram, TermAndHupEndTheProgramCleanlyKeepingTheEdits) {
    for (int sig : {SIGTERM, SIGHUP}) {
        // A new folder for each signal, so that the listing below shows only what this round left.
        TempFolder data;
        const ChildResult r = RunInChild([&] {
            FileSystem childFiles(data.Path());
            ScriptedPrompter childPrompter;
            AppState s(childFiles, childPrompter, clock);
            s.CurrentVehicle = {"My Car", "ABC123", "1/15/95", "850.0"};
            s.CurrentMode = 1;
            // Only columns 1 and 6 are filled, so the kept row has five commas in a line between
            // the date and the note.
            s.TableData.SetText(1, 1, "2/5/25");
            s.TableData.SetText(6, 1, "typed");
            s.DataChanged = 1;
            // The lock ends with this function, after the returned text has been put together.
            // That is why the child can report "lock held" while the listing afterwards shows no
            // lock file.
            FolderLock lock(data.Path());
            if (!lock.Acquire()) return std::string("no lock");
            // Must stand before the signal is raised; until then TERM and HUP have their default
            // action, which kills the process.
            EndSignals ends([&] { KeepUnsavedEdits(s); });
            // A timer of 0 fires only once exec runs, so the signal meets a running event loop.
            QTimer::singleShot(0, [sig] { ::raise(sig); });
            // If the signal does not end the loop, this does after ten seconds, and "exec 7" fails
            // the test instead of hanging it.
            QTimer::singleShot(10000, [] { QCoreApplication::exit(7); });
            const int code = QCoreApplication::exec();
            return "exec " + std::to_string(code) + (lock.Held() ? ", lock held" : "");
        });
        EXPECT_TRUE(r.Exited()) << sig << ": ended by signal " << r.Signal();
        EXPECT_EQ(r.out, "exec 0, lock held") << sig;
        EXPECT_EQ(data.Listing(), "TUKAN1RC.DAT;") << sig << ": the lock is let go at the end";
        EXPECT_EQ(data.Read("TUKAN1RC.DAT"),
                  "\"ABC123\",1\r\n" + kHead + "\"2/5/25\",,,,,\"typed\"\r\n") << sig;
    }
}

// The program itself, under TERM while its start asks about kept edits: it
// ends at once with status 0, its lock gone, the kept edits still there.
TEST_F(EndedProgram, TheProgramEndsOnTermEvenWhileItAsks) {
    Write("TUKAN1RC.DAT", kRecovery);
    Write("ABC123.1DT", kSaved);
    QProcess tukan;
    tukan.setWorkingDirectory(QString::fromStdString(folder.Path().string()));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    tukan.setProcessEnvironment(env);
    tukan.start(QString::fromStdString((fs::path(TUKAN_PROGRAM_DIR) / "tukan").string()), {});
    ASSERT_TRUE(tukan.waitForStarted());
    // Waits up to ten seconds (200 times 50 ms) for the lock file, the sign that the program has
    // opened its folder.
    for (int i = 0; i < 200 && !folder.Has(kFolderLockFile); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(folder.Has(kFolderLockFile));
    // Let the question come up.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(tukan.state(), QProcess::Running);
    ::kill(static_cast<pid_t>(tukan.processId()), SIGTERM);
    ASSERT_TRUE(tukan.waitForFinished(10000));
    // Qt reports a process killed by a signal as CrashExit, so this tells an orderly end from a
    // plain kill.
    EXPECT_EQ(tukan.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tukan.exitCode(), 0);
    EXPECT_FALSE(folder.Has(kFolderLockFile));
    EXPECT_EQ(Read("TUKAN1RC.DAT"), kRecovery);
    EXPECT_EQ(Read("ABC123.1DT"), kSaved);
}

// Under a file-size limit a save fails with a message and the edits stay;
// without SIGXFSZ ignored the limit kills the program mid-save.
TEST_F(EndedProgram, ASaveOverTheFileSizeLimitFailsWithAMessage) {
    TypeSecondRow();
    // 398 notes of 40 characters make 15,920 bytes, well over the limit of 4096 set below.
    for (int r = 3; r <= 400; ++r) state.TableData.SetText(6, r, std::string(40, 'x'));
    const ChildResult child = RunInChild(
        [&] {
            // The child works on its own copy of state and prompter, so the result, the flag and
            // the messages have to travel back as text.
            const bool saved = SaveTable(state);
            std::string out = saved ? "saved" : "not saved";
            out += ", DataChanged " + std::to_string(state.DataChanged);
            for (const auto& b : prompter.boxes) out += "|" + b.text;
            return out;
        },
        false,
        [] {
            IgnoreFileSizeSignal();
            // Soft and hard limit alike. An ordinary process cannot raise a hard limit again, so
            // this belongs in the child and not in the test program.
            const rlimit limit{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    EXPECT_TRUE(child.Exited()) << "ended by signal " << child.Signal();
    EXPECT_EQ(child.out, "not saved, DataChanged 1|Error saving data to disk: File too large for the file-size limit "
                         "of this session (Error # 61- 5- 400- 0- 0)");
    // The save breaks off before the old table is replaced, so the file on disk is still whole.
    EXPECT_EQ(Read("ABC123.1DT"), kSaved);
    EXPECT_EQ(Listing(), "ABC123.1DT;") << "no temporary file is left";
}

} // namespace
} // namespace tukan::test
