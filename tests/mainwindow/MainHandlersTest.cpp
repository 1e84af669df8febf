// The main window's handlers without a window: the recording view stands in for it.
#include "mainwindow/MainHandlers.h"

#include "storage/LastState.h"
#include "storage/UnsavedEdits.h"
#include "support/RecordingMainView.h"
#include "support/StateFixture.h"

#include <cerrno>

namespace tukan {
namespace {

using Box = ScriptedPrompter::Box;
using Calls = std::vector<std::string>;

// The guard's default question, compared as a whole box: text, caption, buttons and icon must all
// match.
const Box kDropEdits{"Data has changed and has not been saved.  Save the changes first?", "Tukan Caution",
                     Buttons::SaveDiscardCancel, Icon::Warning};
const Box kExitBox{"Data has changed but has not been saved.\rSave the changes before exiting?", "Tukan Warning",
                   Buttons::SaveDiscardCancel, Icon::Warning};
const Box kDeleteRow{"Delete the highlighted row?", "Tukan Warning", Buttons::YesNo, Icon::Warning};

struct MainHandlers : test::StateFixture {
    // Refers to the fixture's state, which exists by then because the base class is constructed
    // before the members.
    test::RecordingMainView view{state};

    void SetUp() override {
        UseVehicle();
        state.CurrentMode = Gasoline;
    }
    // Fills the first n rows with a date and a numbered note, so that the notes tell which rows
    // are left and in what order.
    void PutRows(int n) {
        for (int r = 1; r <= n; ++r) {
            state.TableData.SetText(1, r, "1/" + std::to_string(r) + "/25");
            state.TableData.SetText(6, r, "row " + std::to_string(r));
        }
        state.RowCount = n;
    }
    std::string Notes(int rows) const {
        std::string s;
        for (int r = 1; r <= rows; ++r) s += state.TableData.Text(6, r) + ";";
        return s;
    }
};

TEST_F(MainHandlers, TheGuardWithoutEditsAsksNothing) {
    EXPECT_TRUE(GuardUnsavedEdits(state, view));
    // An open cell editor is closed even when nothing is marked as changed, since text still in
    // the editor would otherwise be missed.
    EXPECT_EQ(view.calls, (Calls{"EndCellEditing"}));
    EXPECT_TRUE(prompter.boxes.empty());
}

// Each answer to the guard's question, with a save through the view that
// works or fails.
struct GuardCase {
    // Becomes part of the test's name, so GoogleTest needs it unique and made of letters and
    // digits.
    const char* name;
    Answer answer;
    bool saves;
    // Whether the caller may carry on with what it was about to do.
    bool goesOn;
    int dataChanged;
    // True only when the user gave the edits up, so a caller can tell that apart from a successful
    // save.
    bool discarded;
    Calls calls;
};

class TheGuard : public MainHandlers, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(TheGuard, SavesDiscardsOrKeepsTheEdits) {
    const GuardCase& c = GetParam();
    state.DataChanged = 1;
    // Plays the view's save: a working one clears DataChanged and reports true, a failing one
    // leaves the mark and reports false.
    view.onSave = [&] {
        if (c.saves) state.DataChanged = 0;
        return c.saves;
    };
    prompter.Queue(c.answer);
    // Starts as the opposite of the expected value, so the case passes only if the guard really
    // writes the flag.
    bool discarded = !c.discarded;
    EXPECT_EQ(GuardUnsavedEdits(state, view, kUnsavedEditsQuestion, Icon::Warning, &discarded), c.goesOn);
    EXPECT_EQ(state.DataChanged, c.dataChanged);
    EXPECT_EQ(discarded, c.discarded);
    EXPECT_EQ(view.calls, c.calls);
    EXPECT_EQ(prompter.boxes, (std::vector<Box>{kDropEdits}));
}

// Saving and discarding both let the caller go on with DataChanged at 0. A failed save counts like
// Cancel: the edits stay marked, the caller is stopped and the grid is refreshed.
INSTANTIATE_TEST_SUITE_P(
    Answers, TheGuard,
    ::testing::Values(
        GuardCase{"Save", Answer::Save, true, true, 0, false, {"EndCellEditing", "SaveShownTable"}},
        GuardCase{"SaveThatFails", Answer::Save, false, false, 1, false,
                  {"EndCellEditing", "SaveShownTable", "RefreshGrid"}},
        GuardCase{"Discard", Answer::Discard, false, true, 0, true, {"EndCellEditing"}},
        GuardCase{"Cancel", Answer::Cancel, false, false, 1, false, {"EndCellEditing", "RefreshGrid"}}),
    [](const ::testing::TestParamInfo<GuardCase>& i) { return std::string(i.param.name); });

// A caller may replace the text and the icon; the caption and the three buttons stay the same.
TEST_F(MainHandlers, TheGuardAsksItsCallersQuestionWithItsIcon) {
    state.DataChanged = 1;
    prompter.Queue(Answer::Cancel);
    EXPECT_FALSE(GuardUnsavedEdits(state, view, "Sort anyway?", Icon::Exclamation));
    EXPECT_EQ(prompter.boxes,
              (std::vector<Box>{{"Sort anyway?", "Tukan Caution", Buttons::SaveDiscardCancel, Icon::Exclamation}}));
}

TEST_F(MainHandlers, SwitchingModeAsksAboutEditsThenOpensTheOtherTable) {
    state.DataChanged = 1;
    prompter.Queue(Answer::Cancel);
    SwitchMode(state, view, Maintenance);
    // Cancel must stop the switch before the mode changes, or the edits on screen would belong to
    // the wrong table.
    EXPECT_EQ(state.CurrentMode, Gasoline);
    EXPECT_EQ(view.calls, (Calls{"EndCellEditing", "RefreshGrid"}));

    view.calls.clear();
    prompter.Queue(Answer::Discard);
    SwitchMode(state, view, Maintenance);
    EXPECT_EQ(state.CurrentMode, Maintenance);
    EXPECT_EQ(state.DataChanged, 0);
    // The column widths are stored before the refresh that opens the other table and lays out the
    // grid anew.
    EXPECT_EQ(view.calls, (Calls{"EndCellEditing", "StoreColumnWidths", "RefreshMainWindow 0"}));
    EXPECT_EQ(prompter.boxes, (std::vector<Box>{kDropEdits, kDropEdits}));

    view.calls.clear();
    SwitchMode(state, view, Maintenance);
    // Choosing the mode already shown returns at once, without even closing the cell editor.
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(MainHandlers, SaveBeforeSwitchingWritesTheTableAndTheSwitchGoesOn) {
    PutRows(1);
    state.DataChanged = 1;
    // Connects the view's save to the real SaveData, so the guard's answer leads to a written
    // file.
    view.onSave = [&] { return SaveData(state, view); };
    prompter.Queue(Answer::Save);
    SwitchMode(state, view, Maintenance);
    // The rows land in the gasoline file because the save runs before CurrentMode changes. Cells
    // never filled are written as nothing between their commas.
    EXPECT_EQ(Read("ABC123.1DT"), "\"My Car\",\"1/15/95\",\"850.0\"\r\n\"1/1/25\",,,,,\"row 1\"\r\n");
    EXPECT_EQ(state.CurrentMode, Maintenance);
    EXPECT_EQ(state.DataChanged, 0);
    EXPECT_EQ(prompter.boxes, (std::vector<Box>{kDropEdits}));
}

TEST_F(MainHandlers, SaveOnExitEndsOnlyOnceTheTableIsWritten) {
    PutRows(1);
    state.DataChanged = 1;
    prompter.Queue(Answer::Save); // the view's save fails
    // A save that fails must keep the program open, since ending now would lose the only copy of
    // the edits.
    EXPECT_FALSE(MayEnd(state, view));
    EXPECT_FALSE(folder.Has("ABC123.1DT"));
    EXPECT_EQ(state.DataChanged, 1);

    view.onSave = [&] { return SaveData(state, view); };
    prompter.Queue(Answer::Save);
    EXPECT_TRUE(MayEnd(state, view));
    EXPECT_EQ(Read("ABC123.1DT"), "\"My Car\",\"1/15/95\",\"850.0\"\r\n\"1/1/25\",,,,,\"row 1\"\r\n");
    EXPECT_EQ(prompter.boxes, (std::vector<Box>{kExitBox, kExitBox}));
}

TEST_F(MainHandlers, DeleteRowAnsweredYesTakesTheRowOut) {
    PutRows(4);
    // The view numbers rows from 1 and uses 0 for no current row.
    view.currentRow = 2;
    prompter.Queue(Answer::Yes);
    DeleteRow(state, view);
    EXPECT_EQ(prompter.boxes, (std::vector<Box>{kDeleteRow}));
    EXPECT_EQ(Notes(5), "row 1;row 3;row 4;;;");
    EXPECT_EQ(state.RowCount, 3);
    EXPECT_EQ(state.DataChanged, 1);
    // The row is highlighted while the question is open and the highlight is taken off again
    // before the grid is redrawn.
    EXPECT_EQ(view.calls,
              (Calls{"EndCellEditing", "HighlightGridRow on", "HighlightGridRow off", "RefreshGrid"}));
    // The busy state is entered once and left once; an extra busy would leave the program looking
    // occupied.
    EXPECT_EQ(prompter.busy, 1);
    EXPECT_EQ(prompter.normal, 1);
}

TEST_F(MainHandlers, DeleteRowAnsweredNoOrWithoutACurrentRowChangesNothing) {
    PutRows(3);
    view.currentRow = 1;
    prompter.Queue(Answer::No);
    DeleteRow(state, view);
    EXPECT_EQ(Notes(3), "row 1;row 2;row 3;");
    EXPECT_EQ(state.RowCount, 3);
    EXPECT_EQ(state.DataChanged, 0);
    // After No the highlight still has to go, but with nothing changed there is no refresh.
    EXPECT_EQ(view.calls, (Calls{"EndCellEditing", "HighlightGridRow on", "HighlightGridRow off"}));

    view.calls.clear();
    prompter.Clear();
    view.currentRow = 0;
    DeleteRow(state, view);
    // Without a current row there is nothing to ask about, so the handler stops after closing the
    // editor.
    EXPECT_EQ(view.calls, (Calls{"EndCellEditing"}));
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(prompter.busy, 0);
}

TEST_F(MainHandlers, SaveDataWritesTheTableAndTheLastSavedFile) {
    PutRows(1);
    state.DataChanged = 1;
    SaveData(state, view);
    EXPECT_EQ(Read("ABC123.1DT"), "\"My Car\",\"1/15/95\",\"850.0\"\r\n\"1/1/25\",,,,,\"row 1\"\r\n");
    EXPECT_EQ(Read(kLastStateFile), "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\",1\r\n");
    EXPECT_EQ(state.DataChanged, 0);
    EXPECT_EQ(view.calls, (Calls{"EndCellEditing"}));
    EXPECT_TRUE(prompter.boxes.empty());
    // Each switch to busy needs its return to normal, whatever the number of steps; the failing
    // save below is held to the same.
    EXPECT_EQ(prompter.busy, prompter.normal);
}

TEST_F(MainHandlers, AFailedSaveIsReportedAndKeepsTheEdits) {
    PutRows(1);
    state.DataChanged = 1;
    // Lets the first rename through and fails the second. The listing then shows only the
    // last-state file, so that one is put in place before the table.
    files.FailAt(FileSystem::Op::Rename, 2, ENOSPC);
    SaveData(state, view);
    // Neither a half-written table nor a leftover working file may remain in the folder.
    EXPECT_EQ(Listing(), std::string(kLastStateFile) + ";");
    // The edits exist only in memory now, so the mark has to survive for a later save or the
    // question on exit.
    EXPECT_EQ(state.DataChanged, 1);
    EXPECT_EQ(prompter.boxes,
              (std::vector<Box>{{"Error saving data to disk: Disk full (Error # 61- 5- 1- 0- 0)", "Tukan", Buttons::OK,
                                 Icon::None}}));
    EXPECT_EQ(prompter.busy, prompter.normal);
}

TEST_F(MainHandlers, VehicleMenuReloadsTheTableOnlyForAnotherVehicle) {
    int runs = 0;
    auto chooseSame = [&] {
        ++runs;
        // The selection window notes the plate as it opens; VehicleMenu compares it afterwards
        // with the current vehicle's plate to see whether another one was chosen.
        state.PlateAtDialogOpen = state.CurrentVehicle.LicensePlate;
    };
    VehicleMenu(state, view, chooseSame);
    // RefreshMainWindow gets 1 when the vehicle is the same and 0 when it changed, and 0 is what
    // loads the other table.
    EXPECT_EQ(view.calls, (Calls{"EndCellEditing", "RefreshMainWindow 1"}));
    // The noted plate is cleared after use so that it cannot affect a later comparison.
    EXPECT_EQ(state.PlateAtDialogOpen, "");

    view.calls.clear();
    VehicleMenu(state, view, [&] {
        ++runs;
        state.PlateAtDialogOpen = "ABC123";
        state.CurrentVehicle.LicensePlate = "TRK9";
    });
    EXPECT_EQ(view.calls, (Calls{"EndCellEditing", "RefreshMainWindow 0"}));
    EXPECT_EQ(runs, 2);

    view.calls.clear();
    state.DataChanged = 1;
    prompter.Queue(Answer::No);
    VehicleMenu(state, view, chooseSame);
    // With unsaved edits the guard asks first, and an answer other than Save or Discard, here No,
    // keeps the selection from opening, so the count stays at 2.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(view.calls, (Calls{"EndCellEditing", "RefreshGrid"}));
}

TEST_F(MainHandlers, AFailingSelectionWindowIsReportedWithItsStep) {
    // The exception must not leave the handler: it becomes a message box, and the window is not
    // refreshed afterwards.
    VehicleMenu(state, view, [] { throw Failure(err::OutOfMemory); });
    EXPECT_EQ(prompter.boxes, (std::vector<Box>{{"Error loading Choose Vehicle form: Out of memory (Error # 7- 3)",
                                                 "Tukan", Buttons::OK, Icon::None}}));
    EXPECT_EQ(view.calls, (Calls{"EndCellEditing"}));
}

TEST_F(MainHandlers, ExitAsksOnlyAboutUnsavedEdits) {
    ExitMenu(state, view);
    EXPECT_TRUE(prompter.ended);
    EXPECT_TRUE(prompter.boxes.empty());

    // The first exit has set the flag, so it is reset to show that Cancel does not end the
    // program.
    prompter.ended = false;
    state.DataChanged = 1;
    prompter.Queue(Answer::Cancel);
    ExitMenu(state, view);
    EXPECT_FALSE(prompter.ended);
    prompter.Queue(Answer::Discard);
    // MayEnd only answers whether ending is allowed, while ExitMenu also carries it out.
    EXPECT_TRUE(MayEnd(state, view));
    EXPECT_EQ(prompter.boxes.back(), kExitBox);
}

// Gasoline figures are computed when a cell is read, so a repaint is enough there. Maintenance
// opens no filler, and DMV closes the cell editor and then opens it.
TEST_F(MainHandlers, RecalculateRepaintsGasolineAndOpensTheFillerElsewhere) {
    int fillers = 0;
    Recalculate(state, view, [&] { ++fillers; });
    EXPECT_EQ(view.calls, (Calls{"RefreshGrid"}));
    state.CurrentMode = Maintenance;
    Recalculate(state, view, [&] { ++fillers; });
    EXPECT_EQ(fillers, 0);
    state.CurrentMode = DMV;
    // Drops the calls made so far, so that the last check covers the DMV run alone.
    view.calls.clear();
    Recalculate(state, view, [&] { ++fillers; });
    EXPECT_EQ(fillers, 1);
    EXPECT_EQ(view.calls, (Calls{"EndCellEditing"}));
}

TEST_F(MainHandlers, PlacementIsRecordedOnlyInTheNormalState) {
    RecordPlacement(state, false, {1500, 900, 9000, 6000});
    EXPECT_EQ(state.MainWindowLeft, 1500);
    EXPECT_EQ(state.MainWindowTop, 900);
    EXPECT_EQ(state.MainWindowWidth, 9000);
    EXPECT_EQ(state.MainWindowHeight, 6000);
    EXPECT_EQ(state.MainWindowState, 0);
    EXPECT_FALSE(LeavingMaximized(state, false));

    // While maximized only the state value changes, to 2, and the earlier size stays: the width is
    // still 9000, not 19200, so the window has a normal size to return to.
    RecordPlacement(state, true, {0, 0, 19200, 14400});
    EXPECT_EQ(state.MainWindowState, 2);
    EXPECT_EQ(state.MainWindowWidth, 9000);
    // True only when the recorded state is maximized and the window no longer is; with the window
    // still maximized, as below, nothing has been left.
    EXPECT_TRUE(LeavingMaximized(state, false));
    EXPECT_FALSE(LeavingMaximized(state, true));
}

} // namespace
} // namespace tukan
