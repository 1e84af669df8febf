/*
 * Checks the hand-off to the separate graphing program: finding it, writing the exchange file, and
 * starting it in the data folder. The program's own folder is searched before the data folder, and
 * a copy in the data folder must also pass checks on its kind, permissions and owner. Only when a
 * program is found is the file written and the start attempted; otherwise one error box is shown.
 * A recording starter stands in for real launches, so the tests read the program, the working
 * directory and the number of starts from its list of calls.
 */
#include "output/Graphs.h"

#include "platform/Programs.h"
#include "support/StateFixture.h"

#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

namespace tukan::test {
namespace {

namespace fs = std::filesystem;

struct GraphsTest : StateFixture {
    TempFolder programFolder;
    // Keeps each start request in calls instead of launching anything, and can be told to fail the
    // next one.
    RecordingStarter starter;

    GraphsTest() {
        // The state holds only a pointer, and the starter is a member of the same fixture, so it
        // lives as long as the tests use it.
        state.Programs = &starter;
        state.ProgramDirectory = programFolder.Path();
        state.TableColour = 0xC0FFFF;
    }
    static void MakeProgram(const fs::path& folder, const std::string& name) {
        std::ofstream(folder / name) << "#!/bin/sh\n";
        // Replaces the mode rather than adding to it: the owner gets every right, group and others
        // none. Cases that need looser rights must add them after this call.
        fs::permissions(folder / name, fs::perms::owner_all);
    }
};

TEST_F(GraphsTest, TheMissingProgramMessageNamesTheFoldersLookedIn) {
    // With no program folder known, the message must name the data folder alone.
    state.ProgramDirectory.clear();
    EXPECT_EQ(MissingGraphsMessage(state), "Error: Tukan's graphing program, tukang1, cannot be found.  Tukan looked "
                                           "for it in the data folder, " +
                                               folder.Path().string() +
                                               ".  Install Tukan again, or copy tukang1 into Tukan's own folder.");
}

TEST_F(GraphsTest, ExchangeRecordBytes) {
    // The record puts the plate before the name, the other way round from the vehicle list. The
    // colour follows as a plain decimal number: 0xC0FFFF is 12648447.
    struct Case {
        VehicleRecord vehicle;
        std::uint32_t colour;
        std::string bytes;
    } cases[] = {
        {{"My Car", "ABC123", "1/15/95", "850.0"},
         0xC0FFFF,
         "\"ABC123\",\"My Car\",\"1/15/95\",\"850.0\",12648447\r\n"},
        {{}, 0xFFFFFF, "\"\",\"\",\"\",\"\",16777215\r\n"},
        {{"Pat's Van", "VAN1", "3/2/2001", "1,200.5"}, 0, "\"VAN1\",\"Pat's Van\",\"3/2/2001\",\"1,200.5\",0\r\n"},
    };
    for (const Case& c : cases) {
        state.CurrentVehicle = c.vehicle;
        state.TableColour = c.colour;
        EXPECT_EQ(ExchangeRecord(state), c.bytes) << c.vehicle.Name;
    }
}

TEST_F(GraphsTest, StartsTheProgramInTheWorkingDirectoryAfterWritingTheFile) {
    UseVehicle();
    MakeProgram(folder.Path(), "tukang1");
    // An earlier exchange file is replaced as a whole, not added to.
    Write("TUKAN1XF.DAT", "old");
    GraphsMenu(state);
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(Read("TUKAN1XF.DAT"), "\"ABC123\",\"My Car\",\"1/15/95\",\"850.0\",12648447\r\n");
    ASSERT_EQ(starter.calls.size(), 1u);
    EXPECT_EQ(starter.calls[0].program, folder.Path() / "tukang1");
    EXPECT_TRUE(starter.calls[0].arguments.empty());
    // The working directory is the data folder, where the program finds the exchange file.
    EXPECT_EQ(starter.calls[0].workingDirectory, fs::absolute(folder.Path()));
    EXPECT_EQ(starter.calls[0].style, WindowStyle::Normal);
    // The busy display is switched on and off again once each.
    EXPECT_EQ(prompter.busy, 1);
    EXPECT_EQ(prompter.normal, 1);
}

TEST_F(GraphsTest, ProgramNameIsMatchedWithoutCaseWithOrWithoutExe) {
    for (std::string name : {"TUKANG1.EXE", "TukanG1", "tukang1.exe"}) {
        // A new folder for each name, so that only one spelling is present at a time.
        TempFolder wd;
        FileSystem files(wd.Path());
        AppState s(files, prompter, clock);
        s.Programs = &starter;
        MakeProgram(wd.Path(), name);
        starter.calls.clear();
        GraphsMenu(s);
        ASSERT_EQ(starter.calls.size(), 1u) << name;
        // The path keeps the spelling found on disk, which matters where file names are
        // case-sensitive.
        EXPECT_EQ(starter.calls[0].program, wd.Path() / name);
    }
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(GraphsTest, TheInstalledProgramComesBeforeTheDataFoldersCopy) {
    MakeProgram(folder.Path(), "TUKANG1.EXE");
    MakeProgram(programFolder.Path(), "tukang1");
    GraphsMenu(state);
    ASSERT_EQ(starter.calls.size(), 1u);
    EXPECT_EQ(starter.calls[0].program, programFolder.Path() / "tukang1");
    // Even when the program comes from its own folder, it runs in the data folder.
    EXPECT_EQ(starter.calls[0].workingDirectory, fs::absolute(folder.Path()));
}

// A data folder may be shared or synced: its copy runs only when no one else
// can have put it there.
TEST_F(GraphsTest, TheDataFoldersCopyRunsOnlyWhenOnlyTheUserCanChangeIt) {
    // Leaves the data folder's copy as the only candidate.
    state.ProgramDirectory.clear();
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        bool started;
    };
    const std::vector<Case> cases = {
        {"the user's own, private", [](const fs::path& p) { MakeProgram(p.parent_path(), "tukang1"); }, true},
        {"writable by the group",
         [](const fs::path& p) {
             MakeProgram(p.parent_path(), "tukang1");
             // Added after MakeProgram, which would otherwise reset it.
             fs::permissions(p, fs::perms::group_write, fs::perm_options::add);
         },
         false},
        {"writable by anyone",
         [](const fs::path& p) {
             MakeProgram(p.parent_path(), "tukang1");
             fs::permissions(p, fs::perms::others_write, fs::perm_options::add);
         },
         false},
        {"a link to a program elsewhere",
         [this](const fs::path& p) {
             // The target is itself private to the user, so it is the link alone that gets this
             // copy refused.
             MakeProgram(programFolder.Path(), "real");
             fs::create_symlink(programFolder.Path() / "real", p);
         },
         false},
        {"someone else's",
         [](const fs::path& p) {
             MakeProgram(p.parent_path(), "tukang1");
             // Only root can give a file away; for anyone else the file stays theirs.
             if (::geteuid() == 0) EXPECT_EQ(::chown(p.c_str(), 65534, 65534), 0);
         },
         false},
    };
    for (const Case& c : cases) {
        TempFolder wd;
        FileSystem files(wd.Path());
        // A prompter for each case, so the box count below belongs to that case alone.
        ScriptedPrompter said;
        AppState s(files, said, clock);
        s.Programs = &starter;
        starter.calls.clear();
        c.make(wd.Path() / "tukang1");
        // Without root the owner could not be changed, and the file would be accepted as the
        // user's own, so the case is left out.
        if (std::string(c.what) == "someone else's" && ::geteuid() != 0) continue;
        GraphsMenu(s);
        EXPECT_EQ(starter.calls.size(), c.started ? 1u : 0u) << c.what;
        if (c.started) continue;
        ASSERT_EQ(said.boxes.size(), 1u) << c.what;
        // A refused copy gets the usual message for a missing program with a note added, so the
        // user learns that a copy was there.
        EXPECT_EQ(said.boxes[0].text, MissingGraphsMessage(s) + kRefusedGraphsNote) << c.what;
    }
}

TEST_F(GraphsTest, AbsentProgramIsReportedEvenWhenOnTheSearchPath) {
    UseVehicle();
    TempFolder onPath;
    MakeProgram(onPath.Path(), "tukang1");
    // getenv gives a null pointer for an unset variable, from which a string must not be built.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (onPath.Path().string() + ":" + oldPath).c_str(), 1);
    fs::create_directory(folder.Path() / "tukang1"); // a folder of that name is no program
    GraphsMenu(state);
    // Restored before the first ASSERT, which could leave the test early and pass the altered path
    // on to later tests.
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "Error: Tukan's graphing program, tukang1, cannot be found.  Tukan looked for it "
                                      "in its own folder, " +
                                          programFolder.Path().string() + ", and in the data folder, " +
                                          folder.Path().string() +
                                          ".  Install Tukan again, or copy tukang1 into Tukan's own folder.");
    EXPECT_EQ(prompter.boxes[0].caption, "Tukan Error");
    EXPECT_EQ(prompter.boxes[0].buttons, Buttons::OK);
    EXPECT_EQ(prompter.boxes[0].icon, Icon::Exclamation);
    EXPECT_TRUE(starter.calls.empty());
    // The folder made above is still the only entry, so no exchange file was written for a program
    // that was not found.
    EXPECT_EQ(Listing(), "tukang1;");
    // The search fails before the busy display is switched on.
    EXPECT_EQ(prompter.busy, 0);
}

TEST_F(GraphsTest, StartFailureIsReportedAndTheFileStaysWritten) {
    MakeProgram(folder.Path(), "tukang1");
    starter.failNext = Failure(err::PermissionDenied);
    GraphsMenu(state);
    ExpectMessages({"Error loading graphing module, `TUKANG1.EXE': Permission denied"});
    // The file is written before the start is tried, so it remains after the failure. No vehicle
    // is set here, hence the empty fields.
    EXPECT_EQ(Read("TUKAN1XF.DAT"), "\"\",\"\",\"\",\"\",12648447\r\n");
    EXPECT_EQ(prompter.busy, 1);
    // The busy display is switched back even though the start failed.
    EXPECT_EQ(prompter.normal, 1);
}

TEST_F(GraphsTest, AWriteFailureIsIgnoredAndTwoHandOffsStartTwice) {
    UseVehicle();
    MakeProgram(folder.Path(), "tukang1");
    // Makes the first write fail as if the disk were full; the second hand-off then writes
    // normally.
    files.FailAt(FileSystem::Op::Write, 1, ENOSPC);
    GraphsMenu(state);
    EXPECT_FALSE(folder.Has("TUKAN1XF.DAT"));
    state.CurrentVehicle.Name = "Second";
    GraphsMenu(state);
    EXPECT_TRUE(prompter.boxes.empty());
    // The program is started both times, with no message, even though the first had no exchange
    // file to give it.
    EXPECT_EQ(starter.calls.size(), 2u);
    EXPECT_EQ(Read("TUKAN1XF.DAT"), "\"ABC123\",\"Second\",\"1/15/95\",\"850.0\",12648447\r\n");
}

} // namespace
} // namespace tukan::test
