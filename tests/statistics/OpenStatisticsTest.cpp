/*
 * Checks what OpenStatistics does around the statistics window: which calls reach the main window,
 * in what order, and whether the hourglass is gone at the end. Cell editing ends first, then
 * unsaved edits are asked about, then column widths are stored, and then the window opens. The
 * window is a callback that counts its openings, so no real one is needed. Answers have to be
 * queued in the prompter before the call.
 */
#include <gtest/gtest.h>

#include "statistics/StatisticsForm.h"
#include "statistics/StatsFixture.h"
#include "support/RecordingMainView.h"

#include <stdexcept>

namespace tukan {
namespace {

using Calls = std::vector<std::string>;

struct OpenStatisticsTest : test::StatsFixture {
    test::RecordingMainView main{state};
    int windows = 0;

    // The window, as the main window sees it: opened once.
    std::function<void()> Window() {
        // Equal busy and normal counts mean that each hourglass shown has been taken down again,
        // here at the moment the window opens.
        return [this] {
            ++windows;
            EXPECT_EQ(prompter.busy, prompter.normal) << "no hourglass over the statistics window";
        };
    }
};

TEST_F(OpenStatisticsTest, TheMainWindowKeepsItsOwnTableAndIsNotReloaded) {
    state.CurrentMode = Maintenance;
    OpenStatistics(state, main, Window());
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(main.calls, (Calls{"EndCellEditing", "StoreColumnWidths"}));
    EXPECT_EQ(state.CurrentMode, Maintenance);
    EXPECT_TRUE(prompter.boxes.empty());
    // Exactly one hourglass was shown, so the equality below is not merely zero against zero.
    EXPECT_EQ(prompter.busy, 1);
    EXPECT_EQ(prompter.busy, prompter.normal);
    EXPECT_GE(prompter.eventsRun, 2);
}

// Cancel stops before the widths are stored: the edits stay marked as unsaved, and no hourglass
// has been shown.
TEST_F(OpenStatisticsTest, TheUnsavedQuestionAnsweredCancelOnlyRefreshesTheGrid) {
    state.DataChanged = 1;
    prompter.Queue(Answer::Cancel);
    OpenStatistics(state, main, Window());
    EXPECT_EQ(windows, 0);
    EXPECT_EQ(main.calls, (Calls{"EndCellEditing", "RefreshGrid"}));
    EXPECT_EQ(state.DataChanged, 1);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "Data has changed and has not been saved.  Save the changes first?");
    EXPECT_EQ(prompter.boxes[0].caption, "Tukan Caution");
    EXPECT_EQ(prompter.boxes[0].icon, Icon::Exclamation);
    EXPECT_EQ(prompter.busy, 0);
}

// Discard clears the change flag and reloads the grid after storing the widths, keeping the mode.
TEST_F(OpenStatisticsTest, TheUnsavedQuestionAnsweredDiscardDropsTheEdits) {
    state.DataChanged = 1;
    state.CurrentMode = Insurance;
    prompter.Queue(Answer::Discard);
    OpenStatistics(state, main, Window());
    EXPECT_EQ(windows, 1);
    // The grid shows its saved table again before the window opens.
    EXPECT_EQ(main.calls, (Calls{"EndCellEditing", "StoreColumnWidths", "RefreshMainWindow 0"}));
    EXPECT_EQ(state.DataChanged, 0);
    EXPECT_EQ(state.CurrentMode, Insurance);
}

TEST_F(OpenStatisticsTest, TheUnsavedQuestionAnsweredSaveSavesAndKeepsTheGrid) {
    state.DataChanged = 1;
    // Stands in for a successful save, which clears the change flag and returns true.
    main.onSave = [&] {
        state.DataChanged = 0;
        return true;
    };
    prompter.Queue(Answer::Save);
    OpenStatistics(state, main, Window());
    EXPECT_EQ(windows, 1);
    // Saved edits are what the file holds: the grid is not reloaded.
    EXPECT_EQ(main.calls, (Calls{"EndCellEditing", "SaveShownTable", "StoreColumnWidths"}));
}

// The exception must not escape. By then the widths are stored, the hourglass is taken down and
// the mode is unchanged.
TEST_F(OpenStatisticsTest, AWindowThatFailsIsReported) {
    state.CurrentMode = DMV;
    OpenStatistics(state, main, []() { throw Failure(err::OutOfMemory); });
    ExpectMessages({"Error with statistics form: Out of memory (Error # 7- 5)"});
    EXPECT_EQ(main.calls, (Calls{"EndCellEditing", "StoreColumnWidths"}));
    EXPECT_EQ(state.CurrentMode, DMV);
    EXPECT_EQ(prompter.busy, prompter.normal);
}

TEST_F(OpenStatisticsTest, AQuestionThatCannotBeAskedOpensNothing) {
    struct Failing : ScriptedPrompter {
        Answer Message(const std::string& text, const std::string& caption, Buttons b, Icon i) override {
            // Just the unsaved-changes question throws; the error report that follows uses other
            // buttons and still reaches the scripted prompter, where it is recorded.
            if (b == Buttons::SaveDiscardCancel) throw std::runtime_error("no window system");
            return ScriptedPrompter::Message(text, caption, b, i);
        }
    } failing;
    // The prompter is given to the state at construction, so the failing one needs its own state
    // and its own view.
    AppState st(files, failing, clock);
    st.DataChanged = 1;
    test::RecordingMainView view(st);
    OpenStatistics(st, view, Window());
    EXPECT_EQ(windows, 0);
    EXPECT_EQ(st.DataChanged, 1);
    ASSERT_EQ(failing.boxes.size(), 1u);
    // An exception that is not a Failure is reported as error 5, "Illegal function call".
    EXPECT_EQ(failing.boxes[0].text, "Error with statistics form: Illegal function call (Error # 5- 1)");
}

} // namespace
} // namespace tukan
