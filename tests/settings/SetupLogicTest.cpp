/*
 * Checks how the start-up choices, window placement, table colour and column widths are saved,
 * read back and applied. SaveSetup writes the widths file and then the defaults file from the
 * shared state; ReadSavedDefaults turns the latter into choices for Setup, and LoadDefaultSetup
 * applies it at start. A recording view and scripted dialogs stand in for the screen, and injected
 * file errors show which file survives and which message appears.
 */
#include "SettingsFixture.h"

#include "settings/SetupLogic.h"
#include "support/RecordingMainView.h"
#include "support/ScriptedChoiceDialogs.h"

#include <cerrno>

namespace tukan::test {
namespace {

// FactoryWidths() as saved: one line for each of tables 1 to 6, with columns 1 to 9. The unused
// row 0 and column 0 are not written.
const std::string kFactoryWidthFile = "10,9,9,5,6,19,7,5,5\r\n"
                                      "10,9,26,16,9,3,7,7,7\r\n"
                                      "10,61,9,7,7,7,7,7,7\r\n"
                                      "10,61,9,7,7,7,7,7,7\r\n"
                                      "10,61,9,7,7,7,7,7,7\r\n"
                                      "10,61,9,7,7,7,7,7,7\r\n";

struct SetupLogicTest : SettingsTest {
    RecordingMainView view{state};
    ScriptedChoiceDialogs dialogs;

