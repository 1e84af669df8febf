/*
 * Checks what installing and packaging the build leave on disk, and that the programs start from
 * there. Before each test the fixture runs a CMake install into a temporary prefix and puts a
 * recording starter into the state. The tests then inspect the installed tree, inspect a package
 * built by CPack, or call the graphs and help menus and compare the recorded program paths with
 * the expected ones. One test goes on to start the recorded programs for real.
 */
#include "output/Graphs.h"
#include "output/Help.h"

#include "platform/Programs.h"
#include "support/StateFixture.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace tukan::test {
namespace {

namespace fs = std::filesystem;

// Installs the build into a fresh prefix, as a package would lay it out.
struct InstallTest : StateFixture {
    TempFolder prefix;
    // Takes down the programs the menus ask for, so a test can compare paths and arguments
    // afterwards.
    RecordingStarter starter;

    void SetUp() override {
        // The paths are quoted so that blanks in them survive the shell. The error stream is
        // redirected after the output, so both end up in the log.
        const std::string command = std::string("\"") + TUKAN_CMAKE + "\" --install \"" + TUKAN_BINARY_DIR +
                                    "\" --prefix \"" + prefix.Path().string() + "\" > \"" +
                                    (folder.Path() / "install.log").string() + "\" 2>&1";
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test looks at a
        // half-installed tree.
        ASSERT_EQ(std::system(command.c_str()), 0) << Read("install.log");
        state.Programs = &starter;
    }
    fs::path Installed(const std::string& relative) const { return prefix.Path() / relative; }

    // Starts an installed program offscreen; true when it is still running after a while.
    static bool KeepsRunning(const fs::path& program, const QStringList& args, const fs::path& workingDirectory) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Added on top of the inherited environment, so the other variables still reach the
        // program; Qt then needs no display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(QString::fromStdString(workingDirectory.string()));
        p.start(QString::fromStdString(program.string()), args);
        // A missing or non-executable file ends here, since it never starts.
        if (!p.waitForStarted(5000)) return false;
        // Timing out is the good outcome: false after 1.5 seconds means the program has not
        // exited. The exit code is not looked at.
        const bool ended = p.waitForFinished(1500);
        if (!ended) {
            // The second wait lets the killed process be collected before the QProcess object is
            // destroyed.
            p.kill();
            p.waitForFinished(5000);
        }
        return !ended;
    }
};

TEST_F(InstallTest, ProgramsManualLinkDesktopEntryAndIconInTheirPlaces) {
    for (const char* file : {"lib/tukan/tukan", "lib/tukan/tukang1", "lib/tukan/tukanhelp", "lib/tukan/tukan-launch"}) {
        EXPECT_TRUE(fs::is_regular_file(Installed(file))) << file;
        // Masks out the owner's execute bit; a result of none means the file was installed without
        // it.
        EXPECT_NE(fs::status(Installed(file)).permissions() & fs::perms::owner_exec, fs::perms::none) << file;
    }
    EXPECT_TRUE(fs::is_regular_file(Installed("lib/tukan/TUKAN1.HLP")));
    // Stops the test here if the link is missing, because read_symlink and canonical throw on a
    // path that does not exist.
    ASSERT_TRUE(fs::is_symlink(Installed("bin/tukan")));
    // Compares the stored link text, which has to be relative; the next check follows the link to
    // its end.
    EXPECT_EQ(fs::read_symlink(Installed("bin/tukan")), "../lib/tukan/tukan");
    EXPECT_EQ(fs::canonical(Installed("bin/tukan")), fs::canonical(Installed("lib/tukan/tukan")));
    for (const char* size : {"48x48", "128x128", "256x256"}) {
        EXPECT_TRUE(fs::is_regular_file(Installed(std::string("share/icons/hicolor/") + size + "/apps/tukan.png")));
    }
    const fs::path desktop = Installed("share/applications/tukan.desktop");
    ASSERT_TRUE(fs::is_regular_file(desktop));
    std::ifstream in(desktop);
    const std::string entry((std::istreambuf_iterator<char>(in)), {});
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the first line.
    EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u);
    // The line breaks on both sides make this a match of the whole line, so a longer key ending in
    // Exec= would not do. The path is absolute and holds the prefix given at install time.
    EXPECT_NE(entry.find("\nExec=" + prefix.Path().string() + "/lib/tukan/tukan-launch\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=tukan\n"), std::string::npos);
    EXPECT_NE(entry.find("\nType=Application\n"), std::string::npos);
}

