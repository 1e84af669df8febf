/*
 * Opens the manual in a separate viewer program. HelpMenu checks that the help file is in the
 * program's own folder, looks for the viewer in the same folder, and starts it with the file and
 * an optional topic.
 */
#include "output/Help.h"

#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/Programs.h"
#include "storage/AppState.h"

namespace tukan {

namespace fs = std::filesystem;

void HelpMenu(AppState& s, const std::string& topic) {
    // Records how far the call got, for the error message: 1 opening the program folder, 2
    // checking the file, 3 finding the viewer, 4 starting it.
    int step = 1;
    try {
        // Only the program's own folder counts, never the working directory.
        bool found = false;
        fs::path helpPath;
        if (!s.ProgramDirectory.empty()) {
            FileSystem programFolder(s.ProgramDirectory);
            step = 2;
            found = FileExists(programFolder, s.Prompt, kHelpFileName);
            if (found) helpPath = programFolder.Resolve(kHelpFileName);
        }
        if (!found) {
            Tell(s.Prompt, "Can't find Tukan's help file \"TUKAN1.HLP\".  Please be sure that it exists in the "
                           "same directory as the other Tukan files.");
            return;
        }
        step = 3;
        const fs::path viewer = FindProgram(s.ProgramDirectory, "tukanhelp");
        // No viewer and no launcher both end in the message below, with step 3.
        if (viewer.empty() || !s.Programs) throw Failure(err::FileNotFound);
        std::vector<std::string> args{helpPath.string()};
        // Without a topic the viewer gets one argument, not a second empty one.
        if (!topic.empty()) args.push_back(topic);
        std::error_code ec;
        fs::path folder = fs::absolute(s.Files.Folder(), ec);
        if (ec) folder = s.Files.Folder();
        step = 4;
        s.Programs->Start(viewer, args, folder, WindowStyle::Maximized);
    } catch (...) {
        const Failure f = CurrentFailure();
        Tell(s.Prompt, "Can't seem to be able to open the Help file by this method.  Please press F1 instead.  "
                       "(Error #" +
                           SignedNumber(f.Number()) + SignedNumber(step) + ")");
    }
}

} // namespace tukan