    void Placement() {
        state.MainWindowWidth = 9000;
        state.MainWindowHeight = 6000;
        state.MainWindowLeft = 300;
        state.MainWindowTop = 200;
        state.TableColour = 13434828;
    }
};

TEST_F(SetupLogicTest, SavedDefaultsSelectTheirOptions) {
    struct Case {
        const char* file;
        int vehicle;
        int mode;
    };
    // The first two fields are vehicle and mode. Modes 1 to 8 are kept and the others tried (0, 9
    // and -1) become 8; a vehicle of 2 becomes 0. Quoted numbers are read like bare ones, and the
    // last case shows that six fields are enough.
    const std::vector<Case> cases = {
        {"1,0,0,9000,6000,300,200,\r\n", 1, 8}, {"0,1,0,9000,6000,300,200,\r\n", 0, 1},
        {"1,2,0,9000,6000,300,200,\r\n", 1, 2}, {"1,3,0,9000,6000,300,200,\r\n", 1, 3},
        {"1,4,0,9000,6000,300,200,\r\n", 1, 4}, {"1,5,0,9000,6000,300,200,\r\n", 1, 5},
        {"1,6,0,9000,6000,300,200,\r\n", 1, 6}, {"1,7,0,9000,6000,300,200,\r\n", 1, 7},
        {"1,8,0,9000,6000,300,200,\r\n", 1, 8}, {"0,9,0,9000,6000,300,200,\r\n", 0, 8},
        {"2,-1,2,1,1,1,1\r\n", 0, 8},           {"\"1\",\"7\",\"0\",\"\",\"\",\"\"\r\n", 1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Write(kDefaultSetupFile, c.file);
        const SavedDefaults d = ReadSavedDefaults(state);
        EXPECT_TRUE(d.Selected);
        EXPECT_EQ(d.Choices.Vehicle, c.vehicle);
        EXPECT_EQ(d.Choices.Mode, c.mode);
    }
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(SetupLogicTest, FirstRunShowsTheLastVehicleAndTableUsedAndSaveKeepsThatStart) {
    const SavedDefaults d = ReadSavedDefaults(state);
    EXPECT_TRUE(d.Selected);
    EXPECT_EQ(d.Choices, (SetupChoices{kVehicleLastSave, kModeLastSave}));
    EXPECT_EQ(Listing(), "");

    // Saving Setup as it opened (say, for a new colour) keeps the start on
    // the last vehicle and table, as it was without the file.
    SaveSetup(state, view, d.Choices);
    EXPECT_EQ(Read(kDefaultSetupFile), "1,7,0,9336,6144,720,720,16777215\r\n");
    EXPECT_EQ(Read(kColumnWidthFile), kFactoryWidthFile);
    EXPECT_TRUE(prompter.boxes.empty());
    // With 1 and 7 in the file, loading has to leave these two values alone, unlike the 0 and 0 of
    // the next test, which clear them.
    state.CurrentVehicle = {"My Car", "ABC123", "1/15/95", "850.0"};
    state.CurrentMode = 3;
    LoadDefaultSetup(state, kScreen);
    EXPECT_EQ(state.CurrentVehicle, (VehicleRecord{"My Car", "ABC123", "1/15/95", "850.0"}));
    EXPECT_EQ(state.CurrentMode, 3);
}

TEST_F(SetupLogicTest, ChoicesLeftAtZeroSaveNoVehicleAndNoMode) {
    SaveSetup(state, view, SetupChoices{});
    EXPECT_EQ(Read(kDefaultSetupFile), "0,0,0,9336,6144,720,720,16777215\r\n");

    // What the next start makes of it: no vehicle and no mode.
    state.CurrentVehicle = {"My Car", "ABC123", "1/15/95", "850.0"};
    state.CurrentMode = 3;
    LoadDefaultSetup(state, kScreen);
    EXPECT_EQ(state.CurrentVehicle, VehicleRecord{});
    EXPECT_EQ(state.CurrentMode, 0);
}

TEST_F(SetupLogicTest, ADefaultFileTooShortIsReportedWithItsFirstTwoFields) {
    // Three fields are too few. The 1 and 7 could be read, yet the choices come back as zeros with
    // nothing selected.
    Write(kDefaultSetupFile, "1,7,0\r\n");
    const SavedDefaults d = ReadSavedDefaults(state);
    EXPECT_FALSE(d.Selected);
    EXPECT_EQ(d.Choices, (SetupChoices{0, 0}));
    ExpectMessages({"Error loading default data: Input past end of file (Error # 62- 271)"});
}

TEST_F(SetupLogicTest, ADamagedDefaultFileIsReportedAtStartAndNotAgainBySetup) {
    Write(kDefaultSetupFile, "");
    LoadDefaultSetup(state, kScreen);
    // Both reads still fail to select anything, but the single message expected below is the one
    // from the start.
    EXPECT_FALSE(ReadSavedDefaults(state).Selected);
    EXPECT_FALSE(ReadSavedDefaults(state).Selected);
    ExpectMessages({"Error loading default setup data: Input past end of file (Error # 62- 2)"});
}

TEST_F(SetupLogicTest, ADefaultFileThatCannotBeReadIsReported) {
    Write(kDefaultSetupFile, "1,7,0,9000,6000,300,200,\r\n");
    // Set after the file is written, so the open that fails is the one made for reading.
    files.FailAt(FileSystem::Op::Open, 1, EACCES);
    EXPECT_FALSE(ReadSavedDefaults(state).Selected);
    ExpectMessages({"Error loading default data: Permission denied (Error # 70- 2)"});
}

TEST_F(SetupLogicTest, SaveWritesWidthsThenDefaultsInTheNormalState) {
    Placement();
    // The first and last widths of the table, so they must appear as the first number of line one
    // and the last of line six.
    state.ColumnWidths[1][1] = 12;
    state.ColumnWidths[6][9] = 150;
    SaveSetup(state, view, {1, 7});
    EXPECT_EQ(Read(kColumnWidthFile), "12,9,9,5,6,19,7,5,5\r\n"
                                      "10,9,26,16,9,3,7,7,7\r\n"
                                      "10,61,9,7,7,7,7,7,7\r\n"
                                      "10,61,9,7,7,7,7,7,7\r\n"
                                      "10,61,9,7,7,7,7,7,7\r\n"
                                      "10,61,9,7,7,7,7,7,150\r\n");
    EXPECT_EQ(Read(kDefaultSetupFile), "1,7,0,9000,6000,300,200,13434828\r\n");
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(SetupLogicTest, SaveWhileMaximizedWritesStateTwoAndTheNormalPlacementFromBefore) {
    Placement();
    // The third field becomes 2, while size and position still come from the values already in the
    // state.
    view.normal = false;
    state.MainWindowState = 2;
    SaveSetup(state, view, {0, 2});
    EXPECT_EQ(Read(kDefaultSetupFile), "0,2,2,9000,6000,300,200,13434828\r\n");
}

TEST_F(SetupLogicTest, ColourChosenReachesTheGridAtOnceAndIsStoredOnlyBySave) {
    state.TableColour = 13434828;
    dialogs.colours.push_back(0xFF0000u); // blue
    ChooseTableColour(state, view, dialogs);
    EXPECT_EQ(dialogs.colourPresets, std::vector<std::uint32_t>{13434828});
    EXPECT_EQ(state.TableColour, 0xFF0000u);
    EXPECT_EQ(view.calls, std::vector<std::string>{"ApplyTableColour 16711680"});
    EXPECT_EQ(Listing(), "");

    SaveSetup(state, view, {1, 2});
    EXPECT_EQ(Read(kDefaultSetupFile), "1,2,0,9336,6144,720,720,16711680\r\n");
}

TEST_F(SetupLogicTest, CancelledColourChangesNothing) {
    state.TableColour = 13434828;
    // No colour is queued, which the scripted dialog treats as a cancel. The one recorded preset
    // proves that it was opened.
    ChooseTableColour(state, view, dialogs);
    EXPECT_EQ(dialogs.colourPresets.size(), 1u);
    EXPECT_EQ(state.TableColour, 13434828u);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(Listing(), "");
}

TEST_F(SetupLogicTest, FailedSavesLeaveTheOldFilesAndAreReported) {
    const std::string oldWidths = "1,1,1,1,1,1,1,1,1\r\n";
    const std::string oldDefaults = "1,7,0,9000,6000,300,200,255\r\n";
    struct Case {
        const char* behaviour;
        FileSystem::Op op;
        int nth; // which file write fails: 1 widths, 2 defaults
        int errnoValue;
        std::string widths;
        std::string defaults;
        std::string message;
    };
    // The two files fail independently. A widths error leaves the old widths but the new defaults
    // are still written; a defaults error comes after the widths have been replaced, so only the
    // old defaults remain.
    const std::vector<Case> cases = {
        {"the widths fail to be renamed, the defaults are still written", FileSystem::Op::Rename, 1, EACCES, oldWidths,
         "0,5,0,9336,6144,720,720,16777215\r\n",
         "Error saving column widths to disk: Permission denied (Error # 70- 2- 6- 9)"},
        {"the widths fail to be flushed", FileSystem::Op::Flush, 1, ENOSPC, oldWidths,
         "0,5,0,9336,6144,720,720,16777215\r\n", "Error saving column widths to disk: Disk full (Error # 61- 2- 6- 9)"},
        {"the defaults fail to be written", FileSystem::Op::Write, 2, ENOSPC, kFactoryWidthFile, oldDefaults,
         "Error saving settings to disk: Disk full (Error # 61- 4)"},
        {"the defaults fail to be opened", FileSystem::Op::Open, 2, EACCES, kFactoryWidthFile, oldDefaults,
         "Error saving settings to disk: Permission denied (Error # 70- 4)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Write(kColumnWidthFile, oldWidths);
        Write(kDefaultSetupFile, oldDefaults);
        prompter.Clear();
        // Armed last, once the old files are in place, and again for each case.
        files.FailAt(c.op, c.nth, c.errnoValue);
        SaveSetup(state, view, {0, 5});
        EXPECT_EQ(Read(kColumnWidthFile), c.widths);
        EXPECT_EQ(Read(kDefaultSetupFile), c.defaults);
        ExpectMessages({c.message});
        // Just the two files remain, so a failed save leaves no partial file behind.
        EXPECT_EQ(Listing(), "TUKAN1CW.DAT;TUKAN1DW.DAT;");
    }
}

} // namespace
} // namespace tukan::test

namespace tukan::test {
namespace {

TEST_F(SetupLogicTest, AColourDialogThatFailsIsReported) {
    // A failing dialog is reported, unlike a cancelled one, but it too leaves the colour and the
    // view untouched.
    dialogs.failWith = err::OutOfMemory;
    ChooseTableColour(state, view, dialogs);
    ExpectMessages({"Error setting color: Out of memory (Error # 7- 1)"});
    EXPECT_EQ(state.TableColour, 0xFFFFFFu);
    EXPECT_TRUE(view.calls.empty());
}

} // namespace
} // namespace tukan::test