// Reads in binary so the bytes arrive unchanged. A file that cannot be opened gives an empty
// string.
std::string FileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST_F(InstallTest, CopyrightChangelogAndManualPagesInDebiansPlaces) {
    EXPECT_EQ(FileBytes(Installed("share/doc/tukan/copyright")),
              FileBytes(fs::path(TUKAN_SOURCE_DIR) / "packaging/copyright"));
    for (const char* file : {"share/doc/tukan/changelog.gz", "share/man/man1/tukan.1.gz", "share/man/man1/tukang1.1.gz",
                             "share/man/man1/tukanhelp.1.gz"}) {
        // Compressed without a name or a time stamp in the header.
        const std::string gz = FileBytes(Installed(file));
        // A gzip header is ten bytes long. Stopping on anything shorter also keeps the substr
        // calls below within range.
        ASSERT_GT(gz.size(), 10u) << file;
        // The length is passed because the text ends in a zero byte, which a plain literal would
        // lose. That last byte holds the header flags; zero means no stored name.
        EXPECT_EQ(gz.substr(0, 4), std::string("\x1f\x8b\x08\x00", 4)) << file;
        EXPECT_EQ(gz.substr(4, 4), std::string(4, '\0')) << file;
    }
}

// The .deb itself, made by CPack from this build: its control fields and its file list.
TEST_F(InstallTest, ThePackageDependsOnTheFontAndCarriesItsCopyright) {
    const fs::path out = folder.Path() / "deb";
    const std::string log = (folder.Path() / "cpack.log").string();
    // CPack reads its configuration from the current folder, hence the cd; if that fails, && keeps
    // CPack from running.
    const std::string make = std::string("cd \"") + TUKAN_BINARY_DIR + "\" && \"" + TUKAN_CPACK + "\" -G DEB -B \"" +
                             out.string() + "\" > \"" + log + "\" 2>&1";
    ASSERT_EQ(std::system(make.c_str()), 0) << Read("cpack.log");
    fs::path deb;
    // Looks only at the top level of the output folder and passes over whatever else CPack left
    // there.
    for (const auto& e : fs::directory_iterator(out)) {
        if (e.path().extension() == ".deb") deb = e.path();
    }
    ASSERT_FALSE(deb.empty());
    // Each call overwrites out.txt, so the text is returned at once. The check is EXPECT because
    // ASSERT cannot be used in a function that returns a value.
    auto run = [&](const std::string& args) {
        const std::string command = "dpkg-deb " + args + " \"" + deb.string() + "\" > \"" +
                                    (folder.Path() / "out.txt").string() + "\" 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << args;
        return Read("out.txt");
    };
    const std::string depends = run("-f");
    // The font must come first in the list, and the comma demands at least one more dependency
    // after it.
    EXPECT_NE(depends.find("\nDepends: fonts-liberation2, "), std::string::npos) << depends;
    EXPECT_NE(depends.find("\nSection: misc\n"), std::string::npos) << depends;
    EXPECT_NE(depends.find("\nMaintainer: Seed a96e7ad9 maintainers "
                           "<maintainers@users.noreply.c-seed-a96e7ad9.example>\n"),
              std::string::npos)
        << depends;
    const std::string files = run("-c");
    // The leading blank and the closing line break pin down the full path: "/tukan/tukan" followed
    // by a line break is not satisfied by tukang1 or tukanhelp.
    for (const char* file : {" ./usr/share/doc/tukan/copyright\n", " ./usr/share/doc/tukan/changelog.gz\n",
                             " ./usr/share/man/man1/tukan.1.gz\n", " ./usr/share/man/man1/tukang1.1.gz\n",
                             " ./usr/share/man/man1/tukanhelp.1.gz\n", " ./usr/lib/tukan/tukan\n",
                             " ./usr/lib/tukan/TUKAN1.HLP\n", " ./usr/share/applications/tukan.desktop\n"}) {
        EXPECT_NE(files.find(file), std::string::npos) << file;
    }
    const fs::path unpacked = folder.Path() / "unpacked";
    const std::string extract = "dpkg-deb -x \"" + deb.string() + "\" \"" + unpacked.string() + "\"";
    ASSERT_EQ(std::system(extract.c_str()), 0);
    EXPECT_EQ(FileBytes(unpacked / "usr/share/doc/tukan/copyright"),
              FileBytes(fs::path(TUKAN_SOURCE_DIR) / "packaging/copyright"));
}

