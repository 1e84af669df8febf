/*
 * Checks how the settings loaders turn files on disk, including missing and damaged ones, into the
 * fields of an AppState. A typical test gives the state values no file would produce, writes a
 * file into a temporary folder, runs the loader and compares a snapshot of the state, the message
 * boxes shown and the folder's contents. The state, prompter and folder live as long as one test,
 * so a loop over cases has to reset them or make fresh ones for each row. The later tests also
 * cover exceptions during loading and the order in which the loaders run at start-up.
 */
#include "SettingsFixture.h"

#include "settings/SettingsFiles.h"
#include "storage/LastState.h"

#include <cerrno>
#include <filesystem>
#include <cstdint>
#include <functional>

namespace tukan::test {
namespace {

// No field is empty, so a vehicle that was cleared cannot be mistaken for one that was kept.
const VehicleRecord kCarX{"Car X", "X1", "1/15/95", "850.0"};

// What the default setup leaves behind.
struct Outcome {
    VehicleRecord vehicle;
    int mode;
    int windowState;
    // Braced Outcomes list left and top before width and height, while the file has them the other
    // way round: 8000,6000,500,400 in a file line becomes 500, 400, 8000, 6000 here.
    int left, top, width, height;
    std::uint32_t colour;

    // Compares member by member, the whole vehicle included, so a member added to Outcome is
    // compared without further work once Now() fills it.
    bool operator==(const Outcome&) const = default;
};

// Lets a failed comparison print readable values. The start date and start mileage are compared
// but not printed, so a difference in those alone shows two identical texts. The colour appears in
// decimal: 0x123456 prints as 1193046.
std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    return os << "{vehicle '" << o.vehicle.Name << "'/'" << o.vehicle.LicensePlate << "', mode " << o.mode
              << ", state " << o.windowState << ", left " << o.left << ", top " << o.top << ", width " << o.width
              << ", height " << o.height << ", colour " << o.colour << "}";
}

// Gives the default setup tests a known state before the load and a snapshot after it. A field
// still holding its preset value was left alone by the loader.
struct DefaultSetupTest : SettingsTest {
    // As left by the last-saved file (vehicle X in Insurance mode) and a
    // placement that no case below writes, so an untouched value shows.
    void Preset(int windowState = 0) {
        state.CurrentVehicle = kCarX;
        // None of the mode options 0, 1, 2, 6, 8 and -1 in the bounds test leads to mode 3, so
        // finding 3 there means that the last-saved mode was kept.
        state.CurrentMode = 3;
        state.MainWindowState = windowState;
        state.MainWindowLeft = 111;
        state.MainWindowTop = 222;
        state.MainWindowWidth = 3333;
        state.MainWindowHeight = 4444;
        state.TableColour = 0x123456;
    }
    // Filled by position, so the order must follow the members of Outcome. The six integers before
    // the colour share a type, and swapping two of them would still compile.
    Outcome Now() const {
        return {state.CurrentVehicle, state.CurrentMode, state.MainWindowState, state.MainWindowLeft,
                state.MainWindowTop, state.MainWindowWidth, state.MainWindowHeight, state.TableColour};
    }
};

// The preset vehicle and Insurance mode with the fallback window: maximized, 9336 x 6144.
Outcome FallbackAfterPreset(VehicleRecord vehicle) { return {vehicle, 0, 2, 111, 222, 9336, 6144, 0x123456}; }

struct FieldCase {
    const char* behaviour;
    std::string file;
    // Receives a copy of the outcome with every field taken and changes what this case expects to
    // be different. An empty body means that the whole line is accepted.
    std::function<void(Outcome&)> differs; // from everything being taken
    // Window state before the load. Two cases set it to 2, because only a window that starts
    // maximized shows whether state 0 changes it and state 1 leaves it.
    int presetState = 0;
};

// A line holds the vehicle option, mode option, window state, width, height, left, top and colour.
// Fields are judged one by one: with 1,7,0,1000,6000,500,400,255 the width fails its bound and
// stays 3333, while height, left, top and colour are still taken.
TEST_F(DefaultSetupTest, TakesEachFieldOnlyWithinItsBounds) {
    // The car and mode 3 are the preset ones, not values from the file: vehicle option 1 and mode
    // option 7 mean keeping what the last-saved file gave. The other values come straight from the
    // line.
    const Outcome allTaken{kCarX, 3, 0, 500, 400, 8000, 6000, 255};
    // Halves must round up. Rounding to the nearest even number would turn 1000.5 into 1000 and
    // 0.5 into 0, and both would then fail their bounds instead of giving 1001 and 1. The width
    // 1e300 does not fit an int, so it has to be rejected before any conversion to one. Colours
    // are not rounded: 255.5 is ignored, where a width with a fraction is rounded and used.
    const std::vector<FieldCase> cases = {
        {"every field within bounds is taken", "1,7,0,8000,6000,500,400,255\r\n", [](Outcome&) {}},
        {"fields are taken across lines", "1\r\n7\r\n0\r\n8000\r\n6000\r\n500\r\n400\r\n255\r\n", [](Outcome&) {}},
        {"quoted fields are read like bare ones", "\"1\",\"7\",\"0\",\"8000\",\"6000\",\"500\",\"400\",\"255\"\r\n",
         [](Outcome&) {}},
        {"a field after the eighth is ignored", "1,7,0,8000,6000,500,400,255,99\r\n", [](Outcome&) {}},
        {"a last line without CR LF is read", "1,7,0,8000,6000,500,400,255", [](Outcome&) {}},
        // Start vehicle.
        {"vehicle option 0 clears the vehicle", "0,7,0,8000,6000,500,400,255\r\n",
         [](Outcome& o) { o.vehicle = {}; }},
        {"vehicle option 2 clears the vehicle", "2,7,0,8000,6000,500,400,255\r\n",
         [](Outcome& o) { o.vehicle = {}; }},
        // Start mode.
        {"mode option 1 starts in Gasoline", "1,1,0,8000,6000,500,400,255\r\n", [](Outcome& o) { o.mode = 1; }},
        {"mode option 2 starts in Maintenance", "1,2,0,8000,6000,500,400,255\r\n", [](Outcome& o) { o.mode = 2; }},
        {"mode option 6 starts in Other", "1,6,0,8000,6000,500,400,255\r\n", [](Outcome& o) { o.mode = 6; }},
        {"mode option 8 means no mode", "1,8,0,8000,6000,500,400,255\r\n", [](Outcome& o) { o.mode = 0; }},
        {"mode option 0 means no mode", "1,0,0,8000,6000,500,400,255\r\n", [](Outcome& o) { o.mode = 0; }},
        {"mode option -1 means no mode", "1,-1,0,8000,6000,500,400,255\r\n", [](Outcome& o) { o.mode = 0; }},
        // Window state.
        {"state 2 maximizes", "1,7,2,8000,6000,500,400,255\r\n", [](Outcome& o) { o.windowState = 2; }},
        {"state 0 makes a maximized window normal", "1,7,0,8000,6000,500,400,255\r\n", [](Outcome&) {}, 2},
        {"state 1 leaves a normal window normal", "1,7,1,8000,6000,500,400,255\r\n", [](Outcome&) {}},
        {"state 1 leaves a maximized window maximized", "1,7,1,8000,6000,500,400,255\r\n",
         [](Outcome& o) { o.windowState = 2; }, 2},
        // Width: more than 1000, less than 20000.
        {"width 1000 is rejected", "1,7,0,1000,6000,500,400,255\r\n", [](Outcome& o) { o.width = 3333; }},
        {"width 1001 is taken", "1,7,0,1001,6000,500,400,255\r\n", [](Outcome& o) { o.width = 1001; }},
        {"width 19999 is taken", "1,7,0,19999,6000,500,400,255\r\n", [](Outcome& o) { o.width = 19999; }},
        {"width 20000 is rejected", "1,7,0,20000,6000,500,400,255\r\n", [](Outcome& o) { o.width = 3333; }},
        // Height: more than 100, less than 20000.
        {"height 100 is rejected", "1,7,0,8000,100,500,400,255\r\n", [](Outcome& o) { o.height = 4444; }},
        {"height 101 is taken", "1,7,0,8000,101,500,400,255\r\n", [](Outcome& o) { o.height = 101; }},
        {"height 20000 is rejected", "1,7,0,8000,20000,500,400,255\r\n", [](Outcome& o) { o.height = 4444; }},
        // Left: more than 0, less than the screen width (19200).
        {"left 0 is rejected", "1,7,0,8000,6000,0,400,255\r\n", [](Outcome& o) { o.left = 111; }},
        {"left -5 is rejected", "1,7,0,8000,6000,-5,400,255\r\n", [](Outcome& o) { o.left = 111; }},
        {"left 1 is taken", "1,7,0,8000,6000,1,400,255\r\n", [](Outcome& o) { o.left = 1; }},
        {"left 19199 is taken", "1,7,0,8000,6000,19199,400,255\r\n", [](Outcome& o) { o.left = 19199; }},
        {"left at the screen width is rejected", "1,7,0,8000,6000,19200,400,255\r\n",
         [](Outcome& o) { o.left = 111; }},
        // Top: more than 0, less than the screen height (14400).
        {"top 0 is rejected", "1,7,0,8000,6000,500,0,255\r\n", [](Outcome& o) { o.top = 222; }},
        {"top 14399 is taken", "1,7,0,8000,6000,500,14399,255\r\n", [](Outcome& o) { o.top = 14399; }},
        {"top at the screen height is rejected", "1,7,0,8000,6000,500,14400,255\r\n",
         [](Outcome& o) { o.top = 222; }},
        // Rounded first, then held against the bounds.
        {"width 1000.4 is rejected", "1,7,0,1000.4,6000,500,400,255\r\n", [](Outcome& o) { o.width = 3333; }},
        {"width 1000.5 is taken as 1001", "1,7,0,1000.5,6000,500,400,255\r\n", [](Outcome& o) { o.width = 1001; }},
        {"width 19999.5 is rejected", "1,7,0,19999.5,6000,500,400,255\r\n", [](Outcome& o) { o.width = 3333; }},
        {"height 100.3 is rejected", "1,7,0,8000,100.3,500,400,255\r\n", [](Outcome& o) { o.height = 4444; }},
        {"height 8000.6 is taken as 8001", "1,7,0,8000,8000.6,500,400,255\r\n", [](Outcome& o) { o.height = 8001; }},
        {"left 0.4 is rejected", "1,7,0,8000,6000,0.4,400,255\r\n", [](Outcome& o) { o.left = 111; }},
        {"left 0.5 is taken as 1", "1,7,0,8000,6000,0.5,400,255\r\n", [](Outcome& o) { o.left = 1; }},
        {"top 0.2 is rejected", "1,7,0,8000,6000,500,0.2,255\r\n", [](Outcome& o) { o.top = 222; }},
        {"top 14399.5 is rejected", "1,7,0,8000,6000,500,14399.5,255\r\n", [](Outcome& o) { o.top = 222; }},
        {"width 1e300 is rejected", "1,7,0,1e300,6000,500,400,255\r\n", [](Outcome& o) { o.width = 3333; }},
        // Table colour: an empty or unusable value leaves the colour alone.
        {"empty colour leaves the colour", "1,7,0,8000,6000,500,400,\r\n", [](Outcome& o) { o.colour = 0x123456; }},
        {"empty quoted colour leaves the colour", "1,7,0,8000,6000,500,400,\"\"\r\n",
         [](Outcome& o) { o.colour = 0x123456; }},
        {"colour 0 is black", "1,7,0,8000,6000,500,400,0\r\n", [](Outcome& o) { o.colour = 0; }},
        {"colour 16777215 is white", "1,7,0,8000,6000,500,400,16777215\r\n",
         [](Outcome& o) { o.colour = 16777215; }},
        {"colour abc is ignored", "1,7,0,8000,6000,500,400,abc\r\n", [](Outcome& o) { o.colour = 0x123456; }},
        {"colour -1 is ignored", "1,7,0,8000,6000,500,400,-1\r\n", [](Outcome& o) { o.colour = 0x123456; }},
        {"colour 16777216 is ignored", "1,7,0,8000,6000,500,400,16777216\r\n",
         [](Outcome& o) { o.colour = 0x123456; }},
        {"colour 255.5 is ignored", "1,7,0,8000,6000,500,400,255.5\r\n", [](Outcome& o) { o.colour = 0x123456; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        prompter.Clear();
        // The state is shared by all rows, so without this a value taken in one row would look
        // like a value taken in the next.
        Preset(c.presetState);
        Write(kDefaultSetupFile, c.file);

        LoadDefaultSetup(state, kScreen);

        // A copy for each row, so that the change made by one case does not reach the following
        // ones.
        Outcome want = allTaken;
        c.differs(want);
        EXPECT_EQ(Now(), want);
        // A field out of bounds is skipped silently; no row of this table expects a message.
        ExpectMessages({});
        // Loading must leave the file as it was, byte for byte, even when fields in it were
        // rejected, and must not put another file beside it.
        EXPECT_EQ(Read(kDefaultSetupFile), c.file);
        EXPECT_EQ(Listing(), "TUKAN1DW.DAT;");
    }
}

// A missing file is an ordinary start, not an error: no message appears and the last-saved mode
// survives. That is the difference from a file that exists but cannot be read, which resets the
// mode to 0.
TEST_F(DefaultSetupTest, MissingFileKeepsTheLastSavedVehicleAndModeInAMaximizedWindow) {
    Preset();

    LoadDefaultSetup(state, kScreen);

    // The helper describes the fallback after an error, where the mode is 0. Here the preset mode
    // 3 has to be put back.
    Outcome expected = FallbackAfterPreset(kCarX);
    expected.mode = 3;
    EXPECT_EQ(Now(), expected);
    ExpectMessages({});
    // The load does not create the file it failed to find.
    EXPECT_EQ(Listing(), "");
}

// The expected values differ from those of the missing-file path, which proves that the file was
// found: mode 2 instead of 3, and an 8000 x 6000 normal window instead of a maximized one of 9336
// x 6144.
TEST_F(DefaultSetupTest, FileNameIsMatchedWithoutRegardToCase) {
    Preset();
    Write("tukan1dw.dat", "1,2,0,8000,6000,500,400,255\r\n");

    LoadDefaultSetup(state, kScreen);

    EXPECT_EQ(Now(), (Outcome{kCarX, 2, 0, 500, 400, 8000, 6000, 255}));
    ExpectMessages({});
}

// A file with fewer than eight fields is refused as a whole. In 1,7,0,8000 the width is within
// bounds and mode option 7 would keep mode 3, yet the result is width 9336 and mode 0.
TEST_F(DefaultSetupTest, UnreadableFileIsReportedAndFallsBack) {
    struct Case {
        const char* behaviour;
        std::string file;
        int failOpenErrno; // 0: the open succeeds
        std::string message;
    };
    // Running out of data and failing to open the file end in the same state and differ in the
    // message. EACCES from the open is shown to the user as error 70, Permission denied.
    const std::vector<Case> cases = {
        {"too few fields", "1,7,0,8000\r\n", 0,
         "Error loading default setup data: Input past end of file (Error # 62- 2)"},
        {"seven fields", "1,7,0,8000,6000,500,400\r\n", 0,
         "Error loading default setup data: Input past end of file (Error # 62- 2)"},
        {"an empty file", "", 0, "Error loading default setup data: Input past end of file (Error # 62- 2)"},
        {"only line breaks", "\r\n\r\n", 0,
         "Error loading default setup data: Input past end of file (Error # 62- 2)"},
        {"the open fails", "1,7,0,8000,6000,500,400,255\r\n", EACCES,
         "Error loading default setup data: Permission denied (Error # 70- 2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        prompter.Clear();
        Preset();
        // In the last case the file itself is complete and valid, so the fallback there can only
        // come from the failed open.
        Write(kDefaultSetupFile, c.file);
        if (c.failOpenErrno) files.FailAt(FileSystem::Op::Open, 1, c.failOpenErrno);

        LoadDefaultSetup(state, kScreen);

        // The vehicle stays: nothing was read that could clear it.
        EXPECT_EQ(Now(), FallbackAfterPreset(kCarX));
        ExpectMessages({c.message});
        EXPECT_EQ(Read(kDefaultSetupFile), c.file);
    }
}

// The number of fields decides the outcome, not their sense. With fewer than eight the user gets
// the error and the fallback window; with eight, however absurd, the load ends without a message
// and unusable window values leave the preset ones.
TEST_F(DefaultSetupTest, DamagedFileGivesItsMessageOrANormalLoad) {
    using namespace std::string_literals;
    const std::string pastEnd = "Error loading default setup data: Input past end of file (Error # 62- 2)";
    struct Case {
        const char* behaviour;
        // A std::string rather than a character pointer, because two cases contain zero bytes.
        // Together with the s suffix on those literals this keeps the bytes after the first zero.
        std::string file;
        Outcome after;
        std::vector<std::string> messages;
    };
    // The unclosed quote swallows the commas after it, so that line has four fields and runs out
    // of data. The megabyte cases put 4,194,304 characters into one field and expect the other
    // seven to be read as usual. An unusable colour does not count as 0: 0x123456 stays, where a
    // real 0 would give black.
    const std::vector<Case> cases = {
        {"binary bytes in three fields", "\x01\x02\xff\xfe,\x80\x00,\x7f\r\n"s, FallbackAfterPreset(kCarX),
         {pastEnd}},
        // Every field reads as 0: no vehicle, no mode, the normal state, nothing else.
        {"binary bytes in all eight fields", "\xff,\xfe,\x00,\x01,\x02,\x03,\x04,\x05\r\n"s,
         {{}, 0, 0, 111, 222, 3333, 4444, 0x123456}, {}},
        {"a quote that never closes", "1,3,0,\"8000,6000,500,400,255\r\n", FallbackAfterPreset(kCarX), {pastEnd}},
        {"a width of megabytes", "1,3,0," + std::string(4u << 20, '9') + ",6000,500,400,255\r\n",
         {kCarX, 3, 0, 500, 400, 3333, 6000, 255}, {}},
        {"a colour of megabytes", "1,3,0,8000,6000,500,400," + std::string(4u << 20, 'x') + "\r\n",
         {kCarX, 3, 0, 500, 400, 8000, 6000, 0x123456}, {}},
        {"two fields only", "1,3\r\n", FallbackAfterPreset(kCarX), {pastEnd}},
        {"fields of the wrong kind", "\"yes\",\"Gas\",\"max\",\"wide\",\"tall\",\"left\",\"top\",\"blue\"\r\n",
         {{}, 0, 0, 111, 222, 3333, 4444, 0x123456}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        prompter.Clear();
        // Starting maximized makes the rows that load normally prove that they set the state to 0.
        // Rows that fall back end at 2 anyway and are recognised by the size 9336 x 6144.
        Preset(2);
        Write(kDefaultSetupFile, c.file);

        LoadDefaultSetup(state, kScreen);

        EXPECT_EQ(Now(), c.after);
        ExpectMessages(c.messages);
        EXPECT_EQ(Read(kDefaultSetupFile), c.file);
        EXPECT_EQ(Listing(), "TUKAN1DW.DAT;");
    }
}

// A name that cannot even be looked up (a link to itself) makes the lookup
// report through a box that throws: the load must catch that too.
TEST_F(SettingsTest, AnyExceptionWhileLoadingIsReportedAndNotThrown) {
    struct Case {
        const char* file;
        std::function<void(AppState&)> load;
        std::string message;
    };
    // The three loaders share the error number but not the wording, and the column widths add a
    // sentence saying that defaults will be used.
    const std::vector<Case> cases = {
        {kDefaultSetupFile, [](AppState& s) { LoadDefaultSetup(s, kScreen); },
         "Error loading default setup data: Illegal function call (Error # 5- 1)"},
        {kAdvancedSetupFile, [](AppState& s) { LoadAdvancedSetup(s); },
         "Error loading advanced setup data: Illegal function call (Error # 5- 1)"},
        {kColumnWidthFile, [](AppState& s) { LoadColumnWidths(s); },
         "Error loading column widths: Illegal function call (Error # 5- 1).  Will use default settings instead."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The target is relative and equal to the link's own name, so following the link leads
        // back to itself and the lookup ends in an error instead of a plain "not found".
        std::filesystem::create_symlink(c.file, folder.Path() / c.file);
        ThrowingOncePrompter throwing;
        // The prompter is handed over when the state is constructed, so a state of its own is
        // needed here in place of the fixture's.
        AppState s(files, throwing, clock);
        s.CurrentVehicle = kCarX;
        s.CurrentMode = 3;
        s.MainWindowState = 0;
        // No factory width is 42, so any column that is not replaced stands out, including those
        // of mode 0, whose factory widths are all zero.
        for (auto& mode : s.ColumnWidths) mode.fill(42);

        EXPECT_NO_THROW(c.load(s));

        // Stops the test when the count is wrong, since the next lines index the first box.
        ASSERT_EQ(throwing.boxes.size(), 1u);
        EXPECT_EQ(throwing.boxes[0].text, c.message);
        EXPECT_EQ(throwing.boxes[0].caption, "Tukan");
        EXPECT_EQ(throwing.boxes[0].buttons, Buttons::OK);
        // After an exception the default setup ends as after an unreadable file: no mode and the
        // maximized fallback window.
        if (std::string(c.file) == kDefaultSetupFile) {
            EXPECT_EQ(s.CurrentMode, 0);
            EXPECT_EQ(s.MainWindowState, 2);
            EXPECT_EQ(s.MainWindowWidth, 9336);
            EXPECT_EQ(s.MainWindowHeight, 6144);
        }
        if (std::string(c.file) == kColumnWidthFile) {
            EXPECT_EQ(s.ColumnWidths, FactoryWidths());
        }
    }
}

// Start-up order: the last-saved file first, then the default setup decides
// what of it is kept.
TEST_F(SettingsTest, DefaultSetupKeepsOrReplacesTheLastSavedVehicleAndMode) {
    struct Case {
        const char* defaultSetup;
        VehicleRecord vehicle;
        int mode;
    };
    // The first option decides about the vehicle and the second about the mode, independently. 0,7
    // clears the car but keeps mode 3, and 1,8 does the reverse.
    const std::vector<Case> cases = {
        {"1,7,0,8000,6000,500,400,255\r\n", kCarX, 3},
        {"0,7,0,8000,6000,500,400,255\r\n", {}, 3},
        {"1,8,0,8000,6000,500,400,255\r\n", kCarX, 0},
        {"1,2,0,8000,6000,500,400,255\r\n", kCarX, 2},
        {"0,8,0,8000,6000,500,400,255\r\n", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.defaultSetup);
        // Each row gets its own folder, prompter and state, so nothing loaded for one row can pass
        // for the result of another.
        TempFolder fresh;
        FileSystem freshFiles(fresh.Path());
        ScriptedPrompter freshPrompter;
        AppState s(freshFiles, freshPrompter, clock);
        fresh.Write("Tukan1LS.DAT", "\"Car X\",\"X1\",\"1/15/95\",\"850.0\",3\r\n");
        fresh.Write(kDefaultSetupFile, c.defaultSetup);

        // The order matters. Loaded the other way round, the last-saved file would overwrite the
        // decision, and the row 0,8 would end with Car X in mode 3 instead of no vehicle and no
        // mode.
        LoadLastState(s);
        LoadDefaultSetup(s, kScreen);

        EXPECT_EQ(Fields(s.CurrentVehicle), Fields(c.vehicle));
        EXPECT_EQ(s.CurrentMode, c.mode);
        EXPECT_EQ(freshPrompter.boxes.size(), 0u);
    }
}

// Runs the four loaders over an empty folder. Each has to supply its own defaults without a
// message, and none may create a file.
TEST_F(SettingsTest, NoSettingsFilesAtAllGiveTheFactoryStart) {
    LoadLastState(state);
    LoadDefaultSetup(state, kScreen);
    LoadAdvancedSetup(state);
    LoadColumnWidths(state);

    EXPECT_EQ(Fields(state.CurrentVehicle), Fields(VehicleRecord{}));
    EXPECT_EQ(state.CurrentMode, 0);
    EXPECT_EQ(state.MainWindowState, 2);
    EXPECT_EQ(state.MainWindowWidth, 9336);
    EXPECT_EQ(state.MainWindowHeight, 6144);
    EXPECT_EQ(state.MaxRows, 2000);
    EXPECT_EQ(state.TableFontName, "MS Sans Serif");
    EXPECT_EQ(state.TableFontSize, 10);
    // Unlike the table font, the printer font stays unset here, with no name and size 0.
    EXPECT_EQ(state.PrinterFontName, "");
    EXPECT_EQ(state.PrinterFontSize, 0);
    EXPECT_EQ(state.ColumnWidths, FactoryWidths());
    ExpectMessages({});
    EXPECT_EQ(Listing(), "");
}

} // namespace
} // namespace tukan::test
