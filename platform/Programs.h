#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Failure.h"

namespace tukan {

enum class WindowStyle { Normal, Maximized };

// Starts another program without waiting for it. The program uses the Qt
// form; tests use RecordingStarter.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts `program` (a full path) with `arguments` in `workingDirectory`.
    // A program that cannot be started is thrown as a Failure.
    virtual void Start(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                       const std::filesystem::path& workingDirectory, WindowStyle style) = 0;
};

// Records every start; fails the next one when `failNext` holds a failure.
class RecordingStarter : public ProgramStarter {
public:
    struct Call {
        std::filesystem::path program;
        std::vector<std::string> arguments;
        std::filesystem::path workingDirectory;
        WindowStyle style;
    };

    void Start(const std::filesystem::path& program, const std::vector<std::string>& arguments,
               const std::filesystem::path& workingDirectory, WindowStyle style) override {
        calls.push_back({program, arguments, workingDirectory, style});
        if (failNext) {
            Failure f = *failNext;
            failNext.reset();
            throw f;
        }
    }

    std::vector<Call> calls;
    std::optional<Failure> failNext;
};

// The program file a bare program name stands for in `folder`: the name
// matched without regard to case, with or without ".exe" (for "TUKANG1.EXE"
// an executable "tukang1" will do). Only regular files count. Empty when
// there is none.
std::filesystem::path FindProgram(const std::filesystem::path& folder, std::string_view baseName);

} // namespace tukan
