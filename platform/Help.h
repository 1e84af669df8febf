#pragma once

#include <filesystem>
#include <string>

namespace tukan {

class FileSystem;
class ProgramStarter;
class Prompter;

inline constexpr const char* kHelpFileName = "TUKAN1.HLP";

// Opens the manual that lies beside the program file (in programDirectory,
// never the working directory) in the help viewer, maximized, started in the
// data folder; `topic` names a section of the manual to open at (empty for
// its beginning). A missing manual or viewer is told in a message.
void OpenHelp(Prompter& prompt, ProgramStarter* programs, const std::filesystem::path& programDirectory,
              const FileSystem& dataFolder, const std::string& topic = {});

} // namespace tukan
