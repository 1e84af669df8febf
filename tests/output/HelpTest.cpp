/*
 * Runs HelpMenu against temporary folders and a recording starter, so a test sees which viewer
 * would be launched, with what arguments and window style, and nothing real is started. The
 * fixture points the state at a program folder and a package folder, and a test then places the
 * viewer and the manual in one folder or another before it opens the menu. The outcome is read
 * either from the starter's recorded calls or from the message boxes the prompter collected.
 */
#include "output/Help.h"

#include "platform/Programs.h"
#include "support/StateFixture.h"

#include <filesystem>
#include <fstream>

namespace tukan::test {
namespace {

namespace fs = std::filesystem;

const std::string kNoHelpFile = "Can't find Tukan's help file \"TUKAN1.HLP\".  Please be sure that it exists in "
                                "the same directory as the other Tukan files.";

struct HelpTest : StateFixture {
    TempFolder programFolder;
    TempFolder packageFolder;
    RecordingStarter starter;

    HelpTest() {
        // The state holds only a pointer to the starter; the fixture owns it, and a test reads the
        // calls back from the same object.
        state.Programs = &starter;
        state.ProgramDirectory = programFolder.Path();
        state.PackageProgramDirectory = packageFolder.Path();
    }
    static void MakeViewer(const TempFolder& in) {
        in.Write("tukanhelp", "#!/bin/sh\n");
        fs::permissions(in.Path() / "tukanhelp", fs::perms::owner_all);
    }
    void MakeViewer() { MakeViewer(programFolder); }
};

TEST_F(HelpTest, OpensTheManualBesideTheProgramMaximized) {
    MakeViewer();
    // The file name is lower case here and upper case in other tests. The argument expected below
    // is the name as it stands in the folder.
    programFolder.Write("tukan1.hlp", "<html></html>");
    HelpMenu(state);
    EXPECT_TRUE(prompter.boxes.empty());
    ASSERT_EQ(starter.calls.size(), 1u);
    EXPECT_EQ(starter.calls[0].program, programFolder.Path() / "tukanhelp");
    EXPECT_EQ(starter.calls[0].arguments, std::vector<std::string>{(programFolder.Path() / "tukan1.hlp").string()});
    EXPECT_EQ(starter.calls[0].style, WindowStyle::Maximized);

    HelpMenu(state, "statistics");
    ASSERT_EQ(starter.calls.size(), 2u);
    EXPECT_EQ(starter.calls[1].arguments,
              (std::vector<std::string>{(programFolder.Path() / "tukan1.hlp").string(), "statistics"}));
}

TEST_F(HelpTest, AManualOnlyInTheWorkingDirectoryIsMissing) {
    MakeViewer();
    // This goes to the base fixture's folder, not to programFolder, so the viewer is found beside
    // the program while the manual is not.
    Write("TUKAN1.HLP", "<html></html>");
    HelpMenu(state);
    ExpectMessages({kNoHelpFile});
    EXPECT_TRUE(starter.calls.empty());
}

TEST_F(HelpTest, ViewerThatCannotStart) {
    programFolder.Write("TUKAN1.HLP", "<html></html>");
    struct Case {
        bool viewer;
        std::optional<Failure> failure;
        std::string text;
    } cases[] = {
        {true, Failure(err::PermissionDenied),
         "Can't seem to be able to open the Help file by this method.  Please press F1 instead.  (Error # 70 4)"},
    };
    for (const Case& c : cases) {
        if (c.viewer) MakeViewer();
        prompter.Clear();
        // Manual and viewer are both in place by now, so the message expected is the one for a
        // refused start, not for a missing file.
        starter.failNext = c.failure;
        HelpMenu(state);
        ExpectMessages({c.text});
    }
}

// Never one from the data folder: beside Tukan, else where the package puts it.
TEST_F(HelpTest, OnlyAnInstalledViewerRunsAndAMissingOneIsToldWithWhereToGetIt) {
    programFolder.Write("TUKAN1.HLP", "<html></html>");
    MakeViewer(folder);
    HelpMenu(state);
    ExpectMessages({"Tukan's help viewer, tukanhelp, is not installed.  Tukan looked for it in its own folder, " +
                    programFolder.Path().string() + ", and where its package installs it, " +
                    packageFolder.Path().string() +
                    ".  Install Tukan's package again (sudo apt install ./tukan_*_amd64.deb), or, in a build from "
                    "Tukan's sources, build everything (scripts/build.sh) so that tukanhelp lies beside tukan."});
    EXPECT_TRUE(starter.calls.empty());

    // With a viewer in the package folder the same call starts it, while the manual still comes
    // from the program folder.
    MakeViewer(packageFolder);
    prompter.Clear();
    HelpMenu(state);
    EXPECT_TRUE(prompter.boxes.empty());
    ASSERT_EQ(starter.calls.size(), 1u);
    EXPECT_EQ(starter.calls[0].program, packageFolder.Path() / "tukanhelp");
    EXPECT_EQ(starter.calls[0].arguments, std::vector<std::string>{(programFolder.Path() / "TUKAN1.HLP").string()});
}

} // namespace
} // namespace tukan::test