// The order of the menu calls fixes the indexes below: the graphs are call 0, the help call 1. The
// real starts come last because they use what those calls recorded.
TEST_F(InstallTest, TheInstalledProgramFindsGraphsAndHelpBesideItself) {
    // What the program takes as its own folder when started through bin/tukan.
    state.ProgramDirectory = fs::canonical(Installed("bin/tukan")).parent_path();
    UseVehicle();
    GraphsMenu(state);
    HelpMenu(state);
    // The streamed text is evaluated only when the check fails, so boxes[0] is not touched while
    // the list is empty.
    EXPECT_TRUE(prompter.boxes.empty()) << prompter.boxes[0].text;
    ASSERT_EQ(starter.calls.size(), 2u);
    // The program folder was resolved with canonical, so the expected paths are too; a temporary
    // folder reached through a link would otherwise compare unequal.
    EXPECT_EQ(starter.calls[0].program, fs::canonical(Installed("lib/tukan/tukang1")));
    EXPECT_EQ(starter.calls[1].program, fs::canonical(Installed("lib/tukan/tukanhelp")));
    EXPECT_EQ(starter.calls[1].arguments,
              std::vector<std::string>{fs::canonical(Installed("lib/tukan/TUKAN1.HLP")).string()});

    // And the installed programs start: Tukan through its link, the graphs on the
    // exchange file just written, the viewer on the manual.
    EXPECT_TRUE(KeepsRunning(Installed("bin/tukan"), {}, folder.Path()));
    EXPECT_TRUE(KeepsRunning(starter.calls[0].program, {}, folder.Path()));
    EXPECT_TRUE(
        KeepsRunning(starter.calls[1].program, {QString::fromStdString(starter.calls[1].arguments[0])}, folder.Path()));
}

// Here the program folder is set unresolved, so the expected paths are built from the same
// constant without canonical.
TEST_F(InstallTest, TheBuildTreeKeepsTheSameLayout) {
    // scripts/run.sh starts build/app/tukan: the graphs and the help must be found from there.
    state.ProgramDirectory = TUKAN_PROGRAM_DIR;
    GraphsMenu(state);
    HelpMenu(state);
    EXPECT_TRUE(prompter.boxes.empty());
    ASSERT_EQ(starter.calls.size(), 2u);
    EXPECT_EQ(starter.calls[0].program, fs::path(TUKAN_PROGRAM_DIR) / "tukang1");
    EXPECT_EQ(starter.calls[1].program, fs::path(TUKAN_PROGRAM_DIR) / "tukanhelp");
    EXPECT_EQ(starter.calls[1].arguments,
              std::vector<std::string>{(fs::path(TUKAN_PROGRAM_DIR) / "TUKAN1.HLP").string()});
}

} // namespace
} // namespace tukan::test
