/*
 * Checks how the separate graphing program is found, handed the current vehicle and started.
 * GraphsMenu looks in Tukan's own folder, then in the package's, writes TUKAN1XF.DAT into the data
 * folder and starts the program there, so the two share data through that file and not through
 * arguments. The fixture gives each place its own temporary folder and records starts instead of
 * making them. With no program found, the tests expect a message, no file and no start.
 */
#include "output/Graphs.h"

#include "platform/Programs.h"
#include "support/StateFixture.h"

#include <filesystem>
#include <fstream>
#include <functional>


namespace tukan::test {
namespace {

namespace fs = std::filesystem;

struct GraphsTest : StateFixture {
    TempFolder programFolder;
    TempFolder packageFolder;
    // Keeps the program, arguments, working directory and window style of each start, and can be
    // told to fail the next one.
    RecordingStarter starter;

    GraphsTest() {
        state.Programs = &starter;
        state.ProgramDirectory = programFolder.Path();
        state.PackageProgramDirectory = packageFolder.Path();
        state.TableColour = 0xC0FFFF;
    }
    // The argument is the phrase saying where Tukan looked. The rest is compared letter for
    // letter, including the two spaces between sentences.
    std::string Missing(const std::string& looked) const {
        return "Error: Tukan's graphing program, tukang1, is not installed.  Tukan looked for it " + looked +
               ".  Install Tukan's package again (sudo apt install ./tukan_*_amd64.deb), or, in a build from "
               "Tukan's sources, build everything (scripts/build.sh) so that tukang1 lies beside tukan.";
    }
    // The temporary stream closes at the end of its statement, so the file exists before it is
    // made executable. Being static, this can be called from lambdas that capture nothing.
    static void MakeProgram(const fs::path& folder, const std::string& name) {
        std::ofstream(folder / name) << "#!/bin/sh\n";
        fs::permissions(folder / name, fs::perms::owner_all);
    }
};

TEST_F(GraphsTest, TheMissingProgramMessageNamesTheFoldersLookedInAndWhereToGetIt) {
    EXPECT_EQ(MissingGraphsMessage(state), Missing("in its own folder, " + programFolder.Path().string() +
                                                   ", and where its package installs it, " +
                                                   packageFolder.Path().string()));
    // Without a folder of its own to look in, the message names just the package's.
    state.ProgramDirectory.clear();
    EXPECT_EQ(MissingGraphsMessage(state), Missing("where its package installs it, " + packageFolder.Path().string()));
    EXPECT_EQ(AppState(files, prompter, clock).PackageProgramDirectory, fs::path("/usr/lib/tukan"));
}

// ABC123 comes before the name in the record, the reverse of the order in VehicleRecord. The
// colour is written as a plain decimal without quotes, so 0xC0FFFF becomes 12648447. An empty
// vehicle still gives four quoted fields, and 1,200.5 keeps its comma inside the quotes.
TEST_F(GraphsTest, ExchangeRecordBytes) {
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
    MakeProgram(programFolder.Path(), "tukang1");
    // Old content shows that the file is replaced and not added to.
    Write("TUKAN1XF.DAT", "old");
    GraphsMenu(state);
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(Read("TUKAN1XF.DAT"), "\"ABC123\",\"My Car\",\"1/15/95\",\"850.0\",12648447\r\n");
    ASSERT_EQ(starter.calls.size(), 1u);
    EXPECT_EQ(starter.calls[0].program, programFolder.Path() / "tukang1");
    EXPECT_TRUE(starter.calls[0].arguments.empty());
    // The working directory is the data folder as an absolute path, which is where the exchange
    // file lies.
    EXPECT_EQ(starter.calls[0].workingDirectory, fs::absolute(folder.Path()));
    EXPECT_EQ(starter.calls[0].style, WindowStyle::Normal);
    // The busy state is entered once and left once.
    EXPECT_EQ(prompter.busy, 1);
    EXPECT_EQ(prompter.normal, 1);
}

TEST_F(GraphsTest, ProgramNameIsMatchedWithoutCaseWithOrWithoutExe) {
    for (std::string name : {"TUKANG1.EXE", "TukanG1", "tukang1.exe"}) {
        // A new folder for each name, so that no earlier spelling can be the one found.
        TempFolder installed;
        AppState s(files, prompter, clock);
        s.Programs = &starter;
        s.ProgramDirectory = installed.Path();
        MakeProgram(installed.Path(), name);
        starter.calls.clear();
        GraphsMenu(s);
        ASSERT_EQ(starter.calls.size(), 1u) << name;
        // The path started carries the name as it is spelled on disk, which matters where file
        // names are case-sensitive.
        EXPECT_EQ(starter.calls[0].program, installed.Path() / name);
    }
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(GraphsTest, TheProgramBesideTukanComesFirstThenThePackagesPath) {
    MakeProgram(folder.Path(), "TUKANG1.EXE");
    MakeProgram(packageFolder.Path(), "tukang1");
    MakeProgram(programFolder.Path(), "tukang1");
    GraphsMenu(state);
    // With the first choice gone, the next call falls to the package's folder, so the search is
    // made again at each call. The copy in the data folder is passed over both times.
    fs::remove(programFolder.Path() / "tukang1");
    GraphsMenu(state);
    ASSERT_EQ(starter.calls.size(), 2u);
    EXPECT_EQ(starter.calls[0].program, programFolder.Path() / "tukang1");
    EXPECT_EQ(starter.calls[1].program, packageFolder.Path() / "tukang1");
    EXPECT_EQ(starter.calls[1].workingDirectory, fs::absolute(folder.Path()));
    EXPECT_TRUE(prompter.boxes.empty());
}

// A data folder may be shared or synced: no program in it ever runs, however
// much it looks like the user's own.
TEST_F(GraphsTest, AProgramInTheDataFolderNeverRuns) {
    struct Case {
        const char* what;
        const char* name;
        // Receives the path in the data folder at which to put the program or link.
        std::function<void(const fs::path&)> make;
    };
    const std::vector<Case> cases = {
        {"the user's own, private, executable", "tukang1",
         [](const fs::path& p) { MakeProgram(p.parent_path(), p.filename().string()); }},
        {"an .EXE of the user's", "TUKANG1.EXE",
         [](const fs::path& p) { MakeProgram(p.parent_path(), p.filename().string()); }},
        {"a link to a program elsewhere", "tukang1",
         [this](const fs::path& p) {
             // The target lies outside the data folder, yet the link is refused, because the place
             // of the link itself decides.
             MakeProgram(programFolder.Path(), "real");
             fs::create_symlink(programFolder.Path() / "real", p);
         }},
    };
    for (const Case& c : cases) {
        // Each case has its own data folder, file system and prompter, so one case's program or
        // message can't count for another.
        TempFolder wd;
        FileSystem files(wd.Path());
        ScriptedPrompter said;
        AppState s(files, said, clock);
        s.Programs = &starter;
        // ProgramDirectory is left alone, so the message expected below speaks only of the
        // package's folder, which is empty in this test.
        s.PackageProgramDirectory = packageFolder.Path();
        starter.calls.clear();
        c.make(wd.Path() / c.name);
        GraphsMenu(s);
        EXPECT_TRUE(starter.calls.empty()) << c.what;
        // The exchange file is written only once a program has been found.
        EXPECT_FALSE(fs::exists(wd.Path() / "TUKAN1XF.DAT")) << c.what;
        ASSERT_EQ(said.boxes.size(), 1u) << c.what;
        EXPECT_EQ(said.boxes[0].text,
                  Missing("where its package installs it, " + packageFolder.Path().string()) + "  The " + c.name +
                      " in the data folder, " + wd.Path().string() +
                      ", was not started: Tukan never runs a program from the data folder, which a sync tool or "
                      "another computer may have put there.")
            << c.what;
    }
}

TEST_F(GraphsTest, AbsentProgramIsReportedEvenWhenOnTheSearchPath) {
    UseVehicle();
    TempFolder onPath;
    MakeProgram(onPath.Path(), "tukang1");
    // Copied into a string, since the pointer from getenv may not outlive the setenv below.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (onPath.Path().string() + ":" + oldPath).c_str(), 1);
    fs::create_directory(folder.Path() / "tukang1"); // a folder of that name is no program
    GraphsMenu(state);
    // Put back before the assertions, because a failing ASSERT leaves the test at once and later
    // tests would run with the changed path.
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    // The message has no sentence about the data folder here, as it has for a program file lying
    // there.
    EXPECT_EQ(prompter.boxes[0].text, Missing("in its own folder, " + programFolder.Path().string() +
                                              ", and where its package installs it, " +
                                              packageFolder.Path().string()));
    EXPECT_EQ(prompter.boxes[0].caption, "Tukan Error");
    EXPECT_EQ(prompter.boxes[0].buttons, Buttons::OK);
    EXPECT_EQ(prompter.boxes[0].icon, Icon::Exclamation);
    EXPECT_TRUE(starter.calls.empty());
    // Nothing but the folder made above, so no exchange file was written.
    EXPECT_EQ(Listing(), "tukang1;");
    EXPECT_EQ(prompter.busy, 0);
}

TEST_F(GraphsTest, StartFailureIsReportedAndTheFileStaysWritten) {
    MakeProgram(programFolder.Path(), "tukang1");
    starter.failNext = Failure(err::PermissionDenied);
    GraphsMenu(state);
    // The message gives the name TUKANG1.EXE although the file found is tukang1.
    ExpectMessages({"Error loading graphing module, `TUKANG1.EXE': Permission denied"});
    EXPECT_EQ(Read("TUKAN1XF.DAT"), "\"\",\"\",\"\",\"\",12648447\r\n");
    EXPECT_EQ(prompter.busy, 1);
    // The busy state is ended after a failed start too.
    EXPECT_EQ(prompter.normal, 1);
}

TEST_F(GraphsTest, AWriteFailureIsIgnoredAndTwoHandOffsStartTwice) {
    UseVehicle();
    MakeProgram(programFolder.Path(), "tukang1");
    // The first write fails as on a full disk, while the one made by the second call goes through.
    files.FailAt(FileSystem::Op::Write, 1, ENOSPC);
    GraphsMenu(state);
    EXPECT_FALSE(folder.Has("TUKAN1XF.DAT"));
    // The new name shows that the second record is built from the state at the time of that call.
    state.CurrentVehicle.Name = "Second";
    GraphsMenu(state);
    EXPECT_TRUE(prompter.boxes.empty());
    // Both calls start the program, the one whose write failed included.
    EXPECT_EQ(starter.calls.size(), 2u);
    EXPECT_EQ(Read("TUKAN1XF.DAT"), "\"ABC123\",\"Second\",\"1/15/95\",\"850.0\",12648447\r\n");
}

} // namespace
} // namespace tukan::test
