/*
 * Opens the manual in a viewer that runs as a program of its own, or tells why it cannot. OpenHelp
 * looks for the manual, then for the viewer, then starts it. A missing one ends the work with its
 * own message, while whatever is thrown on the way lands in one catch that shows the error number
 * and the step reached.
 */
#include "platform/Help.h"

#include "platform/Tr.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/Programs.h"
#include "platform/Prompter.h"

namespace tukan {

namespace fs = std::filesystem;

std::string MissingViewerMessage(const fs::path& programDirectory, const fs::path& packageDirectory) {
    // Without a program folder there is one place to name, so %1 is the package's folder here; in
    // the longer text below it is %2.
    if (programDirectory.empty())
        return Fill(Tr("Help", "Tukan's help viewer, tukanhelp, is not installed.  Tukan looked for it where its package "
                               "installs it, %1.  Install Tukan's package again (sudo apt install ./tukan_*_amd64.deb), "
                               "or, in a build from Tukan's sources, build everything (scripts/build.sh) so that "
                               "tukanhelp lies beside tukan."),
                    {ShownFolder(packageDirectory)});
    return Fill(Tr("Help", "Tukan's help viewer, tukanhelp, is not installed.  Tukan looked for it in its own folder, "
                           "%1, and where its package installs it, %2.  Install Tukan's package again (sudo apt install "
                           "./tukan_*_amd64.deb), or, in a build from Tukan's sources, build everything "
                           "(scripts/build.sh) so that tukanhelp lies beside tukan."),
                {ShownFolder(programDirectory), ShownFolder(packageDirectory)});
}

void OpenHelp(Prompter& prompt, ProgramStarter* programs, const fs::path& programDirectory,
              const fs::path& packageDirectory, const FileSystem& dataFolder, const std::string& topic) {
    // Declared outside the try so that the catch can show it: 2 is the search for the manual, 3
    // the viewer and its arguments, 4 the start.
    int step = 1;
    try {
        // Only the program's own folder counts, never the working directory.
        bool found = false;
        fs::path helpPath;
        // With no program folder `found` stays false, and the manual is told as missing.
        if (!programDirectory.empty()) {
            FileSystem programFolder(programDirectory);
            step = 2;
            found = FileExists(programFolder, prompt, kHelpFileName);
            if (found) helpPath = programFolder.Resolve(kHelpFileName);
        }
        if (!found) {
            Tell(prompt, Tr("Platform", "Can't find Tukan's help file \"TUKAN1.HLP\".  Please be sure that it exists in the "
                         "same directory as the other Tukan files."));
            return;
        }
        step = 3;
        // The installed viewer only: beside the program, else where the package puts it.
        fs::path viewer = FindProgram(programDirectory, "tukanhelp");
        // Tried only when the first search gave nothing, so a viewer beside the program wins.
        if (viewer.empty() && !packageDirectory.empty()) viewer = FindProgram(packageDirectory, "tukanhelp");
        if (viewer.empty()) {
            Tell(prompt, MissingViewerMessage(programDirectory, packageDirectory));
            return;
        }
        // Goes to the catch below and is shown there with step 3.
        if (!programs) throw Failure(err::FileNotFound);
        std::vector<std::string> args{helpPath.string()};
        // The manual's path comes first; the viewer gets a second argument only when there is a
        // topic.
        if (!topic.empty()) args.push_back(topic);
        std::error_code ec;
        fs::path folder = fs::absolute(dataFolder.Folder(), ec);
        // A folder that cannot be made absolute is passed on as it was given.
        if (ec) folder = dataFolder.Folder();
        step = 4;
        programs->Start(viewer, args, folder, WindowStyle::Maximized);
    } catch (...) {
        const Failure f = CurrentFailure();
        Tell(prompt, Fill(Tr("Platform", "Can't seem to be able to open the Help file by this method.  Please press F1 "
                                         "instead.  (Error #%1%2)"),
                          {SignedNumber(f.Number()), SignedNumber(step)}));
    }
}

} // namespace tukan
