#pragma once

#include <filesystem>
#include <string>

namespace tukan {

class FileSystem;
class ProgramStarter;
class Prompter;

inline constexpr const char* kHelpFileName = "TUKAN1.HLP";

// Opens the manual that lies beside the program file (in programDirectory,
// never the working directory) in the help viewer installed beside it, else
// in packageDirectory, maximized, started in the data folder; `topic` names a
// section of the manual to open at (empty for its beginning). A missing
// manual or viewer is told in a message.
void OpenHelp(Prompter& prompt, ProgramStarter* programs, const std::filesystem::path& programDirectory,
              const std::filesystem::path& packageDirectory, const FileSystem& dataFolder,
              const std::string& topic = {});

// The message when no help viewer is installed: where Tukan looked and where to get it.
std::string MissingViewerMessage(const std::filesystem::path& programDirectory,
                                 const std::filesystem::path& packageDirectory);

} // namespace tukan
