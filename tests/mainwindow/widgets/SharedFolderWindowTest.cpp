// The main window on a folder that another computer changes through a sync tool.
#include "mainwindow/MainWindow.h"

#include "storage/Table.h"
#include "support/MainWindowFixture.h"
#include "support/WindowHelpers.h"

#include <QAction>
#include <QStatusBar>

namespace tukan {
namespace {

using test::Str;

// The three constants are whole lines of the data file, joined as needed to form its content
// before, during and after the merge.
const std::string kHeader = "\"My Car\",\"1/15/95\",\"850.0\"\r\n";
const std::string kRow = "\"1/5/25\",41200,41525,10.5,3.199,\"Shell\"\r\n";
const std::string kThere = "\"1/19/25\",41525,41830.5,9.8,3.259,\"there\"\r\n";

struct SharedFolderWindow : test::MainWindowFixture {
    std::string Status() { return Str(window->findChild<QStatusBar*>("StatusLine")->currentMessage()); }
};

TEST_F(SharedFolderWindow, ComingToTheFrontLooksForConflictCopies) {
    UseVehicle();
    state.CurrentMode = Gasoline;
    ShowMainWindow();
    int looks = 0;
    // The callback refers to the local counter, so it is cleared at the end of the test, before
    // the counter is gone.
    state.MergeConflictCopies = [&] { ++looks; };
    QEvent activated(QEvent::ActivationChange);
    // sendEvent delivers the event before it returns, so work done inside the handler would
    // already be counted. The look is queued instead and runs in processEvents.
    QApplication::sendEvent(window.get(), &activated);
    EXPECT_EQ(looks, 0) << "not while the event is handled";
    QApplication::processEvents();
    EXPECT_EQ(looks, 1);
    state.MergeConflictCopies = nullptr;
}

TEST_F(SharedFolderWindow, SaveDataMergesAnOutsideChangeAsAnUndoStepAndSaysSo) {
    UseVehicle();
    Write("ABC123.1DT", kHeader + kRow);
    state.CurrentMode = Gasoline;
    ShowMainWindow();
    Write("ABC123.1DT", kHeader + kRow + kThere); // the other computer's fill-up arrives
    // Arguments are column, then row: this edits the notes of row 1. Writing to the table directly
    // bypasses the grid, so the change flag is set by hand.
    state.TableData.SetText(6, 1, "Shell, tyres checked");
    state.DataChanged = 1;
    Button("SaveDataButton")->click();
    EXPECT_TRUE(prompter.boxes.empty());
    // Both sides survive: the edited note in row 1 and the row that arrived from outside.
    EXPECT_EQ(Read("ABC123.1DT"),
              kHeader + "\"1/5/25\",41200,41525,10.5,3.199,\"Shell, tyres checked\"\r\n" + kThere);
    EXPECT_EQ(Str(Grid()->model()->index(1, 5).data().toString()), "there");
    EXPECT_EQ(Status().substr(0, 6), "Saved ");
    const std::string note = ", merged with the changes another program saved meanwhile (1 row added)";
    // Without this check a shorter message would make the subtraction below wrap around and substr
    // throw.
    ASSERT_GE(Status().size(), note.size());
    EXPECT_EQ(Status().substr(Status().size() - note.size()), note);
    // Undo takes the merge back: the other side's row leaves the grid, and the file keeps it.
    Action("MUndo")->trigger();
    EXPECT_EQ(state.TableData.Text(6, 2), "");
    EXPECT_EQ(Read("ABC123.1DT"),
              kHeader + "\"1/5/25\",41200,41525,10.5,3.199,\"Shell, tyres checked\"\r\n" + kThere);
}

} // namespace
} // namespace tukan
