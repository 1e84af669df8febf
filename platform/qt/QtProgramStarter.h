#pragma once

#include "platform/Programs.h"

namespace tukan {

// Starts programs detached through QProcess. The window style cannot be
// handed to another process here; the programs started choose their own.
class QtProgramStarter : public ProgramStarter {
public:
    void Start(const std::filesystem::path& program, const std::vector<std::string>& arguments,
               const std::filesystem::path& workingDirectory, WindowStyle style) override;
};

} // namespace tukan
